/*
 * Builds the p-y points of the three clay criteria at one side depth. Each function first finds
 * the ultimate resistance, which the continuous-wall value replaces when asked. It then places
 * deflections at multiples of a reference deflection and evaluates its piecewise law, with an
 * initial modulus for the very start. The residual factor and the active offset serve the layer
 * generators that use these curves.
 */
#include "engine/pycurves/clay_criteria.h"

#include "engine/pycurves/coefficient_tables.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::py {
namespace {

// Passive resistance of a continuous wall in clay.
double continuousWallResistance(const ClaySoil& soil, double x) {
    return x * soil.gamma * soil.b + 2 * soil.c * soil.b;
}

} // namespace

SoftClayCurve softClayCurve(const ClaySoil& soil, double x, double xEq, bool continuousWall) {
    const double c = soil.c;
    const double b = soil.b;
    // Np starts at 3, grows with xEq and is capped at 9. With c = 0 it is 0, so pu is 0 instead of
    // dividing by zero.
    const double Np = c > 0 ? 3 + soil.gamma * xEq / c + 0.5 * xEq / b : 0.0;
    double pu = c * std::min(Np, 9.0) * b;
    if (continuousWall) pu = continuousWallResistance(soil, x);

    const double y50 = sp(2.5f) * soil.eps50 * b;
    const double tiny = sp(1.0e-14f);
    const double third = sp(1.0f / 3.0f);
    static const float kFractions[kCurvePoints] = {0,     0.00025f, 0.0025f, 0.0075f, 0.02f, 0.04f,
                                                   0.06f, 0.1f,     0.15f,   0.225f,  0.3f,  0.4f,
                                                   0.5f,  0.65f,    0.8f,    1.0f,    1.2f};
    SoftClayCurve out;
    out.pu = pu;
    // The modulus is the secant slope from the origin to the cube-root law at y = tiny, so the
    // straight start meets the law there.
    out.points.modulus = 0.5 * pu * std::pow(y50 / tiny, sp(2.0f / 3.0f)) / y50;
    const double yEnd = 8 * y50;
    // At y = 8 y50 the law gives 0.5 pu * 8^(1/3), about pu, so the last fraction 1.2 falls on the
    // flat part at pu.
    for (int i = 0; i < kCurvePoints; ++i) {
        const double y = yEnd * sp(kFractions[i]);
        double p;
        if (y < tiny)
            p = out.points.modulus * y;
        else if (y <= yEnd)
            p = 0.5 * pu * std::pow(y / y50, third);
        else
            p = pu;
        out.points.y[static_cast<size_t>(i)] = y;
        out.points.p[static_cast<size_t>(i)] = p;
    }
    return out;
}

StiffClayBelowCurve stiffClayBelowCurve(const ClaySoil& soil, double x, bool continuousWall) {
    const double b = soil.b;
    const double ca = soil.cAvg;
    StiffClayBelowCurve out;
    out.As = stiffClayAs(x / b);
    const double As = out.As;
    const double pct = 2 * ca * b + soil.gamma * b * x + sp(2.83f) * ca * x;
    const double pcd = 11 * soil.c * b;
    double pc = std::min(pct, pcd);
    if (continuousWall) pc = continuousWallResistance(soil, x);
    out.pc = pc;

    const double Es = soil.k * x;
    const double y50 = soil.eps50 * b;
    const double yA = As * y50;
    CurvePoints& c = out.points;
    for (int j = 1; j <= 12; ++j)
        c.y[static_cast<size_t>(j)] = 0.5 * j * yA;
    c.y[13] = 10 * yA;
    c.y[14] = 14 * yA;
    c.y[15] = 18 * yA;
    c.y[16] = 200 * yA;

    // P6 is the second branch at y = 6 yA, since 0.055 * 5^1.25 is about 0.411. The third branch
    // falls from P6 by 0.75 pc As at 18 yA, and the last branch holds that value.
    const double P6 = 0.5 * pc * std::sqrt(6 * As) - sp(0.411f) * pc;
    for (int i = 0; i < kCurvePoints; ++i) {
        const double y = c.y[static_cast<size_t>(i)];
        double p;
        if (y <= yA)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6 * yA)
            p = 0.5 * pc * std::sqrt(y / y50) - sp(0.055f) * pc * std::pow(y / yA - 1, 1.25);
        else if (y <= 18 * yA)
            p = P6 - (0.0625 * pc / y50) * (y - 6 * yA);
        else
            p = P6 - 0.75 * pc * As;
        // Each point is capped by the initial straight line Es * y, where Es = k x.
        c.p[static_cast<size_t>(i)] = std::min(p, Es * y);
    }
    c.modulus = Es;
    return out;
}

double stiffClayResidualFactor(double As) {
    // 1.225 is about 0.5 * sqrt(6), so pc times this factor is the final plateau P6 - 0.75 pc As
    // of stiffClayBelowCurve.
    return sp(1.225f) * std::sqrt(As) - 0.75 * As - sp(0.411f);
}

StiffClayAboveCurve stiffClayAboveCurve(const ClaySoil& soil, double x, bool continuousWall) {
    const double b = soil.b;
    const double cAvg = soil.cAvg;
    double pu = std::min(3 * cAvg * b + soil.gamma * b * x + 0.5 * cAvg * x, 9 * soil.c * b);
    if (continuousWall) pu = continuousWallResistance(soil, x);

    const double y50 = sp(2.5f) * soil.eps50 * b;
    const double yPeak = 16 * y50;
    static const float kFractions[13] = {0.00001f, 0.00005f, 0.0001f, 0.0005f, 0.001f,
                                         0.005f,   0.01f,    0.025f,  0.05f,   0.075f,
                                         0.1f,     0.25f,    0.5f};
    StiffClayAboveCurve out;
    out.pu = pu;
    CurvePoints& c = out.points;
    for (int j = 0; j < 13; ++j)
        c.y[static_cast<size_t>(1 + j)] = yPeak * sp(kFractions[j]);
    c.y[14] = yPeak;
    c.y[15] = 18 * y50;
    c.y[16] = 20 * y50;
    for (int i = 0; i < kCurvePoints; ++i) {
        const double y = c.y[static_cast<size_t>(i)];
        // At yPeak = 16 y50 the quarter-power law reaches 0.5 pu * 2 = pu and stays there.
        c.p[static_cast<size_t>(i)] = y <= yPeak ? 0.5 * pu * std::pow(y / y50, 0.25) : pu;
    }
    c.modulus = 0.5 * pu * std::pow(y50 / sp(1.0e-14f), 0.75) / y50;
    return out;
}

double clayActiveOffset(double c, double b, double sigmaExc) {
    const double offset = b * sigmaExc - 2 * c * b;
    // A negative offset, where 2c exceeds sigma'exc, also becomes 0.
    return offset <= sp(1e-10f) ? 0.0 : offset;
}

} // namespace korvel::engine::py
