#include "engine/pycurves/py_layers.h"

#include "engine/common/error_stop.h"
#include "engine/common/limits.h"
#include "engine/pycurves/message_text.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::py {
namespace {

// Depths that differ only by rounding (a layer bottom computed as (n + 2)h - H, say) count as
// equal, so that a boundary on the excavation level or the curve limit leaves no sliver layer.
bool atOrAbove(double depth, double level) {
    return depth <= level + 1e-9 * std::max(1.0, std::fabs(level));
}

LayerValues valuesOf(const std::array<double, 6>& slots) {
    return {slots[1], slots[2], slots[3], slots[5]};
}

double along(double top, double bottom, double fraction) {
    return top + fraction * (bottom - top);
}

LayerValues valuesAlong(const LayerValues& top, const LayerValues& bottom, double fraction) {
    return {along(top.strength, bottom.strength, fraction),
            along(top.friction, bottom.friction, fraction),
            along(top.strain, bottom.strain, fraction), along(top.fourth, bottom.fourth, fraction)};
}

} // namespace

double curveDepthOffset(int unitsCode) {
    return unitsCode == 2 ? sp(0.01f) : sp(0.1f);
}

double curveLimitDepth(const ControlRecord& control, double freeHeight) {
    return (control.increments + 2) * control.h - freeHeight;
}

std::vector<PyLayer> buildPyLayers(const std::vector<SoilLayer>& layers, double freeHeight,
                                   double curveLimit) {
    std::vector<PyLayer> result;
    double previousBottom = 0; // from the top of the wall
    for (size_t i = 0; i < layers.size(); ++i) {
        const SoilLayer& input = layers[i];
        const double inputTop = previousBottom;
        const double thickness = input.bottom - previousBottom;
        previousBottom = input.bottom;
        // Layers above the excavation level carry no curves. Once the soil below it has
        // begun, every layer counts, so that a layer out of order is caught as too thin.
        if (result.empty() && atOrAbove(input.bottom, freeHeight)) continue;

        PyLayer layer;
        layer.inputLayer = static_cast<int>(i) + 1;
        layer.code = input.code;
        layer.top = result.empty() ? 0.0 : result.back().bottom;
        layer.bottom = result.empty() ? input.bottom - freeHeight : layer.top + thickness;
        layer.topValues = valuesOf(input.top);
        layer.bottomValues = valuesOf(input.base);
        layer.k = input.top[4];
        layer.unitWeight = input.top[0];
        if (result.empty()) layer.heightAboveExcavation = std::max(0.0, freeHeight - inputTop);

        // A layer starting at the curve limit lies wholly below it.
        if (atOrAbove(curveLimit, layer.top)) break;
        if (layer.bottom > curveLimit) {
            const double fraction = (curveLimit - layer.top) / (layer.bottom - layer.top);
            layer.bottomValues = valuesAlong(layer.topValues, layer.bottomValues, fraction);
            layer.bottom = curveLimit;
            result.push_back(layer);
            break;
        }
        result.push_back(layer);
    }
    return result;
}

void checkPyLayers(const std::vector<PyLayer>& layers, double delta, double curveLimit,
                   const std::string& lengthUnit) {
    if (static_cast<int>(layers.size()) > kMaxSoilLayers) stopTooMuchData();
    for (const PyLayer& layer : layers) {
        const double thickness = layer.bottom - layer.top;
        if (thickness > 2 * delta) continue;
        const std::string name = "ERROR STOP -- SOIL LAYER " + std::to_string(layer.inputLayer);
        const std::string size = messageNumber(thickness) + " " + lengthUnit;
        const std::string need =
            "; P-Y CURVES NEED A LAYER THICKER THAN " + messageNumber(2 * delta) + " " + lengthUnit;
        if (layer.bottom == curveLimit)
            stopWithMessage(name + " IS CUT TO " + size +
                            " BY THE CURVE LIMIT (TWO INCREMENTS BELOW THE WALL TIP)" + need);
        stopWithMessage(name + " IS " + size + " THICK BELOW THE EXCAVATION LEVEL" + need);
    }
}

std::array<double, kDepthsPerLayer> curveDepths(const PyLayer& layer, double delta) {
    const double t = layer.top;
    const double span = layer.bottom - layer.top;
    return {t + delta, t + 0.25 * span, t + 0.5 * span, t + 0.75 * span, layer.bottom - delta};
}

CurveDepth fiveDepthsEntry(const std::array<double, kDepthsPerLayer>& depths, int index) {
    return {depths[static_cast<size_t>(index)], index, index == 0};
}

} // namespace korvel::engine::py
