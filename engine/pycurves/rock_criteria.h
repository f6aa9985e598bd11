#pragma once

#include "engine/pycurves/curve_points.h"

// p-y criteria of rock: strong rock (code 6) and weak rock (code 7). Neither has an active
// offset or an equivalent depth, and neither adds to its layer's resistance sum.
namespace korvel::engine::py {

struct StrongRockCurve {
    CurvePoints points; // p-multiplier already applied inside the curve
    double su = 0;      // half the uniaxial compressive strength
};

// Strong rock with uniaxial compressive strength qu (> 0) at side depth x; pm is the
// p-multiplier of the curve depth. Beyond y2 the residual 0.5 gamma x b is left after brittle
// failure (without pm).
StrongRockCurve strongRockCurve(double qu, double gamma, double b, double x, double pm);

// Soil values of a weak-rock layer at a curve depth.
struct WeakRockSoil {
    double qu = 0;   // uniaxial compressive strength at the depth
    double qAvg = 0; // average strength from the layer top
    double krm = 0;  // strain parameter (> 0)
    double rqd = 0;  // rock quality designation, percent
    double Er = 0;   // initial modulus of the rock mass
    double b = 0;    // width
};

struct WeakRockCurve {
    CurvePoints points;
    double pur = 0; // ultimate resistance
    double Kir = 0; // initial modulus
    double ya = 0;  // deflection where the initial line meets the power curve
};

// Weak rock at depth xr into the rock (1e-8 added by the caller).
WeakRockCurve weakRockCurve(const WeakRockSoil& soil, double xr);

} // namespace korvel::engine::py
