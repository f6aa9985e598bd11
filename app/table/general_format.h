#pragma once

#include <QString>

#include <string>

// The general number format: the value rounded to `digits` significant digits, written in fixed
// notation when the rounded magnitude is at least 0.0001 and below 10^digits (no trailing zeros,
// no trailing point), otherwise in scientific notation ("1.5E-5", "2.9E11": no "+", no leading
// exponent zeros); zero is "0". Always "." as decimal separator, whatever the locale.
namespace korvel::app {

inline constexpr int kCellDigits = 8;     // data files and table cells
inline constexpr int kMessageDigits = 15; // numbers quoted in messages
inline constexpr int kFieldDigits = 18;   // numeric fields and the expression evaluator

// digits is clamped to 1..18. Non-finite values give "NAN", "INF" or "-INF".
std::string formatGeneral(double value, int digits);
QString formatGeneralText(double value, int digits);

} // namespace korvel::app
