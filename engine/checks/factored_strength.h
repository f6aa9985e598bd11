#pragma once

#include "engine/checks/check_soil.h"

#include <vector>

// The soil strength divided by the factor F of the check: tan(phi)/F and c/F, on both sides of
// the wall alike, and the Rankine coefficients of the reduced friction angle.
namespace korvel::engine::checks {

struct FactoredStrength {
    double cohesion = 0;    // c / F
    double phi = 0;         // atan(tan(phi) / F), degrees
    double ka = 0, tka = 0; // active, with the backfill slope; the user's coefficient replaces it
    double kp = 0, tkp = 0; // passive, level ground
};

// The friction angle whose tangent is tan(phi) / factor, degrees.
double factoredPhi(double phi, double factor);

// The strength of every layer of `soil` at `factor`. A backfill slope not flatter than the
// reduced friction angle takes Ka = cos(beta), the limit of the sloping-backfill formula.
std::vector<FactoredStrength> factoredStrengths(const CheckSoil& soil, double factor);

} // namespace korvel::engine::checks
