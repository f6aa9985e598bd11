#pragma once

#include <QString>

#include <vector>

// The axes of a table's chart: label formats and tick positions.
namespace korvel::app {

enum class AxisLabelFormat {
    Fixed,      // "#,##0.###": thousands grouped, up to three decimals
    Scientific, // "#.0##E-0": one digit, one to three decimals, exponent without "+"
    Whole,      // "#,##0": the row numbers of a single-column table
};

// Fixed, switched to Scientific when the magnitude of either end exceeds 100000 or both are
// below 0.001, and back to Fixed when both ends are 0.
AxisLabelFormat ChooseLabelFormat(double minimum, double maximum);

QString FormatAxisLabel(double value, AxisLabelFormat format);

struct AxisTicks {
    double minimum = 0;
    double maximum = 1;
    std::vector<double> values; // from minimum to maximum
};

// Round tick values (1, 2 or 5 times a power of ten apart) covering the data range; a range of
// one value is widened around it.
AxisTicks NiceTicks(double low, double high, int targetCount = 5);

} // namespace korvel::app
