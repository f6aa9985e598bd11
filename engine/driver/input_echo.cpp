#include "engine/driver/input_echo.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/report_blocks.h"

namespace korvel::engine {
namespace {

// A label of the control echoes: padded to 51 characters and followed by "= ".
std::string labelled(std::string_view label) {
    return formatA(label, 51) + "= ";
}

Line stationRowStart(int kode, int from, int to, int c) {
    if (kode == 2) return Line().x(5).i(from, 4).x(4).i(c, 3).x(1);
    if (kode == 3 || kode == 4) return Line().x(9).i(to, 4).i(c, 3).x(1);
    return Line().x(5).i(from, 4).i(to, 4).i(c, 3).x(1);
}

} // namespace

void writeControlParameters(OutputChannel& out, const ProblemHeader& h) {
    out.blank(2);
    writeBox(out, "        PROGRAM CONTROL PARAMETERS");
    out.blank();
    const std::pair<const char*, int> rows[] = {
        {"NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES", h.specifiedPoints},
        {"NO OF POINTS FOR WALL STIFFNESS AND LOAD DATA", h.stiffnessRecords},
        {"GENERATE EARTH PRESSURE INTERNALLY", h.earthPressureCode >= 2 ? 1 : 0},
        {"GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY", h.pyCurveCode == 2 ? 1 : 0},
        {"NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES", h.pyFactorRows},
        {"NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES", h.userCurves},
    };
    for (const auto& [label, value] : rows)
        out.line(Line().x(6).text(labelled(label)).i(value, 2));
}

void writeControlRecord(OutputChannel& out, const UnitLabels& labels, const ControlRecord& c) {
    out.line(Line().x(6).text(labelled("NUMBER OF INCREMENTS")).i(c.increments, 3));
    out.line(Line().x(6).text(labelled("INCREMENT LENGTH")).f(c.h, 9, 3).a(labels.L3, 3));
    out.line(
        Line().x(6).text(labelled("FREE HEIGHT OF WALL")).f(c.freeHeight, 9, 3).a(labels.L3, 3));
    out.line(Line()
                 .x(6)
                 .text(labelled("MAXIMUM ALLOWABLE DEFLECTION"))
                 .f(c.maxDeflection, 9, 3)
                 .a(labels.L3, 3));
    out.line(Line()
                 .x(6)
                 .text(labelled("DEFLECTION CLOSURE TOLERANCE"))
                 .pe(c.tolerance, 9, 3)
                 .a(labels.L3, 3));
}

void writeModelOptions(OutputChannel& out, const UnitLabels& labels, const ModelOptions& o) {
    if (o == ModelOptions{}) return;
    out.blank(2);
    writeBox(out, "        MODEL OPTIONS");
    out.blank();
    const auto row = [&](std::string_view label, const std::string& value) {
        out.line(Line().x(6).text(labelled(label)).text(value));
    };
    const std::string modulusUnit = labels.F4 + "/" + labels.L2 + "**3";
    row("TARGET FACTOR OF THE EMBEDMENT CHECK", formatF(o.targetFactor, 6, 2));
    row("SOIL RESISTANCE OF A CONTINUOUS WALL",
        o.soilModel == SoilModel::PyCurves ? "P-Y CURVES" : "EARTH-PRESSURE SPRINGS");
    // The springs take the law of every station at its own depth whichever placement is
    // asked for: the option changes nothing there, and the box says so.
    if (o.soilModel == SoilModel::EarthPressureSprings)
        row("SOIL-RESISTANCE CURVES", "SPRINGS AT EVERY STATION");
    else
        row("SOIL-RESISTANCE CURVES",
            o.curves == CurvePlacement::Layers ? "AT FIVE DEPTHS PER LAYER" : "AT EVERY STATION");
    if (o.soilModel != SoilModel::EarthPressureSprings) return;
    row("WALL FRICTION ANGLE OF THE SPRINGS", formatF(o.wallFriction, 6, 2) + " DEG");
    if (o.springModulus)
        row("SUBGRADE MODULUS OF EVERY LAYER",
            formatScaledE(*o.springModulus, 10, 3) + modulusUnit);
    if (o.springModulusFactor != 1)
        row("FACTOR ON EVERY SUBGRADE MODULUS", formatF(o.springModulusFactor, 9, 3));
    for (const LayerSpringModulus& m : o.layerSpringModuli)
        row("SUBGRADE MODULUS OF LAYER " + std::to_string(m.layer) + ", TOP AND BOTTOM",
            formatScaledE(m.top, 10, 3) + " " + formatScaledE(m.bottom, 10, 3) + modulusUnit);
}

void writeSpecifiedHeading(OutputChannel& out) {
    out.blank(2);
    writeBox(out, "        SPECIFIED DEFLECTIONS AND SLOPES");
    out.blank();
    out.line(Line().x(5).text("     STA      CASE       DEFLECTION        SLOPE"));
    out.blank();
}

void writeSpecifiedRow(OutputChannel& out, const SpecifiedPoint& p) {
    Line row = Line().x(10).i(p.station, 3).x(7).i(p.caseCode, 2);
    if (p.caseCode >= 3)
        row.x(3).x(5).e(p.deflection, 10, 3).x(5).e(p.slope, 10, 3);
    else if (p.caseCode == 2)
        row.x(11).text("NONE").x(8).e(p.slope, 10, 3);
    else
        row.x(8).e(p.deflection, 10, 3).x(9).text("NONE");
    out.line(row);
}

void writeEmptyTableMark(OutputChannel& out) {
    out.blank();
    out.line(std::string(20, ' '));
}

void writeStationTableHeading(OutputChannel& out, const UnitLabels& labels) {
    out.blank(2);
    writeBox(out, "        STIFFNESS AND LOAD DATA");
    out.line(Line().x(6).text("EI - FLEXURAL RIGIDITY,  Q - TRANSVERSE LOAD,"));
    out.line(Line().x(6).text("S - STIFFNESS OF TRANSVERSE RESISTANCE,"));
    out.line(Line().x(6).text("T - TORQUE,              P - AXIAL LOAD,"));
    out.line(Line().x(6).text("R - STIFFNESS OF TORSIONAL RESISTANCE."));
    out.blank();
    out.line("     FROM TO CONTD     EI         Q        S'        T         R         P");
    out.blank();
    out.line(Line()
                 .x(18)
                 .text(labels.EIU())
                 .x(4)
                 .text(labels.F4)
                 .x(4)
                 .text(labels.SU())
                 .x(3)
                 .text(labels.TU())
                 .x(2)
                 .text(labels.TU())
                 .x(4)
                 .text(labels.F4));
}

void writeStationTableRow(OutputChannel& out, int kode, int from, int to, int c,
                          const std::array<double, 6>& values) {
    Line row = stationRowStart(kode, from, to, c);
    for (double v : values)
        row.e(v, 10, 3);
    out.line(row);
}

void writeSpecifiedPressureBox(OutputChannel& out) {
    out.blank(2);
    writeBox(out, "        SPECIFIED ACTIVE EARTH PRESSURE");
    out.blank();
}

void writePressureHeading(OutputChannel& out, const UnitLabels& labels) {
    out.blank(2);
    out.line(Line().x(8).text(" DEPTH         ACTIVE EARTH PRESSURE"));
    out.line(Line().x(8).x(1).text(labels.L3).x(17).text(labels.F4).text("/").text(labels.L2));
    out.line(Line().x(8).text("--------       ------------------------"));
}

void writePressureRow(OutputChannel& out, double depth, double value) {
    out.line(Line().x(6).e(depth, 10, 3).x(10).e(value, 10, 3));
}

void writeLoadsBelowExcavationNote(OutputChannel& out) {
    out.blank();
    out.line("      BELOW THE EXCAVATION LEVEL THE NET WATER PRESSURE AND THE POINT, LINE AND");
    out.line("      STRIP SURCHARGE PRESSURES ACT AS LOADS; THE EFFECTIVE ACTIVE PRESSURE ACTS");
    out.line("      THROUGH THE P-Y CURVES.");
}

void writeUserCurvesBox(OutputChannel& out) {
    out.blank(2);
    writeBox(out, "     INPUTTED  SOIL RESISTANCE (P-Y) CURVES");
    out.blank();
}

void writeUserCurve(OutputChannel& out, const UnitLabels& labels, const UserCurve& curve, int kode,
                    int flag) {
    const int points = static_cast<int>(curve.y.size());
    out.blank();
    out.line("     FROM TO CONTD      P-MULTIPLIER  Y-MULTIPLIER'      POINTS     ");
    out.blank();
    out.blank();
    Line row;
    if (kode == 2)
        row.x(5).i(curve.station, 4).x(4).i(flag, 3);
    else if (kode == 1)
        row.x(5).i(curve.station, 4).i(curve.station, 4).i(flag, 3);
    else
        row.x(9).i(curve.station, 4).i(flag, 3);
    row.x(5).e(curve.pMultiplier, 14, 3).e(curve.yMultiplier, 14, 3);
    if (kode == 1)
        row.x(8).i(points, 4);
    else
        row.x(10).i(points, 3);
    out.line(row);

    out.blank(2);
    out.line(Line().x(18).text("    Y    ").x(12).text("   P    "));
    out.line(Line().x(18).x(2).text(labels.L3).x(16).text(labels.F4).text("/").text(labels.L2));
    out.line(Line().x(18).text("---------").x(12).text("--------"));
    for (size_t k = 0; k < curve.y.size(); ++k)
        out.line(Line()
                     .x(17)
                     .e(curve.y[k] * curve.yMultiplier, 10, 3)
                     .x(10)
                     .e(curve.p[k] * curve.pMultiplier, 10, 3));
}

} // namespace korvel::engine
