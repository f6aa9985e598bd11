#pragma once

#include "engine/common/problem.h"
#include "engine/common/results.h"

#include <vector>

namespace korvel::engine {

// The result quantities of the final solution.
struct WallResults {
    std::vector<ResultRow> rows; // stations 0..NI+1: depth, deflection, moment, shear, reaction
    std::vector<double> slope;   // stations 0..NI
};

// Slope, moment, shear and net soil reaction of the deflections w (stations -1..NI+1), with
// the corrections of the concentrated moments. Moments take the full rigidity at the wall's
// end stations.
WallResults computeResults(const Problem& problem, const StationTable<double>& w);

} // namespace korvel::engine
