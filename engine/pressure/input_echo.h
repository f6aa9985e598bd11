#pragma once

#include "engine/common/run_outputs.h"
#include "engine/pressure/pressure_input.h"
#include "engine/pressure/sublayers.h"

// The report's echo of the earth-pressure input.
namespace korvel::engine {

// "WALL INFORMATION": free height, widths, water tables, unit weight of water, slope, factor.
void writeWallInformation(const EarthPressureInput& in, const RunOutputs& outputs);

// "SURCHARGE INFORMATION": the uniform pressure and every surcharge load by its type.
void writeSurchargeInformation(const EarthPressureInput& in, const RunOutputs& outputs);

// "SOIL INFORMATION": one row per sublayer (thickness and top depth in feet in English units).
void writeSoilInformation(const SoilProfile& profile, int unitsCode, const RunOutputs& outputs);

} // namespace korvel::engine
