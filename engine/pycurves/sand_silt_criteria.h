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

// Kpc: passive coefficient of a continuous wall with wall friction delta.
double continuousWallCoefficient(double phi, double delta);

// The terms of a friction angle (radians) that a criterion's resistances use, with the pi and
// the wall friction of its continuous-wall rule. A layer of one friction angle needs them
// once, however many curves it makes; they are the values each curve would work out.
struct FrictionTerms {
    double phi = 0;
    double pi = 0;
    double wallFriction = 0;
    double Ka = 0;  // activeCoefficient(phi, pi)
    double Kpc = 0; // continuousWallCoefficient(phi, wallFriction)
    double tanBeta = 0, tanBetaPhi = 0, tanAlpha = 0, tanPhi = 0, sinBeta = 0, cosAlpha = 0;
};
FrictionTerms frictionTerms(double phi, double pi, double wallFriction);
// The terms of each criterion: sand with wall friction phi/2, silt with 10 degrees.
FrictionTerms sandTerms(double phi);
FrictionTerms siltTerms(double phi);

// Wedge (pst) and flow-around (psd) resistance at depth d.
struct WedgeFlow {
    double pst = 0;
    double psd = 0;
};
WedgeFlow wedgeFlowResistance(const FrictionTerms& terms, double gamma, double b, double d);
WedgeFlow wedgeFlowResistance(double phi, double gamma, double b, double d, double pi);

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

// Sand at side depth x; xEq is the depth for layered soil (x in the first layer). `terms` are
// sandTerms(soil.phi).
SandCurve sandCurve(const FrictionalSoil& soil, const FrictionTerms& terms, double x, double xEq,
                    bool continuousWall);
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

// Silt at side depth x (phi must not be practically 0). `terms` are siltTerms(soil.phi).
SiltCurve siltCurve(const FrictionalSoil& soil, const FrictionTerms& terms, double x, double xEq,
                    bool continuousWall);
SiltCurve siltCurve(const FrictionalSoil& soil, double x, double xEq, bool continuousWall);

// Active offset of silt, sigma'exc Ka b - 2 c sqrt(Ka) b (0 below 1e-5).
double siltActiveOffset(double phi, double c, double b, double sigmaExc);

// True when sin^2(phi) < 1e-10: silt without friction has no curve.
bool siltFrictionVanishes(double phi);

} // namespace korvel::engine::py
