/*
 * Builds the 17-point p-y curves of sand and silt. FrictionTerms of one friction angle feed
 * wedgeFlowResistance. The smaller of its wedge and flow resistances, or Kpc gamma b x for a
 * continuous wall, becomes ps. sandCurve and siltCurve scale ps into pu and pm, take Es = k xEq,
 * fit the parabola's C, n and yk, and pass a Shape to a point builder. parabolicCurve serves sand
 * and the first silt case, while lineMeetsSegment and lineMeetsPlateau serve silt whose initial
 * line reaches the straight segment or the plateau first. Every builder caps p at Es y.
 */
#include "engine/pycurves/sand_silt_criteria.h"

#include "engine/pycurves/coefficient_tables.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::py {
namespace {

const double kK0 = sp(0.4f); // at-rest earth-pressure coefficient

// The curve from an initial line, a parabola C y^(1/n), a line of slope m and the plateau pu.
struct Shape {
    double pu = 0;
    double pm = 0;
    double yu = 0;
    double ym = 0;
    double Es = 0;
    double m = 0;
    double n = 0;
    double C = 0;
    double yk = 0;
};

// Rescales a shape whose initial line meets the plateau, spaces the deflections and evaluates
// the curve.
CurvePoints parabolicCurve(Shape s) {
    // If the parabola would start only past yu, yu moves to where the initial line reaches pu, ym
    // is scaled by the same factor, and yk becomes ym/10. Example: pu 100, Es 1000, yu 0.5, ym 0.2
    // give yu 0.1, ym 0.04, yk 0.004.
    if (s.yk > s.yu) {
        s.ym = s.ym * (s.pu / s.Es) / s.yu;
        s.yu = s.pu / s.Es;
        s.yk = s.ym / 10;
    }
    // The third point is yk only when it lies within the first fifth of ym; otherwise ym/10 is
    // used. Points 3 to 11 then divide yk2 to ym into tenths.
    const double yk2 = s.yk <= s.ym / 5 ? s.yk : s.ym / 10;

    CurvePoints c;
    c.y[0] = 0;
    c.y[1] = yk2 / 2;
    c.y[2] = yk2;
    for (int j = 1; j <= 9; ++j)
        c.y[static_cast<size_t>(2 + j)] = yk2 + (s.ym - yk2) * j / 10;
    c.y[12] = s.ym;
    c.y[13] = (2 * s.ym + s.yu) / 3;
    c.y[14] = (s.ym + 2 * s.yu) / 3;
    c.y[15] = s.yu;
    c.y[16] = sp(1.2f) * s.yu;

    for (int i = 0; i < kCurvePoints; ++i) {
        const double y = c.y[static_cast<size_t>(i)];
        double p;
        if (y <= s.yk && y < s.ym)
            p = s.Es * y;
        else if (y < s.ym)
            p = s.C * std::pow(y, 1 / s.n);
        else if (y < s.yu)
            p = s.pm + s.m * (y - s.ym);
        else
            p = s.pu;
        // The cap keeps every point on or below the initial line.
        c.p[static_cast<size_t>(i)] = std::min(p, s.Es * y);
    }
    c.modulus = s.Es;
    return c;
}

// Silt whose initial line meets the straight segment at yi.
CurvePoints lineMeetsSegment(const Shape& s, double yi) {
    // Deflections up to yi are taken at these eighths of yi, and the five points between yi and yu
    // at sixths of that span.
    static const double kEighths[] = {1, 2, 3, 4, 5, 7, 8};
    CurvePoints c;
    for (int j = 0; j < 7; ++j)
        c.y[static_cast<size_t>(1 + j)] = yi * kEighths[j] / 8;
    c.y[8] = yi;
    for (int j = 1; j <= 5; ++j)
        c.y[static_cast<size_t>(8 + j)] = yi + (s.yu - yi) * j / 6;
    c.y[14] = s.yu;
    c.y[15] = sp(1.1f) * s.yu;
    c.y[16] = sp(1.2f) * s.yu;
    for (int i = 0; i < kCurvePoints; ++i) {
        const double y = c.y[static_cast<size_t>(i)];
        double p;
        if (y <= yi)
            p = s.Es * y;
        else if (y <= s.yu)
            p = s.m * (y - yi) + s.Es * yi;
        else
            p = s.pu;
        c.p[static_cast<size_t>(i)] = std::min(p, s.Es * y);
    }
    c.modulus = s.Es;
    return c;
}

// Silt whose initial line meets the plateau at yi = pu/Es.
CurvePoints lineMeetsPlateau(const Shape& s, double yi) {
    CurvePoints c;
    // Twelfths of yi up to yi, then four steps of 5% of yi to 1.2 yi, all four on the plateau.
    for (int j = 1; j <= 11; ++j)
        c.y[static_cast<size_t>(j)] = yi * j / 12;
    c.y[12] = yi;
    c.y[13] = sp(1.05f) * yi;
    c.y[14] = sp(1.1f) * yi;
    c.y[15] = sp(1.15f) * yi;
    c.y[16] = sp(1.2f) * yi;
    for (int i = 0; i < kCurvePoints; ++i) {
        const double y = c.y[static_cast<size_t>(i)];
        const double p = y <= yi ? s.Es * y : s.pu;
        c.p[static_cast<size_t>(i)] = std::min(p, s.Es * y);
    }
    c.modulus = s.Es;
    return c;
}

double tanSquared(double angle) {
    const double t = std::tan(angle);
    return t * t;
}

} // namespace

