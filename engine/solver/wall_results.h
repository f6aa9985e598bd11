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

// The flexural rigidity that turns curvature into bending moment at a station. At the wall's
// ends the difference equations carry half the wall's rigidity (the free-end scheme); the
// moment takes the full value there: twice the stored one where nothing lies beyond the end,
// and the stored one where a bending-stiffness section has set it.
double momentStiffness(const Problem& problem, int station);

// Slope, moment, shear and net soil reaction of the deflections w (stations -1..NI+1), with
// the corrections of the concentrated moments.
WallResults computeResults(const Problem& problem, const StationTable<double>& w);

} // namespace korvel::engine
