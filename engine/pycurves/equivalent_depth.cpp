#include "engine/pycurves/equivalent_depth.h"

#include "engine/pycurves/coefficient_tables.h"
#include "engine/pycurves/integration.h"
#include "engine/pycurves/sand_silt_criteria.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvel::engine::py {
namespace {

// The frictional resistance A ps at depth x of a soil with fixed phi, gamma and b.
struct FrictionalResistance {
    FrictionTerms terms;
    double gamma, b;

    double operator()(double x) const {
        const WedgeFlow wf = wedgeFlowResistance(terms, gamma, b, x);
        return sandA(x / b) * std::min(wf.pst, wf.psd);
    }

    // The depth from which the flow resistance psd governs. pst/x - psd/x is linear in x, so
    // two depths give it; NaN when pst never overtakes psd (no friction to speak of).
    double transitionDepth() const {
        const auto excess = [this](double x) {
            const WedgeFlow wf = wedgeFlowResistance(terms, gamma, b, x);
            return (wf.pst - wf.psd) / x;
        };
        const double e1 = excess(b);
        const double slope = (excess(2 * b) - e1) / b;
        return slope > 0 ? b - e1 / slope : std::numeric_limits<double>::quiet_NaN();
    }
};

constexpr double kTolerance = 1e-11;

double frictionalEquivalentDepth(double T, const FrictionalResistance& f) {
    if (!(T > 0)) return 0;
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // Deeper than 5b the A table is flat (0.88), and deeper than the transition ps = psd is
    // proportional to the depth: from x0 on the integrand is f(x0) x / x0, a closed form.
    const double transition = f.transitionDepth();
    if (std::isnan(transition)) return kNone;
    const double x0 = std::max(5 * f.b, transition);
    const auto carried = [&f](double X) { return integrate(f, 0, X, kTolerance); };
    const double F0 = carried(x0);
    if (!std::isfinite(F0)) return kNone;
    if (T <= F0) return reachingPoint(carried, f, T, 0, x0);
    const double slope = f(x0) / x0;
    if (!(slope > 0)) return kNone;
    return std::sqrt(x0 * x0 + 2 * (T - F0) / slope);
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

double sandEquivalentDepth(double T, double phi, double gamma, double b) {
    return frictionalEquivalentDepth(T, {sandTerms(phi), gamma, b});
}

double siltEquivalentDepth(double T, double phi, double gamma, double b) {
    return frictionalEquivalentDepth(T, {siltTerms(phi), gamma, b});
}

} // namespace korvel::engine::py
