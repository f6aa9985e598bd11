#pragma once

#include "engine/common/problem.h"
#include "engine/common/unit_labels.h"
#include "engine/pycurves/property_profiles.h"
#include "engine/pycurves/single_precision.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::engine {
class OutputChannel;
}

// The report sections of the curve generation: the soil echo before the curves, and one
// block per curve depth and side.
namespace korvel::engine::py {

enum class Side { Excavation, Backfill };

// One soil value of a block: heading, unit and value.
struct ReportColumn {
    std::string heading;
    std::string unit;
    double value = 0;
};

// How a criterion lays out its block and its curve-file records.
struct BlockStyle {
    bool sideLine = true;        // "AT THE EXCAVATION SIDE" before the soil values
    bool exponentPoints = false; // points in exponent form (E20.3) instead of F20.5
    bool multiplierLine = true;  // " P-Multiplier = ... Y-Multiplier = ..."
    bool commaHeadings = true;   // "Y," and "P," (strong rock: "Y" and "P")
    int fileGap = 1;             // blanks before each value of a curve-file record
    bool gapBeforeY = true;      // strong rock writes y straight after p
};

// The points of a block as written: y and p after the multipliers and the offset.
struct BlockPoints {
    std::array<double, kCurvePoints> y{};
    std::array<double, kCurvePoints> p{};
    std::array<bool, kCurvePoints> tinyDeflection{}; // warned: zero reference deflection
    double modulus = 0;                              // the modulus used for them
};

// Unit texts of the block headings, e.g. "LBS/IN**2".
struct HeadingUnits {
    std::string length;     // "IN"
    std::string stress;     // "LBS/IN**2"
    std::string unitWeight; // "LBS/IN**3"
    std::string lineLoad;   // "LBS/IN"
};
HeadingUnits headingUnits(const UnitLabels& labels);

// "SOIL LAYERS AND STRENGTH DATA" through "P-Y CURVES DATA".
void writeSoilSection(OutputChannel& out, const UnitLabels& labels, double freeHeight,
                      const std::vector<PyLayer>& layers,
                      const std::vector<StrengthPoint>& strength,
                      const std::vector<UnitWeightPoint>& unitWeight,
                      const std::vector<PyFactor>& factors);

// The block of one curve depth and side.
void writeCurveBlock(OutputChannel& out, const UnitLabels& labels, Side side,
                     const BlockStyle& style, const std::vector<ReportColumn>& columns,
                     const BlockPoints& points, double pm, double ym);

} // namespace korvel::engine::py
