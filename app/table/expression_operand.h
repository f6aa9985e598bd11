#pragma once

#include <string>
#include <string_view>

// The operands of the expression evaluator: numbers, constants, functions, "!" and "$".
namespace korvel::app {

// Throws UserError("Entry could not be evaluated:\n" + reason).
[[noreturn]] void failEvaluation(std::string_view reason);

// The value of one operand: "--" pairs removed, case ignored; "pi" and "e" (each optionally
// negated); a leading function name applied to the value of the rest ("sin30"); a leading "-"
// negating the rest; a trailing "!" (factorial of a whole number, sign kept); a leading "$"
// (hexadecimal integer); otherwise a decimal number. Always finite.
double operandValue(const std::string& operand);

} // namespace korvel::app
