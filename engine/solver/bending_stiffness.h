#pragma once

#include "engine/common/problem.h"

#include <optional>
#include <vector>

namespace korvel::engine {

// The flexural rigidity on a moment-EI curve (at least two points) consistent with curvature
// kappa: where the line M = kappa·EI meets the governing segment, extended beyond its ends.
// Empty when that segment is parallel to the line.
std::optional<double> sectionStiffness(const StiffnessSection& section, double kappa);

// Replaces EI at every station of every section (a later section wins) by the value for the
// station's curvature |w(i-1) - 2·w(i) + w(i+1)| / h². Stops on a parallel segment or a value
// that is not finite.
void updateBendingStiffness(const std::vector<StiffnessSection>& sections,
                            const StationTable<double>& w, double h, StationTable<double>& EI);

} // namespace korvel::engine
