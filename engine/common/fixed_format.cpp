/*
 * Writes Fortran-style fixed-width fields into character spans the caller sizes. Each put function
 * builds a field's body, usually in a Body, and putFitted right-aligns it or fills the width with
 * asterisks. The format functions wrap them in a new string exactly the field's width. Line
 * appends the same fields into room reserved in its inline buffer, or in its heap string once the
 * line outgrows that buffer. Digits for F and E fields come from quickFixed and significantDigits,
 * with to_chars as the F fallback.
 */
#include "engine/common/fixed_format.h"

#include "engine/common/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace korvel::engine {
namespace {

// The body of a field before it is fitted into its width. No field body is longer.
struct Body {
    // putF keeps text[0] for the sign, so to_chars gets 399 characters. A longer fixed conversion
    // fails, and the field becomes asterisks.
    char text[400];
    size_t size = 0;
    void put(char c) { text[size++] = c; }
    void put(const char* s, size_t n) {
        std::memcpy(text + size, s, n);
        size += n;
    }
};

// A negative width gives a zero-width field that writes nothing.
size_t fieldSize(int width) {
    return static_cast<size_t>(std::max(width, 0));
}

// Every field fills exactly its width: right-aligned, or asterisks when the body is longer.
void putFitted(char* out, const char* body, size_t size, int width) {
    const size_t w = fieldSize(width);
    // For example, body "12345" in width 4 gives "****".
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

// "E+05", or without the letter "+105" when the exponent needs three digits.
void putExponent(Body& body, int exponent) {
    const int magnitude = std::abs(exponent);
    // Both forms take four characters: exponent 5 gives "E+05" and exponent -105 gives "-105", so
    // the field's size never depends on the exponent.
    if (magnitude <= 99) body.put('E');
    body.put(exponent < 0 ? '-' : '+');
    if (magnitude > 99) body.put(static_cast<char>('0' + magnitude / 100 % 10));
    body.put(static_cast<char>('0' + magnitude / 10 % 10));
    body.put(static_cast<char>('0' + magnitude % 10));
}

// Mantissa digits of a field; the formats take at most a few dozen.
constexpr int kMaxDigits = 300;

int clampedDigits(int digits) {
    return std::clamp(digits, 0, kMaxDigits);
}

void putI(char* out, long long value, int width, int minDigits) {
    char digits[24];
    // Negating in unsigned arithmetic also gives the magnitude of the most negative long long,
    // which a signed negation could not hold.
    const unsigned long long magnitude = value < 0 ? -static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<size_t>(end - digits);
    Body body;
    if (value < 0) body.put('-');
    // Zeros go after the sign: -7 with minDigits 3 gives "-007". The clamp keeps sign, padding and
    // digits well within Body.
    for (size_t k = count; k < static_cast<size_t>(std::clamp(minDigits, 0, 300)); ++k)
        body.put('0');
    body.put(digits, count);
    putFitted(out, body, width);
}

void putF(char* out, double value, int width, int decimals) {
    if (!std::isfinite(value)) return putNonFinite(out, value, width);
    Body body;
    char* const digits = body.text + 1; // room for the sign
    // quickFixed writes after the sign slot; a length of 0 means the exact fixed conversion with
    // the same decimals is needed.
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
    // This applies only when the field is too wide. -0.5 in F4.2 is "-0.50" (5), so the minus
    // overwrites the zero to give "-.50". 0.5 in F3.2 drops the zero to give ".50".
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
    // Clamping keeps the digit count within the mantissa buffer.
    const int count = clampedDigits(decimals);
    char mantissa[kMaxDigits];
    int exponent = 0;
    // Zero, or zero decimals, skips significantDigits: the mantissa is all zeros and the exponent
    // is 0, so 0 in E10.3 is " 0.000E+00".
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
    // One more digit than decimals, the first before the point. significantDigits gives the
    // exponent of 0.d1d2..., so the printed one is one less: 0.00001 is 0.1*10^-4, printed
    // "1.000E-05".
    const int count = clampedDigits(decimals) + 1;
    char digits[kMaxDigits + 1];
    // Starting at 1 makes zero print with exponent +00.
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
    // Longer text is cut to the width; shorter text is padded with blanks on the right.
    const std::string_view shown = text.substr(0, w);
    std::memcpy(out, shown.data(), shown.size());
    std::memset(out + shown.size(), ' ', w - shown.size());
}

} // namespace

std::string formatI(long long value, int width, int minDigits) {
    // The string is pre-sized to the width because every put function fills exactly that many
    // characters.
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

// The first spill copies the inline characters into large_. Later fields grow large_, so a
// returned pointer is valid only until the next room request.
char* Line::spilledRoom(size_t count) {
    if (!spilled_) {
        large_.assign(small_, size_);
        spilled_ = true;
    }
    large_.resize(size_ + count);
    char* const at = large_.data() + size_;
    size_ += count;
    return at;
}

// A negative count adds nothing.
Line& Line::x(int blanks) {
    std::memset(room(fieldSize(blanks)), ' ', fieldSize(blanks));
    return *this;
}

Line& Line::text(std::string_view literal) {
    char* const at = room(literal.size());
    if (!literal.empty()) std::memcpy(at, literal.data(), literal.size());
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
