/*
 * Evaluates an entry by removing blanks and tabs, then repeatedly replacing the innermost
 * parenthesised group by its value written back as text, and finally evaluating the flat
 * remainder. A flat expression is split into operands and binary operators. Operators are applied
 * left to right within each of four precedence levels, and each result replaces its two operands
 * as formatted text. Operand values come from operandValue, and every failure goes through
 * failEvaluation.
 */
#include "app/table/expression.h"

#include "app/table/expression_operand.h"
#include "app/table/general_format.h"
#include "app/table/user_error.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace korvel::app {
namespace {

// Entries are short calculations; the bound keeps the repeated rewriting of parentheses cheap.
constexpr std::size_t kMaxLength = 1000;

// When the operand text read so far is exactly one of these names, a following "-" negates the
// function's argument rather than subtracting. The list holds the function names of the operand
// evaluator plus "!" and "$".
const char* const kNegationPrefixes[] = {
    "arctanh", "arctan",  "cotan",  "tanh", "tan",   "arccosh", "arccos", "cosh", "cos",
    "sec",     "arcsinh", "arcsin", "sinh", "sin",   "cosec",   "csc",    "abs",  "frac",
    "int",     "ln",      "round",  "ceil", "floor", "log",     "sqrt",   "!",    "$"};

// "-" is not here because split decides it through isNegation. "=" tests equality, "|" is a
// logical or and "&" is a logical and.
bool isBinaryOperator(char c) {
    return c == '^' || c == '*' || c == '/' || c == '%' || c == '+' || c == '=' || c == '|' ||
           c == '&';
}

bool isDigitOrPoint(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A "-" is a negation (part of its operand) at the start, after an operator, after a function
// name that begins its operand, or in the exponent of a number ("1E-5"); otherwise subtraction.
bool isNegation(const std::string& text, std::size_t i, std::size_t operandStart) {
    // i == operandStart means the "-" comes directly after an operator that split has just
    // consumed, as in "2*-3".
    if (i == 0 || i == operandStart) return true;
    // The names are compared in lower case, so in "SIN-1" the "-" belongs to the argument of sin.
    const std::string operand = lower(text.substr(operandStart, i - operandStart));
    for (const char* prefix : kNegationPrefixes) {
        if (operand == prefix) return true;
    }
    const char previous = text[i - 1];
    // "~" and "-" also count as a preceding operator. For example, in "3--2" the first "-" is
    // subtraction and the second starts the operand "-2".
    if (std::string_view("%&*+/=^|~-").find(previous) != std::string_view::npos) return true;
    if (previous == 'E' || previous == 'e') {
        // For "1E-5" the character before "E" is a digit, so "-5" stays in the operand. For "E-1"
        // the "E" opens the operand, so this is e minus 1.
        return i - 1 > operandStart && isDigitOrPoint(text[i - 2]);
    }
    return false;
}

struct Split {
    std::vector<std::string> operands;
    std::vector<char> operators; // subtraction is '-'
};

// For example, "2*3-4" gives the operands "2", "3", "4" and the operators "*", "-". "2**3" leaves
// an empty operand between the two "*" and is refused as an invalid expression.
Split split(const std::string& text) {
    Split s;
    std::size_t operandStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool subtraction = c == '-' && !isNegation(text, i, operandStart);
        if (isBinaryOperator(c) || subtraction) {
            s.operands.push_back(text.substr(operandStart, i - operandStart));
            s.operators.push_back(c);
            operandStart = i + 1;
        }
    }
    s.operands.push_back(text.substr(operandStart));
    if (s.operands.size() != s.operators.size() + 1) failEvaluation("invalid expression");
    for (const auto& operand : s.operands) {
        if (operand.empty()) failEvaluation("invalid expression");
    }
    return s;
}

// Each arithmetic result passes through here, so NaN and infinity become evaluation failures
// instead of values.
double checked(double result) {
    if (std::isnan(result)) failEvaluation("invalid floating point operation");
    if (std::isinf(result)) failEvaluation("floating point overflow");
    return result;
}

double apply(char op, double a, double b) {
    switch (op) {
    case '^':
        // Zero raised to a negative power is reported as division by zero.
        if (a == 0.0 && b < 0.0) failEvaluation("division by zero");
        return checked(std::pow(a, b));
    case '*':
        return checked(a * b);
    case '/':
        if (b == 0.0) failEvaluation("division by zero");
        return checked(a / b);
    case '%': {
        // Both sides are first rounded to whole numbers, and the sign of the result follows the
        // dividend. Examples: 7.6 % 3 is 8 % 3 = 2, and -7 % 3 = -1.
        const double dividend = std::nearbyint(a);
        const double divisor = std::nearbyint(b);
        if (divisor == 0.0) failEvaluation("division by zero");
        return std::fmod(dividend, divisor);
    }
    case '&':
        // Any nonzero value counts as true, and the result is 1 or 0.
        return a != 0.0 && b != 0.0 ? 1.0 : 0.0;
    case '+':
        return checked(a + b);
    case '-':
        return checked(a - b);
    case '|':
        return a != 0.0 || b != 0.0 ? 1.0 : 0.0;
    default: // '='
        return a == b ? 1.0 : 0.0;
    }
}

// Lower numbers are applied first. "&" ranks with "*" and "|" ranks with "+". "=" is applied last.
// Operators of the same level run left to right, so "2^3^2" is (2^3)^2 = 64.
int precedence(char op) {
    switch (op) {
    case '^':
        return 0;
    case '*':
    case '/':
    case '%':
    case '&':
        return 1;
    case '+':
    case '-':
    case '|':
        return 2;
    default:
        return 3;
    }
}

// An expression without parentheses. Each intermediate result goes back into the text in the
// general format with 18 significant digits before the next operator uses it.
double evaluatePlain(const std::string& text) {
    // Example "1+2*3": level 1 replaces "2","3" with "6", and level 2 then gives 7.
    Split s = split(text);
    for (int level = 0; level <= 3; ++level) {
        std::size_t i = 0;
        // i is not advanced after an operator is applied, because the erase moves the next
        // operator into position i.
        while (i < s.operators.size()) {
            if (precedence(s.operators[i]) != level) {
                ++i;
                continue;
            }
            const double result =
                apply(s.operators[i], operandValue(s.operands[i]), operandValue(s.operands[i + 1]));
            s.operands[i] = formatGeneral(result, kFieldDigits);
            s.operands.erase(s.operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            s.operators.erase(s.operators.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The single remaining operand is evaluated again, which also handles an entry with no
    // operators at all, such as "sqrt2".
    return operandValue(s.operands.front());
}

// Replaces each innermost parenthesised group by its value, first ")" first.
std::string resolveParentheses(std::string text) {
    // "(1+(2*3))": the first ")" closes "(2*3)", giving "(1+6)" and then "7". A "(" with no ")"
    // stays in the text and is later refused by the operand evaluator.
    for (;;) {
        const std::size_t close = text.find(')');
        if (close == std::string::npos) return text;
        const std::size_t open = text.rfind('(', close);
        if (open == std::string::npos) failEvaluation("() (parentheses) do not match");
        const double value = evaluatePlain(text.substr(open + 1, close - open - 1));
        // The value is put in place of the group next to any function name before it. For example,
        // "sqrt(16)" becomes "sqrt4", and "2*(0-3)" becomes "2*-3", where the "-" then reads as
        // negation.
        text.replace(open, close - open + 1, formatGeneral(value, kFieldDigits));
    }
}

} // namespace

// Blankness is checked both before and after the spaces and tabs are removed. The length limit
// counts only the remaining characters.
double evaluateExpression(std::string_view entry) {
    if (entry.empty()) failEvaluation("entry cannot be blank");
    std::string text;
    for (char c : entry) {
        if (c != ' ' && c != '\t') text += c;
    }
    if (text.empty()) failEvaluation("entry cannot be blank");
    if (text.size() > kMaxLength) failEvaluation("entry is too long");
    return evaluatePlain(resolveParentheses(text));
}

double evaluateExpression(const QString& text) {
    // The temporary std::string lives until the end of the full expression, so the view stays
    // valid for the whole call.
    return evaluateExpression(std::string_view(text.toLatin1().toStdString()));
}

} // namespace korvel::app
