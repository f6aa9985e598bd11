#include "engine/checks/check_text.h"

#include <charconv>
#include <cmath>

namespace korvel::engine::checks {

std::string decimal(double value, int decimals) {
    if (!std::isfinite(value)) return "NOT FINITE";
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, r.ptr);
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
    return text;
}

std::string lengthUnit(int unitsCode) {
    return unitsCode == 1 ? "IN" : unitsCode == 2 ? "M" : "L";
}

std::string pressureUnit(int unitsCode) {
    return unitsCode == 1 ? "PSI" : unitsCode == 2 ? "KPA" : "F/L**2";
}

std::string lengthText(double value, int unitsCode) {
    std::string text = decimal(value, 2) + " " + lengthUnit(unitsCode);
    if (unitsCode == 1) text += " (" + decimal(value / 12, 2) + " FT)";
    return text;
}

} // namespace korvel::engine::checks
