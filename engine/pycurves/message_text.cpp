/*
 * Formats message numbers with std::to_chars at 4 significant digits, which ignores the locale,
 * and upper-cases the result so that exponents read E.
 */
#include "engine/pycurves/message_text.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace korvel::engine::py {

std::string messageNumber(double value) {
    // to_chars writes lower-case words for these values; fixed upper-case ones replace them.
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 4);
    std::string text(buf, result.ptr);
    for (char& ch : text)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

} // namespace korvel::engine::py
