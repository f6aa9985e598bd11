// p-y curve checks: for each of the seven criteria, the curve at 48 in below the excavation
// level (x/b = 2 for the 24 in piles of the models) on the excavation side, computed by hand
// from the published formulas as the program applies them, against the curve in the plot file.
#include "tests/verification/number_text.h"
#include "tests/verification/suite.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace korvel::verification {
namespace {

// Each side of a curve has 17 points. The tables number them 1 to 17, while HandCurve stores point
// k at index k − 1.
constexpr int kPoints = 17;
constexpr double kWidth = 24;    // b = WP
constexpr double kFree = 120;    // H
// The curve checked lies at kFree + kDepth = 168 in below the top. Every hand formula uses x =
// kDepth, measured from the excavation level.
constexpr double kDepth = 48;    // z, the curve checked
// Only the degree-to-radian conversion of φ uses this rounded π; the wedge formulas take their π
// separately.
constexpr double kPi16 = 3.1416; // the program's pi for angles read in degrees
// Subtracted from the total unit weight to give the submerged unit weight below the water table.
constexpr double kGammaWater = 0.036;

// One side of a curve as the program writes it: y and p less the active offset.
struct HandCurve {
    // Holds point k of the excavation side as the program writes it: y, and p with the active
    // offset already subtracted.
    std::array<double, kPoints> y{}, p{};
    std::string working;  // the numbers of the hand calculation
    std::string ultimate; // what the ultimate row compares, in words
    double ultimateValue = 0;
    // With 0, curveCase gives the ultimate row a tolerance for three output values, since its
    // engine value is then derived from several values.
    int ultimatePoint = 0; // the point whose p shows it (0: not a single point)
    std::array<int, 3> points{};
};

// Widening a float literal keeps its single-precision rounding, so sp(0.0004f) is not exactly
// 0.0004 and the hand values follow the program's constants.
double sp(float v) {
    return static_cast<double>(v);
}

// The engine's excavation-side point k (1..17) of the curve at depth H + z from the plot file:
// the file runs from the mirrored backfill side through the origin, its p negated.
struct EnginePoint {
    double y = 0, p = 0;
};
// Finds the curve at 168 in, allowing 0.006 in since depths compare as doubles, and throws when
// none matches.
EnginePoint enginePoint(const PlotBlock& block, int k) {
    for (const auto& [depth, values] : block.curves)
        if (std::fabs(depth - (kFree + kDepth)) < 0.006) {
            // Each point takes two values, y then p. Point k = 1 reads pair 16 (values 32 and 33),
            // so the first 16 pairs belong to the mirrored backfill side and k = 17 reads pair 32.
            // at() throws if the curve is shorter.
            const size_t at = 2 * static_cast<size_t>(15 + k);
            // The negation turns the file's mirrored sign back into the excavation side's
            // resistance, matching the sign of HandCurve's p.
            return {values.at(at), -values.at(at + 1)};
        }
    throw std::runtime_error("the plot file has no curve at " + std::to_string(kFree + kDepth));
}

// What the curve's rows compare: the ultimate resistance (`label`, shown by point `point`, 0
// when no single point shows it) and three points.
void compare(HandCurve& h, const std::string& label, double value, int point,
             std::array<int, 3> points) {
    h.ultimate = label;
    h.ultimateValue = value;
    h.ultimatePoint = point;
    h.points = points;
}

// Lists the hand values of only the three compared points, so the working shows exactly what the
// table checks.
std::string pointTable(const HandCurve& h) {
    std::string t = "<table class=\"working\"><tr><th>point</th><th>y (in)</th><th>p (lb/in)"
                    "</th></tr>";
    for (int k : h.points)
        t += "<tr><td>" + std::to_string(k) + "</td><td>" + num(h.y[k - 1], 5) + "</td><td>" +
             num(h.p[k - 1], 5) + "</td></tr>";
    return t + "</table>";
}

// Builds one case: a row for the ultimate resistance, whose engine value the caller supplies, then
// one row per compared point read from the plot block. The ultimate row's tolerance covers one
// output value when a single point shows it, and three otherwise.
Case curveCase(const Suite& suite, const std::string& id, const std::string& title,
               const std::string& model, const std::string& reference, const HandCurve& h,
               double engineUltimate) {
    const PlotBlock& block = suite.run(model).block();
    Case c{id, title, "", {}, {}};
    c.working = "<p>" + reference + "</p>" + h.working + pointTable(h);
    // Every row names the hand calculation in the case's own section as its source.
    const std::string source = caseLink(id, "hand calculation");
    c.checks.push_back({model, h.ultimate, "lb/in", h.ultimateValue, source, engineUltimate,
                        digitsTolerance(h.ultimateValue, h.ultimatePoint ? 1 : 3)});
    for (int k : h.points) {
        const EnginePoint e = enginePoint(block, k);
        // Compares the point's p with the hand value. A separate condition checks that the
        // engine's y lies at the hand y, so a match in p at another y still fails.
        Check check{model,
                    "p at point " + std::to_string(k) + " (y = " + num(h.y[k - 1], 4) + " in)",
                    "lb/in",
                    h.p[k - 1],
                    source,
                    e.p,
                    digitsTolerance(h.p[k - 1])};
        check.condition = "the engine's point lies at y = " + num(h.y[k - 1], 4) + " in";
        // The y must agree within half a unit of its fourth digit, e.g. 0.00005 in for y = 0.96
        // in. The factor 1.000001 keeps a difference of exactly that bound from failing through
        // floating-point rounding.
        check.conditionHolds = std::fabs(e.y - h.y[k - 1]) <= fourDigits(h.y[k - 1]) * 1.000001;
        c.checks.push_back(check);
    }
    return c;
}

// Returns the engine's p at point k of the model's curve, obtained through suite.run(model).
double ultimateAtPoint(const Suite& suite, const std::string& model, int k) {
    return enginePoint(suite.run(model).block(), k).p;
}

// --- clays ---------------------------------------------------------------------------------

HandCurve softClay() {
    const double c = 3, gamma = 0.0625, e50 = 0.02, b = kWidth, x = kDepth;
    // Worked: Np = 3 + 0.0625·48/3 + 0.5·48/24 = 5, pu = 3·5·24 = 360 lb/in, σ′ = 0.0625·120 = 7.5
    // psi, offset = 24·7.5 − 2·3·24 = 36 lb/in, y50 = 2.5·0.02·24 = 1.2 in.
    const double np = 3 + gamma * x / c + 0.5 * x / b;
    const double pu = c * std::min(np, 9.0) * b;
    const double sigma = gamma * kFree;
    const double offset = std::max(0.0, b * sigma - 2 * c * b);
    const double y50 = 2.5 * e50 * b;
    const float f[kPoints] = {0,      0.00025f, 0.0025f, 0.0075f, 0.02f, 0.04f, 0.06f, 0.1f, 0.15f,
                              0.225f, 0.3f,     0.4f,    0.5f,    0.65f, 0.8f,  1.0f,  1.2f};
    HandCurve h;
    for (int k = 0; k < kPoints; ++k) {
        // Points run to 1.2·8y50 = 9.6y50 (11.52 in). At f = 1 the cube root gives 0.5pu·∛8 = pu,
        // so both branches meet at 8y50.
        const double y = 8 * y50 * sp(f[k]);
        const double p = y > 8 * y50 ? pu : 0.5 * pu * std::cbrt(y / y50);
        h.y[k] = y;
        // The offset comes off every point, so point 1 at y = 0 holds −36 lb/in.
        h.p[k] = p - offset;
    }
    h.working = "<p>b = 24 in, c = 3 psi, γ = 0.0625 lb/in³ (108 pcf, dry), ε<sub>50</sub> = "
                "0.02, x = 48 in. N<sub>p</sub> = 3 + γx/c + 0.5x/b = " +
                num(np, 5) + " (below 9); p<sub>u</sub> = c·N<sub>p</sub>·b = " + num(pu, 5) +
                " lb/in. y<sub>50</sub> = 2.5ε<sub>50</sub>b = " + num(y50, 5) +
                " in; p = 0.5p<sub>u</sub>(y/y<sub>50</sub>)<sup>1/3</sup> up to 8y<sub>50</sub>, "
                "p<sub>u</sub> beyond. The active offset A = b·σ′<sub>exc</sub> − 2cb with "
                "σ′<sub>exc</sub> = γH = " +
                num(sigma, 5) + " psi: A = " + num(offset, 5) +
                " lb/in, subtracted from every point on the excavation side.</p>";
    compare(h, "p<sub>u</sub> − A (point 17, y = 9.6y<sub>50</sub>)", pu - offset, 17, {4, 10, 15});
    return h;
}

// Interpolates As linearly against x/b over the table 0..5. For x/b = 2 the loop stops at j = 3
// and gives as[2] = 0.55. Beyond 5, the last segment is flat and keeps 0.6.
double stiffClayAs(double r) {
    const double xs[] = {0, 1, 2, 3, 4, 5};
    const double as[] = {0.223, 0.46, 0.55, 0.59, 0.6, 0.6};
    size_t j = 1;
    while (j < 5 && xs[j] <= r)
        ++j;
    return as[j - 1] + (as[j] - as[j - 1]) * (r - xs[j - 1]) / (xs[j] - xs[j - 1]);
}

// Stiff clay below the water table, and the factor that turns pc into the residual resistance.
struct StiffClayBelow {
    HandCurve curve;
    double residualFactor = 0;
};

StiffClayBelow stiffClayBelowWater() {
    // γ′ = 0.069444444 − 0.036 = 0.033444444 lb/in³.
    const double c = 15, gamma = 0.069444444 - kGammaWater, e50 = 0.005, k = 500, b = kWidth,
                 x = kDepth;
    const double as = stiffClayAs(x / b);
    // Worked: pct = 720 + 38.528 + 2037.6 = 2796.128 and pcd = 3960, so pct governs.
    const double pct = 2 * c * b + gamma * b * x + 2.83 * c * x;
    const double pcd = 11 * c * b;
    const double pc = std::min(pct, pcd);
    // Es = 500·48 = 24,000 lb/in² and y50 = 0.005·24 = 0.12 in.
    const double es = k * x, y50 = e50 * b;
    const double p6 = 0.5 * pc * std::sqrt(6 * as) - 0.411 * pc;
    const double sigma = (0.069444444 - kGammaWater) * kFree;
    // b·σ′ = 24·4.0133 ≈ 96.3 is below 2cb = 720, so the offset is 0.
    const double offset = std::max(0.0, b * sigma - 2 * c * b);
    StiffClayBelow out;
    HandCurve& h = out.curve;
    for (int i = 0; i < kPoints; ++i) {
        double y = 0;
        // Points 2 to 13 step by 0.5Asy50 up to 6Asy50, covering the first two branches. Points 14
        // to 16 sit at 10, 14 and 18Asy50 on the falling line, which reaches the residual exactly
        // at 18Asy50. Point 17 sits at 200Asy50.
        if (i >= 1 && i <= 12) y = 0.5 * as * y50 * i;
        if (i == 13) y = 10 * as * y50;
        if (i == 14) y = 14 * as * y50;
        if (i == 15) y = 18 * as * y50;
        if (i == 16) y = 200 * as * y50;
        double p;
        if (y <= as * y50)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6 * as * y50)
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / (as * y50) - 1, 1.25);
        else if (y <= 18 * as * y50)
            p = p6 - 0.0625 * pc / y50 * (y - 6 * as * y50);
        else
            p = p6 - 0.75 * pc * as;
        h.y[i] = y;
        // The initial line Es·y caps every point, so near the origin the curve may follow Es·y
        // rather than the square root.
        h.p[i] = std::min(p, es * y) - offset;
    }
    // At the residual, p = pc(0.5√(6As) − 0.411 − 0.75As). With As = 0.55 the factor is about
    // 0.085, so dividing engine point 17 by it recovers pc while scaling that point's rounding up
    // about twelvefold.
    out.residualFactor = 0.5 * std::sqrt(6 * as) - 0.411 - 0.75 * as;
    h.working =
        "<p>b = 24 in, c = c<sub>a</sub> = 15 psi, water table at the top: γ′ = 0.0694 − 0.036 = " +
        num(gamma, 5) +
        " lb/in³, ε<sub>50</sub> = 0.005, k<sub>s</sub> = 500 lb/in³, x = 48 in, "
        "x/b = 2: A<sub>s</sub> = " +
        num(as, 4) +
        ". p<sub>ct</sub> = 2c<sub>a</sub>b + γ′bx + 2.83c<sub>a</sub>x = " + num(pct, 5) +
        ", p<sub>cd</sub> = 11cb = " + num(pcd, 5) + ", so p<sub>c</sub> = " + num(pc, 5) +
        " lb/in. y<sub>50</sub> = ε<sub>50</sub>b = " + num(y50, 4) +
        " in, E<sub>s</sub> = k<sub>s</sub>x = " + num(es, 5) +
        " lb/in². p = 0.5p<sub>c</sub>(y/y<sub>50</sub>)<sup>½</sup> to "
        "A<sub>s</sub>y<sub>50</sub>, "
        "less 0.055p<sub>c</sub>(y/(A<sub>s</sub>y<sub>50</sub>) − 1)<sup>1.25</sup> to "
        "6A<sub>s</sub>y<sub>50</sub>, then falling with slope 0.0625p<sub>c</sub>/y<sub>50</sub> "
        "from P<sub>6</sub> = 0.5p<sub>c</sub>√(6A<sub>s</sub>) − 0.411p<sub>c</sub> = " +
        num(p6, 5) + " to the residual P<sub>6</sub> − 0.75p<sub>c</sub>A<sub>s</sub> = " +
        num(p6 - 0.75 * pc * as, 5) +
        " beyond 18A<sub>s</sub>y<sub>50</sub>, never above "
        "E<sub>s</sub>·y. The active offset b·σ′<sub>exc</sub> − 2cb "
        "is negative, so A = 0. The ultimate resistance p<sub>c</sub> "
        "shows in the residual point 17: the table divides it by "
        "0.5√(6A<sub>s</sub>) − 0.411 − 0.75A<sub>s</sub> = " +
        num(out.residualFactor, 4) + ".</p>";
    compare(h,
            "p<sub>c</sub> (residual point 17 divided by 0.5√(6A<sub>s</sub>) − 0.411 − "
            "0.75A<sub>s</sub>)",
            pc, 0, {3, 8, 15});
    return out;
}

