#pragma once

#include "engine/common/problem.h"

namespace korvel::engine {

// Sets the restraint codes of one specified deflection/slope record at `station`:
// CASE <= 1 deflection (2 at the station); CASE 2 slope (3 before, 5 after);
// CASE >= 3 both (4 at the station, 3 before, 5 after). Needs station-1..station+1 in the table.
void applyRestraint(StationTable<int>& kase, int station, int caseCode);

} // namespace korvel::engine
