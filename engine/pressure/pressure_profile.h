#pragma once

#include "engine/pressure/earth_pressure.h"
#include "engine/pressure/pressure_input.h"
#include "engine/pressure/sublayers.h"

#include <vector>

// The generated earth-pressure profile on the backfill side, per unit area.
namespace korvel::engine {

struct ProfilePoint {
    double depth = 0;
    double total = 0;
    double soil = 0;
    double surcharge = 0;
};

struct LayeredProfile {
    std::vector<ProfilePoint> points; // points[0] is the surface point (point number 1)
    size_t excavationPoint = 0;       // index of the last point above the excavation level
    double activeForce = 0;           // Pa, the area of the profile above the excavation level
    // At the excavation level and at every point below it: the net water pressure (never
    // negative) plus the point, line and strip surcharge pressures.
    std::vector<DepthPressure> loadsBelowExcavation;
};

// Steps of a sublayer of thickness t: one per length unit (English and other units) or one per
// 0.05 m (SI); 0 for a non-positive thickness. Stops the run when the count is unreasonable.
int profileSteps(double thickness, bool si);

// The layer-by-layer active pressure from the surface to the wall tip (the last sublayer runs
// to the wall tip), with its soil and surcharge parts; empty without sublayers.
LayeredProfile layeredProfile(const SoilProfile& profile, const EarthPressureInput& in);

} // namespace korvel::engine
