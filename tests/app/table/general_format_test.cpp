/*
 * Checks formatGeneral, which writes a double with a given count of significant digits. Fixed
 * notation is used when the rounded magnitude is at least 0.0001 and below 10^8 at 8 digits, and
 * scientific otherwise. Trailing zeros, a plus sign and leading exponent zeros are left out.
 * Non-finite values become INF, -INF and NAN. kFieldDigits digits read back to the same double,
 * and the output does not follow the C locale.
 */
#include "app/table/general_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <limits>

namespace korvel::app {
namespace {

struct FormatCase {
    double value;
    int digits;
    const char* expected;
};

TEST(GeneralFormat, ChoosesFixedOrScientificByTheRoundedMagnitude) {
    // -0.0 loses its sign; 999.96 at 4 digits rounds to 1000 and stays fixed.
    const FormatCase cases[] = {
        {0.0, 8, "0"},
        {-0.0, 8, "0"},
        {36.0, 8, "36"},
        {1.5, 8, "1.5"},
        {-2.25, 8, "-2.25"},
        {120.0, 8, "120"},
        {0.0001, 8, "0.0001"},           // smallest fixed magnitude
        {0.00009999, 8, "9.999E-5"},     // below it: scientific, no leading exponent zeros
        {1e-5, 8, "1E-5"},               // no trailing point in the mantissa
        {2.9e11, 8, "2.9E11"},           // no "+" in the exponent
        {12345678.0, 8, "12345678"},     // below 10^8: fixed
        {99999999.5, 8, "1E8"},          // rounds up to 10^8: scientific
        {123456789.0, 8, "1.2345679E8"}, // rounded to 8 digits
        {6.94444444444, 8, "6.9444444"},
        {0.1, 18, "0.100000000000000006"}, // 18 digits show the binary value
        {1.0 / 3.0, 15, "0.333333333333333"},
        {-1.5e-300, 8, "-1.5E-300"},
        {1.7976931348623157e308, 18, "1.79769313486231571E308"},
        {0.00012345, 3, "0.000123"},
        {999.96, 4, "1000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatGeneral(c.value, c.digits), c.expected) << c.value << " P=" << c.digits;
    }
}

TEST(GeneralFormat, NonFiniteValuesAreNamed) {
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::infinity(), 8), "INF");
    EXPECT_EQ(formatGeneral(-std::numeric_limits<double>::infinity(), 8), "-INF");
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::quiet_NaN(), 8), "NAN");
}

TEST(GeneralFormat, EighteenDigitsRoundTripEveryDouble) {
    const double values[] = {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-7, 123456.789e200, 5e-324};
    for (double v : values) {
        // from_chars parses without regard to locale; getting the original back, down to the
        // smallest subnormal, shows no digits are lost.
        const std::string text = formatGeneral(v, kFieldDigits);
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, v) << text;
    }
}

TEST(GeneralFormat, IgnoresTheHostLocale) {
    // The current locale name is saved so it can be restored; a null result is taken as C.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    // German formatting uses a comma as decimal separator, so a formatter following the locale
    // would write 1,5; without that locale installed the test fails here.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(formatGeneral(1.5, 8), "1.5");
    EXPECT_EQ(formatGeneralText(-2.5e-7, 8), QStringLiteral("-2.5E-7"));
    // Reached whenever the locale was changed, since the only early return is the failed ASSERT,
    // where setlocale left it alone.
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace korvel::app
