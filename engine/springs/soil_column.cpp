#include "engine/springs/soil_column.h"

#include <algorithm>

namespace korvel::engine::springs {

double ColumnLayer::valueAt(int slot, double z) const {
    const auto s = static_cast<size_t>(slot);
    const double span = bottom - top;
    const double f = span > 0 ? std::clamp((z - top) / span, 0.0, 1.0) : 0.0;
    return topValues[s] + f * (baseValues[s] - topValues[s]);
}

double ColumnLayer::cohesionAt(double z) const {
    const double strength = valueAt(1, z);
    return rock() ? strength / 2 : strength;
}

double ColumnLayer::optionalCoefficient() const {
    return rock() ? 0.0 : topValues[5];
}

SoilColumn::SoilColumn(const std::vector<SoilLayer>& layers, const ColumnInput& input)
    : in_(input) {
    double top = 0;
    for (size_t k = 0; k < layers.size(); ++k) {
        const SoilLayer& l = layers[k];
        if (!(l.bottom > top)) break; // a layer out of order ends the soil (checked before)
        layers_.push_back({static_cast<int>(k) + 1, l.code, top, l.bottom, l.top, l.base});
        top = l.bottom;
    }
}

double SoilColumn::surface(WallSide side) const {
    return side == WallSide::Backfill ? 0.0 : in_.freeHeight;
}

double SoilColumn::soilBottom() const {
    return layers_.empty() ? 0.0 : layers_.back().bottom;
}

bool SoilColumn::hasSoil(WallSide side, double z) const {
    return !layers_.empty() && z >= surface(side) && z <= soilBottom();
}

const ColumnLayer* SoilColumn::layerAt(double z) const {
    for (const ColumnLayer& l : layers_)
        if (z >= l.top && z < l.bottom) return &l;
    if (!layers_.empty() && z == layers_.back().bottom) return &layers_.back();
    return nullptr;
}

double SoilColumn::soilWeightBetween(double from, double to) const {
    double weight = 0;
    for (const ColumnLayer& l : layers_) {
        const double a = std::max(from, l.top);
        const double b = std::min(to, l.bottom);
        if (b > a) weight += (b - a) * l.unitWeight();
    }
    return weight;
}

double SoilColumn::verticalStress(WallSide side, double z) const {
    if (side == WallSide::Backfill) return in_.uniformPressure + soilWeightBetween(0, z);
    const double standingWater = std::max(0.0, in_.freeHeight - in_.waterExcavation);
    return in_.gammaWater * standingWater + soilWeightBetween(in_.freeHeight, z);
}

double SoilColumn::porePressure(WallSide side, double z) const {
    const double table = side == WallSide::Backfill ? in_.waterBackfill : in_.waterExcavation;
    return in_.gammaWater * std::max(0.0, z - table);
}

double SoilColumn::soilOverburden(WallSide side, double z) const {
    const double effective = verticalStress(side, z) - porePressure(side, z);
    return side == WallSide::Backfill ? effective - in_.uniformPressure : effective;
}

std::vector<double> SoilColumn::kinks(double from, double to) const {
    std::vector<double> depths = {in_.freeHeight, in_.waterBackfill, in_.waterExcavation};
    for (const ColumnLayer& l : layers_)
        depths.push_back(l.bottom);
    std::vector<double> inside;
    for (double d : depths)
        if (d > from && d < to) inside.push_back(d);
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    return inside;
}

} // namespace korvel::engine::springs
