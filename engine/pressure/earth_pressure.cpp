/*
 * Runs the earth-pressure analysis and writes its scratch files. The compatibility file is
 * truncated to empty first. The profile file then receives the generated profile, plus the
 * trapezoid only when one was built. Only the excavation-level stress and the loads below
 * excavation are handed back.
 */
#include "engine/pressure/earth_pressure.h"

#include "engine/pressure/earth_pressure_analysis.h"
#include "engine/pressure/profile_file.h"

#include <fstream>
#include <utility>

namespace korvel::engine {

EarthPressureResult runEarthPressure(const Problem& problem, const RunOutputs& outputs) {
    // An empty file that older tools expect beside the profile.
    { std::ofstream debug(outputs.workDir / kDebugFileName, std::ios::trunc); }
    EarthPressureAnalysis a = analyseEarthPressure(problem, outputs);
    writeProfileFile(outputs.workDir / kProfileFileName, a.profile,
                     a.trapezoid ? &*a.trapezoid : nullptr);
    return {a.soil.sigmaExc, std::move(a.profile.loadsBelowExcavation)};
}

} // namespace korvel::engine
