#include "engine/checks/check_soil.h"

#include "engine/common/unit_labels.h"

#include <algorithm>
#include <limits>

namespace korvel::engine::checks {
namespace {

// The weight of the soil between depths a < b.
double soilWeight(const std::vector<CheckLayer>& layers, double a, double b) {
    double w = 0;
    for (const CheckLayer& l : layers) {
        const double top = std::max(a, l.top), bottom = std::min(b, l.bottom);
        if (bottom > top) w += (bottom - top) * l.unitWeight;
    }
    return w;
}

} // namespace

size_t CheckSoil::layerAt(double z) const {
    for (size_t k = 0; k + 1 < layers.size(); ++k)
        if (z < layers[k].bottom) return k;
    return layers.size() - 1;
}

double CheckSoil::backTotal(double z) const {
    return uniformPressure + soilWeight(layers, 0, z);
}

double CheckSoil::frontTotal(double z) const {
    const double freeWater = std::max(0.0, freeHeight - waterExcavation) * gammaWater;
    return freeWater + soilWeight(layers, freeHeight, z);
}

double CheckSoil::backPore(double z) const {
    return std::max(0.0, z - waterBackfill) * gammaWater;
}

double CheckSoil::frontPore(double z) const {
    return std::max(0.0, z - waterExcavation) * gammaWater;
}

bool CheckSoil::soldierPiles() const {
    return widthResistance > 0 && widthActive / widthResistance >= 1.1;
}

CheckSoil checkSoil(const Problem& p) {
    CheckSoil s;
    double top = 0;
    for (const SoilLayer& in : p.layers) {
        CheckLayer l;
        l.top = top;
        l.bottom = in.bottom;
        l.code = in.code;
        l.drained = in.code >= 4 && in.code <= 7;
        l.unitWeight = in.top[0];
        l.cohesion = in.top[1];
        l.phi = in.top[2];
        // The sixth slot of rock is its rock quality designation, not a coefficient.
        l.kOptional = (in.code == 6 || in.code == 7) ? 0.0 : in.top[5];
        s.layers.push_back(l);
        top = in.bottom;
    }
    if (!s.layers.empty()) s.layers.back().bottom = std::numeric_limits<double>::infinity();
    s.freeHeight = p.site.freeHeight;
    s.waterBackfill = p.site.waterBackfill;
    s.waterExcavation = p.site.waterExcavation;
    s.gammaWater = unitWeightOfWater(p.header.unitsCode);
    s.uniformPressure = p.surchargeRecord.uniformPressure;
    s.slope = p.site.backfillSlope;
    s.activeFactor = p.site.activeFactor;
    s.widthActive = p.site.widthForPressure;
    s.widthResistance = p.site.widthForResistance;
    s.wallLength = p.control.wallLength();
    s.surcharges = p.surcharges;
    return s;
}

} // namespace korvel::engine::checks
