#include "engine/springs/earth_pressure_springs.h"

#include "engine/common/channel.h"
#include "engine/common/error_stop.h"
#include "engine/common/fixed_format.h"
#include "engine/common/unit_labels.h"
#include "engine/pressure/earth_pressure.h"
#include "engine/pressure/input_echo.h"
#include "engine/pressure/pressure_input.h"
#include "engine/pressure/section_layout.h"
#include "engine/pressure/sublayers.h"
#include "engine/pycurves/py_layers.h"
#include "engine/springs/spring_report.h"
#include "engine/springs/station_springs.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine {
namespace {

using springs::ColumnLayer;
using springs::SoilColumn;
using springs::SpringSoil;
using springs::WallSide;

// A continuous wall has WA/WP below this; a wider spacing of piles is a soldier-pile wall.
constexpr double kContinuousWallRatio = 1.1;

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string number(double value) {
    return trimmed(formatScaledE(value, 10, 3));
}

void checkWidths(const EarthPressureInput& in) {
    if (!(in.widthResistance > 0) || !(in.widthActive > 0))
        stopWithMessage("ERROR STOP -- THE EARTH-PRESSURE SPRINGS NEED WIDTHS WA AND WP GREATER "
                        "THAN 0");
    const double ratio = in.widthActive / in.widthResistance;
    if (ratio >= kContinuousWallRatio)
        throw ErrorStop("     ERROR STOP -- THE EARTH-PRESSURE SPRINGS ARE FOR CONTINUOUS WALLS "
                        "(WA/WP BELOW 1.1); THIS WALL HAS WA/WP = " +
                            trimmed(formatF(ratio, 12, 2)),
                        0,
                        "     A SOLDIER-PILE WALL RESISTS BELOW THE EXCAVATION THROUGH ITS PILES "
                        "ALONE: USE THE P-Y CURVES (SOIL-MODEL PY)");
}

void checkSoil(const Problem& p, const SoilColumn& column, const SpringSoil& soil) {
    if (column.layers().empty() || column.soilBottom() <= p.site.freeHeight)
        stopWithMessage("ERROR STOP -- THE SOIL LAYERS OF THE EARTH-PRESSURE SPRINGS MUST REACH "
                        "BELOW THE EXCAVATION LEVEL (FREE HEIGHT " +
                        number(p.site.freeHeight) + ")");
    for (const ColumnLayer& l : column.layers()) {
        for (double phi : {l.topValues[2], l.baseValues[2]})
            if (!(phi >= 0 && phi < 90))
                stopWithMessage("ERROR STOP -- SOIL LAYER " + std::to_string(l.number) +
                                ": FRICTION ANGLE MUST BE AT LEAST 0 AND LESS THAN 90 DEGREES");
        const std::string problem = soil.defaultModulusProblem(l);
        if (!problem.empty())
            stopWithMessage("ERROR STOP -- SOIL LAYER " + std::to_string(l.number) + ": " +
                            problem +
                            ", SO ITS DEFAULT SPRING MODULUS KH IS 0; GIVE KH FOR THE "
                            "LAYER (MODEL OPTION LAYER-SPRING-MODULUS)");
    }
    const int count = static_cast<int>(p.layers.size());
    for (const LayerSpringModulus& m : p.options.layerSpringModuli)
        if (m.layer > count)
            stopWithMessage(
                "ERROR STOP -- THE MODEL OPTION LAYER-SPRING-MODULUS NAMES SOIL LAYER " +
                std::to_string(m.layer) + ", BUT THE PROBLEM HAS " + std::to_string(count) +
                " LAYER(S)");
}

void warnAboutUnusedData(const Problem& p, const SoilColumn& column, const SpringSoil& soil,
                         const RunOutputs& outputs) {
    if (p.header.earthPressureCode == 3)
        springs::writeSpringWarning(outputs, "THE SPRINGS CARRY THE EARTH PRESSURE: THE "
                                             "TRAPEZOIDAL APPARENT-PRESSURE DIAGRAM IS NOT USED");
    if (!p.pyFactors.empty())
        springs::writeSpringWarning(outputs, "THE P-Y MODIFICATION FACTORS ARE NOT USED BY THE "
                                             "EARTH-PRESSURE SPRINGS");
    if (column.soilBottom() < p.control.wallLength())
        springs::writeSpringWarning(outputs, "THE SOIL LAYERS END AT " +
                                                 number(column.soilBottom()) +
                                                 ", ABOVE THE WALL TIP: NO SPRINGS BELOW");
    for (const ColumnLayer& l : column.layers()) {
        const double z = l.top;
        const auto k = soil.coefficients(l, WallSide::Backfill, z);
        if (k.slopeTooSteep)
            springs::writeSpringWarning(outputs, "SOIL LAYER " + std::to_string(l.number) +
                                                     ": THE BACKFILL SLOPE IS NOT FLATTER THAN "
                                                     "PHI; KA OF LEVEL GROUND IS USED");
        if (!k.totalStress && p.options.wallFriction > k.friction)
            springs::writeSpringWarning(outputs, "SOIL LAYER " + std::to_string(l.number) +
                                                     ": THE WALL FRICTION ANGLE EXCEEDS PHI; "
                                                     "DELTA = PHI IS USED");
    }
}

// The depths at which the p-y model makes its curves, five per layer below the excavation
// level, but down to the tip of the wall (the p-y model's reach two increments further).
std::vector<double> curveDepthsOf(const Problem& p) {
    const double H = p.site.freeHeight;
    const double delta = py::curveDepthOffset(p.header.unitsCode);
    std::vector<double> depths;
    for (const py::PyLayer& layer : py::buildPyLayers(p.layers, H, p.control.wallLength() - H)) {
        if (layer.bottom - layer.top <= 2 * delta) continue;
        for (double z : py::curveDepths(layer, delta))
            depths.push_back(H + z);
    }
    return depths;
}

SpringDepth lawsAt(const SpringSoil& soil, double depth) {
    return {depth, soil.lawAt(WallSide::Backfill, depth), soil.lawAt(WallSide::Excavation, depth)};
}

springs::SpringSettings settingsOf(const Problem& p) {
    return {p.site.activeFactor, p.site.backfillSlope, p.site.widthForResistance, p.options};
}

} // namespace

