#pragma once

#include "engine/pycurves/curve_points.h"

// p-y criteria of frictional soils: sand (code 4) and silt, a soil with cohesion and friction
// (code 5). Both build their curve from an initial line, a parabola, a line and a plateau.
namespace korvel::engine::py {

// pi as each criterion takes it: sand 3.1416, silt 4 arctan(1).
double sandPi();
double siltPi();

// Ka and Kp of a friction angle (radians).
double activeCoefficient(double phi, double pi);

// Wedge (pst) and flow-around (psd) resistance at depth d.
struct WedgeFlow {
    double pst = 0;
    double psd = 0;
};
WedgeFlow wedgeFlowResistance(double phi, double gamma, double b, double d, double pi);

// Kpc: passive coefficient of a continuous wall with wall friction delta.
double continuousWallCoefficient(double phi, double delta);

// Soil values of a frictional layer at a curve depth.
struct FrictionalSoil {
    double phi = 0;   // radians
    double c = 0;     // silt only
    double gamma = 0; // average effective unit weight
    double k = 0;     // subgrade modulus
    double b = 0;     // width
};

struct SandCurve {
    CurvePoints points;
    double pu = 0; // A ps, enters the resistance sum
    double A = 0;
    double B = 0;
    double pst = 0;
    double psd = 0;
};

// Sand at side depth x; xEq is the depth for layered soil (x in the first layer).
SandCurve sandCurve(const FrictionalSoil& soil, double x, double xEq, bool continuousWall);

// Active offset of sand, sigma'exc Ka b (0 below 1e-5).
double sandActiveOffset(double phi, double b, double sigmaExc);

struct SiltCurve {
    CurvePoints points;
    double pu = 0; // A ps, enters the resistance sum
    double A = 0;
    double B = 0;
    double pc = 0; // clay part
    double ps = 0; // sand part
    int shapeCase = 1;
};

// Silt at side depth x (phi must not be practically 0).
SiltCurve siltCurve(const FrictionalSoil& soil, double x, double xEq, bool continuousWall);

// Active offset of silt, sigma'exc Ka b - 2 c sqrt(Ka) b (0 below 1e-5).
double siltActiveOffset(double phi, double c, double b, double sigmaExc);

// True when sin^2(phi) < 1e-10: silt without friction has no curve.
bool siltFrictionVanishes(double phi);

} // namespace korvel::engine::py
