#pragma once

#include "engine/common/problem.h"
#include "engine/pressure/earth_pressure.h"

#include <cstddef>
#include <vector>

// How an earth-pressure profile loads the wall and which of its rows are shown.
namespace korvel::engine {

// Adds the profile's total load per station to Q at stations 1..NS-1, NS = nint(depthLimit/h)+1
// (stations past lastStation are not kept). The load at depth x is interpolated linearly
// between the row before the first row at or below x and that row (depth 0, load 0 before the
// first row); past the last row the previous station's load repeats.
void addProfileLoads(StationTable<double>& Q, const std::vector<PressureRow>& rows,
                     double depthLimit, double h, int lastStation);

// Adds the pressures that act as loads below the excavation level, times WA x h, to Q at the
// stations below those that addProfileLoads loads with the same depth limit, down to
// lastStation (the wall tip). The pressure at a station is interpolated as above.
void addLoadsBelowExcavation(StationTable<double>& Q, const std::vector<DepthPressure>& rows,
                             double depthLimit, double h, int lastStation, double wa);

// Indices of the rows shown of a generated profile: all of at most 50 rows, otherwise every
// 6th (English units) or 4th row from the first, plus the last row.
std::vector<size_t> shownProfileRows(size_t rowCount, int unitsCode);

// True when EI at NI+1 and NI+2, Q and S at NI+1, or T, R and P at NI+1 and NI+2 hold data.
bool hasDataBeyondEnd(const Problem& problem);

} // namespace korvel::engine
