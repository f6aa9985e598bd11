#pragma once

#include "engine/common/run_outputs.h"
#include "engine/pressure/pressure_input.h"
#include "engine/pressure/sublayers.h"

#include <vector>

// Resultant active earth and water forces of the sublayers above the excavation level, per
// unit width.
namespace korvel::engine {

struct SublayerForces {
    double pa1 = 0;                            // overburden and surcharge loads
    double pa2 = 0;                            // own weight
    double pa3 = 0;                            // cohesion (negative or 0)
    double pa4 = 0;                            // compressed part below a tension crack
    double z1 = -1000, z2 = -1000, z3 = -1e-5; // depths of PA1, PA2 and PA4
    double zc = 0;                             // height of the compressed part
    double pw1 = 0, pw2 = 0;                   // water forces, stored negative
};

// The surcharge term of PA1 for a sublayer: the lateral pressure of the surcharge loads
// integrated over the sublayer in ten steps.
double surchargeForce(const Sublayer& s, const EarthPressureInput& in);

// The forces of every sublayer (zero at and below the excavation level).
std::vector<SublayerForces> activeForces(const SoilProfile& profile, const EarthPressureInput& in);

// Sum of the earth and water forces above the excavation level.
double netActiveForce(const SoilProfile& profile, const std::vector<SublayerForces>& forces);

// The two force tables (the water table only when a sublayer lies between the water table and
// the excavation level) and the warning when the net force is not positive.
void writeActiveForces(const SoilProfile& profile, const std::vector<SublayerForces>& forces,
                       const EarthPressureInput& in, const RunOutputs& outputs);

} // namespace korvel::engine
