/*
 * Tests that the earth-pressure part echoes its input into the report (wall and site values,
 * surcharge loadings, and the soil table split into sublayers) in English and SI units. Each test
 * starts from the dry cantilever fixture, changes a few fields, runs the whole part and compares
 * lines of the report text. `block` cuts consecutive lines from the report so that a whole table
 * is compared at once, while `reportHas` looks for single lines anywhere.
 */
#include "engine/pressure/input_echo.h"
#include "tests/engine/pressure/pressure_test_support.h"

#include <gtest/gtest.h>

namespace korvel::engine {
namespace {

using testing::clay;
using testing::sand;

// The lines of `report` from the one equal to `first` on, `count` of them.
std::vector<std::string> block(const std::string& report, const std::string& first, size_t count) {
    const auto lines = test::splitLines(report);
    // std::find compares whole lines, so `first` must match exactly, leading spaces included.
    const auto at = std::find(lines.begin(), lines.end(), first);
    // A single marker line makes the EXPECT_EQ fail and show which heading was missing, rather
    // than comparing an empty vector.
    if (at == lines.end()) return {"(no line \"" + first + "\")"};
    // The count is clamped to the lines that remain, so a table cut short by the end of the report
    // gives a shorter vector and fails the comparison. For example, with 3 lines left and a count
    // of 9, it returns 3 lines.
    return {at, at + static_cast<std::ptrdiff_t>(
                         std::min<size_t>(count, static_cast<size_t>(lines.end() - at)))};
}

TEST(InputEcho, EnglishUnitsShowDepthsInFeetInTheSoilTable) {
    Problem p = testing::dryCantilever();
    p.site.waterBackfill = 60;
    p.site.backfillSlope = 5;
    p.surchargeRecord.uniformPressure = 1.5;
    // Each entry is read here as {code, load, distance, width}. Going by the expected echo below,
    // code 1 prints as a point load, code 3 as a strip load with its width, and code 2 as a line
    // load, numbered in vector order.
    p.surcharges = {{1, 1000, 24, 0}, {3, 2.5, 36, 12}, {2, 40, 100, 0}};
    p.layers = {clay(36, 0.065, 7.5), sand(300, 0.0694, 32)};
    const auto run = testing::runPart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;

    const std::vector<std::string> wall{
        "      FREE HEIGHT OF WALL                    =  0.120E+03 IN",
        "      WIDTH FOR EARTH PRESSURE, WA           =  0.120E+02 IN",
        "      WIDTH FOR SOIL RESISTANCE, WP          =  0.120E+02 IN",
        "      DEPTH TO THE WATER TABLE AT BACKFILL   =  0.600E+02 IN",
        "      DEPTH TO THE WATER TABLE AT EXCAVATION =  0.100E+04 IN",
        "      UNIT WEIGHT OF WATER                   =  0.360E-01 LBS/IN**3",
        "      SLOPE OF THE BACKFILL (deg.)           =  0.500E+01",
        "      MODIFICATION FOR ACTIVE EARTH PRESSURE =  0.100E+01",
    };
    // Depths, widths and the water tables are echoed in inches, not converted, unlike the soil
    // table.
    EXPECT_EQ(block(run.report, wall.front(), wall.size()), wall);

    const std::vector<std::string> surcharge{
        "      UNIFORM SURFACE PRESSURE     = 0.150E+01 LBS/IN**2",
        "",
        "      SURCHARGE LOADING NO.        =          1",
        "      POINT LOAD                   =  0.100E+04 LBS",
        "      HORIZONTAL DISTANCE BETWEEN  =  0.240E+02 IN",
        "      THE WALL AND SURCHARGE",
        "",
        "      SURCHARGE LOADING NO.        =          2",
        "      STRIP LOAD                   =  0.250E+01 LBS/IN**2",
        "      WIDTH OF THE STRIP LOAD      =  0.120E+02 IN",
        "      HORIZONTAL DISTANCE BETWEEN  =  0.360E+02 IN",
        "      WALL AND MIDDLE OF STRIP WIDTH",
        "",
        "      SURCHARGE LOADING NO.        =          3",
        "      LINE LOAD                    =  0.400E+02 LBS/IN",
        "      HORIZONTAL DISTANCE BETWEEN  =  0.100E+03 IN",
        "      THE WALL AND SURCHARGE",
    };
    EXPECT_EQ(block(run.report, surcharge.front(), surcharge.size()), surcharge);

    // The sand is split at the backfill water table (60 in = 5 ft) and at the free height (120 in
    // = 10 ft). With the clay ending at 36 in, that gives sublayers of 3, 2, 5 and 15 ft. The
    // drained flag is F for the clay and T for the sand.
    const std::vector<std::string> soil{
        "              TOTAL   COHESION/       TOTAL UNIT",
        "      LAYER  THICKNESS STRENGTH    PHI   WEIGHT   DRAINED  ZTOP",
        "                 FT        PSI     DEG      PCI  T OR F        FT",
        "",
        "        1      3.00        7.5     0.0    0.065       F      0.00",
        "        2      2.00        0.0    32.0    0.069       T      3.00",
        "        3      5.00        0.0    32.0    0.069       T      5.00",
        "        4     15.00        0.0    32.0    0.069       T     10.00",
        "",
    };
    EXPECT_EQ(block(run.report, soil.front(), soil.size()), soil) << "four sublayers";
}

TEST(InputEcho, SIUnitsKeepMetresAndUseTheSILabels) {
    Problem p = testing::dryCantilever();
    p.header.unitsCode = 2;
    p.control.increments = 30;
    p.control.h = 0.2;
    p.site.freeHeight = 3;
    p.site.widthForPressure = p.site.widthForResistance = 1;
    p.site.waterBackfill = p.site.waterExcavation = 100;
    p.surcharges = {{2, 15, 1.5, 0}};
    // With both water tables at 100 m, the only split within the 10 m layer is at the 3 m free
    // height, giving the 3.00 and 7.00 rows.
    p.layers = {sand(10, 18, 30)};
    const auto run = testing::runPart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    for (const char* line : {
             "      FREE HEIGHT OF WALL                    =  0.300E+01  M",
             "      UNIT WEIGHT OF WATER                   =  0.981E+01  KN/ M**3",
             "      UNIFORM SURFACE PRESSURE     = 0.000E+00  KN/ M**2",
             "      LINE LOAD                    =  0.150E+02  KN/ M",
             "                  M        kPa     DEG   kN/M^3  T OR F         M",
             "        1      3.00        0.0    30.0   18.000       T      0.00",
             "        2      7.00        0.0    30.0   18.000       T      3.00",
             "             KN/ M      M      KN/ M      M      KN/ M      M      KN/ M",
         })
        EXPECT_TRUE(run.reportHas(line)) << line;
}

} // namespace
} // namespace korvel::engine
