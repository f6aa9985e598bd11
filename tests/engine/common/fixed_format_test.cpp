#include "engine/common/fixed_format.h"
#include "engine/common/free_format.h"
#include "engine/common/unit_labels.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace korvel::engine {
namespace {

struct FormatCase {
    std::string (*format)(double, int, int);
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FixedFormat, RealFieldsMatchTheReportNotation) {
    const FormatCase cases[] = {
        {formatE, 12345.0, 10, 3, " 0.123E+05"},
        {formatE, -12345.0, 10, 3, "-0.123E+05"},
        {formatE, 0.0, 10, 3, " 0.000E+00"},
        {formatE, 0.99996, 10, 3, " 0.100E+01"},  // rounding carries into the exponent
        {formatE, 1.5e-120, 10, 3, " 0.150-119"}, // three-digit exponents drop the letter
        {formatE, -0.5, 9, 3, "-.500E+00"},       // no room for the leading zero
        {formatE, -0.5, 8, 3, "********"},
        {formatE, 1234.5678, 15, 4, "     0.1235E+04"},
        {formatScaledE, 0.00001, 9, 3, "1.000E-05"},
        {formatScaledE, 0.0, 9, 3, "0.000E+00"},
        {formatScaledE, 123456.0, 10, 3, " 1.235E+05"},
        {formatScaledE, -0.00001, 9, 3, "*********"},
        {formatF, 120.0, 9, 3, "  120.000"},
        {formatF, -1.25, 7, 2, "  -1.25"}, // exact half: binary 1.25 rounds to even
        {formatF, 0.5, 4, 3, ".500"},
        {formatF, -0.0001, 7, 2, "   0.00"},
        {formatF, 123456.0, 6, 1, "******"},
        {formatF, 185.5, 10, 2, "    185.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.value, c.width, c.decimals), c.expected)
            << c.value << " w=" << c.width << " d=" << c.decimals;
}

// The significant digits and exponent of printf's %.(digits-1)e, which rounds the exact binary
// value with ties to even: the rounding the report fields must reproduce.
std::string referenceDigits(double value, int digits) {
    char buf[128];
    char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                              std::chars_format::scientific, digits - 1)
                    .ptr;
    return std::string(buf, end);
}

std::string fieldDigits(double value, int digits) {
    // 1P E(digits+6).(digits-1): d.ddd plus the exponent, e.g. "1.235E+05".
    std::string field = formatScaledE(std::fabs(value), digits + 6, digits - 1);
    const size_t letter = field.find('E');
    if (letter == std::string::npos) return field; // three-digit exponent, compared below
    field.replace(letter, 1, "e");
    return field.substr(field.find_first_not_of(' '));
}

// Values on and next to rounding ties, at powers of ten and across the whole range.
std::vector<double> roundingTrials() {
    std::vector<double> values = {0.125,
                                  0.375,
                                  2.5,
                                  1.0005,
                                  0.12345,
                                  2.5e-7,
                                  9.9995,
                                  0.99995,
                                  1e22,
                                  1e23,
                                  1e-22,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::max()};
    for (int power = -30; power <= 30; ++power)
        for (long long tie : {5LL, 15LL, 125LL, 1235LL, 99995LL, 12345LL, 100005LL}) {
            const double v = static_cast<double>(tie) * std::pow(10.0, power);
            values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)});
        }
    std::mt19937_64 random(20151);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int k = 0; k < 20000; ++k)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int k = 0; k < 20000; ++k) { // any finite bit pattern
        const double v = std::bit_cast<double>(random() & 0x7fefffffffffffffULL);
        values.push_back(v == 0.0 ? 1.0 : v);
    }
    return values;
}

TEST(FixedFormat, ExponentFieldsRoundLikePrintfAcrossTheRange) {
    for (const double v : roundingTrials())
        for (int digits : {3, 4, 5}) {
            const std::string expected = referenceDigits(v, digits);
            const int tenPower = std::stoi(expected.substr(expected.find('e') + 1));
            if (std::abs(tenPower) > 99) continue; // the field drops its letter there
            ASSERT_EQ(fieldDigits(v, digits), expected) << v << " digits=" << digits;
        }
}

TEST(FixedFormat, FixedFieldsRoundLikePrintfAcrossTheRange) {
    for (const double v : roundingTrials())
        for (int decimals : {0, 2, 3, 5}) {
            const double magnitude = std::fabs(v);
            if (!(magnitude < 1e15)) continue;
            char buf[400];
            char* end =
                std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals)
                    .ptr;
            const std::string field = formatF(magnitude, 40, decimals);
            ASSERT_EQ(field.substr(field.find_first_not_of(' ')), std::string(buf, end))
                << v << " decimals=" << decimals;
        }
}

