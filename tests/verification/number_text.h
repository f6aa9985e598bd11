#pragma once

#include <string>

// Numbers as the chapter shows them: HTML, "." as decimal separator whatever the locale.
namespace korvel::verification {

// `value` rounded to `digits` significant digits: fixed notation from 0.001 to below 10^7,
// otherwise a mantissa times a power of ten; a true minus sign.
std::string num(double value, int digits = 4);

// `value` with `decimals` digits after the point in fixed notation.
std::string fixed(double value, int decimals);

// A signed number: "+" or a minus sign in front.
std::string signedNum(double value, int digits = 2);

// "12.3 %" for 0.123.
std::string percent(double fraction, int digits = 2);

} // namespace korvel::verification
