/*
 * Solves the eliminated system from the tip upward, since each w(i) depends on the two stations
 * below it. Each station's old value is read before it is overwritten, so the new solution and
 * both counts come from a single pass.
 */
#include "engine/solver/back_substitution.h"

#include <cmath>

namespace korvel::engine {

SolutionCounts backSubstitute(const Recursion& r, int ni, double maxDeflection, double tolerance,
                              StationTable<double>& w) {
    SolutionCounts counts;
    w[ni + 2] = 0;
    w[ni + 3] = 0;
    w[ni + 1] = r.c1[ni + 1];
    for (int i = ni; i >= 0; --i) {
        const double previous = w[i];
        w[i] = r.a1[i] * w[i + 1] + r.b1[i] * w[i + 2] + r.c1[i];
        if (maxDeflection - std::fabs(w[i]) < 0) ++counts.exceeding;
        if (std::fabs(w[i] - previous) - tolerance > 0) ++counts.notClosed;
    }
    w[-1] = r.a1[-1] * w[0] + r.b1[-1] * w[1] + r.c1[-1];
    return counts;
}

} // namespace korvel::engine
