#pragma once

#include "engine/common/problem.h"

namespace korvel::engine {

// The specified deflections and slopes by station, each value taken from the record that
// specifies it. Two records at one station (a deflection record and a slope record, as the
// program writes a fixed support) would otherwise hand one record's slope to the other's
// restraint: the restraint codes stay as the records wrote them, the values follow the records.
struct RestraintValues {
    StationTable<double> deflection; // held at a station of code 2 or 4
    StationTable<double> slope;      // held at the station between codes 3 and 5
};

// Values of the problem's specified-point records; a later record at the same station wins,
// as it does for the restraint codes.
RestraintValues restraintValues(const std::vector<SpecifiedPoint>& records);

// Stops when a record names a station the difference equations cannot hold: deflections at
// stations -1..NI+1, slopes at stations 0..NI.
void checkSpecifiedStations(const std::vector<SpecifiedPoint>& records, int increments);

} // namespace korvel::engine
