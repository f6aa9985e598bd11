#pragma once

#include <cmath>
#include <functional>

// Expected values of the limit-equilibrium check from published worked examples and hand
// calculations, shared by the engine's tests and the verification chapter.
//
// B. M. Das, Principles of Foundation Engineering, Chapter 9 "Sheet Pile Walls", Examples 9.1
// (p. 419), 9.2 (p. 426), 9.3 (p. 433) and 9.7 (p. 451): the data, the printed equations and
// the printed intermediate values as transcribed in the FOSSEE Python Textbook Companion of the
// book (Chapter 9). Das solves at F = 1 (the "theoretical depth"): the check's required
// embedment at F = 1 compares with the root of the printed equation, its moment and anchor
// force with Das's formulas evaluated with the printed values.
namespace korvel::test::published {

inline constexpr double kDegrees = 3.14159265358979 / 180;

inline double ka(double phi) {
    return std::pow(std::tan((45 - phi / 2) * kDegrees), 2);
}
inline double kp(double phi) {
    return std::pow(std::tan((45 + phi / 2) * kDegrees), 2);
}

// The root of f between lo and hi, where f changes sign.
inline double root(const std::function<double(double)>& f, double lo, double hi) {
    const bool rising = f(lo) < 0;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        ((f(mid) < 0) == rising ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

struct Expected {
    double embedment = 0; // required at F = 1, below the excavation level
    double moment = 0;    // largest
    double anchor = 0;    // anchor force; 0 for a cantilever
};

// Ex. 9.1, cantilever in sand (10 ft at 120 pcf over 20 ft at 129.4 pcf below the water table,
// phi 40, water at 10 ft on both sides): L3 = 1.88 ft and L4 from the printed
// L4^4 + 41.7 L4^3 - 270.5 L4^2 - 13363 L4 - 106863 = 0; Mmax = P (zbar + z') -
// gamma' (Kp - Ka) z'^3 / 6 with z' = sqrt(2P / (gamma' (Kp - Ka))) and the printed
// zbar = 12.1 ft. In ft and kip per foot of wall.
inline Expected das91() {
    const double l4 = root(
        [](double x) {
            return std::pow(x, 4) + 41.7 * std::pow(x, 3) - 270.5 * x * x - 13363 * x - 106863;
        },
        0, 60);
    const double g = 0.12, gs = 0.1294 - 0.0624, a = ka(40), p = kp(40);
    const double s1 = g * 10 * a, s2 = s1 + gs * 20 * a, l3 = s2 / (gs * (p - a));
    const double force = s1 * 10 / 2 + s1 * 20 + (s2 - s1) * 20 / 2 + s2 * l3 / 2;
    const double zd = std::sqrt(2 * force / (gs * (p - a)));
    return {1.88 + l4, force * (12.1 + zd) - gs * (p - a) * std::pow(zd, 3) / 6, 0};
}

// Ex. 9.2, cantilever, 2 m of sand at 15.9 kN/m3 over 3 m at 19.33 below the water table
// (phi 32), clay of c = 47 kPa below the excavation level, water at 2 m on both sides: the
// printed 127.4 D^2 - 104.4 D - 357.15 = 0; Mmax = P (z' + zbar) - sigma6 z'^2 / 2 with
// z' = P / sigma6, sigma6 = 4c - (gamma L1 + gamma' L2) and the printed zbar = 1.78 m. In m, kN.
inline Expected das92() {
    const double d = root([](double x) { return 127.4 * x * x - 104.4 * x - 357.15; }, 0, 10);
    const double a = ka(32), g = 15.9, gs = 19.33 - 9.81;
    const double s1 = g * 2 * a, s2 = s1 + gs * 3 * a;
    const double force = s1 * 2 / 2 + s1 * 3 + (s2 - s1) * 3 / 2;
    const double s6 = 4 * 47 - (g * 2 + gs * 3);
    const double zd = force / s6;
    return {d, force * (zd + 1.78) - s6 * zd * zd / 2, 0};
}

// Ex. 9.7, anchored 1.5 m below the top: 3 m of sand at 17 kN/m3 over 6 m at 20 below the water
// table (phi 35), clay of c = 41 kPa below the excavation level, water at 3 m: the printed
// D^2 + 15 D - 25.43 = 0 and anchor force F = P - sigma6 D. The moment is Das's free-earth
// moment worked by hand: zero shear below the water table at x where
// P1 + sigma1 x + Ka gamma' x^2 / 2 = F, M = F (3 + x - 1.5) less the active forces' moment.
inline Expected das97() {
    const double d = root([](double x) { return x * x + 15 * x - 25.43; }, 0, 10);
    const double a = ka(35), g = 17, gs = 20 - 9.81;
    const double s1 = g * 3 * a, s2 = s1 + gs * 6 * a;
    const double force = s1 * 3 / 2 + s1 * 6 + (s2 - s1) * 6 / 2;
    const double s6 = 4 * 41 - (g * 3 + gs * 6);
    const double anchor = force - s6 * d;
    const double p1 = s1 * 3 / 2;
    const double x =
        root([&](double y) { return p1 + s1 * y + a * gs * y * y / 2 - anchor; }, 0, 6);
    const double moment =
        anchor * (3 + x - 1.5) - (p1 * (x + 1) + s1 * x * x / 2 + a * gs * std::pow(x, 3) / 6);
    return {d, moment, anchor};
}

// An anchored wall in sand by free earth support worked by hand, with the data of Ex. 9.3 (2 m
// of sand at 15.9 over 3 m at 19.33 below the water table, phi 32, anchor 1 m down, water at
// 2 m): net pressure zero at L3 = sigma2 / (gamma' (Kp - Ka)) below the excavation level, P and
// its depth above that point, then moments about the anchor:
// L4^3 + 1.5 L4^2 (L1 + L2 + L3 - l1) - 3 P (depth of P - l1) / (gamma' (Kp - Ka)) = 0, and the
// anchor force F = P - gamma' (Kp - Ka) L4^2 / 2. (The printed cubic of Ex. 9.3 has 14.55 for
// the last term, which its own P = 58.38 kN/m and zbar = 2.23 m make 15.17; the printed answer
// L4 = 1.4 m is the root of neither.)
inline Expected anchoredSand() {
    const double a = ka(32), p = kp(32), g = 15.9, gs = 19.33 - 9.81, k = gs * (p - a);
    const double s1 = g * 2 * a, s2 = s1 + gs * 3 * a, l3 = s2 / k;
    const double f[] = {s1 * 2 / 2, s1 * 3, (s2 - s1) * 3 / 2, s2 * l3 / 2};
    const double z[] = {2 * 2.0 / 3, 2 + 1.5, 2 + 2.0, 5 + l3 / 3};
    double force = 0, moment = 0;
    for (int i = 0; i < 4; ++i) {
        force += f[i];
        moment += f[i] * z[i];
    }
    const double depth = moment / force;
    const double l4 = root(
        [&](double x) {
            return x * x * x + 1.5 * x * x * (5 + l3 - 1) - 3 * force * (depth - 1) / k;
        },
        0, 10);
    return {l3 + l4, 0, force - k * l4 * l4 / 2};
}

// F of a cantilever of embedment D in uniform clay (c, gamma, free height H, no water), worked
// by hand with Das's clay method at reduced strength c/F: the retained clay pushes with
// P = gamma (H - zc)^2 / 2 below its tension crack zc = 2c/(F gamma), at zbar = (H - zc) / 3
// above the excavation level; below it the net resistance is p6 = 4c/F - gamma H, at the toe
// p7 = 4c/F + gamma H over L4 = (p6 D - P) / (4c/F) (horizontal equilibrium), and moments about
// the toe give P (D + zbar) - p6 D^2 / 2 + (4c/F) L4^2 / 3 = 0.
inline double clayCantileverFactor(double c, double gamma, double H, double D) {
    auto residual = [&](double factor) {
        const double cf = c / factor, zc = std::min(H, 2 * cf / gamma);
        const double force = gamma * (H - zc) * (H - zc) / 2, zbar = (H - zc) / 3;
        const double p6 = 4 * cf - gamma * H;
        const double l4 = (p6 * D - force) / (4 * cf);
        return force * (D + zbar) - p6 * D * D / 2 + 4 * cf * l4 * l4 / 3;
    };
    return root(residual, 0.05, 4 * c / (gamma * H) * (1 - 1e-9));
}

} // namespace korvel::test::published
