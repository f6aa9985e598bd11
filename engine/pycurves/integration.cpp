/*
 * Samples the integrand at the ends and midpoints of 64 equal panels and sums Simpson's rule over
 * them, once for the integral and once for the integral of |f|. It then refines each panel
 * recursively, with one evaluation budget shared by every panel of the call. reachingPoint is
 * separate: Newton's method held inside a bracket that shrinks at each step.
 */
#include "engine/pycurves/integration.h"

#include <cmath>
#include <limits>

namespace korvel::engine::py {
namespace {

constexpr int kPanels = 64;
// One budget serves a whole integrate call: once it is spent, every refine still pending returns
// its current estimate.
constexpr long kMaxEvaluations = 200000;
// Halvings of a panel: far below any length of a layer, and a bound on the recursion.
constexpr int kMaxDepth = 40;

// Simpson's rule from the ends and the midpoint, exact for cubics: f(x) = x^2 on [0, 2] gives 2/6
// * (0 + 4*1 + 4) = 8/3.
double simpson(double a, double b, double fa, double fm, double fb) {
    return (b - a) / 6 * (fa + 4 * fm + fb);
}

class AdaptiveSimpson {
  public:
    explicit AdaptiveSimpson(const Integrand& f) : f_(f) {}

    // Every evaluation counts against the budget, the 129 initial samples included.
    double at(double x) {
        --budget_;
        return f_(x);
    }

    // Refines the estimate `whole` of [a, b] (midpoint m) until its halves agree to eps.
    double refine(double a, double fa, double m, double fm, double b, double fb, double whole,
                  double eps, int depth) {
        const double lm = (a + m) / 2;
        const double rm = (m + b) / 2;
        const double flm = at(lm);
        const double frm = at(rm);
        const double left = simpson(a, m, fa, flm, fm);
        const double right = simpson(m, b, fm, frm, fb);
        const double change = left + right - whole;
        // A non-finite value anywhere ends the refinement with NaN, and NaN then carries through
        // the sum into the total.
        if (!std::isfinite(change)) return std::numeric_limits<double>::quiet_NaN();
        // Halving the step cuts Simpson's error by about 16, so change/15 estimates the remaining
        // error; it is both the stopping test and the Richardson correction.
        if (depth == 0 || budget_ <= 0 || std::fabs(change) <= 15 * eps)
            return left + right + change / 15;
        // eps halves with each level, so the error allowed over a panel's leaves stays near the
        // panel's own eps.
        return refine(a, fa, lm, flm, m, fm, left, eps / 2, depth - 1) +
               refine(m, fm, rm, frm, b, fb, right, eps / 2, depth - 1);
    }

  private:
    const Integrand& f_;
    long budget_ = kMaxEvaluations;
};

} // namespace

double integrate(const Integrand& f, double a, double b, double tolerance) {
    // An empty or reversed interval, or a NaN bound, integrates to 0 with no evaluation.
    if (!(b > a)) return 0;
    AdaptiveSimpson rule(f);
    const double width = (b - a) / kPanels;
    double x[2 * kPanels + 1];
    double fx[2 * kPanels + 1];
    for (int i = 0; i <= 2 * kPanels; ++i) {
        // The last sample is set to b exactly, so that rounding in a + i*width/2 cannot miss the
        // end.
        x[i] = i == 2 * kPanels ? b : a + i * width / 2;
        fx[i] = rule.at(x[i]);
        if (!std::isfinite(fx[i])) return std::numeric_limits<double>::quiet_NaN();
    }
    double coarse[kPanels];
    double magnitude = 0;
    for (int k = 0; k < kPanels; ++k) {
        coarse[k] = simpson(x[2 * k], x[2 * k + 2], fx[2 * k], fx[2 * k + 1], fx[2 * k + 2]);
        magnitude += simpson(x[2 * k], x[2 * k + 2], std::fabs(fx[2 * k]), std::fabs(fx[2 * k + 1]),
                             std::fabs(fx[2 * k + 2]));
    }
    // Per-panel tolerance: with tolerance 1e-8 and an integral of |f| of 640, eps is 1e-7 for each
    // of the 64 panels.
    const double eps = tolerance * magnitude / kPanels;
    double total = 0;
    for (int k = 0; k < kPanels; ++k)
        total += rule.refine(x[2 * k], fx[2 * k], x[2 * k + 1], fx[2 * k + 1], x[2 * k + 2],
                             fx[2 * k + 2], coarse[k], eps, kMaxDepth);
    return total;
}

double reachingPoint(const Integrand& g, const Integrand& slope, double target, double lo,
                     double hi) {
    const double resolution = 1e-13 * (hi - lo);
    double x = (lo + hi) / 2;
    for (int step = 0; step < 200; ++step) {
        const double excess = g(x) - target;
        if (excess == 0) return x;
        // Because g does not decrease, the sign of the excess says which side of the root x lies
        // on.
        if (excess < 0)
            lo = x;
        else
            hi = x;
        const double s = slope(x);
        // A slope that is not positive gives lo, which fails the open-bracket test below and falls
        // back to bisection.
        double next = s > 0 ? x - excess / s : lo;
        if (!(next > lo && next < hi)) next = (lo + hi) / 2;
        // The step or the bracket has shrunk below 1e-13 of the starting width.
        if (std::fabs(next - x) <= resolution || !(hi - lo > resolution)) return next;
        x = next;
    }
    // After 200 steps the last iterate is returned, with no further check.
    return x;
}

} // namespace korvel::engine::py