TEST(FixedFormat, NonFiniteValuesNeverCrashAndKeepTheirWidth) {
    EXPECT_EQ(formatE(std::numeric_limits<double>::quiet_NaN(), 10, 3), "       NaN");
    EXPECT_EQ(formatF(-std::numeric_limits<double>::infinity(), 6, 2), "  -Inf");
    EXPECT_EQ(formatScaledE(std::numeric_limits<double>::infinity(), 2, 2), "**");
}

TEST(FixedFormat, IntegerAndTextFields) {
    EXPECT_EQ(formatI(5, 2, 2), "05");
    EXPECT_EQ(formatI(2018, 4), "2018");
    EXPECT_EQ(formatI(-12, 4), " -12");
    EXPECT_EQ(formatI(1000, 3), "***");
    EXPECT_EQ(formatA("2015.5.20.123456", 12), "2015.5.20.12");
    EXPECT_EQ(formatA("ab", 4), "ab  ");
}

TEST(FixedFormat, DateLineOfTheReportHeader) {
    const std::string line = Line()
                                 .x(15)
                                 .text("Date:  March ")
                                 .i(5, 2, 2)
                                 .text(", ")
                                 .i(2018, 4)
                                 .x(5)
                                 .text("Time:  ")
                                 .i(9, 2, 2)
                                 .text(":")
                                 .i(4, 2, 2)
                                 .text(":")
                                 .i(7, 2, 2);
    EXPECT_EQ(line, "               Date:  March 05, 2018     Time:  09:04:07");
}

TEST(FixedFormat, LongLinesKeepEveryField) {
    Line line;
    std::string expected;
    for (int k = 0; k < 40; ++k) { // 40 fields of 12 characters: far beyond a report line
        line.text("").e(k * 1.5, 12, 3);
        expected += formatE(k * 1.5, 12, 3);
    }
    const std::string text = line;
    EXPECT_EQ(text, expected);
    EXPECT_EQ(line.view(), expected);
}

TEST(UnitLabels, StiffnessColumnUnitsOfEachSystem) {
    const auto english = unitLabels(1);
    EXPECT_EQ(english.EIU() + english.F4 + english.SU() + english.TU() + english.TU() + english.F4,
              " LBS-IN**2 LBS LBS/IN IN-LBS IN-LBS LBS");
    const auto si = unitLabels(2);
    EXPECT_EQ(si.EIU() + si.F4 + si.SU() + si.TU() + si.TU() + si.F4,
              "  KN- M**2  KN  KN/ M  M- KN  M- KN  KN");
    const auto other = unitLabels(3);
    EXPECT_EQ(other.MU() + "|" + other.EIR(), "  F- L|  F- L**2");
}

TEST(FreeFormat, RealsReadBackExactlyWhateverTheirSize) {
    for (double v : {0.1, 1.0 / 3.0, 2.9e11, -1e-5, 120.0, 6.02214076e23}) {
        const std::string text = freeReal(v);
        EXPECT_EQ(std::stod(text), v) << text;
        EXPECT_EQ(text.find(','), std::string::npos);
    }
    EXPECT_EQ(freeReal(120.0), "120.0");
    EXPECT_EQ(freeReal(-1.5e-7), "-1.5E-07");
    EXPECT_EQ(freeRecord(3, 41, 1), " 3 41 1");
}

// Values with few digits, as files of four significant digits give them, must print as the
// library's shortest conversion prints them, in its %f or %e form.
TEST(FreeFormat, RealsMatchTheShortestConversion) {
    std::vector<double> values = roundingTrials();
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> mantissa(1, 9999);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int k = 0; k < 20000; ++k) {
        const std::string text =
            std::to_string(mantissa(random)) + "E" + std::to_string(exponent(random));
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        values.push_back(v);
    }
    for (double v : {0.0, 1.0, 10.0, 1e15, 123456789.0, 1234567890.0, 0.5, 1024.0, 1e-5, 1e21})
        values.push_back(v);
    for (const double v : values)
        for (const double signed_ : {v, -v}) {
            char buf[64];
            std::string expected(buf, std::to_chars(buf, buf + sizeof buf, signed_).ptr);
            for (char& c : expected)
                if (c == 'e') c = 'E';
            if (expected.find_first_of(".E") == std::string::npos) expected += ".0";
            ASSERT_EQ(freeReal(signed_), expected);
        }
}

} // namespace
} // namespace korvel::engine
