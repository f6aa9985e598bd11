/*
 * Formats a double in general notation with up to `digits` significant digits, clamped to 1..18.
 * to_chars in scientific form supplies the rounded digits and the decimal exponent. Trailing zeros
 * are then dropped, and the exponent chooses between fixed and scientific notation. NaN,
 * infinities and zero have fixed spellings.
 */
#include "app/table/general_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvel::app {
namespace {

// Digits of the value rounded to `digits` significant digits, trailing zeros removed, and the
// decimal exponent of the first digit.
struct Rounded {
    std::string digits;
    int exponent = 0;
};

// Example: 1234.5 with 3 digits gives "1.23e+03", so the digits are "123" and the exponent is 3.
// 0.5 with 8 digits gives "5.0000000e-01", trimmed to "5" with exponent -1.
Rounded roundToDigits(double magnitude, int digits) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                std::chars_format::scientific, digits - 1);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Rounded r;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') r.digits += text[i];
    }
    // atoi reads signed exponents such as "+03" and "-01".
    r.exponent = std::atoi(text.c_str() + e + 1);
    while (r.digits.size() > 1 && r.digits.back() == '0')
        r.digits.pop_back();
    return r;
}

std::string fixedNotation(const Rounded& r) {
    const int count = static_cast<int>(r.digits.size());
    // Example: digits "25" with exponent -3 give "0.0025".
    if (r.exponent < 0) return "0." + std::string(-r.exponent - 1, '0') + r.digits;
    // Example: digits "12" with exponent 3 give "1200".
    if (count <= r.exponent + 1) return r.digits + std::string(r.exponent + 1 - count, '0');
    // Example: digits "123" with exponent 1 give "12.3".
    return r.digits.substr(0, r.exponent + 1) + "." + r.digits.substr(r.exponent + 1);
}

std::string scientificNotation(const Rounded& r) {
    std::string mantissa = r.digits.substr(0, 1);
    if (r.digits.size() > 1) mantissa += "." + r.digits.substr(1);
    // The exponent has no plus sign and no padding, as in "1.5E-7" or "1.2E20".
    return mantissa + "E" + std::to_string(r.exponent);
}

} // namespace

std::string formatGeneral(double value, int digits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0.0) return "0";
    digits = std::clamp(digits, 1, 18);
    const Rounded r = roundToDigits(std::fabs(value), digits);
    // Example: 0.0001 stays fixed, while 0.00001 becomes "1E-5". With 8 digits, 123456789 rounds
    // to exponent 8, which is not below 8, so it becomes "1.2345679E8".
    const bool fixed = r.exponent >= -4 && r.exponent < digits;
    const std::string sign = value < 0 ? "-" : "";
    return sign + (fixed ? fixedNotation(r) : scientificNotation(r));
}

QString formatGeneralText(double value, int digits) {
    return QString::fromStdString(formatGeneral(value, digits));
}

} // namespace korvel::app
