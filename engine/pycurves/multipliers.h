#pragma once

#include "engine/common/problem.h"

#include <vector>

// Width ratio, p-multiplier and y-multiplier of the generated curves.
namespace korvel::engine::py {

// WA/WP, raised to 1.0 when smaller (WP > 0).
double widthRatio(double widthForPressure, double widthForResistance);

// A ratio below 1.1 is a continuous (sheet-pile) wall: the criteria take the passive
// resistance of a continuous wall as the ultimate resistance.
bool isContinuousWall(double ratio);

// pm(d) at depth d from the top of the wall: the table lookup, or without a table
// 0.5292 (WA/WP)^0.5659 for 1.1 <= WA/WP < 3.1 below the excavation level, else 1.
double pMultiplier(const std::vector<PyFactor>& table, double depth, double freeHeight,
                   double widthForPressure, double widthForResistance);

// ym(d): the table lookup on the y-factors, 1 without a table.
double yMultiplier(const std::vector<PyFactor>& table, double depth);

// Throws ErrorStop for a table the lookup cannot use: depths out of order, or a y-factor
// that is not positive (it would fold the curve onto y = 0).
void checkModificationFactors(const std::vector<PyFactor>& table);

} // namespace korvel::engine::py
