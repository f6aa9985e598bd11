#pragma once

#include "engine/common/problem.h"
#include "engine/pycurves/single_precision.h"

#include <array>
#include <vector>

// The soil below the excavation level as the curve generation sees it: p-y layers and the
// depths at which curves are made.
namespace korvel::engine::py {

// The four soil values of a layer line: strength (c or qu), friction angle in degrees,
// strain or stiffness parameter (E50 or krm) and the fourth value (K or RQD).
struct LayerValues {
    double strength = 0;
    double friction = 0;
    double strain = 0;
    double fourth = 0;
};

// A layer of soil between the excavation level and the curve limit; depths are measured
// downwards from the excavation level.
struct PyLayer {
    int inputLayer = 0; // 1-based number of the input soil layer it comes from
    int code = 1;       // criterion code as read
    double top = 0;
    double bottom = 0;
    LayerValues topValues;
    LayerValues bottomValues;
    double k = 0;          // subgrade modulus (rock: elastic modulus), from the top line
    double unitWeight = 0; // total unit weight, from the top line
    // How far the input layer reaches above the excavation level behind the wall (0 when it
    // starts at or below that level): its depth from its own top there is z - top + this.
    double heightAboveExcavation = 0;
};

// Offset of the first and last curve depth from the layer's top and bottom: 0.1 in English
// and other units, 0.01 in SI units.
double curveDepthOffset(int unitsCode);

// Depth below the excavation level down to which curves are made: two increments below the tip.
double curveLimitDepth(const ControlRecord& control, double freeHeight);

// Cuts the input layers at the excavation level (depth freeHeight from the top of the wall)
// and at curveLimit (below the excavation level); the cut layer's bottom values are those of
// the straight line between its top and bottom values at the cut.
std::vector<PyLayer> buildPyLayers(const std::vector<SoilLayer>& layers, double freeHeight,
                                   double curveLimit);

// Throws ErrorStop when a layer is not thicker than 2*delta (its curve depths would be out of
// order) or when there are more layers than the profiles hold.
void checkPyLayers(const std::vector<PyLayer>& layers, double delta, double curveLimit,
                   const std::string& lengthUnit);

// The five curve depths of a layer, in increasing order.
std::array<double, kDepthsPerLayer> curveDepths(const PyLayer& layer, double delta);

// A depth at which a layer's curves are made: one of its five curve depths, or the depth of a
// station between them (curves at every station).
struct CurveDepth {
    double z = 0;       // below the excavation level
    int after = 0;      // the last of the five curve depths at or above z; the index of one of them
    bool first = false; // z is the layer's first curve depth
};

// One of the five curve depths of a layer by its index.
CurveDepth fiveDepthsEntry(const std::array<double, kDepthsPerLayer>& depths, int index);

} // namespace korvel::engine::py
