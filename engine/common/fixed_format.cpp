#include "engine/common/fixed_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace korvel::engine {
namespace {

// The body of a field before it is fitted into its width. No field body is longer.
struct Body {
    char text[400];
    size_t size = 0;
    void put(char c) { text[size++] = c; }
    void put(const char* s, size_t n) {
        std::memcpy(text + size, s, n);
        size += n;
    }
};

size_t fieldSize(int width) {
    return static_cast<size_t>(std::max(width, 0));
}

// Every field fills exactly its width: right-aligned, or asterisks when the body is longer.
void putFitted(char* out, const char* body, size_t size, int width) {
    const size_t w = fieldSize(width);
    if (size > w) {
        std::memset(out, '*', w);
        return;
    }
    std::memset(out, ' ', w - size);
    std::memcpy(out + (w - size), body, size);
}

void putFitted(char* out, const Body& body, int width) {
    putFitted(out, body.text, body.size, width);
}

void putNonFinite(char* out, double value, int width) {
    const char* text = std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    putFitted(out, text, std::strlen(text), width);
}

// Significant digits as printf's %e rounds them (the exact binary value, ties to even), by the
// library's precise conversion. Slow: a quarter of a run went here when every field used it.
int preciseDigits(double magnitude, int digits, char* mantissa) {
    char buf[400];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, digits - 1)
            .ptr;
    // buf: d.ddde+XX
    int n = 0;
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') mantissa[n++] = *p;
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    return exponent + 1;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactPowers = 22;    // 10^22 is the last power of ten a double holds exactly
constexpr int kMaxQuickDigits = 9;  // the scaled value stays below 10^9
constexpr double kTieMargin = 1e-6; // far above the scaling error of 10^9 * 2^-53

// The same digits by scaling the value into an integer range with one exactly rounded operation
// by an exact power of ten. The scaled value errs by less than kTieMargin, so only a value that
// lands that close to a rounding tie needs preciseDigits; those return false, as do values
// whose scale needs an inexact power of ten.
bool quickDigits(double magnitude, int digits, char* mantissa, int& exponent) {
    const auto bits = std::bit_cast<unsigned long long>(magnitude);
    const int binaryExponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    if (binaryExponent == -1023) return false; // subnormal
    // floor(binaryExponent * log10(2)): the decimal exponent, or one below it.
    int tenPower = (binaryExponent * 78913) >> 18;
    const auto low = static_cast<unsigned long long>(kPowersOfTen[digits - 1]);
    const auto high = static_cast<unsigned long long>(kPowersOfTen[digits]);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = digits - 1 - tenPower;
        if (scale > kExactPowers || scale < -kExactPowers) return false;
        const double scaled =
            scale >= 0 ? magnitude * kPowersOfTen[scale] : magnitude / kPowersOfTen[-scale];
        if (!(scaled < kPowersOfTen[kMaxQuickDigits + 1])) { // the estimate was one too low
            ++tenPower;
            continue;
        }
        auto rounded = static_cast<unsigned long long>(scaled); // the whole part
        const double fraction = scaled - static_cast<double>(rounded);
        if (std::fabs(fraction - 0.5) < kTieMargin) return false;
        if (fraction > 0.5) ++rounded;
        if (rounded < low) {
            --tenPower;
            continue;
        }
        if (rounded > high) {
            ++tenPower;
            continue;
        }
        if (rounded == high) { // 9.99.. rounded up to 10.0..
            rounded = low;
            ++tenPower;
        }
        for (int k = digits - 1; k >= 0; --k) {
            mantissa[k] = static_cast<char>('0' + rounded % 10);
            rounded /= 10;
        }
        exponent = tenPower + 1;
        return true;
    }
    return false;
}

// |value| with `decimals` decimals as the library's fixed conversion writes it ("0.500",
// "12"), by the same exact scaling as quickDigits; 0 when the value needs that conversion.
size_t quickFixed(double magnitude, int decimals, char* out) {
    if (decimals < 0 || decimals > kMaxQuickDigits) return 0;
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < kPowersOfTen[kMaxQuickDigits])) return 0;
    auto rounded = static_cast<unsigned long long>(scaled); // the whole part
    const double fraction = scaled - static_cast<double>(rounded);
    if (std::fabs(fraction - 0.5) < kTieMargin) return 0;
    if (fraction > 0.5) ++rounded;
    const auto unit = static_cast<unsigned long long>(kPowersOfTen[decimals]);
    char* p = std::to_chars(out, out + 16, rounded / unit).ptr;
    if (decimals > 0) {
        *p++ = '.';
        auto rest = rounded % unit;
        for (int k = decimals - 1; k >= 0; --k) {
            p[k] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
        p += decimals;
    }
    return static_cast<size_t>(p - out);
}

// `digits` decimal digits of |value| (finite, non-zero) rounded as %e rounds them, and the
// exponent e such that |value| ~ 0.d1d2d3... * 10^e.
int significantDigits(double value, int digits, char* mantissa) {
    const double magnitude = std::fabs(value);
    int exponent = 0;
    if (digits >= 1 && digits <= kMaxQuickDigits &&
        quickDigits(magnitude, digits, mantissa, exponent))
        return exponent;
    return preciseDigits(magnitude, digits, mantissa);
}

// "E+05", or without the letter "+105" when the exponent needs three digits.
void putExponent(Body& body, int exponent) {
    const int magnitude = std::abs(exponent);
    if (magnitude <= 99) body.put('E');
    body.put(exponent < 0 ? '-' : '+');
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const size_t count = static_cast<size_t>(end - digits);
    const size_t width = magnitude <= 99 ? 2 : 3;
    for (size_t k = count; k < width; ++k)
        body.put('0');
    body.put(digits, count);
}

