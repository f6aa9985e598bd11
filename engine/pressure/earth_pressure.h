#pragma once

#include "engine/common/problem.h"
#include "engine/common/run_outputs.h"

namespace korvel::engine {

// What the earth-pressure part hands on besides its report sections and "BMWALL.001".
struct EarthPressureResult {
    double sigmaExc = 0; // effective vertical stress at the excavation level, backfill side
};

// Runs the earth-pressure part for a problem with earth-pressure code 2 or 3: writes its
// report sections and the generated profile to "BMWALL.001" in outputs.workDir.
// Throws ErrorStop when the data do not allow a profile.
EarthPressureResult runEarthPressure(const Problem& problem, const RunOutputs& outputs);

// SP(d): total lateral pressure of the surcharge loads at depth d from the top of the wall,
// per unit area. freeHeight is H, wallLength is NI*h.
double surchargePressure(const std::vector<SurchargeLoad>& loads, double freeHeight,
                         double wallLength, double depth);

} // namespace korvel::engine
