#pragma once

#include "engine/common/problem.h"

namespace korvel::engine {

// The wall's end stations (0 and NI) carry half the wall's rigidity in the difference
// equations where nothing lies beyond them: that is how the equations express a free end.
// The rigidity of the wall there, which turns curvature into moment, is the full value.

// True for station 0 or NI when the station beyond it has no rigidity.
bool endStationCarriesHalf(const Problem& problem, int station);

// True when a bending-stiffness section covers the station.
bool coveredBySection(const Problem& problem, int station);

// The full rigidity at a station: twice the stored half value at an end station, the stored
// value elsewhere and where a section has set it (a section's value is the full one).
double momentStiffness(const Problem& problem, int station);

// EI as the difference equations use it: the stored table, with a section's full value at an
// end station halved as the range distribution halves it.
void equationStiffness(const Problem& problem, StationTable<double>& out);

} // namespace korvel::engine
