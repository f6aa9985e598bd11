/*
 * Writes the report text of the p-y curve generation. writeSoilSection echoes the layers, the
 * unit-weight and strength profiles and the reduction factors once. writeCurveBlock writes one
 * block per curve depth and side: its soil values, its kCurvePoints points and, optionally, the
 * multipliers. Each line is assembled from Line's fixed-format field calls and passed to the
 * OutputChannel, and BlockStyle chooses the optional lines and number formats of a block. Profile
 * depths are printed with freeHeight added to them.
 */
#include "engine/pycurves/curve_report.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/report_blocks.h"

#include <algorithm>

namespace korvel::engine::py {
namespace {

// Drops leading blanks only, to strip the padding of unit labels; an all-blank or empty label
// becomes empty.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Text as wide as the width or wider is returned whole, so an over-long unit widens its column
// rather than being cut.
std::string rightAligned(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The echo line of a criterion code; none for a code outside 1..7.
const char* criterionLine(int code) {
    switch (code) {
    case 1:
        return "THE SOIL IS A SOFT CLAY";
    case 2:
        return "THE SOIL IS A STIFF CLAY BELOW THE WATER TABLE";
    case 3:
        return "THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE";
    case 4:
        return "THE SOIL IS A SAND";
    case 5:
        return "THE SOIL IS A SILT";
    case 6:
        return "THE LAYER IS ROCK";
    case 7:
        return "THE LAYER IS WEAK ROCK";
    default:
        return nullptr;
    }
}

void writeLayerList(OutputChannel& out, const UnitLabels& labels, double freeHeight,
                    const std::vector<PyLayer>& layers) {
    // The excavation surface is the top of the first layer, printed with freeHeight added. With no
    // layers, 0 is used and the line shows freeHeight alone.
    const double top = layers.empty() ? 0.0 : layers.front().top;
    out.blank();
    out.line(Line()
                 .x(9)
                 .text("X AT THE SURFACE OF EXCAVATION SIDE     = ")
                 .f(freeHeight + top, 10, 2)
                 .text(labels.L3));
    out.blank();
    out.line(Line().x(9).i(static_cast<long long>(layers.size()), 1).text(" LAYER(S) OF SOIL"));
    for (size_t i = 0; i < layers.size(); ++i) {
        out.blank();
        out.line(Line().x(9).text("LAYER").i(static_cast<long long>(i) + 1, 3));
        // Codes outside 1..7 get only the layer heading, with no soil line.
        if (const char* line = criterionLine(layers[i].code)) out.line(Line().x(9).text(line));
    }
}

void writeUnitWeightProfile(OutputChannel& out, const UnitLabels& labels, double freeHeight,
                            const std::vector<UnitWeightPoint>& profile) {
    out.blank(2);
    out.line(Line().x(9).text("DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH"));
    out.line(Line().x(27).i(static_cast<long long>(profile.size()), 2).text(" POINTS"));
    out.blank();
    out.line(Line()
                 .x(21)
                 .text("X,")
                 .text(labels.L2)
                 .x(3)
                 .text("WEIGHT,")
                 .text(labels.F3)
                 .text("/")
                 .text(labels.L2)
                 .text("**3"));
    for (const UnitWeightPoint& point : profile)
        out.line(Line().x(10).f(freeHeight + point.depth, 15, 4).e(point.weight, 15, 4));
}

void writeStrengthProfile(OutputChannel& out, const UnitLabels& labels, double freeHeight,
                          const std::vector<StrengthPoint>& profile) {
    out.blank(2);
    out.line(Line().x(9).text("DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH"));
    out.line(Line().x(27).i(static_cast<long long>(profile.size()), 2).text(" POINTS"));
    out.blank();
    out.line(Line()
                 .x(21)
                 .text("X,")
                 .text(labels.L2)
                 .x(5)
                 .text("S,")
                 .text(labels.F3)
                 .text("/")
                 .text(labels.L2)
                 .text("**2")
                 .x(6)
                 .text("PHI,DEGREES")
                 .x(6)
                 .text("E50"));
    // Converts radians with 3.1416 rounded to single precision, not an exact pi. For example,
    // 0.5236 rad prints as 30.000.
    const double toDegrees = 180.0 / sp(3.1416f);
    for (const StrengthPoint& point : profile) {
        Line row;
        row.x(10)
            .f(freeHeight + point.depth, 15, 2)
            .x(2)
            .e(point.strength, 13, 4)
            .x(2)
            .f(point.friction * toDegrees, 13, 3);
        // A strain at or below 1e-6 counts as absent and is shown as dashes instead of an E50
        // value.
        if (point.strain > sp(1.0e-6f))
            row.e(point.strain, 15, 4);
        else
            row.x(7).text("-----");
        out.line(row);
    }
}

void writeFactorTable(OutputChannel& out, const std::vector<PyFactor>& factors) {
    out.blank();
    out.line(Line().x(9).text("REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS"));
    out.line(std::string(7 + 33, ' '));
    out.line(Line().x(7).text("      DEPTH     P-FACTOR     Y-FACTOR        "));
    out.blank();
    for (const PyFactor& row : factors)
        out.line(
            Line().x(12).f(row.depth, 7, 2).x(4).f(row.pFactor, 6, 2).x(6).f(row.yFactor, 6, 2));
}

// A column is at least 15 wide and always two wider than its heading. For example, "DEPTH BELOW
// GS" (14 characters) gets 16, and its unit and value are right-aligned to the same width.
size_t columnWidth(const ReportColumn& column) {
    return std::max<size_t>(15, column.heading.size() + 2);
}

} // namespace

// The labels lose their leading blanks before they are joined, so "LBS" and "IN" give "LBS/IN**2"
// with no inner gaps.
HeadingUnits headingUnits(const UnitLabels& labels) {
    const std::string length = trimmed(labels.L2);
    const std::string force = trimmed(labels.F3);
    return {length, force + "/" + length + "**2", force + "/" + length + "**3",
            force + "/" + length};
}

void writeSoilSection(OutputChannel& out, const UnitLabels& labels, double freeHeight,
                      const std::vector<PyLayer>& layers,
                      const std::vector<StrengthPoint>& strength,
                      const std::vector<UnitWeightPoint>& unitWeight,
                      const std::vector<PyFactor>& factors) {
    out.blank(2);
    writeBox(out, "        SOIL LAYERS AND STRENGTH DATA");
    out.blank();
    // The call order is the order of the report sections; the closing "P-Y CURVES DATA" heading is
    // what the curve blocks follow.
    writeLayerList(out, labels, freeHeight, layers);
    writeUnitWeightProfile(out, labels, freeHeight, unitWeight);
    writeStrengthProfile(out, labels, freeHeight, strength);
    writeFactorTable(out, factors);
    out.blank(2);
    out.line(Line().x(8).text("P-Y CURVES DATA"));
    out.blank();
}

void writeCurveBlock(OutputChannel& out, const UnitLabels& labels, Side side,
                     const BlockStyle& style, const std::vector<ReportColumn>& columns,
                     const BlockPoints& points, double pm, double ym) {
    out.blank(2);
    if (style.sideLine)
        out.line(Line().x(9).text(side == Side::Excavation ? "AT THE EXCAVATION SIDE"
                                                           : "AT THE BACKFILL SIDE"));
    // The three lines get one field of equal width per column, so each heading, its unit and its
    // value stand in one column.
    Line headings, units, values;
    headings.x(5);
    units.x(5);
    values.x(5);
    for (const ReportColumn& column : columns) {
        const size_t width = columnWidth(column);
        headings.text(rightAligned(column.heading, width));
        units.text(rightAligned(column.unit, width));
        // The value fills the whole column width as an E field with 4 decimals.
        values.e(column.value, static_cast<int>(width), 4);
    }
    out.line(headings);
    out.line(units);
    out.line(values);

    const HeadingUnits u = headingUnits(labels);
    // The strong-rock style drops the comma, so its heading reads "Y  IN" instead of "Y, IN".
    const char* separator = style.commaHeadings ? ", " : "  ";
    out.blank();
    out.line(Line()
                 .x(21)
                 .text(rightAligned(std::string("Y") + separator + u.length, 20))
                 .text(rightAligned(std::string("P") + separator + u.lineLoad, 20)));
    for (int k = 0; k < kCurvePoints; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Before a point whose p emit replaced by modulus times y, a three-line warning names the
        // modulus that produced it.
        if (points.tinyDeflection[i]) {
            out.line(Line().x(10).text("**** WARNING ****"));
            out.line(Line().x(10).text("DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM"));
            out.line(Line().x(10).text("USED A SOIL MODULUS OF").e(points.modulus, 12, 4));
        }
        Line row;
        row.x(21);
        // exponentPoints selects E20.3; otherwise points are printed as F20.5, where very small
        // values show as zeros.
        if (style.exponentPoints)
            row.e(points.y[i], 20, 3).e(points.p[i], 20, 3);
        else
            row.f(points.y[i], 20, 5).f(points.p[i], 20, 5);
        out.line(row);
    }
    // The multipliers are those emit applied to these points, printed for the reader.
    if (style.multiplierLine)
        out.line(Line()
                     .x(20)
                     .text(" P-Multiplier = ")
                     .e(pm, 10, 3)
                     .text(" Y-Multiplier = ")
                     .e(ym, 10, 3));
}

} // namespace korvel::engine::py
