#include "engine/checks/factored_strength.h"

#include "engine/pressure/coefficients.h"

#include <cmath>

namespace korvel::engine::checks {
namespace {

constexpr double kOptionalThreshold = 1e-7; // as the earth-pressure part takes the coefficient

} // namespace

double factoredPhi(double phi, double factor) {
    return std::atan(std::tan(phi / kDegreesPerRadian) / factor) * kDegreesPerRadian;
}

std::vector<FactoredStrength> factoredStrengths(const CheckSoil& soil, double factor) {
    std::vector<FactoredStrength> out;
    for (const CheckLayer& l : soil.layers) {
        FactoredStrength s;
        s.cohesion = l.cohesion / factor;
        s.phi = factoredPhi(l.phi, factor);
        const Coefficients k = earthPressureCoefficients(s.phi, soil.slope);
        s.ka = k.ka;
        s.tka = k.tka;
        s.kp = k.kp;
        s.tkp = k.tkp;
        if (k.slopeTooSteep) {
            s.ka = std::cos(soil.slope / kDegreesPerRadian);
            s.tka = std::sqrt(s.ka);
        }
        if (l.kOptional > kOptionalThreshold) {
            s.ka = l.kOptional;
            s.tka = 0; // the user coefficient stands for the whole active pressure
        }
        out.push_back(s);
    }
    return out;
}

} // namespace korvel::engine::checks
