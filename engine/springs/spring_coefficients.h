#pragma once

// Earth-pressure coefficients of the earth-pressure springs: at rest, active and passive, for a
// vertical wall. Angles in degrees. The coefficients give the horizontal (normal) pressure on
// the wall per unit of effective vertical stress.
namespace korvel::engine::springs {

// K0 = 1 - sin(phi) (Jaky).
double atRestCoefficient(double phi);

struct ActiveCoefficient {
    double k = 0;
    bool slopeTooSteep = false; // |slope| >= phi: the level-ground value was kept
};

// Without wall friction Rankine's Ka, for a sloping backfill the sloping-ground form; with wall
// friction delta > 0 the normal component of Coulomb's Ka, Ka*cos(delta).
ActiveCoefficient activeCoefficient(double phi, double slope, double delta);

// Without wall friction Rankine's Kp; with wall friction delta > 0 Lancellotta's (2002) lower
// bound for level ground. delta must not exceed phi.
double passiveCoefficient(double phi, double delta);

} // namespace korvel::engine::springs
