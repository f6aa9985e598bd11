/*
 * Runs whole generations on the reference clay problem and its variants. It checks the curve
 * file's layout, the point values with their multipliers and active offset, and where p-y layers
 * start, are dropped or are cut at the curve limit. It also checks the equivalent depth a sand
 * takes from the clay above it and the error stop each kind of unusable data ends with. Expected
 * values are the text of the curve file and report as written.
 */
#include "engine/pycurves/single_precision.h"
#include "tests/engine/pycurves/curve_expect.h"
#include "tests/engine/pycurves/generation_fixture.h"

#include <gmock/gmock.h>

namespace korvel::engine::py::test {
namespace {

using ::testing::HasSubstr;

TEST(CurveFile, EveryDepthHasItsDepthRecordAndThirtyFourPointRecords) {
    const GenerationRun run = generate(clayProblem());
    // One soft clay layer 0..120 below the excavation level: 5 depths of 34 points.
    ASSERT_EQ(run.curveFile.size(), 1u + 5 * 35);
    EXPECT_EQ(numbers(run.curveFile[0]), std::vector<double>{5});
    // The first and last depths lie sp(0.1f) inside the layer span 120..240, and the depths
    // between are 30 apart.
    const double depths[] = {120 + sp(0.1f), 150, 180, 210, 240 - sp(0.1f)};
    for (int d = 0; d < 5; ++d) {
        const size_t first = 1 + static_cast<size_t>(d) * 35;
        const auto record = numbers(run.curveFile[first]);
        ASSERT_EQ(record.size(), 2u);
        expectClose(record[0], depths[d], "depth record H + z");
        EXPECT_EQ(record[1], 34);
        for (int k = 0; k < 34; ++k) {
            const std::string& line = run.curveFile[first + 1 + static_cast<size_t>(k)];
            // Fixed width 5 + 1 + 10 + 1 + 10 = 27 characters.
            ASSERT_EQ(line.size(), 27u) << line; // I5, 1X, E10.3, 1X, E10.3
            // Point numbers run 1..17 twice, one side after the other; the next test shows the
            // excavation side first, by the sign of the offset.
            EXPECT_EQ(numbers(line)[0], k % 17 + 1) << line;
        }
    }
}

TEST(CurveFile, PointsCarryTheMultipliersAndTheActiveOffsetOfEachSide) {
    // WA/WP = 2: pm = 0.7834; sigma'exc 2100 gives the offset 12 * 2100 - 2 * 1000 * 12 = 1200,
    // taken off on the excavation side and added on the backfill side.
    const GenerationRun run = generate(clayProblem(), 2100);
    // The second depth record; +1 and +17 are the first and last excavation-side points, and +18
    // and +34 are the backfill-side ones.
    const size_t depth2 = 1 + 35; // z = 30
    EXPECT_EQ(run.curveFile[depth2 + 1], "    1 -1.200E+03  0.000E+00");
    EXPECT_EQ(run.curveFile[depth2 + 17], "   17  3.877E+04  2.880E+00");
    EXPECT_EQ(run.curveFile[depth2 + 18], "    1  1.200E+03  0.000E+00");
    EXPECT_EQ(run.curveFile[depth2 + 34], "   17  8.581E+04  2.880E+00");

    // n = 1 picks the block of the second depth, the same z = 30 as the curve-file records above.
    const auto excavation = reportBlock(run.report, "AT THE EXCAVATION SIDE", 1);
    const auto backfill = reportBlock(run.report, "AT THE BACKFILL SIDE", 1);
    // The report prints the same points as the curve file with more digits: 38769.32 is the
    // written 3.877E+04.
    EXPECT_TRUE(contains(excavation, "             2.88000         38769.32430"));
    EXPECT_TRUE(contains(backfill, "             2.88000         85805.08931"));
    EXPECT_TRUE(contains(excavation, " P-Multiplier =  0.783E+00 Y-Multiplier =  0.100E+01"));
}

TEST(CurveFile, UserCurvesOfTheCombinedPathComeFirstWithTheirMultipliers) {
    Problem problem = clayProblem();
    UserCurve user;
    user.station = 25;
    user.pMultiplier = 2;
    user.yMultiplier = 0.5;
    user.y = {0, 1.5};
    user.p = {0, 100};
    problem.userCurves = {user};
    const GenerationRun run = generate(problem);
    // Six curves: the user curve plus the five generated depths.
    EXPECT_EQ(numbers(run.curveFile[0]), std::vector<double>{6});
    // The user curve's record holds its station and its point count.
    EXPECT_EQ(numbers(run.curveFile[1]), (std::vector<double>{25, 2}));
    EXPECT_EQ(numbers(run.curveFile[2]), (std::vector<double>{1, 0, 0}));
    // The point is written already multiplied: p 100 * 2 = 200 and y 1.5 * 0.5 = 0.75.
    EXPECT_EQ(numbers(run.curveFile[3]), (std::vector<double>{2, 200, 0.75}));
    // Generated depths follow straight after the user curve's records.
    expectClose(numbers(run.curveFile[4])[0], 120 + sp(0.1f), "first generated depth");
}

TEST(PyLayers, LayersAboveTheExcavationAreSkippedAndTheStraddlingOneStartsThere) {
    Problem problem = clayProblem();
    // 0..60 above the excavation level, 60..240 straddles it; code 9 is generated as soft clay.
    problem.layers = {soilLayer(4, 60, kSand), soilLayer(9, 240, kClay)};
    const GenerationRun run = generate(problem);
    EXPECT_TRUE(
        contains(run.report, "         X AT THE SURFACE OF EXCAVATION SIDE     =     120.00 IN"));
    // The sand lies wholly above the excavation level at 120 and is dropped, so only the
    // straddling clay counts.
    EXPECT_TRUE(contains(run.report, "         1 LAYER(S) OF SOIL"));
    EXPECT_FALSE(contains(run.report, "THE SOIL IS A SAND"));
    EXPECT_FALSE(contains(run.report, "THE SOIL IS A SOFT CLAY"));
    EXPECT_EQ(numbers(run.curveFile[0]), std::vector<double>{5});
    // The straddling layer's curves start delta below the excavation level, not below its own top
    // at 60.
    expectClose(numbers(run.curveFile[1])[0], 120 + sp(0.1f), "first curve delta below");
    // The soft clay curve: pu = c Np b with Np = 3 + gamma x / c + 0.5 x / b at x = 0.1.
    EXPECT_TRUE(contains(reportBlock(run.report, "AT THE EXCAVATION SIDE", 0), "DEPTH BELOW GS"));
}

TEST(PyLayers, NoSoilBelowTheExcavationGivesNoCurves) {
    Problem problem = clayProblem();
    // The layer ends exactly at the excavation level, leaving no soil below it.
    problem.layers = {soilLayer(1, 120, kClay)};
    const GenerationRun run = generate(problem);
    EXPECT_TRUE(contains(run.report, "         0 LAYER(S) OF SOIL"));
    // The curve file then holds only its zero count.
    EXPECT_EQ(run.curveFile, std::vector<std::string>{" 0"});
}

TEST(PyLayers, SiUnitsStartTheCurvesAHundredthBelowTheLayerTop) {
    Problem problem = clayProblem();
    problem.header.unitsCode = 2;
    problem.control.increments = 40;
    problem.control.h = 0.15; // curve limit 6.3 - 3 = 3.3
    problem.site.freeHeight = 3;
    problem.site.widthForPressure = 0.6;
    problem.site.widthForResistance = 0.3;
    problem.layers = {soilLayer(1, 6, {18, 50, 0, 0.01, 0, 0})};
    const GenerationRun run = generate(problem);
    EXPECT_TRUE(
        contains(run.report, "         X AT THE SURFACE OF EXCAVATION SIDE     =       3.00  M"));
    // In SI units the first and last depths lie 0.01 inside the layer instead of 0.1.
    expectClose(numbers(run.curveFile[1])[0], 3 + sp(0.01f), "first depth");
    expectClose(numbers(run.curveFile[1 + 4 * 35])[0], 6 - sp(0.01f), "last depth");
}

TEST(PyLayers, ALayerBelowTheCurveLimitIsCutOnItsStraightLine) {
    Problem problem = clayProblem();
    problem.control.increments = 20;
    problem.control.h = 10; // curve limit (20 + 2) * 10 - 120 = 100 below the excavation level
    problem.layers = {soilLayer(1, 360, {0.06, 1000, 0, 0.01, 0, 0}, {0.06, 3000, 0, 0.03, 0, 0}),
                      soilLayer(4, 480, kSand)};
    const GenerationRun run = generate(problem);
    EXPECT_TRUE(contains(run.report, "         1 LAYER(S) OF SOIL"));
    // The p-y layer 0..240 is cut at 100: c 1000 + 2000 * 100 / 240, E50 0.01 + 0.02 * 100 / 240.
    EXPECT_TRUE(contains(run.report,
                         "                 120.00     0.1000E+04          0.000     0.1000E-01"));
    EXPECT_TRUE(contains(run.report,
                         "                 220.00     0.1833E+04          0.000     0.1833E-01"));
    // The last depth is delta above the cut at 120 + 100 = 220.
    expectClose(numbers(run.curveFile[1 + 4 * 35])[0], 220 - sp(0.1f), "last depth");
    // The sand below the limit adds nothing, so there are still five depths.
    EXPECT_EQ(run.curveFile.size(), 1u + 5 * 35);
}

TEST(PyLayers, ABoundaryOnTheCurveLimitLeavesNoSliverBelowIt) {
    Problem problem = clayProblem();
    problem.control.increments = 20;
    problem.control.h = 10;
    // The clay ends exactly on the curve limit 120 + 100, so the sand is dropped rather than cut
    // to a sliver, which would stop the run as in the sliver case below.
    problem.layers = {soilLayer(1, 220, kClay), soilLayer(4, 480, kSand)};
    const GenerationRun run = generate(problem);
    EXPECT_TRUE(contains(run.report, "         1 LAYER(S) OF SOIL"));
    EXPECT_EQ(numbers(run.curveFile[0]), std::vector<double>{5});
}

TEST(PyLayers, ContinuousWallTakesThePassiveResistanceAndNoPMultiplier) {
    Problem problem = clayProblem();
    problem.site.widthForPressure = 12; // WA = WP
    const GenerationRun run = generate(problem);
    // z = 30: pu = x gamma b + 2 c b = 21.6 + 24000 on the excavation side, 108 + 24000 behind.
    const auto excavation = reportBlock(run.report, "AT THE EXCAVATION SIDE", 1);
    const auto backfill = reportBlock(run.report, "AT THE BACKFILL SIDE", 1);
    EXPECT_TRUE(contains(excavation, "             2.88000         24021.60000"));
    EXPECT_TRUE(contains(backfill, "             2.88000         24108.00000"));
    // With WA = WP the p-multiplier is 1.
    EXPECT_TRUE(contains(excavation, " P-Multiplier =  0.100E+01"));
}

TEST(EquivalentDepth, SandUnderSoftClayUsesTheClayResistanceAndTheMeanWeightOfBothLayers) {
    Problem problem = clayProblem();
    problem.control.increments = 60; // curve limit 252
    problem.layers = {soilLayer(1, 240, kClay), soilLayer(4, 360, kSand)};
    const GenerationRun run = generate(problem);
    // The clay's resistance sum 7.925e6 (c Np b over its 120 in) gives the sand an equivalent
    // depth of 937.0 below its top; at z = 150 (x_eq = 30 + 937.0, Gamma = 0.062)
    // pst = 1.128e5 and psd = 2.068e4.
    const auto sand150 = reportBlock(run.report, "AT THE EXCAVATION SIDE", 6);
    ASSERT_GE(sand150.size(), 4u);
    EXPECT_THAT(sand150[1], HasSubstr("GAMMA AVG"));
    EXPECT_THAT(
        sand150[3],
        HasSubstr("0.6200E-01     0.8800E+00     0.5000E+00     0.1128E+06     0.2068E+05"));
    // Gamma at 180: (120 * 0.06 + 60 * 0.07) / 180, the thickness-weighted mean of both layers.
    const auto sand180 = reportBlock(run.report, "AT THE EXCAVATION SIDE", 7);
    ASSERT_GE(sand180.size(), 4u);
    EXPECT_THAT(sand180[3], HasSubstr("0.6333E-01"));
}

// The change applied to the clay problem, text the stop message must contain and text the
// diagnostics must contain; an empty diagnostic matches any stream.
struct StopCase {
    const char* name;
    void (*change)(Problem&);
    const char* message;
    const char* diagnostic;
};

TEST(ErrorStops, DataWithoutACurveEndTheRunWithAClearMessage) {
    const StopCase cases[] = {
        {"WP = 0", [](Problem& p) { p.site.widthForResistance = 0; },
         "     ERROR STOP -- THE WIDTH FOR SOIL RESISTANCE, WP, IS 0; P-Y CURVES NEED A WIDTH "
         "GREATER THAN 0",
         ""},
        {"a layer not thicker than 2 delta",
         [](Problem& p) { p.layers.push_back(soilLayer(4, 240.15, kSand)); },
         "     ERROR STOP -- SOIL LAYER 2 IS 0.15 IN THICK BELOW THE EXCAVATION LEVEL; P-Y "
         "CURVES NEED A LAYER THICKER THAN 0.2 IN",
         ""},
        {"a layer cut to a sliver at the curve limit",
         [](Problem& p) {
             // The curve limit is (40 + 2) * 6 = 252, so a clay bottom of 251.9 leaves the sand
             // 0.1 above it.
             p.layers = {soilLayer(1, 251.9, kClay), soilLayer(4, 400, kSand)};
         },
         "     ERROR STOP -- SOIL LAYER 2 IS CUT TO 0.1 IN BY THE CURVE LIMIT", ""},
        {"clay without E50",
         [](Problem& p) {
             // The fourth value, E50, is 0 for this clay.
             p.layers = {soilLayer(2, 240, {0.06, 1000, 0, 0, 100, 0})};
         },
         "     ERROR STOP -- SOIL LAYER 1 AT DEPTH 120.1 IN: E50 OF THE CLAY IS 0", ""},
        {"sand with phi = 0",
         [](Problem& p) {
             p.layers = {soilLayer(4, 240, {0.07, 0, 0, 0, 1000, 0})};
         },
         "FRICTION ANGLE OF THE SAND IS 0 DEGREES", ""},
        {"sand without k",
         [](Problem& p) {
             p.layers = {soilLayer(4, 240, {0.07, 0, 30, 0, 0, 0})};
         },
         "THE SUBGRADE MODULUS K IS 0", ""},
        {"silt with phi practically 0",
         [](Problem& p) {
             // Besides the stop, this case must also leave a warning in the diagnostics.
             p.layers = {soilLayer(5, 240, {0.07, 10, 0, 0.01, 1000, 0})};
         },
         "THE FRICTION ANGLE OF THE SILT IS PRACTICALLY 0",
         "WARNING-------The Angle of the slope can not"},
        {"strong rock with qu = 0",
         [](Problem& p) {
             p.layers = {soilLayer(6, 240, {0.08, 0, 0, 0, 0, 0})};
         },
         "UNIAXIAL COMPRESSIVE STRENGTH OF THE ROCK IS 0", ""},
        {"weak rock with krm = 0",
         [](Problem& p) {
             p.layers = {soilLayer(7, 240, {0.08, 1000, 0, 0, 1e5, 50})};
         },
         "KRM OF THE WEAK ROCK IS 0", ""},
        {"weak rock without strength",
         [](Problem& p) {
             // Here the message names depth 150, and the diagnostics carry a second message about
             // the rock strength.
             p.layers = {soilLayer(7, 240, {0.08, 0, 0, 0.0005, 1e5, 50})};
         },
         "     ERROR STOP -- SOIL LAYER 1 AT DEPTH 150 IN: THE UNIAXIAL COMPRESSIVE STRENGTH OF "
         "THE WEAK ROCK IS 0",
         "THE COHESIVE STRENGTH IS 0 FOR ROCK ACCORING TO THE INPUT"},
        {"a modification table out of order",
         [](Problem& p) {
             // The second row's depth 150 lies above the first row's 200.
             p.pyFactors = {{200, 1, 1}, {150, 1, 1}};
         },
         "THE DEPTH OF P-Y MODIFICATION FACTOR ROW 2 (150) IS ABOVE THE DEPTH OF THE ROW BEFORE "
         "IT",
         ""},
    };
    for (const StopCase& c : cases) {
        // Each case starts from a fresh clay problem, so no change carries over to the next case.
        Problem problem = clayProblem();
        c.change(problem);
        std::string diagnostics;
        EXPECT_THAT(stopMessage(problem, &diagnostics), HasSubstr(c.message)) << c.name;
        EXPECT_THAT(diagnostics, HasSubstr(c.diagnostic)) << c.name;
    }
}

} // namespace
} // namespace korvel::engine::py::test
