#pragma once

#include "engine/common/run_outputs.h"
#include "engine/pressure/pressure_input.h"
#include "engine/pressure/sublayers.h"

// Active and passive earth-pressure coefficients of the sublayers.
namespace korvel::engine {

// Degrees per radian as the coefficient formulas use it.
inline constexpr double kDegreesPerRadian = 57.29579926;

struct Coefficients {
    double ka = 0, tka = 0;     // Ka and its square root
    double kp = 0, tkp = 0;     // Kp and its square root
    bool slopeTooSteep = false; // |beta| >= phi: the level-ground Ka was kept
};

// Rankine coefficients for friction angle phi and backfill slope beta (degrees); a slope
// flatter than phi uses the sloping-backfill Ka.
Coefficients earthPressureCoefficients(double phi, double slope);

// Sets the wet flag and the coefficients of every sublayer and writes the coefficient table;
// warns on the report and the run notes when the slope is not flatter than phi above the
// excavation level. A user coefficient then replaces Ka and removes the cohesion term.
void applyCoefficients(SoilProfile& profile, const EarthPressureInput& in,
                       const RunOutputs& outputs);

} // namespace korvel::engine
