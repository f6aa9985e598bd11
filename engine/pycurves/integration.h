#pragma once

#include <functional>

// Quadrature and root finding for the resistance integrals of layered soil. Both bound their
// work, so that no integrand can make a run hang.
namespace korvel::engine::py {

using Integrand = std::function<double(double)>;

// The integral of f over [a, b] to about `tolerance` times the integral of |f|: adaptive Simpson
// from 64 equal panels, at most about 200,000 evaluations of f (beyond them the estimate stands).
// NaN when f is not finite where it is evaluated.
double integrate(const Integrand& f, double a, double b, double tolerance);

// The x in [lo, hi] where the non-decreasing g reaches `target` (g(lo) <= target <= g(hi)), given
// its slope g' >= 0: Newton steps kept inside the bracket by bisection, at most 200 of them.
double reachingPoint(const Integrand& g, const Integrand& slope, double target, double lo,
                     double hi);

} // namespace korvel::engine::py
