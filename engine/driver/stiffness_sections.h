#pragma once

#include "engine/common/problem.h"

namespace korvel::engine {

struct RunContext;

// The nonlinear bending-stiffness sections (moment-EI points for a station range).
void readStiffnessSections(RunContext& run, Problem& problem);

} // namespace korvel::engine
