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

} // namespace korvel::engine::py
