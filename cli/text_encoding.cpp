/*
 * Prepares byte strings from the engine for UTF-8 outputs and terminals. Text that decodes as
 * strict UTF-8 is kept as it is; other text is read as one character per byte (Latin-1) and
 * re-encoded. printable then also replaces control characters with '?'.
 */
#include "cli/text_encoding.h"

namespace korvel::cli {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid (overlong forms,
// surrogates and values beyond U+10FFFF included).
size_t utf8SequenceLength(const std::string& s, size_t i) {
    // The caller guarantees i < s.size(); the later bytes are reached only after the length test.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n;
    unsigned min;
    unsigned value;
    if ((c & 0xE0) == 0xC0) {
        n = 2, min = 0x80, value = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, min = 0x800, value = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, value = c & 0x07u;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i + k) & 0x3Fu);
    }
    // Rejects overlong forms, e.g. C0 80 decodes to 0, below the two-byte minimum 0x80, and values
    // in the surrogate range or above U+10FFFF.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return n;
}

bool isValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = utf8SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

} // namespace

// Used only when the whole text fails the test: each byte at or above 0x80 becomes two bytes, e.g.
// 0xE9 becomes C3 A9 (c >> 6 is 3, c & 0x3F is 0x29).
std::string toUtf8(const std::string& text) {
    if (isValidUtf8(text)) return text;
    std::string out;
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The input is made valid UTF-8 first, so a C1 control always arrives as 0xC2 followed by 0x80 to
// 0x9F; both bytes are replaced by one '?'.
std::string printable(const std::string& text) {
    const std::string utf8 = toUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        if (c < 0x20 || c == 0x7F) {
            out += '?';
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            out += '?'; // C1 controls, U+0080..U+009F
            ++i;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

} // namespace korvel::cli
