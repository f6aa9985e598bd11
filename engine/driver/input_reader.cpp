#include "engine/driver/input_reader.h"

#include "engine/common/error_stop.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace korvel::engine {
namespace {

constexpr size_t kMaxTokenLength = 256; // far beyond any number; longer words are rejected

bool isSeparator(int c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The token as it may appear in a message: printable, quoted, at most 40 characters.
std::string quoted(const std::string& token, bool tooLong) {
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

bool isIntegerToken(const std::string& t) {
    size_t k = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (k == t.size()) return false;
    for (; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return false;
    return true;
}

} // namespace

InputReader::InputReader(std::istream& in, std::string fileLabel)
    : in_(in), label_(std::move(fileLabel)) {}

int InputReader::get() {
    const int c = in_.rdbuf() ? in_.rdbuf()->sbumpc() : EOF;
    if (c == EOF) return EOF;
    if (c == '\n') {
        ++line_;
        atLineStart_ = true;
    } else {
        atLineStart_ = false;
    }
    return c;
}

void InputReader::beginGroup(std::string context) {
    if (!atLineStart_) {
        int c;
        do {
            c = get();
        } while (c != EOF && c != '\n');
    }
    context_ = std::move(context);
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
    token_.clear();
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
        if (token_.size() < kMaxTokenLength)
            token_ += static_cast<char>(c);
        else
            tokenTooLong_ = true;
    }
    return true;
}

int InputReader::readInt(std::string_view item) {
    if (!nextToken()) expected(describe("AN INTEGER", item));
    if (tokenTooLong_ || !isIntegerToken(token_)) expected(describe("AN INTEGER", item));
    const char* first = token_.data() + (token_[0] == '+' ? 1 : 0);
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(first, token_.data() + token_.size(), value);
    if (ec != std::errc() || value < INT_MIN || value > INT_MAX)
        expected(describe("AN INTEGER OF AT MOST 9 DIGITS", item));
    return static_cast<int>(value);
}

double InputReader::readReal(std::string_view item) {
    if (!nextToken()) expected(describe("A NUMBER", item));
    if (tokenTooLong_) expected(describe("A NUMBER", item));
    std::string text = token_[0] == '+' ? token_.substr(1) : token_;
    for (char& c : text)
        if (c == 'd' || c == 'D') c = 'e'; // the double-precision exponent letter
    // Only digits, signs, one point and an exponent letter make a number: this keeps words such
    // as "inf" or "nan" out.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos)
        expected(describe("A NUMBER", item));
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) expected(describe("A FINITE NUMBER", item));
    if (ec != std::errc() || ptr != text.data() + text.size()) expected(describe("A NUMBER", item));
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
    fail("EXPECTED " + what + ", FOUND " + quoted(token_, tokenTooLong_));
}

} // namespace korvel::engine
