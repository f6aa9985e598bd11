/*
 * Steps, parses and prints the deformation factor of the deformed-shape dialog.
 */
#include "app/views/deformed_factor.h"

#include "app/table/general_format.h"

#include <QLocale>

#include <cmath>

namespace korvel::app {

double StepFactor(double f, bool up) {
    // Factors between 0.1 and 1 are scaled by ten and back, so they step by 0.1: 0.5 up reads as
    // 5, steps to 6 and returns 0.6.
    const double s = f > 0.1 && f < 1 ? 10 : 1;
    f *= s;
    if (f <= 0 || !std::isfinite(f)) return 1;
    // The decade and the leading digit; the small allowance keeps 3 from reading as 2.999...
    const double l = std::log10(f);
    double e = std::trunc(l);
    // trunc rounds toward zero, so a negative log moves one decade lower: for 0.05, l ≈ -1.3, e =
    // -2, g = 0.01 and d = 5.
    if (l < 0) e -= 1;
    const double g = std::pow(10.0, e);
    const double d = std::floor(f / g + 1e-9);
    double next = 0;
    if (up)
        next = d == 10 ? 20 : d + 1;
    else
        next = d == 1 ? 0.9 : d - 1;
    return g * next / s;
}

std::optional<double> ParseFactor(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString FactorText(double factor) {
    return formatGeneralText(factor, kMessageDigits);
}

} // namespace korvel::app
