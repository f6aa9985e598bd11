#pragma once

#include "engine/pycurves/single_precision.h"

#include <array>

namespace korvel::engine::py {

// The 17 points (y, p) of one side's curve as a criterion makes them, before the multipliers
// and the active offset of the framework (strong rock has its p-multiplier inside already).
struct CurvePoints {
    std::array<double, kCurvePoints> y{};
    std::array<double, kCurvePoints> p{};
    double modulus = 0; // the p/y the criterion assigns to a zero deflection
};

} // namespace korvel::engine::py
