#pragma once

#include "engine/solver/beam_model.h"

namespace korvel::engine {

// The five-point equation A·w(i-2) + B·w(i-1) + C·w(i) + D·w(i+1) + E·w(i+2) = G of a station.
struct FivePointEquation {
    double A = 0, B = 0, C = 0, D = 0, E = 0, G = 0;
};

// Coefficients of the beam-column equation at station i (-1 <= i <= NI+1).
FivePointEquation differenceCoefficients(const BeamModel& model, int i);

} // namespace korvel::engine
