#pragma once

#include <string>

// Numbers in the error-stop and warning messages of the curve generation.
namespace korvel::engine::py {

// The value rounded to 4 significant digits, locale-independent, e.g. "0.15" or "1.2E+03".
std::string messageNumber(double value);

} // namespace korvel::engine::py
