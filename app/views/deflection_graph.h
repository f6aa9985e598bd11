#pragma once

#include "app/graphs/graph_set.h"
#include "app/views/scene.h"

#include <vector>

namespace korvel::app {

// The points of line 0 of the deflection graph (pltDef): the first stage, or the short-term
// analysis. Empty when the graph has no curve of two points or more.
std::vector<TDeflectionPoint> DeflectionOf(const TGraphPlot& deflectionGraph);

} // namespace korvel::app
