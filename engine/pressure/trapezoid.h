#pragma once

#include "engine/pressure/pressure_input.h"

// The apparent-pressure trapezoid of anchored walls above the excavation level: rising over a,
// constant p over b, falling to 0 over c, with an area of 1.3 times the active force.
namespace korvel::engine {

struct Trapezoid {
    double a = 0, b = 0, c = 0;
    double p = 0;
};

// Stops the run when the tiebacks do not allow a trapezoid: none, the first at the top of the
// wall, or a tieback at or below the excavation level.
void checkTrapezoidSupports(const EarthPressureInput& in);

// The trapezoid for the tiebacks of `in` and the active force Pa above the excavation level.
Trapezoid apparentPressureTrapezoid(const EarthPressureInput& in, double activeForce);

// The trapezoid's pressure at depth d (0 <= d <= H).
double trapezoidPressure(const Trapezoid& shape, double depth);

} // namespace korvel::engine
