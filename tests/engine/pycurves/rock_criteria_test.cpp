/*
 * Tests the strong and weak rock p-y curves. Each curve's points are checked against hand-worked
 * deflections and resistances. The strength, modulus and ultimate resistance each curve reports
 * are checked too. A further test checks rules every weak rock curve keeps: the ultimate
 * resistance holds at 16 and 24 yrm, no point rises above it, and p never falls as y grows.
 */
#include "engine/pycurves/rock_criteria.h"
#include "tests/engine/pycurves/curve_expect.h"

namespace korvel::engine::py::test {
namespace {

TEST(StrongRock, ElasticThenLinearThenResidualAfterBrittleFailure) {
    // b = 24, qu = 1000: su = 500, y1 = 0.0096, y2 = 0.0576; gamma 0.05 at x = 100.
    struct Case {
        double pm;
        std::vector<PointCheck> points;
    };
    // Point 2 lies on the initial line: 1e6 x 0.00384 = 3840. Point 4, at 0.01152, is past y1 =
    // 0.0096, and its 9696 falls short of 1e6 y = 11520. Point 16 is 0.5 x 0.05 x 100 x 24 = 60.
    // With pm 0.5, point 2 halves to 1920 while the residual stays 60.
    const Case cases[] = {
        {1.0,
         {{1, 0, 0},
          {2, 0.003840000307187438, 3840.000307187438},
          {4, 0.011520000921562315, 9695.999815687537},
          {15, 0.05376000430062413, 11807.999984640628},
          // point 16 is y2: the residual 0.5 gamma x b, not su b
          {16, 0.05760000460781157, 60},
          {17, 0.06144000491499901, 60}}},
        {0.5,
         {{2, 0.003840000307187438, 1920.000153593719},
          {15, 0.05376000430062413, 5903.999992320314},
          {16, 0.05760000460781157, 60}}},
    };
    for (const Case& c : cases) {
        // The arguments are qu 1000, gamma 0.05, b 24, depth 100 and the p-multiplier.
        const StrongRockCurve curve = strongRockCurve(1000, 0.05, 24, 100, c.pm);
        const std::string name = "pm " + std::to_string(c.pm);
        expectClose(curve.su, 500, name);
        // With qu 1000 the unscaled modulus is 1e6, and it scales with pm.
        expectClose(curve.points.modulus, c.pm * 1e6, name);
        expectPoints(curve.points, c.points, name);
    }
}

TEST(WeakRock, ResistanceAndModulusChangeAtThreeWidthsIntoTheRock) {
    // qu 1000, average 800, krm 0.0005, b 12: yrm = 0.006.
    struct Case {
        const char* name;
        double rqd;
        double Er;
        double xr;
        double pur;
        double Kir;
        std::vector<PointCheck> points;
    };
    // Case 1 uses the average 800: pur = (800/3) x 3.8 x 12 ≈ 12160, and at point 12 (y = yrm) p
    // is half of pur. In case 2, pur / (5.2 x 800 x 12) gives alpha 2/3, and point 9 sits on the
    // initial line, 5e6 x 0.0015 = 7500. In case 3 the numbers match alpha 1: pur = 800 x 1.7 x 12
    // = 16320, and point 15 is 33333 x 0.072 = 2400.
    const Case cases[] = {
        {"xr = 2b, RQD 100: alpha 1/3, pur = alpha q 3.8 b, Kir = (100 + 800/3) Er",
         100,
         1e4,
         24,
         12159.999258518226,
         3666666.666666667,
         {{1, 3.000000142492354e-06, 11.000000522471966},
          {5, 0.00011999999731779099, 439.99999016523367},
          {9, 0.0015, 4299.208967460814},
          {12, 0.006, 6079.999629259113},
          {15, 0.072, 11316.15439665499},
          {16, 0.096, 12159.999258518226},
          {17, 0.144, 12159.999258518226}}},
        {"xr beyond 3b: pur = 5.2 alpha q b, Kir = 500 Er",
         50,
         1e4,
         40,
         33279.99837636949,
         5e6,
         {{9, 0.0015, 7500},
          {15, 0.072, 30970.528199959437},
          {16, 0.096, 33279.99837636949},
          {17, 0.144, 33279.99837636949}}},
        {"a soft rock mass stays on its initial line up to 12 yrm, then takes pur",
         0,
         200,
         6,
         16319.999885559082,
         33333.333333333336,
         {{15, 0.072, 2400.0000000000005}, {16, 0.096, 16319.999885559082}}},
    };
    for (const Case& c : cases) {
        // The soil record is qu, average qu, krm, RQD, Er and b, so yrm = krm b = 0.0005 x 12 =
        // 0.006.
        const WeakRockCurve curve = weakRockCurve({1000, 800, 0.0005, c.rqd, c.Er, 12}, c.xr);
        expectClose(curve.pur, c.pur, c.name);
        expectClose(curve.Kir, c.Kir, c.name);
        expectClose(curve.points.modulus, c.Kir, c.name);
        expectPoints(curve.points, c.points, c.name);
    }
}

TEST(WeakRock, EveryCurveLevelsOffAtItsUltimateResistanceFromSixteenYrm) {
    // The last two points (16 and 24 yrm) hold pur, so the extension beyond the curve is flat;
    // no point lies above pur, and p never falls as y grows.
    struct Case {
        const char* name;
        WeakRockSoil soil;
        double xr;
    };
    const Case cases[] = {
        {"xr within 3b, RQD 0", {1000, 800, 0.0005, 0, 1e5, 24}, 30},
        {"xr within 3b, RQD 50", {1000, 800, 0.0005, 50, 1e5, 24}, 30},
        {"xr beyond 3b, RQD 0", {1000, 900, 0.0002, 0, 4e4, 24}, 90},
        {"xr beyond 3b, RQD 50", {1000, 900, 0.0002, 50, 4e4, 24}, 90},
        // Kir 16 yrm below pur: the initial line never meets the power curve below 16 yrm.
        {"a soft rock mass", {1000, 800, 0.0005, 0, 200, 12}, 6},
    };
    for (const Case& c : cases) {
        const WeakRockCurve curve = weakRockCurve(c.soil, c.xr);
        const CurvePoints& points = curve.points;
        ASSERT_GT(curve.pur, 0) << c.name;
        // yrm is the unit for the fixed deflections of points 16 and 17.
        const double yrm = c.soil.krm * c.soil.b;
        expectClose(points.y[15], 16 * yrm, c.name);
        expectClose(points.y[16], 24 * yrm, c.name);
        // Both last points are compared for exact equality with pur.
        EXPECT_EQ(points.p[15], curve.pur) << c.name;
        EXPECT_EQ(points.p[16], curve.pur) << c.name;
        // Each point is checked against the cap and against the point before it.
        for (size_t k = 0; k < points.p.size(); ++k) {
            EXPECT_LE(points.p[k], curve.pur) << c.name << " point " << k + 1;
            if (k > 0) {
                EXPECT_LE(points.p[k - 1], points.p[k]) << c.name << " point " << k + 1;
            }
        }
    }
}

} // namespace
} // namespace korvel::engine::py::test
