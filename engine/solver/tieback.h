#pragma once

#include "engine/common/problem.h"

namespace korvel::engine {

// The forces of a tieback for the final deflection of its station.
struct TiebackForces {
    double horizontalPerStation = 0; // HF = Qt - St·w
    double perStation = 0;           // F, along the anchor
    double perTieback = 0;           // Ft = F·s / WA
};

TiebackForces tiebackForces(const Tieback& tieback, double deflection, double widthForPressure);

} // namespace korvel::engine
