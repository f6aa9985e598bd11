#pragma once

#include "engine/common/problem.h"

#include <filesystem>
#include <vector>

namespace korvel::engine {

struct RunContext;

// The earth-pressure step of a problem: the user table or the generated profile (and the site
// records when either generation needs them), the plot rows, the loads on the stations and the
// check for data beyond the end of the wall. Returns the effective stress at the excavation
// level from the earth-pressure part, 0 when that part did not run.
double runEarthPressureStep(RunContext& run, Problem& problem);

// Reads a generated profile in pressure per unit area and returns it as line loads (x WA) with
// the total in load per station (x WA x h).
std::vector<PressureRow> readGeneratedProfile(const std::filesystem::path& file, double wa,
                                              double h);

} // namespace korvel::engine
