#pragma once

#include "engine/springs/spring_soil.h"

#include <vector>

// The net spring law of a stretch of wall: the backfill side's pressure minus the excavation
// side's, times the area they act on, as a function of the wall's deflection y (positive
// towards the excavation). Each side's law is piecewise linear in y, so their sum is too, and
// a curve through the kinks represents it exactly.
namespace korvel::engine::springs {

// A part of the wall with one law per side: `weight` is the area (length times WA) or, for
// a law per unit length, WA alone.
struct LawPiece {
    double weight = 0;
    SideLaw backfill;
    SideLaw excavation;
};

// The net force of the pieces at deflection y.
double netForce(const std::vector<LawPiece>& pieces, double y);

struct LawCurve {
    std::vector<double> y; // increasing
    std::vector<double> p; // the net force at each y
};

// The law as a curve through its kinks, with flat ends that reach at least `reach` beyond the
// outermost kink on either side and past +-reach from zero: at least three points, the
// deflections strictly increasing.
LawCurve netLawCurve(const std::vector<LawPiece>& pieces, double reach);

// The deflections at which one side's law reaches its limits (none for a side without
// stiffness). The excavation side moves away from its soil when y is negative.
std::vector<double> kinksOf(const LawPiece& piece);

} // namespace korvel::engine::springs
