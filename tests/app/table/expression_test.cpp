/*
 * Checks evaluateExpression, which turns a typed entry into a double or throws UserError with a
 * fixed heading line followed by the evaluator's reason. The value cases fix the grammar: binary
 * operators by precedence, grouped left to right even for ^, prefix minus, functions taking a
 * following number with or without parentheses, the constants pi and e, postfix factorial and $
 * hex numbers. Further tests cover rounding of intermediate results, each failure message, limits
 * on nesting depth and length, and a seeded random search over the evaluator's tokens.
 */
#include "app/table/expression.h"
#include "app/table/user_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string>

namespace korvel::app {
namespace {

struct ValueCase {
    const char* entry;
    double expected;
};

TEST(Expression, EvaluatesOperatorsByPrecedenceLeftToRight) {
    // Each extra minus flips the sign again (5--3 is 8, 5---3 is 2); & and | give 1 or 0 like
    // logical tests; = compares after + is done; 7.6%2.4 is 0 because the operands round to 8 and
    // 2 first.
    const ValueCase cases[] = {
        {"12*3", 36},        {"2^3^2", 64},                   // (2^3)^2
        {"2*3+4*5", 26},     {"10-2-3", 5},     {"-3^2", 9},  // the negation is the operand's
        {"1E-5*2", 0.00002}, {"7%3", 1},        {"-7%3", -1}, // sign of the dividend
        {"7.6%2.4", 0},      {"5&0", 0},        {"2&3", 1},      {"0|3", 1},     {"0|0", 0},
        {"2=2.0", 1},        {"2=3", 0},        {"1+1=2", 1},    {"2^-2", 0.25}, {"5--3", 8},
        {"5---3", 2},        {"2*-3", -6},      {" 1 +\t2 ", 3}, {"(1+2)*3", 9}, {"((2))", 2},
        {"2*(3-(4-1))", 0},  {"2^(0-2)", 0.25}, {"1E5", 100000}, {".5+5.", 5.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(evaluateExpression(c.entry), c.expected) << c.entry;
    }
}

TEST(Expression, EvaluatesFunctionsConstantsFactorialAndHex) {
    // Function names ignore case; a minus right after a name negates the argument (sin-1), one
    // before it negates the result (-sqrt4); factorial binds before a leading minus, so -3! is -6.
    const ValueCase cases[] = {
        {"sin30", std::sin(30.0)},
        {"sin(30)", std::sin(30.0)},
        {"SIN30", std::sin(30.0)},
        {"sin-1", std::sin(-1.0)},
        {"2*sin(-1)", 2 * std::sin(-1.0)}, // negation after a function inside a product
        {"-sqrt4", -2},
        {"sqrt(2)/2", std::sqrt(2.0) / 2},
        {"arctanh0.5", std::atanh(0.5)},
        {"arctan1", std::atan(1.0)},
        {"tanh1", std::tanh(1.0)},
        {"cotan1", 1 / std::tan(1.0)},
        {"arccosh2", std::acosh(2.0)},
        {"cosh1", std::cosh(1.0)},
        {"sec1", 1 / std::cos(1.0)},
        {"csc1", 1 / std::sin(1.0)},
        {"cosec1", 1 / std::sin(1.0)},
        {"arcsinh1", std::asinh(1.0)},
        {"abs-4", 4},
        {"frac-2.75", -0.75},
        {"int-2.75", -2},
        {"round2.5", 2}, // ties to even
        {"round3.5", 4},
        {"ceil1.2", 2},
        {"floor-1.2", -2},
        {"ln(e)", 1},
        {"log1000", 3},
        {"pi", std::numbers::pi},
        {"PI", std::numbers::pi},
        {"-pi", -std::numbers::pi},
        {"--e", std::numbers::e},
        {"e-1", std::numbers::e - 1}, // the constant e, not an exponent
        {"4!", 24},
        {"0!", 1},
        {"-3!", -6},
        {"(2+1)!", 6},
        {"$1F", 31},
        {"$ff", 255},
        {"2*$10", 32},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(evaluateExpression(c.entry), c.expected) << c.entry;
    }
}

TEST(Expression, IntermediateResultsPassThroughEighteenDigitText) {
    // 0.1+0.2 is rounded to 18 digits before the next operator sees it; the round trip of 18
    // digits is exact for doubles, so nothing is lost.
    EXPECT_EQ(evaluateExpression("0.1+0.2-0.3"), 0.1 + 0.2 - 0.3);
    EXPECT_EQ(evaluateExpression("(1/3)*3"), 1.0 / 3.0 * 3.0);
}

struct FailureCase {
    const char* entry;
    const char* reason;
};

TEST(Expression, FailuresCarryTheEvaluatorMessage) {
    // Blank and whitespace-only entries fail alike; an unclosed parenthesis counts as invalid
    // characters while an extra closing one has its own message; inf and nan are not numbers; a
    // name with nothing after it is invalid; a fractional power of a negative base fails; 1E400 is
    // rejected as it is read, with the number quoted.
    const FailureCase cases[] = {
        {"", "entry cannot be blank"},
        {"   ", "entry cannot be blank"},
        {"(1+2", "invalid character(s) in expression"},
        {"1+2)", "() (parentheses) do not match"},
        {"abc", "invalid character(s) in expression"},
        {"1..2", "invalid character(s) in expression"},
        {"inf", "invalid character(s) in expression"},
        {"nan", "invalid character(s) in expression"},
        {"2*", "invalid expression"},
        {"*2", "invalid expression"},
        {"()", "invalid expression"},
        {"sin", "invalid expression"},
        {"2.5!", "! (factoral) applicable to integers only"},
        {"$", "invalid use of $ (hex function)"},
        {"$1G", "invalid use of $ (hex function)"},
        {"$-1", "invalid use of $ (hex function)"},
        {"1/0", "division by zero"},
        {"1/(2-2)", "division by zero"},
        {"5%0.4", "division by zero"}, // the divisor rounds to 0
        {"0^-1", "division by zero"},
        {"cotan0", "division by zero"},
        {"ln0", "logarithm of zero"},
        {"log-1", "logarithm of a negative number"},
        {"sqrt-1", "invalid argument of sqrt"},
        {"arccos2", "invalid argument of arccos"},
        {"(-8)^(1/3)", "invalid floating point operation"},
        {"171!", "floating point overflow"},
        {"1E300*1E300", "floating point overflow"},
        {"1E400", "number out of range: 1e400"},
    };
    // Every case must throw; an entry that returns is reported by name, and the whole message,
    // heading included, is compared.
    for (const auto& c : cases) {
        try {
            evaluateExpression(c.entry);
            ADD_FAILURE() << "no failure for \"" << c.entry << "\"";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Entry could not be evaluated:\n") + QLatin1String(c.reason))
                << c.entry;
        }
    }
}

// 400 nested parentheses still evaluate, while 5000 parentheses, 300 chained function names or 900
// factorial signs must end in UserError rather than a crash.
TEST(Expression, DeepNestingAndLongEntriesFailCleanly) {
    const std::string parentheses = std::string(400, '(') + "1" + std::string(400, ')');
    EXPECT_EQ(evaluateExpression(parentheses), 1.0);
    EXPECT_THROW(evaluateExpression(std::string(5000, '(') + "1" + std::string(5000, ')')),
                 UserError);
    std::string functions;
    for (int i = 0; i < 300; ++i)
        functions += "abs";
    EXPECT_THROW(evaluateExpression(functions + "1"), UserError);
    EXPECT_THROW(evaluateExpression("3" + std::string(900, '!')), UserError);
}

} // namespace
} // namespace korvel::app

namespace korvel::app {
namespace {

// Random entries over the evaluator's alphabet: each either yields a finite value or fails with
// the evaluator's message; under the sanitizers this also finds undefined behaviour.
TEST(Expression, AnyEntryGivesAFiniteValueOrAMessage) {
    // Pieces mix whole tokens with fragments such as E, F, $ and ".", so random joins give both
    // valid and malformed entries.
    const std::string pieces[] = {"1",  "0",   "9.5", "E",     "e",    "-",   "+", "*", "/",
                                  "^",  "%",   "&",   "|",     "=",    "!",   "$", "(", ")",
                                  "pi", "sin", "ln",  "1E300", "sqrt", "abs", "F", " ", "."};
    // A fixed seed makes the 20000 entries the same on every run; each step is a linear
    // congruential update with the low 8 bits dropped.
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string entry;
        // Each entry has 1 to 12 pieces.
        const int length = 1 + static_cast<int>(next() % 12);
        for (int k = 0; k < length; ++k)
            entry += pieces[next() % std::size(pieces)];
        try {
            // A returned value must be finite: infinity or NaN may not come back as a result.
            EXPECT_TRUE(std::isfinite(evaluateExpression(entry))) << entry;
        } catch (const UserError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Entry could not be evaluated:\n")))
                << entry;
        }
    }
}

} // namespace
} // namespace korvel::app
