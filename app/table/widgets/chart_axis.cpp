/*
 * Formats chart axis labels and picks evenly spaced round tick values. ChooseLabelFormat decides
 * between fixed and scientific labels from the magnitudes of the range ends, and FormatAxisLabel
 * turns each value into text in that format. NiceTicks extends a data range outward to multiples
 * of a step of 1, 2 or 5 times a power of ten.
 */
#include "app/table/widgets/chart_axis.h"

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

// Digits of a whole number grouped by thousands with ",".
QString grouped(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes before each digit whose count of remaining digits is a multiple of three:
        // "1234567" becomes "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return out;
}

QString fixedLabel(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The magnitude is rounded first, so a value that rounds to zero loses its sign below: -0.0004
    // with 3 decimals prints "0", not "-0".
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    QString text = QString::number(rounded, 'f', decimals);
    if (decimals > 0) {
        // Trailing zeros and then a bare point are removed: 12.500 prints "12.5" and 3.000 prints
        // "3".
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    const QString body = grouped(whole) + fraction;
    return rounded != 0 && value < 0 ? u'-' + body : body;
}

QString scientificLabel(double value) {
    if (value == 0) return QStringLiteral("0");
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    double mantissa = value / std::pow(10.0, exponent);
    // Rounding can carry the mantissa to 10. For 99996, exponent 4 gives mantissa 9.9996, which
    // rounds to 10, becomes 1 with exponent 5, and prints "1.0E5".
    mantissa = std::round(mantissa * 1000.0) / 1000.0;
    if (std::fabs(mantissa) >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    }
    QString digits = QString::number(mantissa, 'f', 3);
    // Trims zeros but keeps one decimal: "2.500" becomes "2.5" and "3.000" becomes "3.0".
    while (digits.endsWith(u'0') && digits[digits.size() - 2] != u'.')
        digits.chop(1);
    return digits + u'E' + QString::number(exponent);
}

} // namespace

AxisLabelFormat ChooseLabelFormat(double minimum, double maximum) {
    const double low = std::fabs(minimum);
    const double high = std::fabs(maximum);
    if (low == 0 && high == 0) return AxisLabelFormat::Fixed;
    if (low > 100000 || high > 100000 || (low < 0.001 && high < 0.001))
        return AxisLabelFormat::Scientific;
    return AxisLabelFormat::Fixed;
}

QString FormatAxisLabel(double value, AxisLabelFormat format) {
    switch (format) {
    case AxisLabelFormat::Scientific:
        return scientificLabel(value);
    case AxisLabelFormat::Whole:
        return fixedLabel(value, 0);
    case AxisLabelFormat::Fixed:
        break;
    }
    return fixedLabel(value, 3);
}

AxisTicks NiceTicks(double low, double high, int targetCount) {
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
    if (low > high) std::swap(low, high);
    // A range of one value is widened: 5 to 5 becomes 4.5 to 5.5, and 0 to 0 becomes -1 to 1.
    // Non-finite ends were first set to 0.
    if (high - low <= std::fabs(high) * 1e-12) {
        const double pad = low == 0 ? 1.0 : std::fabs(low) * 0.1;
        low -= pad;
        high += pad;
    }
    // For 0 to 37 with five ticks, raw is 7.4 and power is 1. None of 1, 2 or 5 reaches 7.4, so
    // the step stays 10 and the ticks are 0, 10, 20, 30 and 40.
    const double raw = (high - low) / std::max(1, targetCount);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) {
            step = factor * power;
            break;
        }
    }
    AxisTicks ticks;
    ticks.minimum = std::floor(low / step) * step;
    ticks.maximum = std::ceil(high / step) * step;
    // The count is rounded rather than truncated, because dividing the rounded ends can fall just
    // short of a whole number.
    const auto count = static_cast<int>(std::llround((ticks.maximum - ticks.minimum) / step));
    for (int i = 0; i <= count; ++i) {
        const double v = ticks.minimum + i * step;
        // Values near zero print as zero, not as a rounding remainder.
        ticks.values.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    }
    return ticks;
}

} // namespace korvel::app
