#include "engine/pycurves/rock_criteria.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::py {

StrongRockCurve strongRockCurve(double qu, double gamma, double b, double x, double pm) {
    StrongRockCurve out;
    const double su = 0.5 * qu;
    out.su = su;
    const double Es = 2000 * su;
    const double y1 = sp(0.0004f) * b;
    const double p1 = Es * y1;
    const double y2 = y1 + (su * b - p1) / (100 * su);
    CurvePoints& c = out.points;
    for (int k = 0; k < kCurvePoints; ++k) {
        // Written as a fraction of y2 so that point 16 is y2 itself.
        const double y = y2 * (k / 15.0);
        double p;
        if (y < y1)
            p = pm * Es * y;
        else if (y < y2)
            p = pm * (p1 + 100 * su * (y - y1));
        else
            p = 0.5 * gamma * x * b;
        c.y[static_cast<size_t>(k)] = y;
        c.p[static_cast<size_t>(k)] = p;
    }
    c.modulus = pm * Es;
    return out;
}

WeakRockCurve weakRockCurve(const WeakRockSoil& soil, double xr) {
    const double b = soil.b;
    const double alpha = 1 - soil.rqd * sp(0.006666667f);
    WeakRockCurve out;
    if (xr > 3 * b) {
        out.pur = sp(5.2f) * alpha * soil.qAvg * b;
        out.Kir = 500 * soil.Er;
    } else {
        out.pur = alpha * soil.qAvg * (b + sp(1.4f) * xr);
        out.Kir = (100 + 400 * xr / (3 * b)) * soil.Er;
    }
    const double yrm = soil.krm * b;
    out.ya = std::pow(out.pur / (2 * std::pow(yrm, 0.25) * out.Kir), sp(4.0f / 3.0f));

    // The power curve reaches pur at 16 yrm; the last two points hold it there, so that the
    // solver's extension beyond the last point stays at pur instead of rising without bound.
    static const float kFractions[kCurvePoints] = {0.0005f, 0.001f, 0.003f, 0.006f, 0.02f, 0.04f,
                                                   0.06f,   0.1f,   0.25f,  0.5f,   0.75f, 1,
                                                   4,       8,      12,     16,     24};
    const double yUltimate = 16 * yrm;
    CurvePoints& c = out.points;
    for (int i = 0; i < kCurvePoints; ++i) {
        const double y = yrm * sp(kFractions[i]);
        c.y[static_cast<size_t>(i)] = y;
        // A rock mass so soft that its initial line stays below pur up to 16 yrm still takes
        // pur from there on: the initial line would otherwise pass it at 24 yrm.
        double p = out.pur;
        if (y < yUltimate)
            p = y < out.ya ? out.Kir * y
                           : std::min(0.5 * out.pur * std::pow(y / yrm, 0.25), out.pur);
        c.p[static_cast<size_t>(i)] = p;
    }
    c.modulus = out.Kir;
    return out;
}

} // namespace korvel::engine::py