double sandPi() {
    return sp(3.1416f);
}

double siltPi() {
    return 4 * std::atan(1.0);
}

double activeCoefficient(double phi, double pi) {
    return tanSquared(pi / 4 - phi / 2);
}

FrictionTerms frictionTerms(double phi, double pi, double wallFriction) {
    FrictionTerms t;
    t.phi = phi;
    t.pi = pi;
    t.wallFriction = wallFriction;
    // beta is 45 degrees plus phi/2, with pi/4 as each criterion takes pi.
    const double alpha = phi / 2;
    const double beta = pi / 4 + phi / 2;
    t.Ka = activeCoefficient(phi, pi);
    t.Kpc = continuousWallCoefficient(phi, wallFriction);
    t.tanBeta = std::tan(beta);
    t.tanBetaPhi = std::tan(beta - phi);
    t.tanAlpha = std::tan(alpha);
    t.tanPhi = std::tan(phi);
    t.sinBeta = std::sin(beta);
    t.cosAlpha = std::cos(alpha);
    return t;
}

FrictionTerms sandTerms(double phi) {
    return frictionTerms(phi, sandPi(), phi / 2);
}

FrictionTerms siltTerms(double phi) {
    return frictionTerms(phi, siltPi(), sp(0.17453332f));
}

WedgeFlow wedgeFlowResistance(const FrictionTerms& t, double gamma, double b, double d) {
    const double pst = gamma * d *
                       (kK0 * d * t.tanPhi * t.sinBeta / (t.cosAlpha * t.tanBetaPhi) +
                        t.tanBeta / t.tanBetaPhi * (b + d * t.tanBeta * t.tanAlpha) +
                        kK0 * d * t.tanBeta * (t.tanPhi * t.sinBeta - t.tanAlpha) - t.Ka * b);
    const double tan2 = t.tanBeta * t.tanBeta;
    const double tan4 = tan2 * tan2;
    const double tan8 = tan4 * tan4;
    // tan^8 beta is formed by squaring three times. For phi 30 degrees, tan^2 beta = 3, tan^4 = 9
    // and tan^8 = 81.
    const double psd = t.Ka * b * gamma * d * (tan8 - 1) + kK0 * b * gamma * d * t.tanPhi * tan4;
    return {pst, psd};
}

WedgeFlow wedgeFlowResistance(double phi, double gamma, double b, double d, double pi) {
    // Wall friction 0 affects only Kpc, which the wedge and flow resistances do not use.
    return wedgeFlowResistance(frictionTerms(phi, pi, 0), gamma, b, d);
}

double continuousWallCoefficient(double phi, double delta) {
    const double cosPhi = std::cos(phi);
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
    return cosPhi * cosPhi / (std::cos(delta) * (1 - root) * (1 - root));
}

SandCurve sandCurve(const FrictionalSoil& soil, double x, double xEq, bool continuousWall) {
    return sandCurve(soil, sandTerms(soil.phi), x, xEq, continuousWall);
}

