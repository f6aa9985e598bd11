#pragma once

#include "engine/common/problem.h"

namespace korvel::engine {

// The linear wall of one solution: the problem's stiffness, axial-load, rotational-spring and
// moment tables with the effective lateral stiffness Sx and load Qx (springs, tiebacks and the
// linearised soil).
struct BeamModel {
    const StationTable<double>& EI;
    const StationTable<double>& P; // axial load, sign reversed
    const StationTable<double>& R;
    const StationTable<double>& T;
    const StationTable<double>& Sx;
    const StationTable<double>& Qx;
    int increments; // NI: stations 0..NI lie on the wall
    double h;       // increment length
};

} // namespace korvel::engine
