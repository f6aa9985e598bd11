#include "engine/springs/spring_soil.h"

#include "engine/springs/spring_coefficients.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::springs {
namespace {

// Below this friction angle (degrees) a layer is taken as undrained.
constexpr double kUndrainedFriction = 1e-6;
// A user's active coefficient counts above this value, as in the generated profile.
constexpr double kOptionalThreshold = 1e-7;

} // namespace

double SideLaw::pressure(double movement) const {
    return std::clamp(atRest - modulus * movement, active, passive);
}

SpringSoil::SpringSoil(SoilColumn column, SpringSettings settings)
    : column_(std::move(column)), settings_(std::move(settings)) {}

LayerCoefficients SpringSoil::coefficients(const ColumnLayer& layer, WallSide side,
                                           double z) const {
    LayerCoefficients k;
    k.friction = layer.frictionAt(z);
    const bool behind = side == WallSide::Backfill;
    k.userActive = behind && layer.optionalCoefficient() > kOptionalThreshold;
    if (k.friction < kUndrainedFriction) {
        k.totalStress = true;
        k.ka = k.userActive ? layer.optionalCoefficient() : 1.0;
        return k;
    }
    k.wallFriction = std::min(settings_.options.wallFriction, k.friction);
    k.k0 = atRestCoefficient(k.friction);
    const ActiveCoefficient active =
        activeCoefficient(k.friction, behind ? settings_.slope : 0.0, k.wallFriction);
    k.slopeTooSteep = active.slopeTooSteep;
    k.ka = k.userActive ? layer.optionalCoefficient() : active.k;
    k.kp = passiveCoefficient(k.friction, k.wallFriction);
    return k;
}

SideLaw SpringSoil::lawAt(WallSide side, double z) const {
    SideLaw law;
    const double u = column_.porePressure(side, z);
    const ColumnLayer* layer = column_.layerAt(z);
    if (!layer || !column_.hasSoil(side, z)) {
        law.active = law.atRest = law.passive = u;
        return law;
    }
    law.soil = true;
    const LayerCoefficients k = coefficients(*layer, side, z);
    const double f = side == WallSide::Backfill ? settings_.activeFactor : 1.0;
    const double c = layer->cohesionAt(z);
    const double total = column_.verticalStress(side, z);
    if (k.totalStress) {
        law.atRest = total;
        law.active = k.userActive ? f * k.ka * total : std::max(f * (total - 2 * c), 0.0);
        law.passive = total + 2 * c;
    } else {
        const double s = std::max(total - u, 0.0);
        const double cohesionActive = k.userActive ? 0.0 : 2 * c * std::sqrt(k.ka);
        law.active = std::max(f * (k.ka * s - cohesionActive), 0.0) + u;
        law.atRest = k.k0 * s + u;
        law.passive = k.kp * s + 2 * c * std::sqrt(k.kp) + u;
    }
    law.passive = std::max(law.passive, law.active);
    law.atRest = std::clamp(law.atRest, law.active, law.passive);
    law.modulus = modulusAt(side, z);
    return law;
}

ModulusSource SpringSoil::modulusSource(const ColumnLayer& layer) const {
    if (settings_.options.springModulus) return ModulusSource::EveryLayer;
    if (settings_.options.springModulusOfLayer(layer.number)) return ModulusSource::Layer;
    return ModulusSource::Criterion;
}

double SpringSoil::modulusAt(WallSide side, double z) const {
    const ColumnLayer* layer = column_.layerAt(z);
    if (!layer) return 0;
    double kh = 0;
    switch (modulusSource(*layer)) {
    case ModulusSource::EveryLayer:
        kh = *settings_.options.springModulus;
        break;
    case ModulusSource::Layer: {
        const LayerSpringModulus& m = *settings_.options.springModulusOfLayer(layer->number);
        const double span = layer->bottom - layer->top;
        const double f = span > 0 ? std::clamp((z - layer->top) / span, 0.0, 1.0) : 0.0;
        kh = m.top + f * (m.bottom - m.top);
        break;
    }
    case ModulusSource::Criterion:
        kh = criterionModulus(*layer, side, z);
        break;
    }
    return kh * settings_.options.springModulusFactor;
}

// The initial stiffness of the layer's p-y criterion at the side's depth x, divided by the
// width: k*x for sand, silt and stiff clay below water; the secant to pu/2 at y50 for the clays
// whose curves start vertically; 2000*su for strong rock; Kir for weak rock.
double SpringSoil::criterionModulus(const ColumnLayer& layer, WallSide side, double z) const {
    const double b = settings_.width;
    const double x = std::max(0.0, z - column_.surface(side));
    const double k = layer.topValues[4];
    switch (layer.code) {
    case 2:
    case 4:
    case 5:
        return k * x / b;
    case 6:
        return 2000 * (layer.valueAt(1, z) / 2) / b;
    case 7: {
        const double xr = std::max(0.0, z - std::max(layer.top, column_.surface(side)));
        const double kir = xr > 3 * b ? 500 * k : (100 + 400 * xr / (3 * b)) * k;
        return kir / b;
    }
    default: {
        // Continuous wall: pu = (sigma'v + 2c) b; y50 = 2.5 E50 b.
        const double pu =
            (std::max(0.0, column_.soilOverburden(side, z)) + 2 * layer.valueAt(1, z)) * b;
        const double y50 = 2.5 * layer.valueAt(3, z) * b;
        return pu / (2 * y50) / b;
    }
    }
}

std::string SpringSoil::criterionModulusRule(int code) {
    switch (code) {
    case 2:
        return "STIFF CLAY BELOW WATER: K*X/WP";
    case 3:
        return "STIFF CLAY ABOVE WATER: PU/(2*Y50*WP)";
    case 4:
        return "SAND: K*X/WP";
    case 5:
        return "SILT: K*X/WP";
    case 6:
        return "STRONG ROCK: 1000*QU/WP";
    case 7:
        return "WEAK ROCK: KIR/WP";
    default:
        return "SOFT CLAY: PU/(2*Y50*WP)";
    }
}

std::string SpringSoil::defaultModulusProblem(const ColumnLayer& layer) const {
    if (modulusSource(layer) != ModulusSource::Criterion) return {};
    const auto positive = [](double a, double b) { return a > 0 && b > 0; };
    switch (layer.code) {
    case 2:
    case 4:
    case 5:
        return layer.topValues[4] > 0 ? "" : "ITS SUBGRADE MODULUS K IS NOT ABOVE 0";
    case 6:
        return positive(layer.topValues[1], layer.baseValues[1])
                   ? ""
                   : "ITS COMPRESSIVE STRENGTH IS NOT ABOVE 0";
    case 7:
        return layer.topValues[4] > 0 ? "" : "ITS ROCK MODULUS IS NOT ABOVE 0";
    default:
        return positive(layer.topValues[3], layer.baseValues[3]) ? "" : "ITS E50 IS NOT ABOVE 0";
    }
}

} // namespace korvel::engine::springs
