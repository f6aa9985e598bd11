#include "engine/pycurves/station_depths.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::py {
namespace {

// The station the run driver assigns a curve at depth z below the excavation level.
int stationOf(double z, double freeHeight, double h) {
    return static_cast<int>(std::lround((freeHeight + z) / h));
}

// The layer a depth lies in: the first whose bottom lies below it (by more than the
// tolerance, so that a station on a boundary lies in the lower layer however its depth
// rounds), the last below them all.
int layerAt(const std::vector<PyLayer>& layers, double z, double tolerance) {
    for (size_t k = 0; k + 1 < layers.size(); ++k)
        if (z < layers[k].bottom - tolerance) return static_cast<int>(k);
    return static_cast<int>(layers.size()) - 1;
}

CurveDepth depthInLayer(const std::array<double, kDepthsPerLayer>& depths, double z,
                        double tolerance) {
    z = std::clamp(z, depths.front(), depths.back());
    for (int i = 0; i < kDepthsPerLayer; ++i)
        if (std::fabs(z - depths[static_cast<size_t>(i)]) <= tolerance)
            return fiveDepthsEntry(depths, i);
    CurveDepth depth{z, 0, false};
    for (int i = 1; i < kDepthsPerLayer; ++i)
        if (depths[static_cast<size_t>(i)] <= z) depth.after = i;
    return depth;
}

} // namespace

std::vector<StationDepth> stationDepths(const std::vector<PyLayer>& layers, double delta,
                                        double freeHeight, const ControlRecord& control) {
    std::vector<StationDepth> result;
    if (layers.empty() || !(control.h > 0)) return result;
    const double h = control.h;
    const int first = stationOf(curveDepths(layers.front(), delta).front(), freeHeight, h);
    const int last = std::min(control.increments,
                              stationOf(curveDepths(layers.back(), delta).back(), freeHeight, h));
    const double tolerance = 1e-9 * h;
    for (int station = std::max(first, 0); station <= last; ++station) {
        const double z = station * h - freeHeight;
        const int layer = layerAt(layers, z, tolerance);
        const auto depths = curveDepths(layers[static_cast<size_t>(layer)], delta);
        result.push_back({station, layer, depthInLayer(depths, z, tolerance)});
    }
    return result;
}

} // namespace korvel::engine::py
