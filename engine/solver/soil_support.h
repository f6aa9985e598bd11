#pragma once

#include "engine/common/problem.h"

#include <vector>

namespace korvel::engine {

// A p-y curve replaced by one straight line: soil force = intercept - stiffness·y.
struct SoilLine {
    double stiffness = 0;
    double intercept = 0;
    bool offCurve = false; // the deflection lay outside the curve (or the curve has two points)
};

// The line through the segment of the curve (y increasing, at least two points) that holds the
// deflection; beyond either end the end segment is extended.
SoilLine lineariseCurve(const std::vector<double>& y, const std::vector<double>& p,
                        double deflection);

// Adds the linearised support of every curve to Sx and Qx at the stations it governs, with the
// deflections w. A curve of flag 1 opens a range interpolated to the next curve; `first` holds
// the curves' first stations and is updated as ranges hand on. Stops on a range that runs
// backwards. Returns true when a deflection lay off its curve.
bool addSoilSupport(const std::vector<Curve>& curves, std::vector<int>& first,
                    const StationTable<double>& w, int increments, StationTable<double>& Sx,
                    StationTable<double>& Qx);

} // namespace korvel::engine
