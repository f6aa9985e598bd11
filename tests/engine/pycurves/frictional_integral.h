#pragma once

#include "engine/pycurves/coefficient_tables.h"
#include "engine/pycurves/sand_silt_criteria.h"

#include <algorithm>
#include <vector>

// The resistance of a frictional layer integrated by hand, for the equivalent depth.
namespace korvel::engine::py::test {

// The integral from 0 to X of A(x/b) min(pst, psd) in closed form. pst = x (P x + Q) and
// psd = R x (their coefficients read off the criterion's formulas at two depths) and A is linear
// between the table's abscissae, so between those and the wedge/flow transition the integrand
// is a cubic in x.
inline double frictionalIntegral(double X, double phi, double gamma, double b, double pi) {
    const WedgeFlow at1 = wedgeFlowResistance(phi, gamma, b, b, pi);
    const WedgeFlow at2 = wedgeFlowResistance(phi, gamma, b, 2 * b, pi);
    const double P = (at2.pst / (2 * b) - at1.pst / b) / b;
    const double Q = at1.pst / b - P * b;
    const double R = at1.psd / b;
    const double transition = (R - Q) / P;

    std::vector<double> edges{0, X};
    for (int k = 1; k <= 12; ++k)
        edges.push_back(0.5 * k * b);
    if (transition > 0) edges.push_back(transition);
    std::sort(edges.begin(), edges.end());
    double total = 0;
    for (size_t i = 0; i + 1 < edges.size() && edges[i + 1] <= X; ++i) {
        const double l = edges[i], r = edges[i + 1];
        if (!(r > l)) continue;
        const double a1 = (sandA(r / b) - sandA(l / b)) / (r - l);
        const double a0 = sandA(l / b) - a1 * l;
        const bool wedge = (l + r) / 2 < transition;
        const double q2 = wedge ? P : 0, q1 = wedge ? Q : R;
        // (a0 + a1 x)(q2 x^2 + q1 x)
        const auto F = [&](double x) {
            return a0 * q1 * x * x / 2 + (a0 * q2 + a1 * q1) * x * x * x / 3 +
                   a1 * q2 * x * x * x * x / 4;
        };
        total += F(r) - F(l);
    }
    return total;
}

} // namespace korvel::engine::py::test
