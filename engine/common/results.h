#pragma once

#include <vector>

namespace korvel::engine {

// One result row of a station: what the plot file carries for stations 0..NI+1.
struct ResultRow {
    double depth = 0;
    double deflection = 0;
    double moment = 0;
    double shear = 0;
    double reaction = 0; // net soil reaction per station
};

// How the soil iteration of one problem ended, and the rows it produced.
struct SolveOutcome {
    int iterations = 0;          // reported iteration number (1..100)
    bool offCurve = false;       // a deflection was off a p-y curve in the last pass
    int exceedingStations = 0;   // stations beyond the maximum allowable deflection
    int notClosedStations = 0;   // stations not closed in the last pass
    std::vector<ResultRow> rows; // NP = NI + 2 rows, stations 0..NI+1

    bool converged() const { return exceedingStations == 0 && notClosedStations == 0; }
};

} // namespace korvel::engine