SpringSupport buildSpringSupport(const Problem& p, const RunOutputs& outputs) {
    const EarthPressureInput in = earthPressureInput(p);
    checkInputIsFinite(in, p.layers);
    const SoilProfile sublayers = buildSublayers(p.layers, in.freeHeight, in.waterBackfill);
    writeWallInformation(in, outputs);
    writeSurchargeInformation(in, outputs);
    writeSoilInformation(sublayers, in.unitsCode, outputs);
    checkWidths(in);
    checkSurchargeGeometry(in.loads, in.freeHeight, in.wallLength);

    const springs::ColumnInput columnInput{in.freeHeight,      in.wallLength, in.waterBackfill,
                                           in.waterExcavation, in.gammaWater, in.uniformPressure};
    const SpringSoil soil(SoilColumn(p.layers, columnInput), settingsOf(p));
    checkSoil(p, soil.column(), soil);
    warnAboutUnusedData(p, soil.column(), soil, outputs);

    SpringSupport support;
    support.width = in.widthActive;
    for (double depth : curveDepthsOf(p))
        support.curveDepths.push_back(lawsAt(soil, depth));
    springs::writeSpringSection(outputs.report, unitLabels(in.unitsCode), soil,
                                support.curveDepths);

    const int ni = p.control.increments;
    const double h = p.control.h;
    const double reach = std::fabs(p.control.maxDeflection);
    for (int i = 0; i <= ni; ++i) {
        support.curves.push_back(springs::stationCurve(soil, i, ni, h, in.widthActive, reach));
        support.stations.push_back(lawsAt(soil, i * h));
        // The surcharge loads push as the generated profile gives them, over the whole wall.
        const double pressure =
            surchargePressure(in.loads, in.freeHeight, in.wallLength, i * h) * in.factor;
        const double length = std::min(ni * h, i * h + h / 2) - std::max(0.0, i * h - h / 2);
        support.surchargePressure.push_back(pressure);
        support.stationLoads.push_back(pressure * in.widthActive * length);
    }
    return support;
}

std::vector<MobilisedRow> mobilisedPressures(const SpringSupport& support,
                                             const StationTable<double>& w) {
    std::vector<MobilisedRow> rows;
    for (size_t i = 0; i < support.stations.size(); ++i) {
        const SpringDepth& laws = support.stations[i];
        const double y = w[static_cast<int>(i)];
        rows.push_back({laws.depth, y, laws, laws.backfill.pressure(y),
                        laws.excavation.pressure(-y), support.surchargePressure[i]});
    }
    return rows;
}

void writeMobilisedPressures(OutputChannel& out, const SpringSupport& support,
                             const StationTable<double>& w, double h, int unitsCode) {
    const UnitLabels u = unitLabels(unitsCode);
    writeSectionTitle(out, "EARTH PRESSURES AT THE SOLUTION");
    out.line(
        Line().x(6).text("AT THE CURVE DEPTHS (PRESSURES IN " + springs::pressureUnit(u) + ")"));
    out.blank();
    out.line(Line().x(6).text("    DEPTH      DEFL.   BACKFILL  STATE       EXCAVATION  STATE"));
    out.line(Line().x(6).text(rightAligned(u.L2, 9) + rightAligned(u.L2, 11)));
    const int last = static_cast<int>(support.stations.size()) - 1;
    for (const SpringDepth& d : support.curveDepths) {
        const double s = std::clamp(d.depth / h, 0.0, static_cast<double>(last));
        const int i = std::min(static_cast<int>(s), std::max(last - 1, 0));
        const double f = last > 0 ? s - i : 0.0;
        const double y = last > 0 ? w[i] + f * (w[i + 1] - w[i]) : w[0];
        const double back = d.backfill.pressure(y);
        const double front = d.excavation.pressure(-y);
        out.line(Line()
                     .x(4)
                     .f(d.depth, 11, 2)
                     .x(1)
                     .e(y, 10, 3)
                     .x(1)
                     .e(back, 10, 3)
                     .x(2)
                     .a(springs::pressureState(d.backfill, back), 9)
                     .x(3)
                     .e(front, 10, 3)
                     .x(2)
                     .a(springs::pressureState(d.excavation, front), 9));
    }
}

} // namespace korvel::engine
