#pragma once

#include "engine/common/problem.h"
#include "engine/pycurves/py_layers.h"

#include <vector>

// Where the curve of each station is made when the model asks for curves at every station.
namespace korvel::engine::py {

struct StationDepth {
    int station = 0;
    int layer = 0;    // p-y layer (0-based)
    CurveDepth depth; // in that layer
};

// The stations that the five curves per layer span, from the station of the first curve to
// that of the last (at most the tip), each with the layer it lies in and its depth below the
// excavation level. A station on a boundary of two layers lies in the lower one; one above the
// excavation level, in the first. A depth nearer a layer's top or bottom than its first or
// last curve depth is taken at that curve depth, as the five curves are; a depth that meets
// one of the five (to a billionth of an increment) is that curve depth exactly.
std::vector<StationDepth> stationDepths(const std::vector<PyLayer>& layers, double delta,
                                        double freeHeight, const ControlRecord& control);

} // namespace korvel::engine::py
