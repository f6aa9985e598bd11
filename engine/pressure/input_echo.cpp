/*
 * Writes the report's echo of the earth-pressure input as fixed-format lines under section titles.
 * Wall and surcharge values each go through valueLine: a label, an E-format value of width 10 with
 * three decimals, and a unit caption built from the unit labels of the units code. The soil table
 * prints one row per sublayer using the field widths in kSoilWidths. The caption row of units uses
 * the same widths, so captions line up with the values.
 */
#include "engine/pressure/input_echo.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/unit_labels.h"
#include "engine/pressure/section_layout.h"

#include <array>

namespace korvel::engine {
namespace {

// The unit follows the number directly, so any gap must come from the unit string or the label's
// own trailing spaces.
void valueLine(OutputChannel& out, std::string_view label, double value, std::string_view unit) {
    out.line(Line().x(6).text(label).e(value, 10, 3).text(unit));
}

// A pressure caption: the force label, a slash, the length label, then "**2".
std::string pressureUnit(const UnitLabels& u) {
    return u.F4 + "/" + u.L2 + "**2";
}

// The soil table's unit captions: thickness, strength, angle, unit weight, flag, top depth.
std::array<const char*, 6> soilUnits(int unitsCode) {
    // Code 1 gives English captions and code 2 SI; any other code falls back to generic dimension
    // letters.
    switch (unitsCode) {
    case 1:
        return {"FT", "PSI", "DEG", "PCI", "T OR F", "FT"};
    case 2:
        return {"M", "kPa", "DEG", "kN/M^3", "T OR F", "M"};
    default:
        return {"L", "F/L^2", "DEG", "F/L^3", "T OR F", "L"};
    }
}

// Field widths of a soil table row after the layer number.
constexpr std::array<int, 6> kSoilWidths{10, 11, 8, 9, 8, 10};

} // namespace

void writeWallInformation(const EarthPressureInput& in, const RunOutputs& outputs) {
    const UnitLabels u = unitLabels(in.unitsCode);
    OutputChannel& out = outputs.report;
    writeSectionTitle(out, "WALL INFORMATION");
    valueLine(out, "FREE HEIGHT OF WALL                    = ", in.freeHeight, u.L3);
    valueLine(out, "WIDTH FOR EARTH PRESSURE, WA           = ", in.widthActive, u.L3);
    valueLine(out, "WIDTH FOR SOIL RESISTANCE, WP          = ", in.widthResistance, u.L3);
    valueLine(out, "DEPTH TO THE WATER TABLE AT BACKFILL   = ", in.waterBackfill, u.L3);
    valueLine(out, "DEPTH TO THE WATER TABLE AT EXCAVATION = ", in.waterExcavation, u.L3);
    // The unit weight of water is captioned with "**3" directly rather than through pressureUnit.
    valueLine(out, "UNIT WEIGHT OF WATER                   = ", in.gammaWater,
              u.F4 + "/" + u.L2 + "**3");
    // Slope and modification factor are printed without a unit caption.
    valueLine(out, "SLOPE OF THE BACKFILL (deg.)           = ", in.slope, "");
    valueLine(out, "MODIFICATION FOR ACTIVE EARTH PRESSURE = ", in.factor, "");
}

void writeSurchargeInformation(const EarthPressureInput& in, const RunOutputs& outputs) {
    const UnitLabels u = unitLabels(in.unitsCode);
    OutputChannel& out = outputs.report;
    writeSectionTitle(out, "SURCHARGE INFORMATION");
    // The uniform pressure is echoed even when zero; the loop below prints nothing for an empty
    // load list.
    valueLine(out, "UNIFORM SURFACE PRESSURE     =", in.uniformPressure, pressureUnit(u));
    for (size_t k = 0; k < in.loads.size(); ++k) {
        const SurchargeLoad& load = in.loads[k];
        out.blank();
        out.line(Line()
                     .x(6)
                     .text("SURCHARGE LOADING NO.        = ")
                     .i(static_cast<long long>(k + 1), 10));
        // Type 2 is a line load and type 3 a strip load; any other type value is echoed as a point
        // load.
        if (load.type == 2) {
            valueLine(out, "LINE LOAD                    = ", load.magnitude, u.F4 + "/" + u.L2);
        } else if (load.type == 3) {
            valueLine(out, "STRIP LOAD                   = ", load.magnitude, pressureUnit(u));
            valueLine(out, "WIDTH OF THE STRIP LOAD      = ", load.width, u.L3);
        } else {
            valueLine(out, "POINT LOAD                   = ", load.magnitude, u.F4);
        }
        valueLine(out, "HORIZONTAL DISTANCE BETWEEN  = ", load.distance, u.L3);
        // The distance label continues on its own line; for a strip the distance is measured to
        // the middle of the strip width.
        out.line(Line().x(6).text(load.type == 3 ? "WALL AND MIDDLE OF STRIP WIDTH"
                                                 : "THE WALL AND SURCHARGE"));
    }
}

void writeSoilInformation(const SoilProfile& profile, int unitsCode, const RunOutputs& outputs) {
    OutputChannel& out = outputs.report;
    writeSectionTitle(out, "SOIL INFORMATION");
    out.line(Line().x(14).text("TOTAL   COHESION/       TOTAL UNIT"));
    out.line(Line().x(6).text("LAYER  THICKNESS STRENGTH    PHI   WEIGHT   DRAINED  ZTOP"));
    const auto units = soilUnits(unitsCode);
    Line unitLine;
    unitLine.x(9);
    // Each unit caption is right-aligned in the same width as the value below it, after an indent
    // matching the layer-number field.
    for (size_t k = 0; k < units.size(); ++k)
        unitLine.text(rightAligned(units[k], kSoilWidths[k]));
    out.line(unitLine);
    out.blank();
    // English depths are in inches; the table shows feet.
    const double lengthScale = unitsCode == 1 ? 12.0 : 1.0;
    // Only thickness and top depth are scaled; for example, a top of 120 in prints as 10.00.
    // Cohesion, phi and unit weight print as stored.
    for (size_t l = 0; l < profile.layers.size(); ++l) {
        const Sublayer& s = profile.layers[l];
        out.line(Line()
                     .x(6)
                     .i(static_cast<long long>(l + 1), 3)
                     .f(s.thickness / lengthScale, kSoilWidths[0], 2)
                     .f(s.cohesion, kSoilWidths[1], 1)
                     .f(s.phi, kSoilWidths[2], 1)
                     .f(s.unitWeight, kSoilWidths[3], 3)
                     .text(rightAligned(s.drained ? "T" : "F", kSoilWidths[4]))
                     .f(s.top / lengthScale, kSoilWidths[5], 2));
    }
}

} // namespace korvel::engine
