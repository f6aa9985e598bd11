#pragma once

#include "engine/checks/equilibrium.h"
#include "engine/common/problem.h"

#include <vector>

// What holds the wall besides the soil, for the choice of the check's method: tiebacks, lateral
// springs with a stiffness and specified deflections, at stations above the tip. Rotational
// springs and specified slopes hold no load sideways and are not supports; a specified
// deflection at the tip belongs to the embedment, not above it.
namespace korvel::engine::checks {

// The depths of the support levels, one per station, shallowest first: a tieback at the depth
// it was given (the p-y analysis puts it at the nearest station), the others at their station.
std::vector<double> supportDepths(const Problem& problem);

// No level: cantilever; one: free earth support; more: moments about the lowest.
Supports supportsOf(const std::vector<double>& depths);

} // namespace korvel::engine::checks
