/*
 * Tests the sand and silt p-y criteria and the coefficient tables they read. Sand's A and B
 * factors and the stiff clay As factor are checked by depth ratio, along with the continuous-wall
 * passive coefficient. Sand curves are checked for stiff, soft and very stiff moduli, at a shallow
 * depth, at ten widths and in layered soil, and the active offset is checked too. Silt curves are
 * checked in their three shape cases and for a continuous wall.
 */
#include "engine/pycurves/coefficient_tables.h"
#include "engine/pycurves/sand_silt_criteria.h"
#include "tests/engine/pycurves/curve_expect.h"

namespace korvel::engine::py::test {
namespace {

// Converts degrees to radians with 3.1416 as pi, passed through sp, as the other expected values
// in these tests are.
double radians(double degrees) {
    return degrees * sp(3.1416f) / 180;
}

TEST(SandCoefficients, TablesInterpolateAndStayFlatBelowTheirEnd) {
    struct Case {
        double r;
        double A;
        double B;
    };
    // r is x / b. At r 0.75 each factor is the mean of its value at 0.5 and the next tabulated
    // value, the midpoint of a linear interpolation. A is 0.88 at r 6.25 and at r 10 alike.
    const Case cases[] = {
        {0, 2.8299999237060547, 2.140000104904175},
        {0.5, 2.4800000190734863, 1.8300000429153442},
        {0.75, (2.4800000190734863 + 2.109999895095825) / 2,
         (1.8300000429153442 + 1.5399999618530273) / 2},
        {10, 0.8799999952316284, 0.5},
    };
    for (const Case& c : cases) {
        expectClose(sandA(c.r), c.A, "A at " + std::to_string(c.r));
        expectClose(sandB(c.r), c.B, "B at " + std::to_string(c.r));
    }
    expectClose(stiffClayAs(0.5), 0.34150000661611557, "As at 0.5");
    expectClose(stiffClayAs(9), 0.6000000238418579, "As beyond 5");
}

TEST(SandCoefficients, ContinuousWallPassiveCoefficientAtThirtyDegrees) {
    // Kpc for 30 and 15 degrees is checked loosely as about 4.98, then to full precision.
    EXPECT_NEAR(continuousWallCoefficient(radians(30), radians(15)), 4.98, 0.005);
    expectClose(continuousWallCoefficient(radians(30), radians(15)), 4.976525052358262, "Kpc");
}

struct SandCase {
    const char* name;
    // The modulus factor: the curve's modulus is k times xEq.
    double k;
    double x;
    double xEq;
    bool continuousWall;
    double A;
    double B;
    double pst;
    double pu;
    std::vector<PointCheck> points;
};

// The first case traces the formulas. x/b = 0.5 gives A 2.48 and B 1.83, and pu = A pst = 2.48 x
// 15.649 = 38.81. Point 2 is k x y = 1000 x 6 x 0.000542 = 3.25. Point 13, at 0.2 = b/60, carries
// B pst = 28.64. The plateau starts at 0.45 = 3b/80.
TEST(Sand, PointsFollowTheFormulas) {
    // phi = 30 degrees, gamma = 0.06, b = 12 (unless the case says otherwise).
    const SandCase cases[] = {
        {"x = 0.5 b: A 2.48, B 1.83; a stiff k follows k x y up to yk",
         1000,
         6,
         6,
         false,
         2.4800000190734863,
         1.8300000429153442,
         15.649347633622495,
         38.81038242987141,
         {{1, 0, 0},
          {2, 0.0005417837423606337, 3.250702454163802},
          {3, 0.0010835674847212674, 6.501404908327604},
          {6, 0.06075849723930489, 20.4136213224318},
          {13, 0.2, 28.638306841126308},
          {16, 0.45, 38.81038242987141},
          {17, 0.5400000214576721, 38.81038242987141}}},
        {"very stiff k: yk far below ym/5",
         1e6,
         6,
         6,
         false,
         2.4800000190734863,
         1.8300000429153442,
         15.649347633622495,
         38.81038242987141,
         {{2, 3.49129361463671e-08, 0.20947761687820257},
          {3, 6.98258722927342e-08, 0.41895523375640514},
          {6, 0.0600000488781106, 20.340886685780685}}},
        {"very soft k: rescaled so that the plateau starts where k x y reaches pu",
         5,
         6,
         6,
         false,
         2.4800000190734863,
         1.8300000429153442,
         15.649347633622495,
         38.81038242987141,
         {{3, 0.05749686285906876, 1.724905885772063},
          {13, 0.5749686285906876, 17.24905885772063},
          {16, 1.293679414329047, 38.81038242987141},
          {17, 1.552415358882298, 38.81038242987141}}},
        {"x = 10 b: A 0.88, B 0.5",
         1000,
         120,
         120,
         false,
         0.8799999952316284,
         0.5,
         1882.128379328978,
         1656.2729648348131,
         {{6, 0.060036131269604213, 452.7598786410996}, {13, 0.2, 941.064189664489}}},
        {"continuous wall: ps = Kpc gamma b x",
         1000,
         6,
         6,
         true,
         2.4800000190734863,
         1.8300000429153442,
         15.649347633622495,
         53.31649921099851,
         {{3, 0.0016885504236968016, 10.13130254218081}, {16, 0.45, 53.31649921099851}}},
    };
    // For the continuous wall, pu = A Kpc gamma b x = 2.48 x 4.9765 x 0.06 x 12 x 6 ≈ 53.32. For k
    // 5 the plateau moves to where k x y = pu, y = 38.81 / 30 ≈ 1.294. For x = 120, pu = 0.88 x
    // 1882.1 ≈ 1656.3.
    for (const SandCase& c : cases) {
        const SandCurve curve =
            sandCurve({radians(30), 0, 0.06, c.k, 12}, c.x, c.xEq, c.continuousWall);
        expectClose(curve.A, c.A, c.name);
        expectClose(curve.B, c.B, c.name);
        expectClose(curve.pst, c.pst, c.name);
        expectClose(curve.pu, c.pu, c.name);
        expectClose(curve.points.modulus, c.k * c.xEq, c.name);
        expectPoints(curve.points, c.points, c.name);
    }
}

TEST(Sand, LayeredSoilUsesTheEquivalentDepthForResistanceAndTheSideDepthForTheTables) {
    // phi = 35, gamma = 0.04, k = 500, b = 24, side depth 150, equivalent depth 30.
    const SandCurve curve = sandCurve({radians(35), 0, 0.04, 500, 24}, 150, 30, false);
    // A is read at the side depth, 150 / 24 = 6.25. The resistances pst and psd use the equivalent
    // depth, 30.
    expectClose(curve.A, 0.8799999952316284, "A at x/b = 6.25");
    expectClose(curve.pst, 205.40998907255354, "pst at 30");
    expectClose(curve.psd, 1549.333321131185, "psd at 30");
    expectPoints(curve.points,
                 {{2, 6.230175357751751e-06, 0.09345263036627625},
                  {6, 0.12000872224550087, 49.396989611685285},
                  {17, 1.0800000429153442, 180.76078940437597}},
                 "layered sand");
}

TEST(Sand, ActiveOffsetIsSigmaKaB) {
    // tan^2(45 degrees - 15 degrees) is about 1/3, so the offset is close to 10 x 12 / 3 = 40.
    const double Ka = std::pow(std::tan(sp(3.1416f) / 4 - radians(30) / 2), 2);
    expectClose(sandActiveOffset(radians(30), 12, 10), 10 * Ka * 12, "offset");
    // With zero stress the offset is exactly zero.
    EXPECT_EQ(sandActiveOffset(radians(30), 12, 0), 0);
}

struct SiltCase {
    const char* name;
    double k;
    // Which part of the curve the initial line meets: 1 the parabola, 2 the straight segment, 3
    // the plateau.
    int shapeCase;
    std::vector<PointCheck> points;
};

TEST(Silt, ShapeCasesFollowTheFormulas) {
    // phi = 20, c = 1, gamma = 0.05, b = 12, x = 6: pc = 42.6, ps = 6.9386, pm above pu.
    const SiltCase cases[] = {
        {"case 2: the initial line meets the straight segment; points 8 and 9 coincide",
         20,
         2,
         {{2, 0.03877654514887556, 4.653185417865068},
          {8, 0.3102123611910045, 37.22548334292054},
          {9, 0.3102123611910045, 37.22548334292054},
          {10, 0.3335103009925037, 33.88920561937843},
          {15, 0.45, 17.207817001667884},
          {17, 0.5400000214576721, 17.207817001667877}}},
        {"case 3: the initial line meets the plateau",
         1,
         3,
         {{2, 0.2389974583564983, 1.4339847501389897},
          {13, 2.8679695002779795, 17.207817001667877},
          {17, 3.441563537089018, 17.207817001667877}}},
        {"case 1: the initial line meets the parabola",
         50,
         1,
         {{2, 0.01, 3.0}, {9, 0.128, 38.4}, {15, 0.3666666666666667, 29.141195918314313}}},
    };
    // pc = (3 + 0.05 x 6 / 1 + 0.5 x 6 / 12) x 1 x 12 = 3.55 x 12 = 42.6. Point 2 lies on k x y
    // with x = 6, for example 50 x 6 x 0.01 = 3 in case 1. In case 3 that line reaches pu: 1 x 6 x
    // 2.868 ≈ 17.21 at point 13.
    for (const SiltCase& c : cases) {
        const SiltCurve curve = siltCurve({radians(20), 1, 0.05, c.k, 12}, 6, 6, false);
        EXPECT_EQ(curve.shapeCase, c.shapeCase) << c.name;
        expectClose(curve.pc, 42.6, c.name);
        expectClose(curve.ps, 6.938635834404798, c.name);
        expectClose(curve.pu, 17.207817001667877, c.name);
        expectPoints(curve.points, c.points, c.name);
    }
}

TEST(Silt, ContinuousWallReplacesBothParts) {
    const SiltCurve curve = siltCurve({radians(30), 5, 0.05, 100, 12}, 12, 12, true);
    // 7.2 + 120 = 127.2: the cohesion term is 2 c b, and the depth term is x gamma b.
    expectClose(curve.pc, 12 * 0.05 * 12 + 2 * 5 * 12, "pc");
    expectClose(curve.ps, 29.831878863269303, "ps with 10 degrees of wall friction");
    expectPoints(curve.points, {{8, 0.11000000000000001, 126.9765597438149}}, "silt wall");
}

TEST(Silt, FrictionOfPracticallyZeroIsRecognised) {
    // Zero and 1e-6 radians count as vanishing; one degree does not.
    EXPECT_TRUE(siltFrictionVanishes(0));
    EXPECT_TRUE(siltFrictionVanishes(1e-6));
    EXPECT_FALSE(siltFrictionVanishes(radians(1)));
}

} // namespace
} // namespace korvel::engine::py::test
