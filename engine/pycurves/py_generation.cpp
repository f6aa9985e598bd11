#include "engine/pycurves/py_generation.h"

#include "engine/pycurves/criterion_layers.h"
#include "engine/pycurves/generation.h"

namespace korvel::engine {
namespace py {

void generateLayer(Generation& g, int layer) {
    switch (g.layers()[static_cast<size_t>(layer)].code) {
    case 2:
        return generateStiffClayBelowLayer(g, layer);
    case 3:
        return generateStiffClayAboveLayer(g, layer);
    case 4:
        return generateSandLayer(g, layer);
    case 5:
        return generateSiltLayer(g, layer);
    case 6:
        return generateStrongRockLayer(g, layer);
    case 7:
        return generateWeakRockLayer(g, layer);
    default:
        return generateSoftClayLayer(g, layer);
    }
}

} // namespace py

void generatePyCurves(const Problem& problem, double sigmaExc, const RunOutputs& outputs) {
    py::Generation g(problem, sigmaExc, outputs);
    g.writeSoilSection();
    g.openCurveFile();
    for (int layer = 0; layer < static_cast<int>(g.layers().size()); ++layer)
        py::generateLayer(g, layer);
    g.closeCurveFile();
}

} // namespace korvel::engine
