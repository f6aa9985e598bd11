/*
 * Builds the report blocks and file curves of strong-rock and weak-rock layers through a
 * Generation. Each layer function takes the layer's five curve depths, starts the layer, and calls
 * the matching per-depth function once per depth, in order. A per-depth function reads the soil at
 * z, runs its checks before writing the depth record, then builds one curve per side and emits it
 * with that criterion's columns and block style. Strong rock uses the side depth x directly, while
 * weak rock uses the depth into the rock, which behind the wall includes the part of the layer
 * above the excavation level.
 */
#include "engine/pycurves/criterion_layers.h"
#include "engine/pycurves/message_text.h"
#include "engine/pycurves/rock_criteria.h"

namespace korvel::engine::py {
namespace {

const BlockStyle kStrongRockStyle{
    .sideLine = false, .multiplierLine = false, .commaHeadings = false, .gapBeforeY = false};
const BlockStyle kWeakRockStyle{.exponentPoints = true, .multiplierLine = false, .fileGap = 2};

// The depth into the rock from its surface on the side: behind the wall the rock may reach
// above the excavation level, and only there does its surface lie higher than in front.
double depthIntoLayer(const PyLayer& layer, Side side, double z) {
    // Example: layer top 0, z = 2, heightAboveExcavation 1.5 gives 3.5 on the backfill side and 2
    // in front, each plus 1e-8.
    const double above = side == Side::Backfill ? layer.heightAboveExcavation : 0.0;
    return (z - layer.top) + above + sp(1e-8f);
}

} // namespace

void strongRockCurvesAt(Generation& g, int layer, const CurveDepth& depth) {
    const HeadingUnits u = headingUnits(g.labels());
    const double z = depth.z;
    const DepthSoil s = g.soilAt(z);
    // Without strength the rock has no elastic range: y2 would be 0/0.
    if (!(s.c > 0))
        g.stopAt(layer, z,
                 "THE UNIAXIAL COMPRESSIVE STRENGTH OF THE ROCK IS " + messageNumber(s.c) +
                     "; STRONG ROCK NEEDS A STRENGTH GREATER THAN 0");
    // The p-multiplier is applied inside strongRockCurve itself, except to its residual beyond y2.
    const double pm = g.pMultiplierAt(z);
    g.writeDepthRecord(z);
    for (Side side : kSides) {
        const double x = g.sideDepth(side, z);
        const StrongRockCurve curve = strongRockCurve(s.c, s.gamma, g.width(), x, pm);
        // The excavation heading is padded so that both side headings have the same width.
        const std::vector<ReportColumn> columns{
            {side == Side::Excavation ? "DEPTH-EXCAVATION SIDE" : "DEPTH-BACKFILL SIDE  ", u.length,
             x},
            {"DIAM", u.length, g.width()},
            {"C", u.stress, curve.su}};
        g.emit(layer, z, side, kStrongRockStyle, columns, curve.points, 0, true);
    }
}

void generateStrongRockLayer(Generation& g, int layer) {
    const auto depths = curveDepths(g.layers()[static_cast<size_t>(layer)], g.delta());
    g.startLayer(layer);
    // Depths go top to bottom, and only index 0 is marked as the layer's first depth.
    for (int i = 0; i < kDepthsPerLayer; ++i)
        strongRockCurvesAt(g, layer, fiveDepthsEntry(depths, i));
}

void weakRockCurvesAt(Generation& g, int layer, const CurveDepth& depth) {
    const PyLayer& pyLayer = g.layers()[static_cast<size_t>(layer)];
    const HeadingUnits u = headingUnits(g.labels());
    const double z = depth.z;
    const DepthSoil s = g.soilAt(z);
    // The zero-strength stop is skipped at the layer's first curve depth. From the second depth
    // on, a strength below 1e-10 prints the warning lines and then stops.
    if (!depth.first && s.c < sp(1e-10f)) {
        g.diagnose({"--------------------WARNING----------------------",
                    "THE COHESIVE STRENGTH IS 0 FOR ROCK ACCORING TO THE INPUT",
                    "DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN."});
        g.stopAt(layer, z,
                 "THE UNIAXIAL COMPRESSIVE STRENGTH OF THE WEAK ROCK IS 0; PLEASE ENTER "
                 "THE CORRECT VALUE");
    }
    // krm sets the deflection scale: without it every deflection is 0.
    if (!(s.strain > 0))
        g.stopAt(layer, z,
                 "KRM OF THE WEAK ROCK IS " + messageNumber(s.strain) +
                     "; WEAK ROCK NEEDS KRM GREATER THAN 0");
    WeakRockSoil soil;
    soil.qu = s.c;
    // For the first p-y layer the average is taken from the layer top down to z. Deeper layers
    // take the mean of the strength just below their top and at z, e.g. 100 and 140 give 120.
    soil.qAvg = layer == 0 ? g.layerAverageStrength(0, z)
                           : (g.strengthAt(pyLayer.top + sp(1e-8f)) + s.c) / 2;
    soil.krm = s.strain;
    soil.rqd = s.fourth;
    // Er is the layer's k, read from the top line of its input layer.
    soil.Er = pyLayer.k;
    soil.b = g.width();
    g.writeDepthRecord(z);
    for (Side side : kSides) {
        const double x = g.sideDepth(side, z);
        const WeakRockCurve curve = weakRockCurve(soil, depthIntoLayer(pyLayer, side, z));
        // The E50 column shows krm and has no unit.
        const std::vector<ReportColumn> columns{{"DEPTH", u.length, x},
                                                {"DIAM", u.length, soil.b},
                                                {"Qu", u.stress, soil.qu},
                                                {" Eu ", u.stress, soil.Er},
                                                {"GAMMA AVG", u.unitWeight, s.gamma},
                                                {"E50", "", soil.krm}};
        g.emit(layer, z, side, kWeakRockStyle, columns, curve.points, 0, false);
    }
}

void generateWeakRockLayer(Generation& g, int layer) {
    const auto depths = curveDepths(g.layers()[static_cast<size_t>(layer)], g.delta());
    g.startLayer(layer);
    for (int i = 0; i < kDepthsPerLayer; ++i)
        weakRockCurvesAt(g, layer, fiveDepthsEntry(depths, i));
}

} // namespace korvel::engine::py
