#include "engine/common/decimal_digits.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace korvel::engine {
namespace {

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

// The quick rounding scales the value into an integer range with one exactly rounded operation
// by an exact power of ten. The scaled value errs by less than kTieMargin, so only a value that
// lands that close to a rounding tie needs the precise conversion; so do values whose scale
// needs an inexact power of ten.

// |value| rounded to `digits` significant digits: rounded in [10^(digits-1), 10^digits) and
// tenPower with |value| ~ rounded * 10^(tenPower - digits + 1).
bool quickRound(double magnitude, int digits, unsigned long long& rounded, int& tenPower) {
    const auto bits = std::bit_cast<unsigned long long>(magnitude);
    const int binaryExponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    if (binaryExponent == -1023) return false; // subnormal
    // floor(binaryExponent * log10(2)): the decimal exponent, or one below it.
    tenPower = (binaryExponent * 78913) >> 18;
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
        rounded = static_cast<unsigned long long>(scaled); // the whole part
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
        return true;
    }
    return false;
}

void writeDigits(unsigned long long value, int count, char* out) {
    for (int k = count - 1; k >= 0; --k) {
        out[k] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

} // namespace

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
        writeDigits(rounded % unit, decimals, p);
        p += decimals;
    }
    return static_cast<size_t>(p - out);
}

int significantDigits(double value, int digits, char* mantissa) {
    const double magnitude = std::fabs(value);
    unsigned long long rounded = 0;
    int tenPower = 0;
    if (digits < 1 || digits > kMaxQuickDigits || !quickRound(magnitude, digits, rounded, tenPower))
        return preciseDigits(magnitude, digits, mantissa);
    writeDigits(rounded, digits, mantissa);
    return tenPower + 1;
}

bool shortDecimal(double magnitude, unsigned long long& digits, int& count, int& tenPower) {
    if (!quickRound(magnitude, kMaxQuickDigits, digits, tenPower)) return false;
    count = kMaxQuickDigits;
    while (digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    // Reads back exactly when one correctly rounded operation on exact operands gives the value.
    const int scale = tenPower - count + 1;
    if (scale > kExactPowers || scale < -kExactPowers) return false;
    const auto exact = static_cast<double>(digits);
    return (scale >= 0 ? exact * kPowersOfTen[scale] : exact / kPowersOfTen[-scale]) == magnitude;
}

} // namespace korvel::engine
