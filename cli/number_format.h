#pragma once

#include <string>

// Numbers of the summaries, written with "." whatever the user's locale.
namespace korvel::cli {

// A result figure for people: five significant digits; whole numbers from 100000 up to 1E9
// without exponent; "0" for zero; exponent form ("1.2346e-05") beyond; "not finite" for NaN
// and infinities.
std::string figure(double value);

// A JSON number that reads back as exactly `value` (shortest form); "null" when not finite,
// which JSON cannot carry.
std::string jsonNumber(double value);

} // namespace korvel::cli
