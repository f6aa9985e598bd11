#pragma once

#include "engine/solver/forward_recursion.h"

namespace korvel::engine {

// Per-station checks of one solution over stations 0..NI.
struct SolutionCounts {
    int exceeding = 0; // |w| beyond the maximum allowable deflection
    int notClosed = 0; // changed by more than the closure tolerance since the previous solution
};

// Replaces w(NI+1) down to w(-1) by the new solution (w(NI+2) and w(NI+3) taken as 0) and
// counts stations 0..NI against the previous values held in w.
SolutionCounts backSubstitute(const Recursion& r, int increments, double maxDeflection,
                              double tolerance, StationTable<double>& w);

} // namespace korvel::engine
