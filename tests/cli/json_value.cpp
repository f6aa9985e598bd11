/*
 * Recursive-descent JSON reader the tests use to check the program's JSON output. parseJson builds
 * a Parser over the text and calls document, which reads one value and then allows nothing but
 * whitespace. value looks at the first character and hands off to object, array, string, the three
 * literals, or number, and objects and arrays call value again for their members. Every method
 * shares the text reference s_ and the cursor pos_, and each leaves pos_ just past what it
 * consumed. Any error throws std::runtime_error carrying the offset, which parseJson turns into
 * nullopt and an optional message.
 */
#include "tests/cli/json_value.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace korvel::test {
namespace {

// Holds only a reference to the text, so the text must outlive the parser, which the temporary in
// parseJson does. pos_ is never reset, so document is meant for one call per parser.
class Parser {
  public:
    explicit Parser(const std::string& text) : s_(text) {}

    JsonValue document() {
        JsonValue v = value();
        space();
        if (pos_ != s_.size()) fail("text after the document");
        return v;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(what + " at offset " + std::to_string(pos_));
    }
    // Returns '\0' at the end, so a check against a specific character fails with a message there
    // instead of reading past the string.
    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    // Only the four whitespace characters JSON allows; std::isspace would also pass vertical tab
    // and form feed.
    void space() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    // Matches the word one character at a time, so "nul" fails at the offset of the missing
    // letter. A longer word such as "truex" passes here and is caught by the caller's next expect
    // or by document's trailing check.
    void literal(const char* word) {
        for (const char* p = word; *p; ++p)
            expect(*p);
    }

    // Null is the default type, so the null case sets nothing, and false relies on boolean
    // defaulting to false. Any other first character goes to number, so "'a'", "NaN" and
    // "Infinity" fail there with "expected a digit".
    JsonValue value() {
        space();
        JsonValue v;
        switch (peek()) {
        case '{':
            v.type = JsonValue::Type::Object;
            object(v);
            break;
        case '[':
            v.type = JsonValue::Type::Array;
            array(v);
            break;
        case '"':
            v.type = JsonValue::Type::String;
            v.string = string();
            break;
        case 't':
            literal("true");
            v.type = JsonValue::Type::Boolean;
            v.boolean = true;
            break;
        case 'f':
            literal("false");
            v.type = JsonValue::Type::Boolean;
            break;
        case 'n':
            literal("null");
            break;
        default:
            v.type = JsonValue::Type::Number;
            v.number = number();
        }
        return v;
    }

    // A duplicate key is refused as soon as its name is read, before its value is parsed. After a
    // comma the loop calls string(), which expects '"', so a trailing comma before '}' is refused.
    // Keys land in a std::map, so they come back in sorted order.
    void object(JsonValue& v) {
        expect('{');
        space();
        if (peek() == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            space();
            std::string key = string();
            if (v.object.count(key)) fail("duplicate key " + key);
            space();
            expect(':');
            v.object[key] = value();
            space();
            if (peek() == '}') {
                ++pos_;
                return;
            }
            expect(',');
        }
    }

    // After a comma value() is always called, so "[1,]" reaches number with ']' and fails there.
    void array(JsonValue& v) {
        expect('[');
        space();
        if (peek() == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            v.array.push_back(value());
            space();
            if (peek() == ']') {
                ++pos_;
                return;
            }
            expect(',');
        }
    }

    // At least one digit is required. The cast to unsigned char keeps bytes above 0x7f from
    // reaching isdigit as negative values.
    void digits() {
        if (!std::isdigit(static_cast<unsigned char>(peek()))) fail("expected a digit");
        while (std::isdigit(static_cast<unsigned char>(peek())))
            ++pos_;
    }

    // The JSON number grammar is checked by hand first, because from_chars also accepts forms such
    // as "inf" and "nan". A leading '0' consumes only itself, so "[01]" returns 0 and then fails
    // in array's expect(',') on the '1'. A point or exponent must be followed by a digit, so
    // "[1.]" fails in digits.
    double number() {
        const size_t start = pos_;
        if (peek() == '-') ++pos_;
        if (peek() == '0')
            ++pos_;
        else
            digits();
        if (peek() == '.') {
            ++pos_;
            digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            digits();
        }
        double value = 0;
        // from_chars reads exactly the span checked above. A value it cannot hold, such as 1e999,
        // comes back as an error and fails as "bad number".
        const auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + pos_, value);
        if (ec != std::errc() || end != s_.data() + pos_) fail("bad number");
        return value;
    }

    // Reads exactly four hex digits in either case, advancing even on a bad one. At the end of the
    // text peek gives '\0', which fails.
    unsigned hex4() {
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = peek();
            ++pos_;
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                fail("bad \\u escape");
        }
        return v;
    }

    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // One UTF-8 sequence copied as it stands, checked for validity.
    void utf8(std::string& out) {
        // The lead byte gives the length: 0 marks a continuation byte or a byte above 0xF7, and
        // both are refused. The mask 0x7F >> n keeps the lead's payload bits, 0x1F for two bytes,
        // 0x0F for three and 0x07 for four. A lone Latin-1 0xE9 claims three bytes, so the '"'
        // after it fails the continuation check.
        const auto c = static_cast<unsigned char>(peek());
        const size_t n = c < 0x80             ? 1
                         : (c & 0xE0) == 0xC0 ? 2
                         : (c & 0xF0) == 0xE0 ? 3
                         : (c & 0xF8) == 0xF0 ? 4
                                              : 0;
        if (n == 0 || pos_ + n > s_.size()) fail("invalid UTF-8");
        unsigned cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(s_[pos_ + k]);
            if ((b & 0xC0) != 0x80) fail("invalid UTF-8");
            cp = (cp << 6) | (b & 0x3F);
        }
        // Indexed by length, these are the smallest code points each length may carry. An overlong
        // form such as 0xC0 0x80, which decodes to 0, is refused, as are values above 0x10FFFF and
        // surrogates.
        static const unsigned minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            fail("invalid UTF-8");
        // Copies the original bytes rather than re-encoding cp, which yields the same bytes
        // because the overlong forms were refused above.
        out.append(s_, pos_, n);
        pos_ += n;
    }

    // Raw bytes below 0x20 must be escaped. Other unescaped input goes through utf8, which
    // consumes one whole sequence per call, and a missing closing quote fails at the end of the
    // text.
    std::string string() {
        expect('"');
        std::string out;
        for (;;) {
            if (pos_ >= s_.size()) fail("unterminated string");
            const char c = peek();
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
            if (c != '\\') {
                utf8(out);
                continue;
            }
            // Skips the backslash and takes the escape letter. At the end of the text peek gives
            // '\0', which falls to "bad escape".
            ++pos_;
            const char e = peek();
            ++pos_;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned cp = hex4();
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    literal("\\u");
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF) fail("unpaired surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    fail("unpaired surrogate");
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                fail("bad escape");
            }
        }
    }

    const std::string& s_;
    size_t pos_ = 0;
};

} // namespace

// Catches every std::exception from the parse. error is written only when the caller passed one.
std::optional<JsonValue> parseJson(const std::string& text, std::string* error) {
    try {
        return Parser(text).document();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

} // namespace korvel::test
