#pragma once

#include "engine/common/problem.h"

namespace korvel::engine {

struct RunContext;

// The input of the earth-pressure and p-y generation parts: the wall and site record, the
// surcharge record, the surcharge loads and the soil layers (SI surcharge distances and widths
// are given in millimetres and kept in metres).
void readSiteRecords(RunContext& run, Problem& problem);

} // namespace korvel::engine
