/*
 * Turns doubles into text with std::to_chars, which does not depend on the locale: figure gives
 * rounded values for people, and jsonNumber gives the shortest text that reads back as the same
 * double.
 */
#include "cli/number_format.h"

#include <charconv>
#include <cmath>

namespace korvel::cli {
namespace {

// Any to_chars error, such as a buffer too small, also comes out as "not finite".
template <typename... Format> std::string toChars(double value, Format... format) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    return ec == std::errc() ? std::string(buffer, end) : std::string("not finite");
}

} // namespace

std::string figure(double value) {
    if (!std::isfinite(value)) return "not finite";
    if (value == 0) return "0";
    const double a = std::fabs(value);
    if (a >= 1e-4 && a < 1e9) {
        std::string text = toChars(value, std::chars_format::general, 5);
        if (text.find('e') == std::string::npos) return text;
        // With five significant digits, the general form uses an exponent from 1e5 up. For example
        // 123456.7 gives "1.2346e+05", so whole-number fixed form is used instead: "123457".
        if (a >= 1) return toChars(value, std::chars_format::fixed, 0);
    }
    return toChars(value, std::chars_format::scientific, 4);
}

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0) return "0"; // also for -0, which is no different to a reader
    return toChars(value);
}

} // namespace korvel::cli