// Mantissa digits of a field; the formats take at most a few dozen.
constexpr int kMaxDigits = 300;

int clampedDigits(int digits) {
    return std::clamp(digits, 0, kMaxDigits);
}

void putI(char* out, long long value, int width, int minDigits) {
    char digits[24];
    const unsigned long long magnitude = value < 0 ? -static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<size_t>(end - digits);
    Body body;
    if (value < 0) body.put('-');
    for (size_t k = count; k < static_cast<size_t>(std::clamp(minDigits, 0, 300)); ++k)
        body.put('0');
    body.put(digits, count);
    putFitted(out, body, width);
}

void putF(char* out, double value, int width, int decimals) {
    if (!std::isfinite(value)) return putNonFinite(out, value, width);
    Body body;
    char* const digits = body.text + 1; // room for the sign
    size_t length = quickFixed(std::fabs(value), decimals, digits);
    if (length == 0) {
        const auto written = std::to_chars(digits, body.text + sizeof body.text, std::fabs(value),
                                           std::chars_format::fixed, decimals);
        if (written.ec != std::errc()) {
            std::memset(out, '*', fieldSize(width));
            return;
        }
        length = static_cast<size_t>(written.ptr - digits);
    }
    // A value that rounds to zero prints without a minus sign.
    const bool allZero =
        std::all_of(digits, digits + length, [](char c) { return c == '0' || c == '.'; });
    const char* first = digits;
    size_t size = length;
    if (value < 0 && !allZero) {
        body.text[0] = '-';
        first = body.text;
        ++size;
    }
    if (static_cast<int>(size) > width && length > 1 && digits[0] == '0' && digits[1] == '.') {
        // The leading zero before the point is optional.
        if (first == body.text) digits[0] = '-';
        first = digits + (first == body.text ? 0 : 1);
        --size;
    }
    putFitted(out, first, size, width);
}

void putE(char* out, double value, int width, int decimals) {
    if (!std::isfinite(value)) return putNonFinite(out, value, width);
    const int count = clampedDigits(decimals);
    char mantissa[kMaxDigits];
    int exponent = 0;
    if (value != 0.0 && count > 0)
        exponent = significantDigits(value, count, mantissa);
    else
        std::memset(mantissa, '0', static_cast<size_t>(count));
    Body body;
    if (value < 0) body.put('-');
    // The leading zero before the point is optional: written only when the field has room.
    if (static_cast<int>(body.size) + count + 6 <= width) body.put('0');
    body.put('.');
    body.put(mantissa, static_cast<size_t>(count));
    putExponent(body, exponent);
    putFitted(out, body, width);
}

void putScaledE(char* out, double value, int width, int decimals) {
    if (!std::isfinite(value)) return putNonFinite(out, value, width);
    const int count = clampedDigits(decimals) + 1;
    char digits[kMaxDigits + 1];
    int exponent = 1;
    if (value != 0.0)
        exponent = significantDigits(value, count, digits);
    else
        std::memset(digits, '0', static_cast<size_t>(count));
    Body body;
    if (value < 0) body.put('-');
    body.put(digits[0]);
    body.put('.');
    body.put(digits + 1, static_cast<size_t>(count - 1));
    putExponent(body, exponent - 1);
    putFitted(out, body, width);
}

void putA(char* out, std::string_view text, int width) {
    const size_t w = fieldSize(width);
    const std::string_view shown = text.substr(0, w);
    std::memcpy(out, shown.data(), shown.size());
    std::memset(out + shown.size(), ' ', w - shown.size());
}

} // namespace

std::string formatI(long long value, int width, int minDigits) {
    std::string s(fieldSize(width), ' ');
    putI(s.data(), value, width, minDigits);
    return s;
}

std::string formatF(double value, int width, int decimals) {
    std::string s(fieldSize(width), ' ');
    putF(s.data(), value, width, decimals);
    return s;
}

std::string formatE(double value, int width, int decimals) {
    std::string s(fieldSize(width), ' ');
    putE(s.data(), value, width, decimals);
    return s;
}

std::string formatScaledE(double value, int width, int decimals) {
    std::string s(fieldSize(width), ' ');
    putScaledE(s.data(), value, width, decimals);
    return s;
}

std::string formatA(std::string_view text, int width) {
    std::string s(fieldSize(width), ' ');
    putA(s.data(), text, width);
    return s;
}

char* Line::room(size_t count) {
    if (!spilled_ && size_ + count > kInline) {
        large_.assign(small_, size_);
        spilled_ = true;
    }
    char* at = small_ + size_;
    if (spilled_) {
        large_.resize(size_ + count);
        at = large_.data() + size_;
    }
    size_ += count;
    return at;
}

Line& Line::x(int blanks) {
    std::memset(room(fieldSize(blanks)), ' ', fieldSize(blanks));
    return *this;
}

Line& Line::text(std::string_view literal) {
    std::memcpy(room(literal.size()), literal.data(), literal.size());
    return *this;
}

Line& Line::a(std::string_view text, int width) {
    putA(room(fieldSize(width)), text, width);
    return *this;
}

Line& Line::i(long long value, int width, int minDigits) {
    putI(room(fieldSize(width)), value, width, minDigits);
    return *this;
}

Line& Line::f(double value, int width, int decimals) {
    putF(room(fieldSize(width)), value, width, decimals);
    return *this;
}

Line& Line::e(double value, int width, int decimals) {
    putE(room(fieldSize(width)), value, width, decimals);
    return *this;
}

Line& Line::pe(double value, int width, int decimals) {
    putScaledE(room(fieldSize(width)), value, width, decimals);
    return *this;
}

} // namespace korvel::engine
