#pragma once

#include "engine/common/run_outputs.h"
#include "engine/pressure/pressure_input.h"
#include "engine/pressure/sublayers.h"

// Effective vertical stress at the top of each sublayer.
namespace korvel::engine {

// Sets each sublayer's effective stress (from q and the total unit weights, less the pore
// pressure of wet sublayers), the stress at the bottom of the last one and sigma'exc.
void computeOverburden(SoilProfile& profile, const EarthPressureInput& in);

// The "EFFECTIVE OVERBURDEN STRESS" table: top depth and stress of every sublayer.
void writeOverburdenTable(const SoilProfile& profile, int unitsCode, const RunOutputs& outputs);

// Wet undrained sublayers get their pore pressure back: they work in total stress, so that a
// uniform clay gives the same pressures however it is divided into layers, and a user
// coefficient applies to the total stress. sigma'exc stays effective.
void restoreTotalStress(SoilProfile& profile, const EarthPressureInput& in);

} // namespace korvel::engine
