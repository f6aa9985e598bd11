/*
 * Tests the factor stepping and parsing used for the deformed shape. A step moves one digit within
 * the factor's decade, so 9 up gives 10, 10 up gives 20 and 0.1 down gives 0.09. A zero or
 * negative factor steps to 1 either way, and parsing takes only trimmed, finite numbers.
 */
#include "app/views/deformed_factor.h"

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

TEST(DeformedFactor, StepsThroughTheDigitsOfEachDecade) {
    struct Case {
        double factor;
        bool up;
        double next;
    };
    const Case cases[] = {
        {5, true, 6},       {9, true, 10},     {1, false, 0.9},   {0.5, true, 0.6},
        {0, true, 1},       {0, false, 1},     {-3, true, 1},     {10, true, 20},
        {20, false, 10},    {0.9, false, 0.8}, {0.2, false, 0.1}, {0.1, false, 0.09},
        {0.06, true, 0.07}, {300, true, 400},  {0.3, true, 0.4},  {7, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.factor << (c.up ? " up" : " down"));
        // The tolerance scales with the expected value, so 0.09 and 400 are held to the same
        // relative precision. The text check then makes sure any rounding left in the stepped
        // value does not change its FactorText.
        EXPECT_NEAR(StepFactor(c.factor, c.up), c.next, 1e-12 * c.next);
        EXPECT_EQ(FactorText(StepFactor(c.factor, c.up)), FactorText(c.next));
    }
}

TEST(DeformedFactor, OnlyFiniteNumbersAreTaken) {
    EXPECT_EQ(ParseFactor(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(ParseFactor(QStringLiteral(" -40 ")), -40);
    EXPECT_EQ(ParseFactor(QStringLiteral("1e3")), 1000);
    // These all give no value: empty text, a lone sign, a bare exponent, a comma decimal,
    // infinities, NaN, a value that overflows a double, and text starting with a letter.
    for (const char* text : {"", "-", "1e", "1,5", "inf", "-inf", "nan", "1e999", "x2"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseFactor(QString::fromLatin1(text)).has_value());
    }
}

} // namespace
} // namespace korvel::app::test
