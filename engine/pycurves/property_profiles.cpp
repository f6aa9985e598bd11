/*
 * Builds two piecewise-linear profiles from the p-y layers and evaluates them. The strength
 * profile holds the strength, friction, strain and fourth value at each layer's top and bottom.
 * The unit-weight profile is adjusted for the water table. On them the code interpolates values,
 * averaging at layer boundaries, follows one layer's own line, takes a layer-averaged strength,
 * and takes the depth-averaged unit weight. The per-layer functions index points 2L and 2L+1,
 * which relies on buildStrengthProfile's order.
 */
#include "engine/pycurves/property_profiles.h"

namespace korvel::engine::py {
namespace {

double valueOf(const StrengthPoint& point, SoilValue which) {
    switch (which) {
    case SoilValue::Strength:
        return point.strength;
    case SoilValue::Friction:
        return point.friction;
    case SoilValue::Strain:
        return point.strain;
    case SoilValue::Fourth:
        // Fourth leaves the switch and takes the return below, as would any other enumerator
        // value.
        break;
    }
    return point.fourth;
}

StrengthPoint pointOf(double depth, const LayerValues& values) {
    // Degrees to radians: 30 degrees gives about 0.5236.
    const double toRadians = sp(3.1416f) / 180.0;
    return {depth, values.strength, values.friction * toRadians, values.strain, values.fourth};
}

double interpolate(double x, double x0, double v0, double x1, double v1) {
    return v0 + (x - x0) * (v1 - v0) / (x1 - x0);
}

} // namespace

std::vector<StrengthPoint> buildStrengthProfile(const std::vector<PyLayer>& layers) {
    std::vector<StrengthPoint> profile;
    for (const PyLayer& layer : layers) {
        profile.push_back(pointOf(layer.top, layer.topValues));
        profile.push_back(pointOf(layer.bottom, layer.bottomValues));
    }
    return profile;
}

std::vector<UnitWeightPoint> buildUnitWeightProfile(const std::vector<PyLayer>& layers,
                                                    double freeHeight, double waterDepth,
                                                    double waterUnitWeight,
                                                    double lastStrengthDepth) {
    const double H = freeHeight;
    const double w = waterDepth;
    std::vector<UnitWeightPoint> profile;
    for (const PyLayer& layer : layers) {
        const double g = layer.unitWeight;
        const double submerged = g - waterUnitWeight;
        UnitWeightPoint top{layer.top, g};
        UnitWeightPoint bottom{layer.bottom, g};
        // Layer depths are from the excavation level and w is from the top of the wall, hence H +;
        // a point below the water table takes g - waterUnitWeight.
        if (H + layer.top > w) top.weight = submerged;
        if (H + layer.bottom > w) bottom.weight = submerged;
        const double previousDepth = profile.empty() ? 0.0 : profile.back().depth;
        // A top exactly at the water table is submerged only when the previous point also lies
        // there; for the first layer previousDepth is 0.
        if (H + layer.top == w && H + previousDepth == w) top.weight = submerged;
        // A previous layer that ended at the water table pulls this layer's top up to it.
        if (!profile.empty() && layer.top > previousDepth) top.depth = previousDepth;
        // Water table inside the layer: the profile steps there (the part below takes the
        // next layer's submerged unit weight through the rule above).
        if (H + layer.top < w && w < H + layer.bottom) bottom = {w - H, g};
        profile.push_back(top);
        profile.push_back(bottom);
    }
    // With the water table inside the last layer, the profile stops short of the strength profile.
    // It is then extended to lastStrengthDepth with the last weight less waterUnitWeight: a last
    // point (6, 19), depth 8 and water 10 give (6, 9) and (8, 9).
    if (!profile.empty() && profile.back().depth < lastStrengthDepth) {
        const UnitWeightPoint last = profile.back();
        profile.push_back({last.depth, last.weight - waterUnitWeight});
        profile.push_back({lastStrengthDepth, last.weight - waterUnitWeight});
    }
    return profile;
}

std::optional<double> profileValue(const std::vector<StrengthPoint>& profile, SoilValue which,
                                   double x) {
    const size_t n = profile.size();
    for (size_t j = 1; j < n; ++j) {
        // Finds the first point at or below x; an x above the first point interpolates along the
        // first segment beyond its end.
        if (profile[j].depth < x) continue;
        const double vj = valueOf(profile[j], which);
        // At the last depth the last point's value stands, with nothing to average.
        if (x == profile[n - 1].depth) return vj;
        if (x == profile[j].depth) {
            // Two points at one depth are a layer boundary: strengths 50 and 80 give 65, and 0 and
            // 80 give 80.
            if (j + 1 < n && profile[j + 1].depth == profile[j].depth) {
                const double next = valueOf(profile[j + 1], which);
                if (vj < 1e-20) return next;
                if (next < 1e-20) return vj;
                return (vj + next) / 2;
            }
            return vj;
        }
        return interpolate(x, profile[j - 1].depth, valueOf(profile[j - 1], which),
                           profile[j].depth, vj);
    }
    // x below the last point, or a profile of fewer than two points.
    return std::nullopt;
}

StrengthPoint layerLineValues(const std::vector<StrengthPoint>& profile, int layer, double x) {
    // Points 2L and 2L+1 are layer L's top and bottom, in buildStrengthProfile's order.
    const StrengthPoint& top = profile[static_cast<size_t>(2 * layer)];
    const StrengthPoint& bottom = profile[static_cast<size_t>(2 * layer + 1)];
    const auto along = [&](SoilValue which) {
        // The line goes on beyond the layer when x lies outside it.
        return interpolate(x, top.depth, valueOf(top, which), bottom.depth, valueOf(bottom, which));
    };
    return {x, along(SoilValue::Strength), along(SoilValue::Friction), along(SoilValue::Strain),
            along(SoilValue::Fourth)};
}

double layerAverageStrength(const std::vector<StrengthPoint>& profile, int layer, double x) {
    const StrengthPoint& top = profile[static_cast<size_t>(2 * layer)];
    const StrengthPoint& bottom = profile[static_cast<size_t>(2 * layer + 1)];
    // A layer thinner than 1e-6 gives 0.
    if (bottom.depth - top.depth < 1e-6) return 0;
    // Within 1e-5 of the top, the profile value there (the boundary mean), or the layer's top
    // strength when the profile gives none.
    if (x - top.depth < 1e-5)
        return profileValue(profile, SoilValue::Strength, x).value_or(top.strength);
    const double onLine = interpolate(x, top.depth, top.strength, bottom.depth, bottom.strength);
    // Top 40 at depth 0, bottom 80 at depth 4, x = 2: the line gives 60, and the mean is 50.
    return (top.strength + onLine) / 2;
}

std::optional<double> averageUnitWeight(const std::vector<UnitWeightPoint>& profile, double x) {
    if (profile.empty() || x > profile.back().depth) return std::nullopt;
    // The averaging length, measured from the first point.
    const double z = x - profile.front().depth;
    // At the first point the first positive weight of the profile stands, else the last weight.
    if (z < 1e-6) {
        for (const UnitWeightPoint& point : profile)
            if (point.weight > 0) return point.weight;
        return profile.back().weight;
    }
    double mean = 0;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const UnitWeightPoint& upper = profile[i];
        const UnitWeightPoint& lower = profile[i + 1];
        // Two points at one depth (a layer boundary or a water table) add nothing; the mean
        // goes on through the layers below.
        if (lower.depth - upper.depth < 1e-6) continue;
        if (lower.depth <= x) {
            // Each whole segment adds its trapezoid mean weighted by its share of z. The profile
            // (0,18), (2,18), (2,8), (6,8) at x = 4 gives 2/4*18 = 9 here, the step adds nothing,
            // and the part segment below adds 2/4*8 = 4, for 13.
            mean += (lower.depth - upper.depth) / z * (upper.weight + lower.weight) / 2;
            continue;
        }
        if (x > upper.depth) {
            const double atX = interpolate(x, upper.depth, upper.weight, lower.depth, lower.weight);
            mean += (x - upper.depth) / z * (upper.weight + atX) / 2;
        }
        // The first segment reaching below x is the last one used.
        break;
    }
    return mean;
}

} // namespace korvel::engine::py
