/*
 * Turns one operand text into a number. value first normalises the text by dropping "--" pairs and
 * lower-casing it. It then tries, in order, the constants, a leading minus, a leading function
 * name, a trailing "!", a leading "$" and finally a plain decimal. The first three steps recurse
 * on the rest of the text with a depth count. Function results are checked for NaN and infinity,
 * and failEvaluation turns each reason into a UserError.
 */
#include "app/table/expression_operand.h"

#include "app/table/user_error.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace korvel::app {
namespace {

// Operands nest through function names, "!" and "-"; the bound keeps the recursion shallow.
constexpr int kMaxDepth = 200;

using Function = double (*)(double);

struct NamedFunction {
    const char* name;
    Function function;
};

// Used by cotan, sec, cosec and csc. It fails only when the trigonometric result is exactly zero,
// as with "cotan0" or "csc0".
double reciprocal(double divisor) {
    if (divisor == 0.0) failEvaluation("division by zero");
    return 1.0 / divisor;
}

// Shared by ln and log, so both refuse zero and negative arguments with their own reasons before
// the library call.
double logarithmArgument(double x) {
    if (x == 0.0) failEvaluation("logarithm of zero");
    if (x < 0.0) failEvaluation("logarithm of a negative number");
    return x;
}

// Longer names before their prefixes ("arctanh" before "arctan", "tanh" before "tan").
const NamedFunction kFunctions[] = {
    {"arctanh", [](double x) { return std::atanh(x); }},
    {"arctan", [](double x) { return std::atan(x); }},
    {"cotan", [](double x) { return reciprocal(std::tan(x)); }},
    {"tanh", [](double x) { return std::tanh(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"arccosh", [](double x) { return std::acosh(x); }},
    {"arccos", [](double x) { return std::acos(x); }},
    {"cosec", [](double x) { return reciprocal(std::sin(x)); }},
    {"cosh", [](double x) { return std::cosh(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"sec", [](double x) { return reciprocal(std::cos(x)); }},
    {"arcsinh", [](double x) { return std::asinh(x); }},
    {"arcsin", [](double x) { return std::asin(x); }},
    {"sinh", [](double x) { return std::sinh(x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"csc", [](double x) { return reciprocal(std::sin(x)); }},
    {"abs", [](double x) { return std::fabs(x); }},
    {"frac", [](double x) { return x - std::trunc(x); }},
    {"int", [](double x) { return std::trunc(x); }},
    {"ln", [](double x) { return std::log(logarithmArgument(x)); }},
    {"round", [](double x) { return std::nearbyint(x); }}, // ties to even
    {"ceil", [](double x) { return std::ceil(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"log", [](double x) { return std::log10(logarithmArgument(x)); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
};

// Examples: "sqrt-1" and "arcsin2" give NaN, reported as "invalid argument of sqrt" and "invalid
// argument of arcsin". "cosh1000" overflows to infinity.
double checkedResult(double value, const char* name) {
    if (std::isnan(value)) {
        failEvaluation(std::string("invalid argument of ") + name);
    }
    if (std::isinf(value)) failEvaluation("floating point overflow");
    return value;
}

// Examples: 5! gives 120, and a negative whole number keeps its sign (-3 gives -6). 0! and 1!
// leave the loop empty and give 1.
double factorial(double value) {
    if (value != std::trunc(value)) failEvaluation("! (factoral) applicable to integers only");
    const double n = std::fabs(value);
    if (n > 170) failEvaluation("floating point overflow"); // 171! exceeds the double range
    double product = 1.0;
    for (int k = 2; k <= static_cast<int>(n); ++k)
        product *= k;
    return value < 0 ? -product : product;
}

// "$1f" gives 31. Empty digits, any non-hex character, or more than 64 bits are refused. Values
// above 2^53 can lose low bits when converted to double.
double hexadecimal(const std::string& digits) {
    std::uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, 16);
    if (digits.empty() || result.ec != std::errc() || result.ptr != end) {
        failEvaluation("invalid use of $ (hex function)");
    }
    return static_cast<double>(value);
}

// The text is already lower case, so "1E5" arrives as "1e5". Only digits, ".", "e" and "-" are
// allowed. "." has no digit, and "1e" leaves "e" unparsed, so both are refused. "1e400" is out of
// the double range.
double decimal(const std::string& text) {
    bool hasDigit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            hasDigit = true;
        } else if (c != '.' && c != 'e' && c != '-') {
            failEvaluation("invalid character(s) in expression");
        }
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (!hasDigit || result.ptr != end || result.ec == std::errc::invalid_argument) {
        failEvaluation("invalid character(s) in expression");
    }
    if (result.ec == std::errc::result_out_of_range) {
        failEvaluation("number out of range: " + text);
    }
    return value;
}

// Pairs are dropped from the left: "--5" becomes "5" and "---5" becomes "-5". Each kept character
// is lower-cased at the same time.
std::string withoutDoubleMinus(const std::string& operand) {
    std::string out;
    for (std::size_t i = 0; i < operand.size(); ++i) {
        if (operand[i] == '-' && i + 1 < operand.size() && operand[i + 1] == '-') {
            ++i;
            continue;
        }
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(operand[i])));
    }
    return out;
}

double value(const std::string& raw, int depth) {
    // Each recursive step adds one level, so a long chain such as "sinsinsin…1" fails once it
    // passes kMaxDepth.
    if (depth > kMaxDepth) failEvaluation("expression is nested too deeply");
    const std::string s = withoutDoubleMinus(raw);
    if (s.empty()) failEvaluation("invalid expression");
    if (s == "pi") return std::numbers::pi;
    if (s == "-pi") return -std::numbers::pi;
    if (s == "e") return std::numbers::e;
    if (s == "-e") return -std::numbers::e;
    // Runs after the "--" pairs are removed, so at most one leading minus reaches this line.
    if (s.front() == '-') return -value(s.substr(1), depth + 1);
    for (const auto& f : kFunctions) {
        const std::string_view name(f.name);
        // The first name that matches wins. The argument is the value of the rest of the text, and
        // the trigonometric functions take it in radians.
        if (s.starts_with(name)) {
            return checkedResult(f.function(value(s.substr(name.size()), depth + 1)), f.name);
        }
    }
    // Functions are tried first, so "sin3!" is sin(3!) = sin 6, and "$a!" is 10!.
    if (s.back() == '!') return factorial(value(s.substr(0, s.size() - 1), depth + 1));
    // Comes after the "!" test, so a trailing "!" applies to the hexadecimal value.
    if (s.front() == '$') return hexadecimal(s.substr(1));
    return decimal(s);
}

} // namespace

// The reason is decoded as Latin-1.
void failEvaluation(std::string_view reason) {
    throw UserError(QStringLiteral("Entry could not be evaluated:\n") +
                    QString::fromLatin1(reason.data(), static_cast<qsizetype>(reason.size())));
}

// Starts the recursion at depth 0.
double operandValue(const std::string& operand) {
    return value(operand, 0);
}

} // namespace korvel::app
