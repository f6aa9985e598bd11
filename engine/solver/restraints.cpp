/*
 * Splits specified-point records into deflection and slope values by case code. It also checks
 * that each record's station lies where the difference equations can hold it.
 */
#include "engine/solver/restraints.h"

#include "engine/common/error_stop.h"

#include <string>

namespace korvel::engine {

namespace {
bool specifiesDeflection(const SpecifiedPoint& p) {
    // Codes up to 1 specify a deflection only, code 2 a slope only, and codes 3 and up both.
    return p.caseCode <= 1 || p.caseCode >= 3;
}
bool specifiesSlope(const SpecifiedPoint& p) {
    return p.caseCode >= 2;
}
} // namespace

RestraintValues restraintValues(const std::vector<SpecifiedPoint>& records) {
    RestraintValues values;
    for (const SpecifiedPoint& p : records) {
        if (specifiesDeflection(p)) values.deflection[p.station] = p.deflection;
        if (specifiesSlope(p)) values.slope[p.station] = p.slope;
    }
    return values;
}

void checkSpecifiedStations(const std::vector<SpecifiedPoint>& records, int increments) {
    for (const SpecifiedPoint& p : records) {
        const bool slope = specifiesSlope(p);
        // A slope at station j is held through w(j-1) and w(j+1), which must both lie in -1..NI+1,
        // so its range is one station narrower at each end.
        const int first = slope ? 0 : -1;
        const int last = slope ? increments : increments + 1;
        if (p.station < first || p.station > last)
            stopWithMessage("ERROR STOP -- SPECIFIED " +
                            std::string(slope ? "SLOPE" : "DEFLECTION") + " AT STATION " +
                            std::to_string(p.station) + " CANNOT BE HELD: ALLOWED STATIONS ARE " +
                            std::to_string(first) + " TO " + std::to_string(last));
    }
}

} // namespace korvel::engine
