/*
 * Runs one curve generation. It builds the Generation state, writes the soil section and opens the
 * curve file. It then runs each layer's criterion routine in index order and closes the file. Only
 * then does it produce the station curves, from the equivalent depths and resistance sums the
 * layer routines left in the state. Two dispatchers map the same layer codes to criteria, one for
 * a whole layer and one for a single depth.
 */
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
    // Any code outside 2 to 7 is taken as soft clay.
    default:
        return generateSoftClayLayer(g, layer);
    }
}

void curvesAt(Generation& g, int layer, const CurveDepth& depth) {
    switch (g.layers()[static_cast<size_t>(layer)].code) {
    case 2:
        return stiffClayBelowCurvesAt(g, layer, depth);
    case 3:
        return stiffClayAboveCurvesAt(g, layer, depth);
    case 4:
        return sandCurvesAt(g, layer, depth);
    case 5:
        return siltCurvesAt(g, layer, depth);
    case 6:
        return strongRockCurvesAt(g, layer, depth);
    case 7:
        return weakRockCurvesAt(g, layer, depth);
    default:
        return softClayCurvesAt(g, layer, depth);
    }
}

namespace {

// After every layer's routine has run (the equivalent depths and resistance sums are those of
// the five curves per layer), the curve of each station at its own depth.
StationCurves generateStationCurves(Generation& g) {
    // One entry per station, each filled by the single-depth routine of the station's layer.
    StationCurves curves(g.stations().size());
    for (size_t k = 0; k < curves.size(); ++k) {
        const StationDepth& s = g.stations()[k];
        curves[k].station = s.station;
        // While set, the routine's output fills curves[k] instead of the report and the curve
        // file.
        g.collectInto(&curves[k]);
        curvesAt(g, s.layer, s.depth);
    }
    // Reset so that later output goes to the report and the file again.
    g.collectInto(nullptr);
    return curves;
}

} // namespace
} // namespace py

StationCurves generatePyCurves(const Problem& problem, double sigmaExc, const RunOutputs& outputs) {
    py::Generation g(problem, sigmaExc, outputs);
    g.writeSoilSection();
    g.openCurveFile();
    for (int layer = 0; layer < static_cast<int>(g.layers().size()); ++layer)
        py::generateLayer(g, layer);
    // Closed before the station pass, so station curves appear only in the returned StationCurves.
    g.closeCurveFile();
    return py::generateStationCurves(g);
}

} // namespace korvel::engine
