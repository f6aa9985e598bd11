#include "engine/driver/input_reader.h"

#include "engine/common/error_stop.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace korvel::engine {
namespace {

constexpr std::array<bool, 256> kSeparators = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {' ', '\t', ',', '\r', '\n', '\f', '\v'})
        table[c] = true;
    return table;
}();

bool isSeparator(int c) {
    return c >= 0 && c < 256 && kSeparators[static_cast<size_t>(c)];
}

bool isSeparator(char c) {
    return kSeparators[static_cast<unsigned char>(c)];
}

// Text of the file as it may appear in a message: printable, at most `limit` characters
// (then "...").
std::string printableText(std::string_view text, size_t limit) {
    std::string shown;
    for (char c : text) {
        if (shown.size() == limit) return shown + "...";
        const auto u = static_cast<unsigned char>(c);
        shown += (u >= 0x20 && u < 0x7f && c != '"') ? c : '?';
    }
    return shown;
}

// The token as it may appear in a message: printable, quoted, at most 40 characters.
std::string quoted(std::string_view token, bool tooLong) {
    const std::string shown = printableText(token, 40);
    return "\"" + shown + (tooLong && shown.size() <= 40 ? "...\"" : "\"");
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number of the plain form [-]digits[.digits][e[+-]digits] with at most 15 significant
// digits and a power of ten a double holds exactly: the value is then one correctly rounded
// operation on exact operands, as the library's conversion would round it. False for anything
// else, which the library converts (and rejects where it must).
bool readPlainNumber(const char* p, const char* end, double& value) {
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    unsigned long long mantissa = 0;
    int digits = 0; // significant digits in mantissa, leading zeros left out
    int scale = 0;  // the power of ten of the mantissa's last digit
    const char* const first = p;
    for (; p != end && static_cast<unsigned>(*p - '0') < 10; ++p) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        digits += mantissa != 0 ? 1 : 0;
    }
    bool anyDigit = p != first;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        for (; p != end && static_cast<unsigned>(*p - '0') < 10; ++p) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
            digits += mantissa != 0 ? 1 : 0;
        }
        scale = -static_cast<int>(p - fraction);
        anyDigit = anyDigit || p != fraction;
    }
    if (!anyDigit || digits > 15) return false;
    if (p != end) {
        if (*p != 'e' && *p != 'E') return false;
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+')) ++p;
        const char* const exponentDigits = p;
        int exponent = 0;
        for (; p != end && static_cast<unsigned>(*p - '0') < 10 && exponent < 1000; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (p != end || p == exponentDigits) return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    if (mantissa == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (scale > 22 || scale < -22) return false;
    const auto exact = static_cast<double>(mantissa);
    value = scale >= 0 ? exact * kPowersOfTen[scale] : exact / kPowersOfTen[-scale];
    if (negative) value = -value;
    return true;
}

bool isIntegerToken(std::string_view t) {
    size_t k = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (k == t.size()) return false;
    for (; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return false;
    return true;
}

} // namespace

InputReader::InputReader(std::istream& in, std::string fileLabel)
    : in_(in), label_(std::move(fileLabel)) {}

bool InputReader::refill() {
    std::streambuf* buffer = in_.rdbuf();
    if (!buffer) return false;
    chunk_.resize(kChunkSize);
    const auto got = buffer->sgetn(chunk_.data(), static_cast<std::streamsize>(kChunkSize));
    chunk_.resize(static_cast<size_t>(std::max<std::streamsize>(got, 0)));
    next_ = 0;
    return !chunk_.empty();
}

void InputReader::skipRestOfLine() {
    if (atLineStart_) return;
    if (leftovers_) {
        collectRestOfLine();
        return;
    }
    int c;
    do {
        c = get();
    } while (c != EOF && c != '\n');
}

void InputReader::collectRestOfLine() {
    constexpr long long kShownValues = 8;
    const int line = line_;
    long long count = 0;
    std::string shown;
    bool inValue = false;
    int c;
    do {
        c = get();
        if (c == EOF || isSeparator(c)) {
            inValue = false;
            continue;
        }
        if (!inValue) {
            inValue = true;
            if (++count <= kShownValues) shown += count > 1 ? " " : "";
        }
        if (count <= kShownValues) shown += static_cast<char>(c);
    } while (c != EOF && c != '\n');
    if (count == 0) return;
    LeftoverValues found;
    found.line = line;
    found.message = label_ + " LINE " + std::to_string(line) + ": " + std::to_string(count) +
                    (count == 1 ? " VALUE" : " VALUES") + " LEFT UNREAD AFTER " +
                    std::string(item_, itemSize_) +
                    (context_.empty() ? "" : " (" + context_ + ")") + ": " +
                    printableText(shown, 120) + (count > kShownValues ? " ..." : "");
    leftovers_->push_back(std::move(found));
}

void InputReader::noteItem(std::string_view item) {
    itemSize_ = std::min(item.size(), kMaxItemLength);
    std::memcpy(item_, item.data(), itemSize_);
}

void InputReader::recordValue(std::string_view item, double number) {
    values_->push_back({tokenLine_, context_, std::string(item), std::string(token()), number});
}

void InputReader::beginGroup(std::string context) {
    skipRestOfLine();
    context_ = std::move(context);
    itemSize_ = 0;
}

void InputReader::beginGroup(std::string_view prefix, int number, std::string_view suffix) {
    skipRestOfLine();
    itemSize_ = 0;
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    context_.assign(prefix);
    context_.append(digits, static_cast<size_t>(end - digits));
    context_.append(suffix);
}

std::string InputReader::readLine(int width, std::string_view what) {
    beginGroup();
    tokenLine_ = line_;
    atEnd_ = false;
    int c = get();
    if (c == EOF) {
        atEnd_ = true;
        expected(std::string(what));
    }
    std::string text;
    for (; c != EOF && c != '\n'; c = get())
        if (text.size() < static_cast<size_t>(width)) text += static_cast<char>(c);
    noteItem(what);
    if (values_) values_->push_back({tokenLine_, context_, std::string(what), text, 0, true});
    return text;
}

bool InputReader::tokenInChunk() {
    const size_t size = chunk_.size();
    size_t k = next_;
    int lines = 0;
    // A line ends at LF, at CR LF (one line end) or at a lone CR.
    for (; k < size && isSeparator(chunk_[k]); ++k)
        lines += chunk_[k] == '\r' || (chunk_[k] == '\n' && (k == next_ || chunk_[k - 1] != '\r'));
    const size_t start = k;
    for (; k < size && !isSeparator(chunk_[k]); ++k) {
    }
    if (k == size || k == start || k - start > kMaxTokenLength) return false;
    // The separator after the token is consumed with it (a CR with its LF, which must be in
    // the chunk to be seen).
    const char after = chunk_[k];
    size_t resume = k + 1;
    if (after == '\r') {
        if (resume == size) return false;
        if (chunk_[resume] == '\n') ++resume;
    }
    line_ += lines;
    tokenLine_ = line_;
    tokenSize_ = k - start;
    std::memcpy(token_, chunk_.data() + start, tokenSize_);
    tokenTooLong_ = false;
    atEnd_ = false;
    atLineStart_ = after == '\n' || after == '\r';
    if (atLineStart_) ++line_;
    next_ = resume;
    return true;
}

bool InputReader::nextToken() {
    if (tokenInChunk()) return true;
    tokenSize_ = 0;
    tokenTooLong_ = false;
    atEnd_ = false;
    int c = get();
    while (c != EOF && isSeparator(c))
        c = get();
    tokenLine_ = line_;
    if (c == EOF) {
        atEnd_ = true;
        return false;
    }
    for (; c != EOF && !isSeparator(c); c = get()) {
        if (tokenSize_ < kMaxTokenLength)
            token_[tokenSize_++] = static_cast<char>(c);
        else
            tokenTooLong_ = true;
    }
    return true;
}

int InputReader::readInt(std::string_view item) {
    noteItem(item);
    if (!nextToken()) expected(describe("AN INTEGER", item));
    if (tokenTooLong_ || !isIntegerToken(token())) expected(describe("AN INTEGER", item));
    const char* first = token_ + (token_[0] == '+' ? 1 : 0);
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(first, token_ + tokenSize_, value);
    if (ec != std::errc() || value < INT_MIN || value > INT_MAX)
        expected(describe("AN INTEGER OF AT MOST 9 DIGITS", item));
    if (values_) recordValue(item, static_cast<double>(value));
    return static_cast<int>(value);
}

double InputReader::readReal(std::string_view item) {
    noteItem(item);
    if (!nextToken()) expected(describe("A NUMBER", item));
    if (tokenTooLong_) expected(describe("A NUMBER", item));
    double value = 0;
    if (!readPlainNumber(token_ + (token_[0] == '+' ? 1 : 0), token_ + tokenSize_, value))
        value = readOtherNumber(item);
    if (values_) recordValue(item, value);
    return value;
}

double InputReader::readOtherNumber(std::string_view item) const {
    double value = 0;
    char text[kMaxTokenLength];
    size_t size = 0;
    for (size_t k = token_[0] == '+' ? 1 : 0; k < tokenSize_; ++k) {
        const char c = token_[k];
        // Only digits, signs, one point and an exponent letter make a number: this keeps words
        // such as "inf" or "nan" out. D is the double-precision exponent letter.
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-' && c != 'd' &&
            c != 'D')
            expected(describe("A NUMBER", item));
        text[size++] = (c == 'd' || c == 'D') ? 'e' : c;
    }
    if (size == 0) expected(describe("A NUMBER", item));
    const auto [ptr, ec] = std::from_chars(text, text + size, value);
    if (ec == std::errc::result_out_of_range) expected(describe("A FINITE NUMBER", item));
    if (ec != std::errc() || ptr != text + size) expected(describe("A NUMBER", item));
    if (!std::isfinite(value)) expected(describe("A FINITE NUMBER", item));
    return value;
}

int InputReader::readCount(std::string_view item, int max) {
    const int count = readInt(item);
    if (count < 0)
        fail(std::string(item) + " MUST NOT BE NEGATIVE, FOUND " + std::to_string(count));
    if (count > max) tooMuchData(tokenLine_, "THE " + std::string(item), count, max);
    return count;
}

void InputReader::tooMuchData(int line, const std::string& what, long long value,
                              long long limit) const {
    stopTooMuchData(label_ + " LINE " + std::to_string(line), what, value, limit);
}

void InputReader::failAt(int line, const std::string& problem) const {
    std::string message =
        "     ERROR STOP -- " + label_ + " LINE " + std::to_string(line) + ": " + problem;
    if (label_.rfind("SCRATCH FILE", 0) == 0) throw ScratchDataError(std::move(message));
    throw ErrorStop(std::move(message));
}

std::string InputReader::describe(std::string_view kind, std::string_view item) const {
    return std::string(kind) + " (" + std::string(item) +
           (context_.empty() ? "" : ", " + context_) + ")";
}

void InputReader::expected(const std::string& what) const {
    if (atEnd_) {
        // At the end of the file, name the last line that exists.
        const int last = atLineStart_ && tokenLine_ > 1 ? tokenLine_ - 1 : tokenLine_;
        failAt(last, "EXPECTED " + what + ", FOUND THE END OF THE FILE");
    }
    fail("EXPECTED " + what + ", FOUND " + quoted(token(), tokenTooLong_));
}

} // namespace korvel::engine
