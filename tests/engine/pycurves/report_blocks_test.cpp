/*
 * Runs the whole curve generation on small problems and checks the printed report and the curve
 * file. It checks the warnings for reference deflections near zero. It checks the heading,
 * P-Multiplier line and record width each criterion writes, and strong rock's residual behind the
 * wall after failure. It also checks the exact layout of the soil section, including the weight
 * and strength profiles cut at the curve limit.
 */
#include "tests/engine/pycurves/generation_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace korvel::engine::py::test {
namespace {

using ::testing::HasSubstr;

TEST(ReportBlocks, AZeroReferenceDeflectionIsWarnedAndTakesTheInitialModulus) {
    Problem problem = clayProblem();
    // The fourth entry is E50, printed in that column in the soil section. A value of 1e-16 makes
    // the reference deflection tiny.
    problem.layers = {soilLayer(1, 240, {0.06, 1000, 0, 1e-16, 0, 0})};
    const GenerationRun run = generate(problem);
    // y50 = 3e-15: points 2 to 12 lie below 1e-14.
    const auto block = reportBlock(run.report, "AT THE EXCAVATION SIDE", 0);
    // Counts every line carrying the warning banner; each bool adds as 0 or 1.
    int warnings = 0;
    for (const std::string& line : block)
        warnings += line.find("**** WARNING ****") != std::string::npos;
    // There is one banner for each of the eleven points from 2 to 12.
    EXPECT_EQ(warnings, 11);
    EXPECT_TRUE(contains(block, "          DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM"));
    EXPECT_TRUE(contains(block, "          USED A SOIL MODULUS OF"));
    const auto heading = std::find_if(block.begin(), block.end(), [](const std::string& line) {
        return line.find("Y, IN") != std::string::npos;
    });
    ASSERT_NE(heading, block.end());
    // The row just under the heading is point 1, with zero deflection and zero resistance. The
    // warning for point 2 follows it directly.
    EXPECT_EQ(*(heading + 1), std::string(21, ' ') + "             0.00000             0.00000");
    EXPECT_THAT(*(heading + 2), HasSubstr("**** WARNING ****"));
}

TEST(ReportBlocks, EachCriterionHasItsHeadingsAndRecordLayout) {
    struct Case {
        const char* name;
        SoilLayer layer;
        const char* sideLine;
        const char* heading;
        bool multiplierLine;
        size_t recordLength;
    };
    // The two rock criteria print no P-Multiplier line. Strong rock's block sits under a different
    // side heading than the others. Silt and weak rock write wider curve records than clay or
    // sand.
    const Case cases[] = {
        {"stiff clay below", soilLayer(2, 240, {0.06, 1000, 0, 0.005, 100, 0}),
         "AT THE EXCAVATION SIDE", "CAVG", true, 27},
        {"stiff clay above", soilLayer(3, 240, {0.06, 1000, 0, 0.005, 0, 0}),
         "AT THE EXCAVATION SIDE", "CAVG", true, 27},
        {"sand", soilLayer(4, 240, kSand), "AT THE EXCAVATION SIDE", "PCD", true, 27},
        {"silt", soilLayer(5, 240, {0.07, 5, 30, 0.01, 1000, 0}), "AT THE EXCAVATION SIDE",
         "Pu\xED", true, 29},
        {"strong rock", soilLayer(6, 240, {0.08, 1000, 0, 0, 0, 0}), "DEPTH-EXCAVATION SIDE",
         "DIAM", false, 26},
        {"weak rock", soilLayer(7, 240, {0.08, 1000, 0, 0.0005, 1e5, 50}), "AT THE EXCAVATION SIDE",
         " Eu ", false, 29},
    };
    for (const Case& c : cases) {
        Problem problem = clayProblem();
        problem.layers = {c.layer};
        const GenerationRun run = generate(problem);
        const auto block = reportBlock(run.report, c.sideLine, 0);
        ASSERT_FALSE(block.empty()) << c.name;
        EXPECT_TRUE(contains(block, c.heading)) << c.name;
        EXPECT_EQ(contains(block, "P-Multiplier"), c.multiplierLine) << c.name;
        // Each curve in the file is a header line plus 34 point lines. Starting at index 2 and
        // stepping by 35 visits the first point line of every curve.
        for (size_t i = 2; i < run.curveFile.size(); i += 35)
            EXPECT_EQ(run.curveFile[i].size(), c.recordLength)
                << c.name << ": " << run.curveFile[i];
    }
}

TEST(ReportBlocks, StrongRockLeavesTheResidualOfTheBackfillDepthAfterFailure) {
    Problem problem = clayProblem();
    problem.layers = {soilLayer(6, 240, {0.08, 1000, 0, 0, 0, 0})};
    const GenerationRun run = generate(problem);
    // Strong rock prints no block under the excavation-side heading that the other criteria use.
    EXPECT_FALSE(contains(run.report, "AT THE EXCAVATION SIDE"));
    // The first curve's first point carries zero deflection and zero resistance.
    EXPECT_EQ(run.curveFile[2], "    1  0.000E+00 0.000E+00");
    // Point 16 behind the wall: 0.5 gamma (H + z) b = 0.5 * 0.08 * 120.1 * 12.
    const auto backfill = reportBlock(run.report, "DEPTH-BACKFILL SIDE  ", 0);
    EXPECT_TRUE(contains(backfill, "            57.64800"));
}

TEST(ReportBlocks, SoilSectionLayout) {
    Problem problem = clayProblem();
    problem.control.increments = 60;  // curve limit 252: the silt is cut at 372 from the top
    problem.site.waterBackfill = 290; // inside the sand
    // Two rows make the reduction-factor block, which is printed just before the curve data.
    problem.pyFactors = {{100, 1, 1}, {300, 0.5, 1.5}};
    // Bottoms are measured from the wall top: clay to 240, sand to 360 and silt to 380.
    problem.layers = {soilLayer(1, 240, kClay), soilLayer(4, 360, kSand),
                      soilLayer(5, 380, {0.07, 5, 30, 0.01, 1000, 0})};
    const GenerationRun run = generate(problem);
    // Both profiles start at the excavation level, 120, and stop at the cut, 372. Below the water
    // at 290, sand and silt both weigh 0.07 - 0.036 = 0.034, so no weight step appears at 360. The
    // sand has no E50, which prints as dashes.
    const std::vector<std::string> expected{
        "",
        "",
        "      **************************************************",
        "      *        SOIL LAYERS AND STRENGTH DATA           *",
        "      **************************************************",
        "",
        "",
        "         X AT THE SURFACE OF EXCAVATION SIDE     =     120.00 IN",
        "",
        "         3 LAYER(S) OF SOIL",
        "",
        "         LAYER  1",
        "         THE SOIL IS A SOFT CLAY",
        "",
        "         LAYER  2",
        "         THE SOIL IS A SAND",
        "",
        "         LAYER  3",
        "         THE SOIL IS A SILT",
        "",
        "",
        "         DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH",
        "                            6 POINTS",
        "",
        "                     X,IN   WEIGHT,LBS/IN**3",
        "                 120.0000     0.6000E-01",
        "                 240.0000     0.6000E-01",
        "                 240.0000     0.7000E-01",
        "                 290.0000     0.7000E-01",
        "                 290.0000     0.3400E-01",
        "                 372.0000     0.3400E-01",
        "",
        "",
        "         DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH",
        "                            6 POINTS",
        "",
        "                     X,IN     S,LBS/IN**2      PHI,DEGREES      E50",
        "                   120.00     0.1000E+04          0.000     0.1000E-01",
        "                   240.00     0.1000E+04          0.000     0.1000E-01",
        "                   240.00     0.0000E+00         30.000       -----",
        "                   360.00     0.0000E+00         30.000       -----",
        "                   360.00     0.5000E+01         30.000     0.1000E-01",
        "                   372.00     0.5000E+01         30.000     0.1000E-01",
        "",
        "         REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS",
        "                                        ",
        "             DEPTH     P-FACTOR     Y-FACTOR        ",
        "",
        "             100.00      1.00        1.00",
        "             300.00      0.50        1.50",
        "",
        "",
        "        P-Y CURVES DATA",
        "",
    };
    // Comparing line by line makes a failure name the first report line that differs.
    ASSERT_GE(run.report.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(run.report[i], expected[i]) << "report line " << i + 1;
    // Two lines after the fixed part, the first curve block opens with the excavation-side
    // heading.
    EXPECT_EQ(run.report[expected.size() + 2], "         AT THE EXCAVATION SIDE");
}

} // namespace
} // namespace korvel::engine::py::test
