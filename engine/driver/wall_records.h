#pragma once

#include "engine/common/problem.h"

#include <string>

// Reading and echo of the records that describe the wall itself: header, control record,
// specified deflections and slopes, the three station-range tables with the tiebacks, and the
// p-y modification factors.
namespace korvel::engine {

struct RunContext;

ProblemHeader readProblemHeader(RunContext& run);
void readControlRecord(RunContext& run, Problem& problem);
void readSpecifiedPoints(RunContext& run, Problem& problem);
// Wall stiffness, concentrated loads, springs and tiebacks, with the support depths.
void readStationTables(RunContext& run, Problem& problem);
void readPyFactors(RunContext& run, Problem& problem);

// The line after "NON-ZERO TABLE 4 DATA BEYOND END": the first table and station past the tip
// that holds data, and the record that put it there (or the earth-pressure loads).
std::string dataBeyondEndDetail(const RunContext& run, const Problem& problem);

} // namespace korvel::engine
