/*
 * Generates the p-y curves of the three clay criteria layer by layer through a Generation. Each
 * generate function takes the layer's curve depths and starts the layer. It then builds and emits
 * the curves of both sides at each depth, and finally registers a function of depth that gives the
 * layer's resistance. Soft clay reads the resistance of the layers above to set its equivalent
 * depth, so it relies on those layers having been generated and registered first. The stiff clays
 * also fill the average strength cAvg, which their curves and report columns use.
 */
#include "engine/pycurves/clay_criteria.h"
#include "engine/pycurves/criterion_layers.h"
#include "engine/pycurves/equivalent_depth.h"
#include "engine/pycurves/message_text.h"

namespace korvel::engine::py {
namespace {

const BlockStyle kClayStyle{};

// A clay curve has no shape without its strain (every deflection would be 0).
void requirePositiveStrain(const Generation& g, int layer, double z, double eps50) {
    // The negated test also stops on a NaN strain.
    if (!(eps50 > 0))
        g.stopAt(layer, z,
                 "E50 OF THE CLAY IS " + messageNumber(eps50) +
                     "; P-Y CURVES NEED E50 GREATER THAN 0");
}

ClaySoil claySoil(const Generation& g, int layer, const DepthSoil& s) {
    // cAvg stays 0 here: the stiff-clay callers set it, and soft clay never reads it.
    ClaySoil soil;
    soil.c = s.c;
    soil.gamma = s.gamma;
    soil.eps50 = s.strain;
    soil.k = g.layers()[static_cast<size_t>(layer)].k;
    soil.b = g.width();
    return soil;
}

std::vector<ReportColumn> clayColumns(const Generation& g, double x, const ClaySoil& soil,
                                      bool withAverage) {
    const HeadingUnits u = headingUnits(g.labels());
    // The columns are depth, width and c, then cAvg for the stiff clays only, then the average
    // unit weight and the strain, which has no unit.
    std::vector<ReportColumn> columns{
        {"DEPTH BELOW GS", u.length, x}, {"DIAM", u.length, soil.b}, {"C", u.stress, soil.c}};
    if (withAverage) columns.push_back({"CAVG", u.stress, soil.cAvg});
    columns.push_back({"GAMMA AVG", u.unitWeight, soil.gamma});
    columns.push_back({"E50", "", soil.eps50});
    return columns;
}

// Stiff clay below the water table, below the first layer: the trapezoid-rule average of c
// over the layer's curve depths from its first to z (c at the first curve depth itself).
double averageFromFirstDepth(const Generation& g, const std::array<double, kDepthsPerLayer>& depths,
                             const CurveDepth& depth, double c) {
    if (depth.first) return c;
    double area = 0;
    double previous = g.strengthAt(depths[0]);
    // Example: curve depths 2 and 4 with c of 10 and 14, and z at 4, give an area of 2 * (10 +
    // 14)/2 = 24, which over 2 gives 12.
    for (int i = 1; i <= depth.after; ++i) {
        const double ci = g.strengthAt(depths[static_cast<size_t>(i)]);
        area += (depths[static_cast<size_t>(i)] - depths[static_cast<size_t>(i - 1)]) *
                (previous + ci) / 2;
        previous = ci;
    }
    // A station between two curve depths: the last trapezoid reaches to it.
    const double last = depths[static_cast<size_t>(depth.after)];
    if (depth.z != last) area += (depth.z - last) * (previous + c) / 2;
    return area / (depth.z - depths[0]);
}

} // namespace

void softClayCurvesAt(Generation& g, int layer, const CurveDepth& depth) {
    const double z = depth.z;
    const DepthSoil s = g.soilAt(z);
    requirePositiveStrain(g, layer, z, s.strain);
    const ClaySoil soil = claySoil(g, layer, s);
    // The same at every first depth of the layer: the sums above it are complete.
    if (depth.first && layer > 0)
        g.setEquivalentDepth(
            layer, softClayEquivalentDepth(g.resistanceAbove(layer), soil.c, soil.gamma, soil.b));
    // The offset uses the soil at z and is shared by both sides.
    const double offset = clayActiveOffset(soil.c, soil.b, g.sigmaExc());
    g.writeDepthRecord(z);
    for (Side side : kSides) {
        // Each side has its own depth x for z, but both use the strength and strain found at z.
        const double x = g.sideDepth(side, z);
        const SoftClayCurve curve =
            softClayCurve(soil, x, g.layeredDepth(layer, x), g.continuousWall());
        g.emit(layer, z, side, kClayStyle, clayColumns(g, x, soil, false), curve.points, offset,
               false);
    }
}

void generateSoftClayLayer(Generation& g, int layer) {
    const PyLayer& pyLayer = g.layers()[static_cast<size_t>(layer)];
    const auto depths = curveDepths(pyLayer, g.delta());
    g.startLayer(layer);
    for (int i = 0; i < kDepthsPerLayer; ++i)
        softClayCurvesAt(g, layer, fiveDepthsEntry(depths, i));
    // The registered function uses its argument as both the station and the side depth, takes the
    // layer's own soil there, and returns the soft-clay pu.
    g.addLayerResistance(layer, [&g, layer](double z) {
        const ClaySoil soil = claySoil(g, layer, g.layerSoilAt(layer, z));
        return softClayCurve(soil, z, g.layeredDepth(layer, z), g.continuousWall()).pu;
    });
}

void stiffClayBelowCurvesAt(Generation& g, int layer, const CurveDepth& depth) {
    const PyLayer& pyLayer = g.layers()[static_cast<size_t>(layer)];
    const double z = depth.z;
    const DepthSoil s = g.soilAt(z);
    requirePositiveStrain(g, layer, z, s.strain);
    ClaySoil soil = claySoil(g, layer, s);
    // The first layer takes layerAverageStrength up to z. Deeper layers average c from their first
    // curve depth using the trapezoids.
    if (layer == 0)
        soil.cAvg = g.layerAverageStrength(0, z);
    else
        soil.cAvg = averageFromFirstDepth(g, curveDepths(pyLayer, g.delta()), depth, soil.c);
    const double offset = clayActiveOffset(soil.c, soil.b, g.sigmaExc());
    g.writeDepthRecord(z);
    for (Side side : kSides) {
        const double x = g.sideDepth(side, z);
        const StiffClayBelowCurve curve = stiffClayBelowCurve(soil, x, g.continuousWall());
        g.emit(layer, z, side, kClayStyle, clayColumns(g, x, soil, true), curve.points, offset,
               false);
    }
}

void generateStiffClayBelowLayer(Generation& g, int layer) {
    const PyLayer& pyLayer = g.layers()[static_cast<size_t>(layer)];
    const auto depths = curveDepths(pyLayer, g.delta());
    g.startLayer(layer);
    for (int i = 0; i < kDepthsPerLayer; ++i)
        stiffClayBelowCurvesAt(g, layer, fiveDepthsEntry(depths, i));
    // The average strength at any depth: in the first layer the layer average, below it the
    // mean from the first curve depth (c is linear in a layer, so the trapezoids give just that).
    const double cTop = g.layerSoilAt(layer, pyLayer.top).c;
    const double cFirst = g.layerSoilAt(layer, depths[0]).c;
    g.addLayerResistance(layer, [&g, layer, cTop, cFirst](double z) {
        ClaySoil soil = claySoil(g, layer, g.layerSoilAt(layer, z));
        soil.cAvg = ((layer == 0 ? cTop : cFirst) + soil.c) / 2;
        const StiffClayBelowCurve curve = stiffClayBelowCurve(soil, z, g.continuousWall());
        // pc times the residual factor is the plateau this curve ends on, not its peak.
        return curve.pc * stiffClayResidualFactor(curve.As);
    });
}

void stiffClayAboveCurvesAt(Generation& g, int layer, const CurveDepth& depth) {
    const double z = depth.z;
    const DepthSoil s = g.soilAt(z);
    requirePositiveStrain(g, layer, z, s.strain);
    ClaySoil soil = claySoil(g, layer, s);
    // Unlike stiff clay below the water table, every layer here, not only the first, takes
    // layerAverageStrength.
    soil.cAvg = g.layerAverageStrength(layer, z);
    const double offset = clayActiveOffset(soil.c, soil.b, g.sigmaExc());
    g.writeDepthRecord(z);
    for (Side side : kSides) {
        const double x = g.sideDepth(side, z);
        const StiffClayAboveCurve curve = stiffClayAboveCurve(soil, x, g.continuousWall());
        g.emit(layer, z, side, kClayStyle, clayColumns(g, x, soil, true), curve.points, offset,
               false);
    }
}

void generateStiffClayAboveLayer(Generation& g, int layer) {
    const PyLayer& pyLayer = g.layers()[static_cast<size_t>(layer)];
    const auto depths = curveDepths(pyLayer, g.delta());
    g.startLayer(layer);
    for (int i = 0; i < kDepthsPerLayer; ++i)
        stiffClayAboveCurvesAt(g, layer, fiveDepthsEntry(depths, i));
    const double cTop = g.layerSoilAt(layer, pyLayer.top).c;
    // This returns the pu of stiffClayAboveCurve, the flat top of that curve.
    g.addLayerResistance(layer, [&g, layer, cTop](double z) {
        ClaySoil soil = claySoil(g, layer, g.layerSoilAt(layer, z));
        soil.cAvg = (cTop + soil.c) / 2; // the layer average of its own line
        return stiffClayAboveCurve(soil, z, g.continuousWall()).pu;
    });
}

} // namespace korvel::engine::py
