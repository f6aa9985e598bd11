#pragma once

#include "engine/solver/beam_model.h"
#include "engine/solver/restraints.h"

namespace korvel::engine {

// Coefficients of the eliminated system: w(i) = a1(i)·w(i+1) + b1(i)·w(i+2) + c1(i).
struct Recursion {
    StationTable<double> a1, b1, c1;
};

// Eliminates the stations -1..NI+1 from the top down, applying the restraint codes
// (1 none, 2 deflection, 4 deflection and slope, 3/5 before/after a slope, others as 4).
void eliminate(const BeamModel& model, const StationTable<int>& restraintCodes,
               const RestraintValues& values, Recursion& out);

} // namespace korvel::engine
