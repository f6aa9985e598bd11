#pragma once

#include "engine/common/problem.h"
#include "engine/common/run_outputs.h"

namespace korvel::engine {

// Name of the curve file in the working folder, written by the generation, read by the driver.
inline constexpr const char* kCurveFileName = "SOILDATA";

// Generates the p-y curves of a problem with p-y curve code 2: writes the soil blocks of the
// report and the curve file "SOILDATA" in outputs.workDir (user curves of the combined path
// first, with their multipliers applied). sigmaExc is the effective vertical stress at the
// excavation level from the earth-pressure part (0 when that part did not run in this problem).
// Throws ErrorStop when the data do not allow the curves.
void generatePyCurves(const Problem& problem, double sigmaExc, const RunOutputs& outputs);

} // namespace korvel::engine
