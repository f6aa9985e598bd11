#include "engine/driver/input_reader.h"

#include "engine/common/error_stop.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace korvel::engine {
namespace {

bool isSeparator(int c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The token as it may appear in a message: printable, quoted, at most 40 characters.
std::string quoted(std::string_view token, bool tooLong) {
    std::string shown;
    for (char c : token) {
        if (shown.size() == 40) {
            tooLong = true;
            break;
        }
        const auto u = static_cast<unsigned char>(c);
        shown += (u >= 0x20 && u < 0x7f && c != '"') ? c : '?';
    }
    return "\"" + shown + (tooLong ? "...\"" : "\"");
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
    int c;
    do {
        c = get();
    } while (c != EOF && c != '\n');
}

void InputReader::beginGroup(std::string context) {
    skipRestOfLine();
    context_ = std::move(context);
}

void InputReader::beginGroup(std::string_view prefix, int number, std::string_view suffix) {
    skipRestOfLine();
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
    size_t length = 0;
    int last = 0;
    for (; c != EOF && c != '\n'; c = get()) {
        if (text.size() <= static_cast<size_t>(width)) text += static_cast<char>(c);
        ++length;
        last = c;
    }
    if (last == '\r' && length == text.size()) text.pop_back(); // CR of a CR LF line end
    if (text.size() > static_cast<size_t>(width)) text.resize(static_cast<size_t>(width));
    return text;
}

bool InputReader::nextToken() {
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
    if (!nextToken()) expected(describe("AN INTEGER", item));
    if (tokenTooLong_ || !isIntegerToken(token())) expected(describe("AN INTEGER", item));
    const char* first = token_ + (token_[0] == '+' ? 1 : 0);
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(first, token_ + tokenSize_, value);
    if (ec != std::errc() || value < INT_MIN || value > INT_MAX)
        expected(describe("AN INTEGER OF AT MOST 9 DIGITS", item));
    return static_cast<int>(value);
}

double InputReader::readReal(std::string_view item) {
    if (!nextToken()) expected(describe("A NUMBER", item));
    if (tokenTooLong_) expected(describe("A NUMBER", item));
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
    double value = 0;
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
    if (count > max) stopTooMuchData();
    return count;
}

void InputReader::failAt(int line, const std::string& problem) const {
    throw ErrorStop("     ERROR STOP -- " + label_ + " LINE " + std::to_string(line) + ": " +
                    problem);
}

std::string InputReader::describe(std::string_view kind, std::string_view item) const {
    return std::string(kind) + " (" + std::string(item) +
           (context_.empty() ? "" : ", " + context_) + ")";
}

void InputReader::expected(const std::string& what) const {
    if (atEnd_) {
        // At the end of the file, name the last line that exists.
        const int last = atLineStart_ && tokenLine_ > 1 ? tokenLine_ - 1 : tokenLine_;
        throw ErrorStop("     ERROR STOP -- " + label_ + " LINE " + std::to_string(last) +
                        ": EXPECTED " + what + ", FOUND THE END OF THE FILE");
    }
    fail("EXPECTED " + what + ", FOUND " + quoted(token(), tokenTooLong_));
}

} // namespace korvel::engine
