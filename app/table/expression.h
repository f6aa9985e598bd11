#pragma once

#include <QString>

#include <string_view>

// The expression evaluator behind every numeric entry: a plain number or a small calculation
// such as "12*3", "sqrt(2)/2", "45!", "$1F" or "2^-2".
namespace korvel::app {

// Evaluates the entry text and returns a finite number. Every failure throws UserError whose
// message begins with "Entry could not be evaluated:", a line break and the reason; arithmetic
// failures (division by zero, logarithm of zero, overflow) are reported the same way and never
// yield a non-finite value.
double evaluateExpression(std::string_view text);
double evaluateExpression(const QString& text);
inline double evaluateExpression(const char* text) {
    return evaluateExpression(std::string_view(text));
}

} // namespace korvel::app
