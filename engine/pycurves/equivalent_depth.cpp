#include "engine/pycurves/equivalent_depth.h"

#include "engine/pycurves/coefficient_tables.h"
#include "engine/pycurves/sand_silt_criteria.h"
#include "engine/pycurves/single_precision.h"

#include <cmath>

namespace korvel::engine::py {
namespace {

// pst = gamma x (C1 x + C2 b) and psd = C3 b gamma x.
struct WedgeFlowCoefficients {
    double C1 = 0;
    double C2 = 0;
    double C3 = 0;
};

WedgeFlowCoefficients coefficients(double phi, double pi) {
    const double K0 = sp(0.4f);
    const double alpha = phi / 2;
    const double beta = pi / 4 + phi / 2;
    const double Ka = activeCoefficient(phi, pi);
    const double tanBeta = std::tan(beta);
    const double Kp = tanBeta * tanBeta;
    const double tanPhi = std::tan(phi);
    const double tanAlpha = std::tan(alpha);
    WedgeFlowCoefficients k;
    k.C1 = tanBeta *
           (K0 * (tanPhi * std::sin(beta) * (1 / std::cos(alpha) + 1) - tanAlpha) + Kp * tanAlpha);
    k.C2 = Kp - Ka;
    k.C3 = (K0 * tanPhi + Kp) * Kp * Kp - Ka;
    return k;
}

// Integrates the frictional resistance (plus the clay part for silt) in `steps` equal steps to
// the transition depth and returns the depth where the running total reaches T.
double frictionalEquivalentDepth(double T, double phi, double c, double gamma, double b,
                                 double xFirst, int steps, bool withClay) {
    const double pi = withClay ? siltPi() : sandPi();
    const WedgeFlowCoefficients k = coefficients(phi, pi);
    const double xt = b * (k.C3 - k.C2) / k.C1;
    const double step = xt / steps;
    double total = 0;
    for (int i = 1; i <= steps; ++i) {
        const double x = i * step;
        double resistance = sandA(x / b) * gamma * (k.C1 * x * x + k.C2 * b * x);
        if (withClay) resistance += 3 * c * b + gamma * b * x + 0.5 * c * x;
        const double previous = total;
        total += resistance * step;
        if (total > T) return x - (total - T) * step / (total - previous);
    }
    double deep = sp(0.88f) * gamma * b * k.C3 * xFirst;
    if (withClay) deep += 9 * c * b;
    return xt + (T - total) / deep;
}

} // namespace

double softClayEquivalentDepth(double T, double c, double gamma, double b) {
    if (!(c > 0)) return 0;
    const double xr = 6 * c * b / (0.5 * c + b * gamma);
    const double F = 3 * c * b * xr + b * gamma * xr * xr / 2 + c * xr * xr / 4;
    if (T > F) return xr + (T - F) / (9 * c * b);
    const double a = c / 4 + gamma * b / 2;
    const double B = 3 * c * b;
    return (-B + std::sqrt(B * B + 4 * a * T)) / (2 * a);
}

double sandEquivalentDepth(double T, double phi, double gamma, double b, double xFirst) {
    return frictionalEquivalentDepth(T, phi, 0, gamma, b, xFirst, 100, false);
}

double siltEquivalentDepth(double T, double phi, double c, double gamma, double b, double xFirst) {
    return frictionalEquivalentDepth(T, phi, c, gamma, b, xFirst, 50, true);
}

} // namespace korvel::engine::py
