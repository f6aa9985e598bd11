/*
 * Interpolates the empirical coefficients of the stiff-clay (A_s) and sand (A, B) criteria against
 * r, the ratio of depth to width. Each public function hands its pair of tables to one shared
 * piecewise-linear interpolator.
 */
#include "engine/pycurves/coefficient_tables.h"

#include "engine/pycurves/single_precision.h"

#include <array>
#include <cstddef>

namespace korvel::engine::py {
namespace {

// Interpolates on the segment that ends at the first abscissa (from the second on) above r;
// the last segment when there is none.
template <size_t N>
double lookUp(const std::array<double, N>& abscissa, const std::array<double, N>& value, double r) {
    // j starts at 1, so the segment j-1..j always exists. The scan stops at N-1, so an r beyond
    // the last abscissa extrapolates along the last segment, and an r below 0 along the first.
    // Example: kAs at r = 2.5 stops at j = 3, giving 0.55 + 0.5 * 0.04, about 0.57.
    size_t j = 1;
    while (j + 1 < N && abscissa[j] <= r)
        ++j;
    return value[j - 1] +
           (r - abscissa[j - 1]) * (value[j] - value[j - 1]) / (abscissa[j] - abscissa[j - 1]);
}

const std::array<double, 6> kAsRatio{0, 1, 2, 3, 4, 5};
const std::array<double, 6> kAs{sp(0.223f), sp(0.46f), sp(0.55f), sp(0.59f), sp(0.6f), sp(0.6f)};

const std::array<double, 10> kSandRatio{0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const std::array<double, 10> kSandA{sp(2.83f), sp(2.48f), sp(2.11f), sp(1.76f), sp(1.48f),
                                    sp(1.23f), sp(1.06f), sp(0.9f),  sp(0.88f), sp(0.88f)};
const std::array<double, 10> kSandB{sp(2.14f), sp(1.83f), sp(1.54f), sp(1.27f), sp(1.05f),
                                    sp(0.86f), sp(0.71f), sp(0.53f), sp(0.5f),  sp(0.5f)};

} // namespace

double stiffClayAs(double r) {
    return lookUp(kAsRatio, kAs, r);
}

double sandA(double r) {
    return lookUp(kSandRatio, kSandA, r);
}

double sandB(double r) {
    return lookUp(kSandRatio, kSandB, r);
}

} // namespace korvel::engine::py