HandCurve stiffClayAboveWater() {
    const double c = 10, gamma = 0.069444444, e50 = 0.005, b = kWidth, x = kDepth;
    // Worked: 720 + 80 + 240 ≈ 1040 against 9·10·24 = 2160, so pu ≈ 1040 lb/in; y50 = 0.3 in.
    const double pu = std::min(3 * c * b + gamma * b * x + 0.5 * c * x, 9 * c * b);
    const double y50 = 2.5 * e50 * b;
    // 24·0.069444444·120 ≈ 200 is below 2cb = 480, so the offset is 0.
    const double offset = std::max(0.0, b * gamma * kFree - 2 * c * b);
    const float f[kPoints] = {0,      0.00001f, 0.00005f, 0.0001f, 0.0005f, 0.001f,
                              0.005f, 0.01f,    0.025f,   0.05f,   0.075f,  0.1f,
                              0.25f,  0.5f,     1.0f,     1.125f,  1.25f};
    HandCurve h;
    for (int k = 0; k < kPoints; ++k) {
        // Points run to 1.25·16y50 = 20y50 = 6 in. At 16y50 the quarter power gives 0.5pu·2 = pu,
        // so the branches meet.
        const double y = 16 * y50 * sp(f[k]);
        h.y[k] = y;
        h.p[k] = (y <= 16 * y50 ? 0.5 * pu * std::pow(y / y50, 0.25) : pu) - offset;
    }
    h.working = "<p>b = 24 in, c = C̄ = 10 psi, γ = 0.0694 lb/in³ (120 pcf), ε<sub>50</sub> = "
                "0.005, x = 48 in. p<sub>u</sub> = min(3C̄b + γbx + 0.5C̄x, 9cb) = min(" +
                num(3 * c * b + gamma * b * x + 0.5 * c * x, 5) + ", " + num(9 * c * b, 5) +
                ") = " + num(pu, 5) +
                " lb/in. y<sub>50</sub> = 2.5ε<sub>50</sub>b = " + num(y50, 4) +
                " in; p = 0.5p<sub>u</sub>(y/y<sub>50</sub>)<sup>¼</sup> up to "
                "16y<sub>50</sub>, p<sub>u</sub> beyond. A = 0 (b·σ′<sub>exc</sub> "
                "&lt; 2cb).</p>";
    compare(h, "p<sub>u</sub> (point 17, y = 20y<sub>50</sub>)", pu - offset, 17, {5, 9, 13});
    return h;
}

