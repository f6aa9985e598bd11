#pragma once

#include <string>

// Numbers and units in the words of the check (report lines and warnings), "." always.
namespace korvel::engine::checks {

// value with `decimals` decimals.
std::string decimal(double value, int decimals);
// "IN", "M" or "L".
std::string lengthUnit(int unitsCode);
// "PSI", "KPA" or "F/L**2".
std::string pressureUnit(int unitsCode);
// A length with its unit, in feet as well in English units: "144.00 IN (12.00 FT)".
std::string lengthText(double value, int unitsCode);

} // namespace korvel::engine::checks
