#pragma once

#include "engine/pycurves/curve_points.h"

// p-y criteria of cohesive soils: soft clay (code 1 and any unknown code), stiff clay below
// the water table (code 2) and stiff clay above the water table (code 3).
namespace korvel::engine::py {

// Soil values of a clay layer at a curve depth.
struct ClaySoil {
    double c = 0;     // undrained shear strength at the depth
    double cAvg = 0;  // average strength (stiff clays)
    double gamma = 0; // average effective unit weight
    double eps50 = 0; // strain at half the ultimate resistance
    double k = 0;     // subgrade modulus (stiff clay below the water table)
    double b = 0;     // width
};

struct SoftClayCurve {
    CurvePoints points;
    double pu = 0; // ultimate resistance, enters the resistance sum
};

// Soft clay at side depth x; xEq is the depth for layered soil (x in the first layer).
SoftClayCurve softClayCurve(const ClaySoil& soil, double x, double xEq, bool continuousWall);

struct StiffClayBelowCurve {
    CurvePoints points;
    double pc = 0; // ultimate resistance
    double As = 0;
};

// Stiff clay below the water table at side depth x.
StiffClayBelowCurve stiffClayBelowCurve(const ClaySoil& soil, double x, bool continuousWall);

// The factor of the residual resistance in the resistance sum: 1.225 sqrt(As) - 0.75 As - 0.411.
double stiffClayResidualFactor(double As);

struct StiffClayAboveCurve {
    CurvePoints points;
    double pu = 0; // ultimate resistance
};

// Stiff clay above the water table at side depth x.
StiffClayAboveCurve stiffClayAboveCurve(const ClaySoil& soil, double x, bool continuousWall);

// Active offset of the clays, b sigma'exc - 2 c b (0 when 1e-10 or less).
double clayActiveOffset(double c, double b, double sigmaExc);

} // namespace korvel::engine::py