// --- sand and silt -------------------------------------------------------------------------

double sandTable(const double* values, double r) {
    const double rs[] = {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    size_t j = 1;
    while (j < 9 && rs[j] <= r)
        ++j;
    return values[j - 1] + (values[j] - values[j - 1]) * (r - rs[j - 1]) / (rs[j] - rs[j - 1]);
}
const double kTableA[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
const double kTableB[] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5};

struct Wedge {
    double pst = 0, psd = 0, ka = 0;
    // The governing resistance is the smaller of the wedge and flow values.
    double ps() const { return std::min(pst, psd); }
};

// Reese, Cox and Koop: wedge and flow resistance at depth d.
Wedge wedge(double phi, double gamma, double b, double d, double pi) {
    // π is a parameter because sand passes sp(3.1416f) and silt passes 4·atan 1; K0 = 0.4 is
    // fixed.
    const double k0 = 0.4, alpha = phi / 2, beta = pi / 4 + phi / 2;
    Wedge w;
    w.ka = std::pow(std::tan(pi / 4 - phi / 2), 2);
    const double tb = std::tan(beta), tbp = std::tan(beta - phi), tp = std::tan(phi),
                 ta = std::tan(alpha);
    w.pst = gamma * d *
            (k0 * d * tp * std::sin(beta) / (std::cos(alpha) * tbp) + tb / tbp * (b + d * tb * ta) +
             k0 * d * tb * (tp * std::sin(beta) - ta) - w.ka * b);
    w.psd =
        w.ka * b * gamma * d * (std::pow(tb, 8) - 1) + k0 * b * gamma * d * tp * std::pow(tb, 4);
    return w;
}

// The curve from an initial line, a parabola, a straight line and a plateau.
struct SandShape {
    // pu at yu ends the straight segment and starts the plateau, and pm at ym ends the parabola. m
    // is the straight segment's slope, C and n define the parabola C·y^(1/n), and yk is where it
    // meets the initial line es·y.
    double pu = 0, pm = 0, yu = 0, ym = 0, es = 0, m = 0, n = 0, c = 0, yk = 0;
};

// The shape through (ym, pm) and (yu, pu) with the initial modulus es; silt takes the
// parabola's exponent from |m|, since its straight segment may fall.
SandShape sandShape(double pu, double pm, double b, double es, bool absoluteSlope) {
    SandShape s;
    s.pu = pu;
    s.pm = pm;
    // For b = 24 in: yu = 0.9 in and ym = 0.4 in.
    s.yu = 3 * b / 80;
    s.ym = b / 60;
    s.es = es;
    s.m = (pu - pm) / (s.yu - s.ym);
    // n makes the parabola's slope at ym, pm/(n·ym), equal m, so the parabola joins the straight
    // line with the same slope. Silt takes |m| because its m may be negative.
    s.n = pm / ((absoluteSlope ? std::fabs(s.m) : s.m) * s.ym);
    // C puts (ym, pm) on the parabola.
    s.c = pm / std::pow(s.ym, 1 / s.n);
    // Solving C·y^(1/n) = es·y gives y^(1 − 1/n) = C/es, so yk = (C/es)^(n/(n−1)).
    s.yk = std::pow(s.c / es, s.n / (s.n - 1));
    return s;
}

void sandPoints(const SandShape& s0, double offset, HandCurve& h) {
    SandShape s = s0;
    // When the initial line meets the curve beyond yu, yu moves to pu/es, ym shrinks in the same
    // ratio and yk becomes ym/10.
    if (s.yk > s.yu) {
        s.ym = s.ym * (s.pu / s.es) / s.yu;
        s.yu = s.pu / s.es;
        s.yk = s.ym / 10;
    }
    // Point 3 sits at yk when yk ≤ ym/5, else at ym/10; point 2 sits at half of that.
    const double yk2 = s.yk <= s.ym / 5 ? s.yk : s.ym / 10;
    for (int k = 0; k < kPoints; ++k) {
        double y = 0;
        if (k == 1) y = yk2 / 2;
        if (k == 2) y = yk2;
        // Points 4 to 12 divide yk2..ym into tenths, with k − 2 running from 1 to 9. Point 13 is
        // ym, points 14 and 15 sit at thirds between ym and yu, point 16 at yu and point 17 at
        // 1.2yu.
        if (k >= 3 && k <= 11) y = yk2 + (s.ym - yk2) * (k - 2) / 10;
        if (k == 12) y = s.ym;
        if (k == 13) y = (2 * s.ym + s.yu) / 3;
        if (k == 14) y = (s.ym + 2 * s.yu) / 3;
        if (k == 15) y = s.yu;
        if (k == 16) y = 1.2 * s.yu;
        double p;
        // The branch follows y: the initial line up to yk (when yk < ym), the parabola up to ym,
        // the straight line up to yu, then the plateau. The min with es·y keeps every point at or
        // below the initial line.
        if (y <= s.yk && y < s.ym)
            p = s.es * y;
        else if (y < s.ym)
            p = s.c * std::pow(y, 1 / s.n);
        else if (y < s.yu)
            p = s.pm + s.m * (y - s.ym);
        else
            p = s.pu;
        h.y[k] = y;
        h.p[k] = std::min(p, s.es * y) - offset;
    }
}

HandCurve sand() {
    const double phiDeg = 35, gamma = 0.069444444, k = 150, b = kWidth, x = kDepth;
    // φ is converted with π = 3.1416, while the wedge formulas get sp(3.1416f), the float value of
    // 3.1416.
    const double phi = phiDeg * kPi16 / 180;
    const Wedge w = wedge(phi, gamma, b, x, sp(3.1416f));
    const double a = sandTable(kTableA, x / b), bb = sandTable(kTableB, x / b);
    // Es = 150·48 = 7,200 lb/in², with A = 1.48 and B = 1.05 at x/b = 2.
    const SandShape s = sandShape(a * w.ps(), bb * w.ps(), b, k * x, false);
    const double sigma = gamma * kFree;
    // σ′ = 0.069444444·120 ≈ 8.33 psi. Sand has no cohesion term, so the offset is never negative.
    const double offset = sigma * w.ka * b;
    HandCurve h;
    sandPoints(s, offset, h);
    h.working =
        "<p>b = 24 in, φ = 35° (converted with π = 3.1416), γ = 0.0694 lb/in³ (120 pcf, dry), "
        "k = 150 lb/in³, x = 48 in, K<sub>0</sub> = 0.4, α = φ/2, β = 45° + φ/2, K<sub>a</sub> = "
        "tan²(45° − φ/2) = " +
        num(w.ka, 5) +
        ". Wedge: p<sub>st</sub> = γx[K<sub>0</sub>x tan φ sin β/(cos α tan(β − φ)) + "
        "tan β/tan(β − φ)·(b + x tan β tan α) + K<sub>0</sub>x tan β(tan φ sin β − tan α) − "
        "K<sub>a</sub>b] = " +
        num(w.pst, 5) +
        " lb/in; flow: p<sub>sd</sub> = K<sub>a</sub>bγx(tan⁸β − 1) + "
        "K<sub>0</sub>bγx tan φ tan⁴β = " +
        num(w.psd, 5) + " lb/in. At x/b = 2: A = " + num(a, 3) + ", B = " + num(bb, 3) +
        "; p<sub>u</sub> = A·p<sub>s</sub> = " + num(s.pu, 5) +
        ", p<sub>m</sub> = B·p<sub>s</sub> "
        "= " +
        num(s.pm, 5) + " lb/in at y<sub>u</sub> = 3b/80 = " + num(s.yu, 4) +
        " in and y<sub>m</sub> = b/60 = " + num(s.ym, 4) +
        " in; E<sub>s</sub> = kx = " + num(s.es, 5) +
        " lb/in². Parabola C·y<sup>1/n</sup> with n = " + num(s.n, 5) + ", C = " + num(s.c, 5) +
        ", meeting the initial line at y<sub>k</sub> = " + num(s.yk, 4) +
        " in. Active offset A = σ′<sub>exc</sub>K<sub>a</sub>b = " + num(offset, 5) + " lb/in.</p>";
    compare(h, "p<sub>u</sub> − A (point 17, y = 1.2y<sub>u</sub>)", s.pu - offset, 17, {3, 8, 14});
    return h;
}

HandCurve silt() {
    const double c = 2, phiDeg = 25, gamma = 0.069444444, k = 100, b = kWidth, x = kDepth;
    const double phi = phiDeg * kPi16 / 180;
    // Here the wedge takes the double π = 4·atan 1, while φ was converted with 3.1416.
    const Wedge w = wedge(phi, gamma, b, x, 4 * std::atan(1.0));
    // Np = 3 + 0.069444444·48/2 + 0.5·48/24 ≈ 5.667, below 9, so pc = 2·5.667·24 ≈ 272 lb/in.
    const double np = 3 + gamma * x / c + 0.5 * x / b;
    const double pc = np < 9 ? c * np * b : 9 * c * b;
    const double a = sandTable(kTableA, x / b);
    // Since A = 1.48 < 1.5 and pc > 0, pm exceeds pu here and m is negative; hence the absolute
    // slope in n.
    const SandShape s = sandShape(a * w.ps(), 1.5 * w.ps() + pc, b, k * x, true);
    const double sigma = gamma * kFree;
    // Cohesion reduces the active offset by 2c√Ka·b, and the result is clamped at 0.
    const double offset = std::max(0.0, sigma * w.ka * b - 2 * c * std::sqrt(w.ka) * b);
    HandCurve h;
    std::string shape;
    // yi2 solves es·y = pm + m(y − ym), where the initial line meets the straight segment. yi3 =
    // pu/es is where it meets the plateau.
    const double yi2 = (s.pm - s.m * s.ym) / (s.es - s.m);
    const double yi3 = s.pu / s.es;
    // The layout depends on which segment the initial line reaches first: the parabola when 0 ≤ yk
    // < ym, else the straight segment when yi2 lies in [ym, yu), else the plateau when yi3 ≥ yu.
    // Otherwise the sand layout is kept.
    if (s.yk >= 0 && s.yk < s.ym) {
        shape = "the initial line meets the parabola (y<sub>k</sub> = " + num(s.yk, 4) +
                " in &lt; y<sub>m</sub>): the sand shape";
        sandPoints(s, offset, h);
    } else if (yi2 >= s.ym && yi2 < s.yu) {
        shape = "the initial line meets the straight segment at y<sub>i</sub> = (p<sub>m</sub> − "
                "m·y<sub>m</sub>)/(E<sub>s</sub> − m) = " +
                num(yi2, 4) + " in";
        const double f[8] = {1.0 / 8, 2.0 / 8, 3.0 / 8, 4.0 / 8, 5.0 / 8, 7.0 / 8, 1, 1};
        for (int i = 0; i < kPoints; ++i) {
            double y = 0;
            // Points 2 to 9 lie on the initial line at the listed fractions of yi2.
            if (i >= 1 && i <= 8) y = yi2 * f[i - 1];
            // Points 10 to 14 divide yi2..yu into sixths, point 15 is yu, and points 16 and 17 sit
            // at 1.1yu and 1.2yu.
            if (i >= 9 && i <= 13) y = yi2 + (s.yu - yi2) * (i - 8) / 6;
            if (i == 14) y = s.yu;
            if (i == 15) y = 1.1 * s.yu;
            if (i == 16) y = 1.2 * s.yu;
            // Past yi2 the straight segment runs from (yi2, es·yi2) with slope m, then the plateau
            // holds pu.
            double p = y <= yi2 ? s.es * y : y <= s.yu ? s.m * (y - yi2) + s.es * yi2 : s.pu;
            h.y[i] = y;
            h.p[i] = std::min(p, s.es * y) - offset;
        }
    } else if (yi3 >= s.yu) {
        shape = "the initial line meets the plateau at y<sub>i</sub> = p<sub>u</sub>/E<sub>s</sub> "
                "= " +
                num(yi3, 4) + " in";
        const double f[5] = {1, 1.05, 1.1, 1.15, 1.2};
        for (int i = 0; i < kPoints; ++i) {
            // Points 1 to 12 sit at 0 to 11/12 of yi3 on the initial line. Points 13 to 17 sit at
            // 1 to 1.2·yi3, in steps of 0.05, on the plateau.
            const double y = i <= 11 ? yi3 * i / 12 : yi3 * f[i - 12];
            h.y[i] = y;
            h.p[i] = std::min(y <= yi3 ? s.es * y : s.pu, s.es * y) - offset;
        }
    } else {
        shape = "the sand shape";
        sandPoints(s, offset, h);
    }
    h.working =
        "<p>b = 24 in, c = 2 psi, φ = 25° (π = 4·atan 1 in the angles, 3.1416 in the "
        "conversion), γ = 0.0694 lb/in³, k = 100 lb/in³, x = 48 in. Frictional part as for sand: "
        "p<sub>st</sub> = " +
        num(w.pst, 5) + ", p<sub>sd</sub> = " + num(w.psd, 5) + " lb/in, A = " + num(a, 3) +
        "; cohesive part N<sub>p</sub> = 3 + γx/c + 0.5x/b = " + num(np, 5) +
        ", p<sub>c</sub> = cN<sub>p</sub>b = " + num(pc, 5) +
        " lb/in. p<sub>u</sub> = "
        "A·p<sub>s</sub> = " +
        num(s.pu, 5) + ", p<sub>m</sub> = 1.5p<sub>s</sub> + p<sub>c</sub> = " + num(s.pm, 5) +
        " lb/in, y<sub>u</sub> = " + num(s.yu, 4) + " in, y<sub>m</sub> = " + num(s.ym, 4) +
        " in, E<sub>s</sub> = kx = " + num(s.es, 5) +
        " lb/in², m = (p<sub>u</sub> − "
        "p<sub>m</sub>)/(y<sub>u</sub> − "
        "y<sub>m</sub>) = " +
        num(s.m, 5) + ": " + shape +
        ". Active offset A = σ′<sub>exc</sub>K<sub>a</sub>b − "
        "2c√K<sub>a</sub>·b = " +
        num(offset, 5) + " lb/in.</p>";
    compare(h, "p<sub>u</sub> − A (point 17, y = 1.2y<sub>u</sub>)", s.pu - offset, 17, {3, 8, 14});
    return h;
}

// --- rock ----------------------------------------------------------------------------------

HandCurve strongRock() {
    const double qu = 1000, gamma = 0.09, b = kWidth, x = kDepth;
    // Worked: su = 500 psi, Es = 1,000,000 lb/in², y1 ≈ 0.0096 in, p1 ≈ 9,600 lb/in.
    const double su = 0.5 * qu, es = 2000 * su, y1 = sp(0.0004f) * b, p1 = es * y1;
    // y2 ≈ 0.0096 + (12,000 − 9,600)/50,000 = 0.0576 in, where the second line reaches su·b.
    const double y2 = y1 + (su * b - p1) / (100 * su);
    HandCurve h;
    for (int k = 0; k < kPoints; ++k) {
        // Points sit at y2·k/15, so point 16 (k = 15) lands exactly on y2. Since y < y2 fails
        // there, it takes the residual branch and no point shows su·b; curveCases extrapolates it.
        const double y = y2 * k / 15;
        h.y[k] = y;
        // The residual is 0.5·0.09·48·24 = 51.84 lb/in from y2 on.
        h.p[k] = y < y1 ? es * y : y < y2 ? p1 + 100 * su * (y - y1) : 0.5 * gamma * x * b;
    }
    h.working =
        "<p>b = 24 in, q<sub>u</sub> = 1,000 psi, γ = 0.09 lb/in³, x = 48 in. s<sub>u</sub> "
        "= q<sub>u</sub>/2 = " +
        num(su) + " psi, E<sub>s</sub> = 2000s<sub>u</sub> = " + num(es) +
        " lb/in², y<sub>1</sub> = 0.0004b = " + num(y1, 4) + " in, p<sub>1</sub> = " + num(p1, 5) +
        " lb/in, y<sub>2</sub> = y<sub>1</sub> + (s<sub>u</sub>b − "
        "p<sub>1</sub>)/(100s<sub>u</sub>) = " +
        num(y2, 4) + " in, where the resistance reaches s<sub>u</sub>b = " + num(su * b, 5) +
        " lb/in and drops to the residual 0.5γxb = " + num(0.5 * gamma * x * b, 5) +
        " lb/in. No active offset.</p>";
    compare(h, "s<sub>u</sub>·b (the line through points 14 and 15 at y<sub>2</sub>)", su * b, 0,
            {2, 10, 16});
    return h;
}

HandCurve weakRock() {
    const double qu = 800, rqd = 40, krm = 0.0005, er = 50000, b = kWidth, x = kDepth;
    // αr ≈ 1 − 40/150 ≈ 0.733 with the float constant.
    const double alpha = 1 - rqd * sp(0.006666667f);
    const double xr = x + 1e-8;
    // pur ≈ 0.733·800·(24 + 1.4·48) = 586.7·91.2 ≈ 53,500 lb/in.
    const double pur = alpha * qu * (b + sp(1.4f) * xr);
    // Kir = (100 + 400·48/72)·50,000 ≈ 18,333,333 lb/in², and yrm = 0.0005·24 = 0.012 in.
    const double kir = (100 + 400 * xr / (3 * b)) * er;
    const double yrm = krm * b;
    // ya solves Kir·y = 0.5pur(y/yrm)^¼, which gives y^¾ = pur/(2yrm^¼Kir). The exponent 4/3 is
    // taken as a float.
    const double ya = std::pow(pur / (2 * std::pow(yrm, 0.25) * kir), sp(4.0f / 3.0f));
    const float f[kPoints] = {0.0005f, 0.001f, 0.003f, 0.006f, 0.02f, 0.04f, 0.06f, 0.1f, 0.25f,
                              0.5f,    0.75f,  1,      4,      8,     12,    16,    24};
    HandCurve h;
    for (int k = 0; k < kPoints; ++k) {
        const double y = yrm * sp(f[k]);
        h.y[k] = y;
        // From 16yrm on p is pur, so points 16 and 17 (at 16 and 24yrm) show it. Below ya the
        // initial line applies, and between the two the quarter-power curve capped at pur.
        h.p[k] = y >= 16 * yrm ? pur
                 : y < ya      ? kir * y
                               : std::min(0.5 * pur * std::pow(y / yrm, 0.25), pur);
    }
    h.working =
        "<p>b = 24 in, q<sub>u</sub> = 800 psi (so q̄ = 800 psi), RQD = 40 %, k<sub>rm</sub> = "
        "0.0005, E<sub>r</sub> = 50,000 psi; the rock starts at the excavation level, so "
        "x<sub>r</sub> = 48 in ≤ 3b. α<sub>r</sub> = 1 − (2/3)·RQD/100 = " +
        num(alpha, 5) + ", p<sub>ur</sub> = α<sub>r</sub>q̄(b + 1.4x<sub>r</sub>) = " + num(pur, 5) +
        " lb/in, K<sub>ir</sub> = (100 + 400x<sub>r</sub>/(3b))E<sub>r</sub> = " + num(kir, 5) +
        " lb/in², y<sub>rm</sub> = k<sub>rm</sub>b = " + num(yrm, 4) +
        " in; the initial line meets p = 0.5p<sub>ur</sub>(y/y<sub>rm</sub>)<sup>¼</sup> at "
        "y<sub>a</sub> = " +
        num(ya, 4) + " in, and p = p<sub>ur</sub> from 16y<sub>rm</sub> on. No active offset.</p>";
    compare(h, "p<sub>ur</sub> (point 17, y = 24y<sub>rm</sub>)", pur, 17, {3, 10, 14});
    return h;
}

} // namespace

