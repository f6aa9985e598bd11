#pragma once

#include "engine/checks/check_soil.h"
#include "engine/checks/factored_strength.h"
#include "engine/checks/py_resistance.h"

#include <functional>
#include <vector>

// The net pressure on the wall in the check, positive towards the excavation, per WA (force per
// length of wall, the pressure per unit area times WA), at a depth from the top of the wall.
namespace korvel::engine::checks {

struct NetPressure {
    double forward = 0;  // the wall moving towards the excavation: active behind, passive in front
    double backward = 0; // below the pivot, moving towards the backfill: passive behind, active
                         // in front (only below the excavation level)
};

// frontSoil: the depth lies in the soil in front (just below the excavation level at z = H).
using NetPressureModel = std::function<NetPressure(double z, bool frontSoil)>;

// The surcharge loads' pressure at z, per unit area (0 without loads).
double surchargeAt(const CheckSoil& soil, double z);

// A continuous wall: Rankine active and passive pressures of each layer with the strength of
// `strength`, the water on both sides and the surcharges.
NetPressure rankineNetPressure(const CheckSoil& soil, const std::vector<FactoredStrength>& strength,
                               double z, bool frontSoil);

// Soldier piles: above the excavation level as a continuous wall; below it the water and the
// surcharges act on WA and the soil through the ultimate resistance of the p-y curves (which
// hold the active pressure on the pile width as their offset).
NetPressure soldierPileNetPressure(const CheckSoil& soil,
                                   const std::vector<FactoredStrength>& strength,
                                   const PyResistance& resistance, double z, bool frontSoil);

} // namespace korvel::engine::checks
