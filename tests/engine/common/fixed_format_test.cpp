#include "engine/common/fixed_format.h"
#include "engine/common/free_format.h"
#include "engine/common/unit_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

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
    EXPECT_EQ(freeRecord(3, 41, 1), " 3 41 1");
}

} // namespace
} // namespace korvel::engine
