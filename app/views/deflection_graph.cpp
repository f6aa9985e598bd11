#include "app/views/deflection_graph.h"

namespace korvel::app {

std::vector<TDeflectionPoint> DeflectionOf(const TGraphPlot& deflectionGraph) {
    std::vector<TDeflectionPoint> points;
    if (!deflectionGraph.HasCurves()) return points;
    for (const TFloatPoint& p : deflectionGraph.Lines[0].Points)
        points.push_back({p.Y, p.X});
    return points;
}

} // namespace korvel::app
