#pragma once

// Shared constants of the p-y criteria.
namespace korvel::engine::py {

// The criteria's formula constants are single-precision values used in double arithmetic
// (0.72 is 0.7200000286102295); the curves are reproduced to full precision only with them.
constexpr double sp(float value) {
    return static_cast<double>(value);
}

// Points of one generated curve on one side of the wall.
inline constexpr int kCurvePoints = 17;

// Curve depths per p-y layer.
inline constexpr int kDepthsPerLayer = 5;

} // namespace korvel::engine::py
