/*
 * Runs the sand and silt criteria. At each curve depth the code checks the friction angle and the
 * subgrade modulus, sets the layer's equivalent depth at its first depth, computes the active
 * offset, writes the depth record and hands one curve per side to Generation::emit. The generate
 * routines run the layer's curve depths first and only then add the integral of the ultimate
 * resistance pu over the layer to the Generation's sums. The equivalent depth of the next layer
 * reads those sums. Sand and silt differ in their friction terms (the silt flag), their pi, their
 * offset formula and their block style.
 */
#include "engine/pycurves/criterion_layers.h"
#include "engine/pycurves/equivalent_depth.h"
#include "engine/pycurves/message_text.h"
#include "engine/pycurves/sand_silt_criteria.h"

namespace korvel::engine::py {
namespace {

// Sand takes the default block style; silt prints its points in exponent form and puts two blanks
// before each value of a curve-file record.
const BlockStyle kSandStyle{};
const BlockStyle kSiltStyle{.exponentPoints = true, .fileGap = 2};

// Without a subgrade modulus the initial line of the curve is flat and the curve has no shape.
void requirePositiveModulus(const Generation& g, int layer, double z, double k) {
    // Written as !(k > 0), so a NaN modulus reaches stopAt as well as zero and negative ones.
    if (!(k > 0))
        g.stopAt(layer, z,
                 "THE SUBGRADE MODULUS K IS " + messageNumber(k) +
                     "; P-Y CURVES NEED K GREATER THAN 0");
}

// Collects the curve inputs: phi, c and gamma from the soil at the depth, k from the layer's own
// data, and b from the width for soil resistance.
FrictionalSoil frictionalSoil(const Generation& g, int layer, const DepthSoil& s) {
    FrictionalSoil soil;
    soil.phi = s.phi;
    soil.c = s.c;
    soil.gamma = s.gamma;
    soil.k = g.layers()[static_cast<size_t>(layer)].k;
    soil.b = g.width();
    return soil;
}

} // namespace

void sandCurvesAt(Generation& g, int layer, const CurveDepth& depth) {
    const HeadingUnits u = headingUnits(g.labels());
    const double z = depth.z;
    const DepthSoil s = g.soilAt(z);
    // !(phi > 0) also catches NaN. The message converts the angle with the sand criterion's own
    // pi.
    if (!(s.phi > 0))
        g.stopAt(layer, z,
                 "THE FRICTION ANGLE OF THE SAND IS " + messageNumber(s.phi * 180 / sandPi()) +
                     " DEGREES; SAND NEEDS A FRICTION ANGLE GREATER THAN 0");
    const FrictionalSoil soil = frictionalSoil(g, layer, s);
    requirePositiveModulus(g, layer, z, soil.k);
    // The same at every first depth of the layer: the sums above it are complete.
    if (depth.first && layer > 0)
        g.setEquivalentDepth(
            layer, sandEquivalentDepth(g.resistanceAbove(layer), soil.phi, soil.gamma, soil.b));
    // One offset serves both sides: emit subtracts it on the excavation side and adds it on the
    // backfill side.
    const double offset = sandActiveOffset(soil.phi, soil.b, g.sigmaExc());
    // Generation keeps the last terms, so repeated calls with the same phi and kind reuse them.
    const FrictionTerms terms = g.frictionTerms(false, soil.phi);
    // One depth record precedes the points of both sides, so the 34 point records of the depth
    // follow a single record.
    g.writeDepthRecord(z);
    for (Side side : kSides) {
        // x is the depth on that side. layeredDepth moves it to the equivalent depth for layers
        // below the first.
        const double x = g.sideDepth(side, z);
        const SandCurve curve =
            sandCurve(soil, terms, x, g.layeredDepth(layer, x), g.continuousWall());
        const std::vector<ReportColumn> columns{{"DEPTH BELOW GS", u.length, x},
                                                {"DIAM", u.length, soil.b},
                                                {"PHI", "DEG", soil.phi * 180 / sandPi()},
                                                {"GAMMA AVG", u.unitWeight, soil.gamma},
                                                {"A", "", curve.A},
                                                {"B", "", curve.B},
                                                {"PCT", u.lineLoad, curve.pst},
                                                {"PCD", u.lineLoad, curve.psd}};
        // false: the p-multiplier and the offset are applied in emit, not inside the sand curve.
        g.emit(layer, z, side, kSandStyle, columns, curve.points, offset, false);
    }
}

void generateSandLayer(Generation& g, int layer) {
    const PyLayer& pyLayer = g.layers()[static_cast<size_t>(layer)];
    const auto depths = curveDepths(pyLayer, g.delta());
    g.startLayer(layer);
    for (int i = 0; i < kDepthsPerLayer; ++i)
        sandCurvesAt(g, layer, fiveDepthsEntry(depths, i));
    // The sum is added only after every curve depth of the layer, so the layer's own curves read
    // only the sums of the layers above. The integrand reads the soil along the layer's own line
    // at each z.
    g.addLayerResistance(layer, [&g, layer](double z) {
        const FrictionalSoil soil = frictionalSoil(g, layer, g.layerSoilAt(layer, z));
        return sandCurve(soil, g.frictionTerms(false, soil.phi), z, g.layeredDepth(layer, z),
                         g.continuousWall())
            .pu;
    });
}

void siltCurvesAt(Generation& g, int layer, const CurveDepth& depth) {
    const HeadingUnits u = headingUnits(g.labels());
    const double z = depth.z;
    const DepthSoil s = g.soilAt(z);
    // A three-line warning goes to the diagnostics before the error stop.
    if (siltFrictionVanishes(s.phi)) {
        g.diagnose({"WARNING-------The Angle of the slope can not",
                    "              be greater than the internal  ",
                    "              friction angle of the sand.   "});
        g.stopAt(layer, z,
                 "THE FRICTION ANGLE OF THE SILT IS PRACTICALLY 0; SILT NEEDS A FRICTION "
                 "ANGLE GREATER THAN 0 (A SOIL WITHOUT FRICTION IS A CLAY)");
    }
    const FrictionalSoil soil = frictionalSoil(g, layer, s);
    requirePositiveModulus(g, layer, z, soil.k);
    // The same at every first depth of the layer: the sums above it are complete.
    if (depth.first && layer > 0)
        g.setEquivalentDepth(
            layer, siltEquivalentDepth(g.resistanceAbove(layer), soil.phi, soil.gamma, soil.b));
    // Unlike sand, the silt offset also depends on the cohesion c.
    const double offset = siltActiveOffset(soil.phi, soil.c, soil.b, g.sigmaExc());
    const FrictionTerms terms = g.frictionTerms(true, soil.phi);
    g.writeDepthRecord(z);
    for (Side side : kSides) {
        const double x = g.sideDepth(side, z);
        const SiltCurve curve =
            siltCurve(soil, terms, x, g.layeredDepth(layer, x), g.continuousWall());
        const std::vector<ReportColumn> columns{{"DEPTH", u.length, x},
                                                {"DIAM", u.length, soil.b},
                                                {"PHI", "DEG", soil.phi * 180 / siltPi()},
                                                {"GAMMA AVG", u.unitWeight, soil.gamma},
                                                {"A", "", curve.A},
                                                {"B", "", curve.B},
                                                {"Puc", u.lineLoad, curve.pc},
                                                {"Pu\xED", u.lineLoad, curve.ps}};
        // Silt has its own style, but its p-multiplier is still applied in emit (false).
        g.emit(layer, z, side, kSiltStyle, columns, curve.points, offset, false);
    }
}

void generateSiltLayer(Generation& g, int layer) {
    const PyLayer& pyLayer = g.layers()[static_cast<size_t>(layer)];
    const auto depths = curveDepths(pyLayer, g.delta());
    g.startLayer(layer);
    for (int i = 0; i < kDepthsPerLayer; ++i)
        siltCurvesAt(g, layer, fiveDepthsEntry(depths, i));
    // Same integral as for sand, but with the silt friction terms (true) and siltCurve's pu.
    g.addLayerResistance(layer, [&g, layer](double z) {
        const FrictionalSoil soil = frictionalSoil(g, layer, g.layerSoilAt(layer, z));
        return siltCurve(soil, g.frictionTerms(true, soil.phi), z, g.layeredDepth(layer, z),
                         g.continuousWall())
            .pu;
    });
}

} // namespace korvel::engine::py
