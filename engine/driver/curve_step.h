#pragma once

#include "engine/common/problem.h"

#include <array>

namespace korvel::engine {

struct RunContext;

// The soil-resistance curve step of a problem, by its curve path: no curves, user-specified
// curves only, generated curves only (read back from "SOILDATA"), or user-specified and
// generated curves. Fills the curve table, echoes the user curves and writes the plot's curve
// records. sigmaExc goes to the p-y generation part. With curves at every station the solver's
// table holds the station curves of the generation in place of the file's generated curves;
// the report and the plot file show the file's curves all the same.
void runCurveStep(RunContext& run, Problem& problem, double sigmaExc);

// The 33 points of a generated curve from the 34 (p, y) records of the curve file (17 of the
// excavation side, then 17 of the backfill side): the backfill side mirrored to negative y,
// then the excavation side with p negated, without its origin.
void buildGeneratedCurve(const std::array<double, 34>& p, const std::array<double, 34>& y,
                         Curve& curve);

} // namespace korvel::engine
