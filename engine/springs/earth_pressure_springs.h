#pragma once

#include "engine/common/problem.h"
#include "engine/common/run_outputs.h"
#include "engine/springs/spring_soil.h"

#include <vector>

// The earth-pressure springs, a second soil model for continuous walls: on each side that has
// soil the pressure starts at rest and moves with the wall, linearly with the subgrade modulus
// kh, between the active and the passive limit. The net of both sides times WA is the soil
// reaction; the solver takes it as one curve per station, as it takes p-y curves.
namespace korvel::engine {

// The laws of both sides at one depth.
struct SpringDepth {
    double depth = 0;
    springs::SideLaw backfill;
    springs::SideLaw excavation;
};

// What the springs give the run driver for one problem.
struct SpringSupport {
    std::vector<Curve> curves;            // stations 0..NI: the net laws, force per station
    std::vector<double> stationLoads;     // stations 0..NI: surcharge loads, force per station
    std::vector<SpringDepth> curveDepths; // the laws at the p-y model's curve depths
    std::vector<SpringDepth> stations;    // the laws at the station depths 0..NI
    // Stations 0..NI: the pressure of the point, line and strip surcharges (x F), force/area.
    std::vector<double> surchargePressure;
    double width = 0; // WA
};

// Checks the data the springs need, writes the wall, surcharge and soil echo and the springs'
// own report section, and builds the support of every station. Throws ErrorStop.
SpringSupport buildSpringSupport(const Problem& problem, const RunOutputs& outputs);

// One station at the solution: the pressures mobilised on both sides (force/area).
struct MobilisedRow {
    double depth = 0;
    double deflection = 0;
    SpringDepth laws;
    double backfill = 0;
    double excavation = 0;
    double surcharge = 0;
};

// The pressures of every station 0..NI at the deflections w.
std::vector<MobilisedRow> mobilisedPressures(const SpringSupport& support,
                                             const StationTable<double>& w);

// The "EARTH PRESSURES AT THE SOLUTION" table at the curve depths, deflections interpolated
// between the stations.
void writeMobilisedPressures(OutputChannel& report, const SpringSupport& support,
                             const StationTable<double>& w, double h, int unitsCode);

} // namespace korvel::engine
