#pragma once

#include "engine/pycurves/generation.h"

// The criterion routines: for every curve depth of a p-y layer (0-based index), the curves of
// the excavation side and then the backfill side, and the layer's resistance sum.
namespace korvel::engine::py {

void generateSoftClayLayer(Generation& g, int layer);
void generateStiffClayBelowLayer(Generation& g, int layer);
void generateStiffClayAboveLayer(Generation& g, int layer);
void generateSandLayer(Generation& g, int layer);
void generateSiltLayer(Generation& g, int layer);
void generateStrongRockLayer(Generation& g, int layer);
void generateWeakRockLayer(Generation& g, int layer);

// The routine of the layer's criterion code; any code outside 1..7 is generated as soft clay.
void generateLayer(Generation& g, int layer);

// The curves of both sides at one depth of a layer whose routine has run (its equivalent
// depth and the resistance sums above it are set): one of its five curve depths, or the depth
// of a station that takes its curve from the layer.
void softClayCurvesAt(Generation& g, int layer, const CurveDepth& depth);
void stiffClayBelowCurvesAt(Generation& g, int layer, const CurveDepth& depth);
void stiffClayAboveCurvesAt(Generation& g, int layer, const CurveDepth& depth);
void sandCurvesAt(Generation& g, int layer, const CurveDepth& depth);
void siltCurvesAt(Generation& g, int layer, const CurveDepth& depth);
void strongRockCurvesAt(Generation& g, int layer, const CurveDepth& depth);
void weakRockCurvesAt(Generation& g, int layer, const CurveDepth& depth);

// The curves at one depth by the layer's criterion code.
void curvesAt(Generation& g, int layer, const CurveDepth& depth);

} // namespace korvel::engine::py
