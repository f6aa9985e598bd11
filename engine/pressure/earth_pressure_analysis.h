#pragma once

#include "engine/common/problem.h"
#include "engine/common/run_outputs.h"
#include "engine/pressure/active_forces.h"
#include "engine/pressure/pressure_input.h"
#include "engine/pressure/pressure_profile.h"
#include "engine/pressure/sublayers.h"
#include "engine/pressure/trapezoid.h"

#include <optional>
#include <vector>

// The earth-pressure part up to, but not including, its scratch files.
namespace korvel::engine {

struct EarthPressureAnalysis {
    EarthPressureInput input;
    SoilProfile soil;
    std::vector<SublayerForces> forces;
    LayeredProfile profile;
    std::optional<Trapezoid> trapezoid; // earth-pressure code 3
};

// Builds the sublayers, writes the input echo, checks the data, computes coefficients,
// stresses, forces and the generated profile, and writes the report sections of the part.
// Throws ErrorStop when the data do not allow a profile.
EarthPressureAnalysis analyseEarthPressure(const Problem& problem, const RunOutputs& outputs);

} // namespace korvel::engine