// Builds the seven curve cases in order, reading each ultimate row's engine value in one of three
// ways. The lambda takes the p of ultimatePoint (17 when it is 0). Stiff clay below water divides
// point 17 by the residual factor, and strong rock extrapolates a line.
std::vector<Case> curveCases(const Suite& suite) {
    std::vector<Case> cases;
    const auto add = [&](const std::string& id, const std::string& title, const std::string& model,
                         const std::string& reference, const HandCurve& h) {
        const double ultimate =
            ultimateAtPoint(suite, model, h.ultimatePoint ? h.ultimatePoint : 17);
        cases.push_back(curveCase(suite, id, title, model, reference, h, ultimate));
    };
    add("py-soft-clay", "p-y curve: soft clay", "py-soft-clay.kv5d",
        "Matlock (1970), static loading.", softClay());

    const StiffClayBelow below = stiffClayBelowWater();
    {
        const std::string model = "py-stiff-clay-below-water.kv5d";
        // Engine point 17 lies on the residual; dividing it by residualFactor gives the engine's
        // counterpart of pc.
        const double residual = ultimateAtPoint(suite, model, 17);
        cases.push_back(curveCase(suite, "py-stiff-clay-below",
                                  "p-y curve: stiff clay below the "
                                  "water table",
                                  model, "Reese, Cox and Koop (1975), static loading.", below.curve,
                                  residual / below.residualFactor));
    }
    add("py-stiff-clay-above", "p-y curve: stiff clay above the water table",
        "py-stiff-clay-above-water.kv5d",
        "Welch and Reese (1972); Reese and Welch (1975), static "
        "loading.",
        stiffClayAboveWater());
    add("py-sand", "p-y curve: sand", "py-sand.kv5d", "Reese, Cox and Koop (1974), static loading.",
        sand());
    add("py-silt", "p-y curve: silt (c–φ soil)", "py-silt.kv5d",
        "The sand procedure of Reese, Cox and Koop (1974) with a cohesive part after Matlock "
        "(1970), as the program combines them.",
        silt());
    {
        const std::string model = "py-strong-rock.kv5d";
        const HandCurve h = strongRock();
        const PlotBlock& block = suite.run(model).block();
        // Points 14 and 15 lie on the second line; point 16 is read only for its y, which is y2.
        const EnginePoint a = enginePoint(block, 14), b = enginePoint(block, 15),
                          y2 = enginePoint(block, 16);
        // Extends the line through points 14 and 15 to y2: its slope times (y16 − y15), added to
        // p15. This gives the engine's counterpart of su·b = 12,000 lb/in.
        const double extended = b.p + (b.p - a.p) / (b.y - a.y) * (y2.y - b.y);
        cases.push_back(curveCase(suite, "py-strong-rock", "p-y curve: strong rock", model,
                                  "Reese and Nyman (1978), as the program applies it (its "
                                  "brittle drop to a residual resistance).",
                                  h, extended));
    }
    add("py-weak-rock", "p-y curve: weak rock", "py-weak-rock.kv5d",
        "Reese (1997), with the program's plateau at p<sub>ur</sub> from 16y<sub>rm</sub>.",
        weakRock());
    return cases;
}

} // namespace korvel::verification
