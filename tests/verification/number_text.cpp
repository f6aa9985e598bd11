/*
 * Formats doubles as HTML text. std::to_chars ignores the locale, so "." is always the separator,
 * and a leading "-" is replaced by the true minus sign U+2212. num picks fixed or power-of-ten
 * layout from the exponent after rounding, and fixed, signedNum and percent build on it or on the
 * same helpers.
 */
#include "tests/verification/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvel::verification {
namespace {

const std::string kMinus = "\u2212";

std::string chars(double value, std::chars_format format, int precision) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, format, precision).ptr;
    return std::string(buf, end);
}

std::string withMinus(std::string text) {
    if (!text.empty() && text[0] == '-') return kMinus + text.substr(1);
    return text;
}

} // namespace

std::string num(double value, int digits) {
    if (!std::isfinite(value)) return "not a number";
    // Also catches −0, which compares equal to zero.
    if (value == 0) return "0";
    // Round first, so that 9999.6 at four digits reads 1.000E4 and is laid out as such.
    const std::string sci = chars(value, std::chars_format::scientific, digits - 1);
    const auto e = sci.find('e');
    // Worked: 123.456 at 4 digits gives "1.235e+02", so exponent 2 and fixed with 4 − 1 − 2 = 1
    // decimal, "123.5"; 12345678 gives exponent 7, so "1.235 × 10⁷" with narrow no-break spaces.
    const int exponent = std::atoi(sci.c_str() + e + 1);
    if (exponent >= -3 && exponent < 7)
        return withMinus(
            chars(value, std::chars_format::fixed, std::max(0, digits - 1 - exponent)));
    return withMinus(sci.substr(0, e)) + "&#8239;&times;&#8239;10<sup>" +
           withMinus(std::to_string(exponent)) + "</sup>";
}

std::string fixed(double value, int decimals) {
    if (!std::isfinite(value)) return "not a number";
    return withMinus(chars(value, std::chars_format::fixed, decimals));
}

std::string signedNum(double value, int digits) {
    if (value == 0) return "0";
    const std::string text = num(value, digits);
    // Only strictly positive values get "+"; negatives keep the minus sign from num, and NaN gets
    // none.
    return value > 0 ? "+" + text : text;
}

std::string percent(double fraction, int digits) {
    return num(100 * fraction, digits) + "&nbsp;%";
}

} // namespace korvel::verification
