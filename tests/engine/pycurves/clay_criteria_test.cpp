/*
 * Tests the clay p-y criteria: soft clay, stiff clay below and above the water table, and the clay
 * active offset. Each case builds a curve from a ClaySoil, a depth and a continuous-wall flag,
 * then compares the ultimate or peak resistance and chosen curve points, numbered 1..17, with
 * values worked by hand. The comparisons use expectClose and expectPoints to 12 significant
 * digits. The cases vary the depth, the equivalent depth used in layered soil and the
 * continuous-wall switch, which replaces the wedge resistance with a gamma x b + 2 c b form.
 */
#include "engine/pycurves/clay_criteria.h"
#include "tests/engine/pycurves/curve_expect.h"

namespace korvel::engine::py::test {
namespace {

// x is the depth of the curve and xEq the depth from which Np is taken; pu is the expected
// ultimate resistance and points a checked subset of the 17.
struct SoftClayCase {
    const char* name;
    ClaySoil soil;
    double x;
    double xEq;
    bool continuousWall;
    double pu;
    std::vector<PointCheck> points;
};

TEST(SoftClay, UltimateResistanceAndPointsFollowTheFormulas) {
    // c = 1000, b = 12, e50 = 0.01: y50 = 0.3; the curve ends at 8 y50 = 2.4 and 9.6 y50.
    const ClaySoil weightless{1000, 0, 0, 0.01, 0, 12};
    // Only the third field, the unit weight, differs from weightless; it matters through gamma x /
    // c in Np and x gamma b for a continuous wall.
    const ClaySoil heavy{1000, 0, 0.04, 0.01, 0, 12};
    // Worked values: weightless at x = 24 gives Np = 3 + 0.5 (24/12) = 4 and pu = 1000 x 4 x 12 =
    // 48000. The layered case uses xEq = 30: Np = 3 + 0.04 x 30 / 1000 + 0.5 x 30 / 12 = 4.2512,
    // so pu = 51014.4. The continuous wall gives 24 x 0.04 x 12 + 2 x 1000 x 12 = 24011.52.
    const SoftClayCase cases[] = {
        {"Np = 3 + 0.5 x/b = 4 at x = 24",
         weightless,
         24,
         24,
         false,
         48000,
         {{1, 0, 0},
          {2, 0.0006000000284984709, 3023.8103809423956},
          {8, 0.2400000035762787, 22279.62646261748},
          {16, 2.4, 48000.00099155501},
          {17, 2.8800001144409184, 48000}}},
        {"Np reaches 9 at x = 144",
         weightless,
         144,
         144,
         false,
         108000,
         {{8, 0.2400000035762787, 50129.15954088933}}},
        {"Np is capped at 9 below",
         weightless,
         200,
         200,
         false,
         108000,
         {{17, 2.8800001144409184, 108000}}},
        {"continuous wall: x gamma b + 2 c b",
         heavy,
         24,
         24,
         true,
         24011.52,
         {{8, 0.2400000035762787, 11145.16034165977}}},
        {"layered: Np from the equivalent depth",
         heavy,
         150,
         30,
         false,
         51014.4,
         {{8, 0.2400000035762787, 23678.787004469857}}},
    };
    for (const SoftClayCase& c : cases) {
        const SoftClayCurve curve = softClayCurve(c.soil, c.x, c.xEq, c.continuousWall);
        expectClose(curve.pu, c.pu, c.name);
        expectPoints(curve.points, c.points, c.name);
    }
}

TEST(SoftClay, ZeroStrengthGivesAFlatZeroCurveAndTheModulusIsTheSecantAtTinyDeflection) {
    // Zero cohesion makes pu zero, and with it every p on the curve.
    const SoftClayCurve none = softClayCurve({0, 0, 0.04, 0.01, 0, 12}, 24, 24, false);
    EXPECT_EQ(none.pu, 0);
    for (double p : none.points.p)
        EXPECT_EQ(p, 0);
    // The secant to point 2 is only about 3023.8 / 0.0006 = 5.04e6; since p grows as y^(1/3), the
    // secant rises as y shrinks, which is why Es0 is so much larger.
    const SoftClayCurve curve = softClayCurve({1000, 0, 0, 0.01, 0, 12}, 24, 24, false);
    expectClose(curve.points.modulus, 77239199294245.84, "Es0");
}

// k is the initial modulus coefficient; the curve's modulus is expected to be k x, and As and pc
// are the expected factor and peak.
struct StiffClayBelowCase {
    const char* name;
    double k;
    double x;
    bool continuousWall;
    double As;
    double pc;
    std::vector<PointCheck> points;
};

// Worked values: deep (x = 126) pc = 11 x 2000 x 12 = 264000. The continuous wall gives 2 x 2000 x
// 12 + 6 x 0.04 x 12 = 48002.88. With k = 500 the cap at point 2 is 500 x 6 x 0.010245 = 30.735,
// while point 17 keeps the same residual in both shallow cases.
TEST(StiffClayBelowWaterTable, PointsFollowTheFormulas) {
    // c = 2000, ca = 1800, gamma = 0.04, e50 = 0.005, b = 12: y50 = 0.06.
    const StiffClayBelowCase cases[] = {
        {"x/b = 0.5: As midway between 0.223 and 0.46",
         1e6,
         6,
         false,
         0.34150000661611557,
         73766.8791760254,
         {{1, 0, 0},
          {2, 0.010245000198483466, 15240.940761001712},
          {5, 0.040980000793933866, 26424.70318930627},
          {14, 0.20490000396966934, 16180.13174849861},
          // the last point lies at 200 As y50 and holds the residual P6 - 0.75 pc As
          {17, 4.098000079393387, 3584.436885167175}}},
        {"a soft initial modulus caps every point at k x y",
         500,
         6,
         false,
         0.34150000661611557,
         73766.8791760254,
         {{2, 0.010245000198483466, 30.735000595450398},
          {14, 0.20490000396966934, 614.700011909008},
          {17, 4.098000079393387, 3584.436885167175}}},
        {"deep: As 0.6 and pc = 11 c b",
         1e6,
         126,
         false,
         0.6000000238418579,
         264000,
         {{5, 0.07200000286102294, 130078.75813296111},
          {17, 7.200000286102294, 23148.387415909383}}},
        {"continuous wall",
         1e6,
         6,
         true,
         0.34150000661611557,
         48002.88,
         {{14, 0.20490000396966934, 10529.019681773367}}},
    };
    for (const StiffClayBelowCase& c : cases) {
        const StiffClayBelowCurve curve =
            stiffClayBelowCurve({2000, 1800, 0.04, 0.005, c.k, 12}, c.x, c.continuousWall);
        expectClose(curve.As, c.As, c.name);
        expectClose(curve.pc, c.pc, c.name);
        expectClose(curve.points.modulus, c.k * c.x, c.name);
        expectPoints(curve.points, c.points, c.name);
    }
    // The residual factor is checked separately at the shallow As used above.
    expectClose(stiffClayResidualFactor(0.34150000661611557), 0.048740518904319075, "F(As)");
}

// Worked values: 3 x 1900 x 12 + 0.04 x 12 x 24 + 0.5 x 1900 x 24 = 91211.52. The cap 9 x 2000 x
// 12 = 216000 governs at x = 1200. The continuous wall gives 2 x 2000 x 12 + 0.04 x 12 x 24 =
// 48011.52. Points 15 to 17 all hold pu.
TEST(StiffClayAboveWaterTable, CurveIsFlatFromPoint15) {
    // c = 2000, C = 1900, gamma = 0.04, e50 = 0.005, b = 12: y50 = 0.15, the peak at 16 y50.
    struct Case {
        const char* name;
        double x;
        bool continuousWall;
        double pu;
        double p14;
    };
    const Case cases[] = {
        {"3 C b + gamma b x + 0.5 C x", 24, false, 91211.52, 76699.44019784249},
        {"capped at 9 c b", 1200, false, 216000, 181633.62569480232},
        {"continuous wall", 24, true, 48011.52, 40372.715058882015},
    };
    for (const Case& c : cases) {
        const StiffClayAboveCurve curve =
            stiffClayAboveCurve({2000, 1900, 0.04, 0.005, 0, 12}, c.x, c.continuousWall);
        expectClose(curve.pu, c.pu, c.name);
        expectPoints(
            curve.points,
            {{1, 0, 0}, {14, 1.2, c.p14}, {15, 2.4, c.pu}, {16, 2.7, c.pu}, {17, 3.0, c.pu}},
            c.name);
    }
}

// Arguments are c, b and the stress: 12 x 500 - 2 x 100 x 12 = 3600, while c = 1000 gives 6000 -
// 24000 < 0, clamped to 0.
TEST(ClayActiveOffset, IsBSigmaMinusTwoCBAndNeverNegative) {
    expectClose(clayActiveOffset(100, 12, 500), 12 * 500 - 2 * 100 * 12, "positive");
    EXPECT_EQ(clayActiveOffset(1000, 12, 500), 0);
}

} // namespace
} // namespace korvel::engine::py::test
