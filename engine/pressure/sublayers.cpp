/*
 * Splits the input soil layers into sublayers at the excavation level and the backfill water
 * table. cutDepths reduces these to at most two distinct depths. buildSublayers walks the layers
 * top-down, consumes those cuts in order and gives each piece its layer's soil values. It then
 * finds the sublayers whose tops are the two levels.
 */
#include "engine/pressure/sublayers.h"

#include "engine/common/error_stop.h"
#include "engine/common/free_format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvel::engine {
namespace {

Sublayer soilOf(const SoilLayer& layer) {
    Sublayer s;
    s.code = layer.code;
    s.unitWeight = layer.top[0];
    s.cohesion = layer.top[1];
    s.phi = layer.top[2];
    // The sixth slot is the rock quality designation for rock, not a coefficient.
    s.kOptional = (layer.code == 6 || layer.code == 7) ? 0.0 : layer.top[5];
    s.drained = layer.code >= 4 && layer.code <= 7;
    return s;
}

void addSublayer(std::vector<Sublayer>& out, Sublayer soil, double top, double bottom) {
    soil.top = top;
    soil.thickness = bottom - top;
    out.push_back(soil);
}

} // namespace

std::vector<double> cutDepths(double freeHeight, double waterTable) {
    // H is listed twice, and the tolerance merge below keeps only one of them. For example, H = 8
    // and WTB = 3 give {3, 8}, while WTB = 0 gives just {8}.
    std::vector<double> cuts{freeHeight, waterTable, freeHeight};
    std::sort(cuts.begin(), cuts.end());
    std::vector<double> distinct;
    for (double c : cuts) {
        if (c < kDepthTolerance) continue; // at or above the surface: nothing to cut
        if (!distinct.empty() && std::fabs(c - distinct.back()) < kDepthTolerance) continue;
        distinct.push_back(c);
    }
    return distinct;
}

SoilProfile buildSublayers(const std::vector<SoilLayer>& layers, double freeHeight,
                           double waterTable) {
    const std::vector<double> cuts = cutDepths(freeHeight, waterTable);
    SoilProfile profile;
    size_t next = 0;
    double top = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const double bottom = layers[i].bottom;
        // The negated test also stops on a NaN depth. The first layer starts at 0 and each later
        // top is the bottom above, so layers stack without gaps.
        if (!(bottom > top))
            stopWithMessage("ERROR STOP -- SOIL LAYER " + std::to_string(i + 1) +
                            ": BOTTOM DEPTH " + freeReal(bottom) +
                            " IS NOT BELOW THE TOP OF THE LAYER");
        const Sublayer soil = soilOf(layers[i]);
        double start = top;
        // Cuts are consumed in order across layers: one below this layer waits for a later layer,
        // and one below the last bottom is never used. For example, bottoms 5 and 12 with cuts {3,
        // 8} give tops 0, 3, 5 and 8.
        while (next < cuts.size()) {
            const double cut = cuts[next];
            if (std::fabs(cut - bottom) < kDepthTolerance) {
                ++next; // the cut falls on the layer boundary
                continue;
            }
            if (cut > bottom) break;
            addSublayer(profile.layers, soil, start, cut);
            start = cut;
            ++next;
        }
        addSublayer(profile.layers, soil, start, bottom);
        top = bottom;
    }

    const int count = static_cast<int>(profile.layers.size());
    profile.waterTable = count;
    // Scanning upward, the last match wins, so both indices land on the shallowest matching
    // sublayer. With tops 0, 3, 5 and 8, H = 8 gives excavation 3 and WTB = 3 gives water table 1.
    for (int l = count - 1; l >= 0; --l) {
        const double z = profile.layers[static_cast<size_t>(l)].top;
        if (std::fabs(z - freeHeight) < kDepthTolerance) profile.excavation = l;
        if (z >= waterTable - kDepthTolerance) profile.waterTable = l;
    }
    return profile;
}

} // namespace korvel::engine
