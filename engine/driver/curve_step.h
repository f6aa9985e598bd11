#pragma once

#include "engine/common/problem.h"

namespace korvel::engine {

struct RunContext;

// The soil-resistance curve step of a problem, by its curve path: no curves, user-specified
// curves only, generated curves only (read back from "SOILDATA"), or user-specified and
// generated curves. Fills the curve table, echoes the user curves and writes the plot's curve
// records. sigmaExc goes to the p-y generation part.
void runCurveStep(RunContext& run, Problem& problem, double sigmaExc);

// The 33 points of a generated curve from the 34 (p, y) records of the curve file (17 of the
// excavation side, then 17 of the backfill side): the backfill side mirrored to negative y,
// then the excavation side with p negated, without its origin.
void buildGeneratedCurve(const double (&p)[34], const double (&y)[34], Curve& curve);

} // namespace korvel::engine
