#include "engine/pycurves/py_generation.h"

#include "engine/pycurves/criterion_layers.h"
#include "engine/pycurves/generation.h"

namespace korvel::engine {
namespace {

// The criterion routine of a code; any code outside 1..7 is generated as soft clay.
void generateLayer(py::Generation& g, int layer) {
    switch (g.layers()[static_cast<size_t>(layer)].code) {
    case 2:
        return py::generateStiffClayBelowLayer(g, layer);
    case 3:
        return py::generateStiffClayAboveLayer(g, layer);
    case 4:
        return py::generateSandLayer(g, layer);
    case 5:
        return py::generateSiltLayer(g, layer);
    case 6:
        return py::generateStrongRockLayer(g, layer);
    case 7:
        return py::generateWeakRockLayer(g, layer);
    default:
        return py::generateSoftClayLayer(g, layer);
    }
}

} // namespace

void generatePyCurves(const Problem& problem, double sigmaExc, const RunOutputs& outputs) {
    py::Generation g(problem, sigmaExc, outputs);
    g.writeSoilSection();
    g.openCurveFile();
    for (int layer = 0; layer < static_cast<int>(g.layers().size()); ++layer)
        generateLayer(g, layer);
    g.closeCurveFile();
}

} // namespace korvel::engine
