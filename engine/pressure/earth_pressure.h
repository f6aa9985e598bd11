#pragma once

#include "engine/common/problem.h"
#include "engine/common/run_outputs.h"

#include <vector>

namespace korvel::engine {

// The scratch files of the earth-pressure part in the run's working folder: the generated
// profile, which the run driver reads back, and an empty file kept for compatibility.
inline constexpr const char* kProfileFileName = "BMWALL.001";
inline constexpr const char* kDebugFileName = "debug.dat";

// A pressure per unit area at a depth from the top of the wall.
struct DepthPressure {
    double depth = 0;
    double pressure = 0;
};

// What the earth-pressure part hands on besides its report sections and "BMWALL.001".
struct EarthPressureResult {
    double sigmaExc = 0; // effective vertical stress at the excavation level, backfill side
    // From the excavation level to the wall tip: the part of the profile that acts as loads
    // there (the net water pressure and the point, line and strip surcharge pressures). The
    // effective active pressure below the excavation level acts through the p-y curves.
    std::vector<DepthPressure> loadsBelowExcavation;
};

// Runs the earth-pressure part for a problem with earth-pressure code 2 or 3: writes its
// report sections and the generated profile to "BMWALL.001" in outputs.workDir.
// Throws ErrorStop when the data do not allow a profile.
EarthPressureResult runEarthPressure(const Problem& problem, const RunOutputs& outputs);

// SP(d): total lateral pressure of the surcharge loads at depth d from the top of the wall,
// per unit area. freeHeight is H, wallLength is NI*h.
// Throws ErrorStop when there are loads and H or the wall length is not positive.
double surchargePressure(const std::vector<SurchargeLoad>& loads, double freeHeight,
                         double wallLength, double depth);

} // namespace korvel::engine
