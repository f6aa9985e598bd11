#include "engine/common/fixed_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvel::engine {
namespace {

std::string fit(std::string field, int width) {
    if (width <= 0) return {};
    if (static_cast<int>(field.size()) > width) return std::string(static_cast<size_t>(width), '*');
    return std::string(static_cast<size_t>(width) - field.size(), ' ') + field;
}

std::string nonFinite(double value, int width) {
    if (std::isnan(value)) return fit("NaN", width);
    return fit(value < 0 ? "-Inf" : "Inf", width);
}

// Decimal digits of |value| rounded to `digits` significant digits, and the exponent e such
// that |value| ~ 0.d1d2d3... * 10^e. value must be finite and non-zero.
void significantDigits(double value, int digits, std::string& mantissa, int& exponent) {
    char buf[64];
    // to_chars writes the digits of printf's %e with a point whatever the host's C locale.
    *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific,
                   digits - 1)
         .ptr = '\0';
    // buf: d.ddde+XX
    mantissa.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    // p: e+XX or e-XXX
    const bool negative = p[1] == '-';
    int magnitude = 0;
    for (p += 2; *p; ++p)
        magnitude = magnitude * 10 + (*p - '0');
    exponent = (negative ? -magnitude : magnitude) + 1;
}

// "E+05", or without the letter "+105" when the exponent needs three digits. Built by hand:
// these fields fill most of a report, and a formatted print per field cost a quarter of a run.
std::string exponentField(int exponent) {
    const int magnitude = std::abs(exponent);
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const size_t count = static_cast<size_t>(end - digits);
    const size_t width = magnitude <= 99 ? 2 : 3;
    std::string field = magnitude <= 99 ? "E" : "";
    field += exponent < 0 ? '-' : '+';
    if (count < width) field.append(width - count, '0');
    field.append(digits, count);
    return field;
}

} // namespace

std::string formatI(long long value, int width, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    if (value < 0) digits.insert(0, 1, '-');
    return fit(digits, width);
}

std::string formatF(double value, int width, int decimals) {
    if (!std::isfinite(value)) return nonFinite(value, width);
    char buf[400];
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                                       std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return std::string(static_cast<size_t>(std::max(width, 0)), '*');
    *written.ptr = '\0';
    std::string body = buf;
    // A value that rounds to zero prints without a minus sign.
    const bool allZero = body.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !allZero) body.insert(0, 1, '-');
    if (static_cast<int>(body.size()) > width) {
        // The leading zero before the point is optional.
        const size_t zero = body[0] == '-' ? 1 : 0;
        if (body.size() > zero + 1 && body[zero] == '0' && body[zero + 1] == '.')
            body.erase(zero, 1);
    }
    return fit(body, width);
}

std::string formatE(double value, int width, int decimals) {
    if (!std::isfinite(value)) return nonFinite(value, width);
    std::string mantissa(static_cast<size_t>(decimals), '0');
    int exponent = 0;
    if (value != 0.0) significantDigits(value, decimals, mantissa, exponent);
    std::string body;
    if (value < 0) body += '-';
    // The leading zero before the point is optional: written only when the field has room.
    if (static_cast<int>(body.size() + mantissa.size()) + 6 <= width) body += '0';
    body += '.';
    body += mantissa;
    body += exponentField(exponent);
    return fit(body, width);
}

std::string formatScaledE(double value, int width, int decimals) {
    if (!std::isfinite(value)) return nonFinite(value, width);
    std::string digits(static_cast<size_t>(decimals) + 1, '0');
    int exponent = 1;
    if (value != 0.0) significantDigits(value, decimals + 1, digits, exponent);
    std::string body;
    if (value < 0) body += '-';
    body += digits[0];
    body += '.';
    body.append(digits, 1);
    body += exponentField(exponent - 1);
    return fit(body, width);
}

std::string formatA(std::string_view text, int width) {
    std::string s(text.substr(0, static_cast<size_t>(width)));
    s.resize(static_cast<size_t>(width), ' ');
    return s;
}

Line& Line::x(int blanks) {
    line_.append(static_cast<size_t>(blanks > 0 ? blanks : 0), ' ');
    return *this;
}

Line& Line::text(std::string_view literal) {
    line_ += literal;
    return *this;
}

} // namespace korvel::engine