SandCurve sandCurve(const FrictionalSoil& soil, const FrictionTerms& terms, double x, double xEq,
                    bool continuousWall) {
    const double b = soil.b;
    SandCurve out;
    const WedgeFlow wf = wedgeFlowResistance(terms, soil.gamma, b, xEq);
    out.pst = wf.pst;
    out.psd = wf.psd;
    double ps = std::min(wf.pst, wf.psd);
    // A continuous wall uses the side depth x, not xEq.
    if (continuousWall) ps = terms.Kpc * soil.gamma * b * x;
    // Sand takes A and B at x/b, whereas silt takes them at xEq/b.
    out.A = sandA(x / b);
    out.B = sandB(x / b);

    Shape s;
    s.pu = out.A * ps;
    s.pm = out.B * ps;
    // Example b = 0.6 gives yu = 0.0225 and ym = 0.01.
    s.yu = 3 * b / 80;
    s.ym = b / 60;
    s.Es = soil.k * xEq;
    if (xEq > 0) {
        // m is the slope from (ym, pm) to (yu, pu), and n makes the parabola's slope at ym equal
        // m. yk is the deflection where C y^(1/n) meets Es y.
        s.m = (s.pu - s.pm) / (s.yu - s.ym);
        s.n = s.pm / (s.m * s.ym);
        s.C = s.pm / std::pow(s.ym, 1 / s.n);
        s.yk = std::pow(s.C / s.Es, s.n / (s.n - 1));
    } else {
        s.yk = 2 * b;
    }
    out.pu = s.pu;
    out.points = parabolicCurve(s);
    return out;
}

double sandActiveOffset(double phi, double b, double sigmaExc) {
    const double offset = sigmaExc * activeCoefficient(phi, sandPi()) * b;
    return offset < sp(1e-5f) ? 0.0 : offset;
}

bool siltFrictionVanishes(double phi) {
    const double s = std::sin(phi);
    return s * s < sp(1e-10f);
}

SiltCurve siltCurve(const FrictionalSoil& soil, double x, double xEq, bool continuousWall) {
    return siltCurve(soil, siltTerms(soil.phi), x, xEq, continuousWall);
}

SiltCurve siltCurve(const FrictionalSoil& soil, const FrictionTerms& terms, double x, double xEq,
                    bool continuousWall) {
    const double b = soil.b;
    const double c = soil.c;
    SiltCurve out;
    const WedgeFlow wf = wedgeFlowResistance(terms, soil.gamma, b, xEq);
    double ps = std::min(wf.pst, wf.psd);
    // Without cohesion the clay part is nil (its Np would be infinite).
    const double Np = c > 0 ? 3 + soil.gamma * xEq / c + 0.5 * xEq / b : 9.0;
    double pc = Np < 9 ? c * Np * b : 9 * c * b;
    if (continuousWall) {
        ps = terms.Kpc * soil.gamma * b * x;
        pc = x * soil.gamma * b + 2 * c * b;
    }
    out.ps = ps;
    out.pc = pc;
    out.A = sandA(xEq / b);
    out.B = sandB(xEq / b);

    Shape s;
    s.pu = out.A * ps;
    // Unlike sand, pm here does not use B, though B is still reported.
    s.pm = sp(1.5f) * ps + pc;
    s.yu = 3 * b / 80;
    s.ym = b / 60;
    s.Es = soil.k * xEq;
    if (xEq > 0) {
        s.m = (s.pu - s.pm) / (s.yu - s.ym);
        // pu can fall below pm and make m negative, and the absolute value keeps n positive.
        s.n = s.pm / (std::fabs(s.m) * s.ym);
        s.C = s.pm / std::pow(s.ym, 1 / s.n);
        s.yk = std::pow(s.C / s.Es, s.n / (s.n - 1));
    } else {
        s.yk = 2 * b;
    }
    out.pu = s.pu;

    // yi solves Es y = pm + m (y - ym) for the point where the initial line meets the straight
    // segment. A silt shape that fits none of the three tests is built as case 1.
    if (s.yk >= 0 && s.yk < s.ym) {
        out.shapeCase = 1;
    } else if (const double yi = (s.pm - s.m * s.ym) / (s.Es - s.m); s.ym <= yi && yi < s.yu) {
        out.shapeCase = 2;
        out.points = lineMeetsSegment(s, yi);
        return out;
    } else if (s.pu / s.Es >= s.yu) {
        out.shapeCase = 3;
        out.points = lineMeetsPlateau(s, s.pu / s.Es);
        return out;
    }
    out.shapeCase = 1;
    out.points = parabolicCurve(s);
    return out;
}

double siltActiveOffset(double phi, double c, double b, double sigmaExc) {
    const double Ka = activeCoefficient(phi, siltPi());
    // A cohesion term large enough to make the offset negative also yields 0. Example: sigmaExc
    // 50, Ka 0.25, c 5, b 1 gives 12.5 - 5 = 7.5.
    const double offset = sigmaExc * Ka * b - 2 * c * std::sqrt(Ka) * b;
    return offset < sp(1e-5f) ? 0.0 : offset;
}

} // namespace korvel::engine::py
