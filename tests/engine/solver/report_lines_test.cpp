// Golden lines of the results table and the iteration monitor. The wall is rotated rigidly
// by specified deflections with power-of-two data, so every value is exact.
#include "tests/engine/solver/wall_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel::test {
namespace {

// Two increments of 4, EI 2^30 (2^29 stored at the ends), deflections 0.25, 0.5, 0.75.
WallBuilder rotatedWall() {
    // Stations 0, 1 and 2 sit at x = 0, 4 and 8, the X column of the three rows.
    WallBuilder b(2, 4);
    // Units code 3 selects the L/F unit line; EI is printed as 0.107E+10 at station 1 and half of
    // it, 0.537E+09, at the ends.
    b.units(3).stiffness(0, 2, 1073741824.0);
    // Every deflection is specified, so the wall turns rigidly: slope (0.75 - 0.25) / 8 = 0.0625
    // in every row, and zero curvature gives zero moment and shear.
    b.restraint(1, 0, 0.25, 0).restraint(1, 1, 0.5, 0).restraint(1, 2, 0.75, 0);
    return b;
}

const char* const kHeading =
    "   STA I      X         DEFL.       SLOPE      MOMENT      SHEAR    NET REACT/STA    EI ";
const char* const kUnitsOther =
    "              L           L                     F- L          F           F         F- L**2";
const char* const kRule = "   ------    ----        ----       -----      ------      ------    "
                          "---------    ----------";
const char* const kRows[] = {
    "     0   0.000E+00   0.250E+00   0.625E-01   0.000E+00   0.000E+00   0.000E+00   0.537E+09",
    "     1   0.400E+01   0.500E+00   0.625E-01   0.000E+00   0.000E+00   0.000E+00   0.107E+10",
    "     2   0.800E+01   0.750E+00   0.625E-01   0.000E+00   0.000E+00   0.000E+00   0.537E+09",
};

TEST(ReportLines, ExceededDeflectionReportsPassOneWithItsWarnings) {
    WallBuilder b = rotatedWall();
    // Only station 2 (0.75) lies beyond 0.6, so the warning counts 1 station and the run reports
    // pass 1.
    b.limits(0.6, 1e-5);
    const Solved s = solve(b.problem());
    const std::vector<std::string> expected{
        "",
        "",
        "     RESULTS -- ITERATION  1",
        "     --------------------",
        "",
        "     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***   1  *** STATIONS *****",
        "",
        "     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****",
        "",
        kHeading,
        kUnitsOther,
        kRule,
        kRows[0],
        kRows[1],
        kRows[2],
    };
    EXPECT_EQ(s.reportLines(), expected);
    // In pass 1 all three stations move from zero, hence the 3.
    const std::vector<std::string> monitor{
        "      1       NO          3   0.500E+00 0.750E+00 0.000E+00 0.000E+00 0.000E+00"};
    EXPECT_EQ(s.notesLines(), monitor);
}

TEST(ReportLines, OffCurveRunClosesAtPassTwoWithItsWarning) {
    WallBuilder b = rotatedWall();
    // Units code 2 switches the unit line to M and KN; station 1 at 0.5 lies past the curve's last
    // point at 0.125.
    b.units(2).linearCurve(1, 0, 100, 0.125); // station 1 moves past the curve's end
    const Solved s = solve(b.problem());
    // This run closes at pass 2, so it prints only the off-curve warning and not the not-closed
    // one.
    const std::vector<std::string> expected{
        "",
        "",
        "     RESULTS -- ITERATION  2",
        "     --------------------",
        "",
        "     ***** DEFLECTION OFF Q - W CURVES *****",
        "",
        kHeading,
        "              M           M                    KN- M         KN          KN        KN- "
        "M**2",
        kRule,
        kRows[0],
        kRows[1],
        kRows[2],
    };
    EXPECT_EQ(s.reportLines(), expected);
    // The closing pass shows 0 in the count column, and YES once a deflection is off its curve.
    const std::vector<std::string> monitor{
        "      1       NO          3   0.500E+00 0.750E+00 0.000E+00 0.000E+00 0.000E+00",
        "      2       YES         0   0.500E+00 0.750E+00 0.000E+00 0.000E+00 0.000E+00",
    };
    EXPECT_EQ(s.notesLines(), monitor);
}

} // namespace
} // namespace korvel::test
