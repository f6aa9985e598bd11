#include "engine/springs/spring_coefficients.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel::engine::springs {
namespace {

// Exact degrees-to-radians: earthPressureCoefficients() keeps the profile's historic
// truncated angle constant, which would move these laws off their published closed forms.
double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double rankineActive(double phi) {
    const double t = std::tan(radians(45.0 - phi / 2));
    return t * t;
}

// Rankine's Ka for ground sloping at beta < phi, as the generated profile uses it.
double slopingRankineActive(double phi, double beta) {
    const double cb = std::cos(radians(beta));
    const double cp = std::cos(radians(phi));
    const double root = std::sqrt(cb * cb - cp * cp);
    return cb * (cb - root) / (cb + root);
}

// Coulomb's Ka for a vertical wall, ground sloping at beta < phi, wall friction delta; the
// thrust it gives is inclined at delta to the normal.
double coulombActive(double phi, double beta, double delta) {
    const double p = radians(phi), b = radians(beta), d = radians(delta);
    const double root = std::sqrt(std::sin(p + d) * std::sin(p - b) / (std::cos(d) * std::cos(b)));
    const double c = std::cos(p);
    return c * c / (std::cos(d) * (1 + root) * (1 + root));
}

} // namespace

double atRestCoefficient(double phi) {
    return 1.0 - std::sin(radians(phi));
}

ActiveCoefficient activeCoefficient(double phi, double slope, double delta) {
    ActiveCoefficient out;
    double beta = std::fabs(slope);
    if (beta > 0 && beta >= phi) {
        out.slopeTooSteep = true;
        beta = 0;
    }
    // The sign of the slope follows the generated profile, which takes |beta| for Rankine.
    const double signedBeta = beta == 0 ? 0.0 : slope;
    if (delta > 0)
        out.k = coulombActive(phi, signedBeta, delta) * std::cos(radians(delta));
    else
        out.k = beta > 0 ? slopingRankineActive(phi, signedBeta) : rankineActive(phi);
    return out;
}

double passiveCoefficient(double phi, double delta) {
    const double p = radians(phi);
    if (delta <= 0) {
        const double t = std::tan(radians(45.0 + phi / 2));
        return t * t;
    }
    const double d = radians(delta);
    const double sp = std::sin(p), sd = std::sin(d);
    const double twoTheta = std::asin(std::min(1.0, sd / sp)) + d;
    return std::cos(d) / (1 - sp) * (std::cos(d) + std::sqrt(std::max(0.0, sp * sp - sd * sd))) *
           std::exp(twoTheta * std::tan(p));
}

} // namespace korvel::engine::springs
