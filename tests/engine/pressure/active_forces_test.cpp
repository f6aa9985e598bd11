#include "engine/pressure/active_forces.h"
#include "engine/pressure/surcharge.h"
#include "tests/engine/pressure/pressure_test_support.h"

#include <gtest/gtest.h>

namespace korvel::engine {
namespace {

using testing::clay;
using testing::sand;

// Clay at the surface, q = 0: t = 10, Ka = 1, c = 1, gamma = 0.5, so sigma_top = -2 and
// sigma_bottom = 3: the crack leaves ZC = 6 compressed, PA4 = 9 F acting at z + 8.
TEST(ActiveForces, TensionCrackInASurfaceClay) {
    for (double factor : {1.0, 0.5}) {
        Problem p = testing::dryCantilever();
        p.site.freeHeight = 10;
        p.site.activeFactor = factor;
        p.layers = {clay(10, 0.5, 1), sand(300)};
        const auto run = testing::analysePart(p);
        ASSERT_FALSE(run.errorStop) << *run.errorStop;
        const SublayerForces& f = run.analysis->forces[0];
        EXPECT_EQ(f.pa1, 0);
        EXPECT_EQ(f.pa2, 0);
        EXPECT_EQ(f.pa3, 0);
        EXPECT_NEAR(f.zc, 6, 1e-4);
        EXPECT_NEAR(f.pa4, 9 * factor, 1e-4);
        EXPECT_NEAR(f.z3, 8, 1e-4);
        if (factor == 1.0) {
            EXPECT_TRUE(run.reportHas("      1       0.00   5.00       0.00   6.67       0.00   "
                                      "8.00       9.00"));
        }
    }
}

TEST(ActiveForces, ForcesOfADrySandAboveTheExcavation) {
    const auto run = testing::analysePart(testing::dryCantilever());
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const SublayerForces& f = run.analysis->forces[0];
    const double ka = run.analysis->soil.layers[0].ka;
    EXPECT_NEAR(f.pa1, 0, 1e-12);
    EXPECT_NEAR(f.pa2, 120 * 120 * 0.035 * ka, 1e-9);
    EXPECT_NEAR(f.z1, 60, 1e-12);
    EXPECT_NEAR(f.z2, 80, 1e-12);
    EXPECT_NEAR(f.z3, -1e-5, 1e-15);
    EXPECT_EQ(run.analysis->forces[1].pa2, 0) << "nothing below the excavation level";
    EXPECT_TRUE(run.reportHas("      1       0.00  60.00     168.00  80.00       0.00   0.00"
                              "       0.00"));
    EXPECT_EQ(run.report.find("ACTIVE WATER PRESSURE"), std::string::npos);
    EXPECT_EQ(run.report.find("Net active pressure is negative."), std::string::npos);
}

// Sand below the water table uses its buoyant weight, and the water forces get their own table;
// a clay in the same range has no water force and no row.
TEST(ActiveForces, WaterForcesOfWetDrainedSublayers) {
    Problem p = testing::dryCantilever();
    p.site.waterBackfill = 30;
    p.layers = {sand(60), clay(90, 0.07, 50), sand(300)};
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const auto& forces = run.analysis->forces;
    const double gw = 0.036, ka = run.analysis->soil.layers[1].ka;
    // Sublayers: 0-30 dry sand, 30-60 wet sand, 60-90 wet clay, 90-120 wet sand.
    EXPECT_NEAR(forces[1].pa2, 30 * 30 * (0.07 - gw) / 2 * ka, 1e-12);
    EXPECT_NEAR(forces[1].pw1, 0, 1e-12);
    EXPECT_NEAR(forces[1].pw2, -30 * 30 * gw / 2, 1e-12);
    EXPECT_EQ(forces[2].pw2, 0);
    EXPECT_NEAR(forces[3].pw1, -60 * gw * 30, 1e-12);
    EXPECT_NEAR(forces[3].pw2, -30 * 30 * gw / 2, 1e-12);

    const auto lines = run.reportLines();
    const auto title = std::find(lines.begin(), lines.end(),
                                 "      *        ACTIVE WATER PRESSURE OF EACH LAYER     *");
    ASSERT_NE(title, lines.end());
    const std::vector<std::string> table(title + 2, title + 8);
    const std::vector<std::string> expected{
        "",
        "      LAYER    PW1     Z1       PW2      Z2                ",
        "            LBS/IN     IN     LBS/IN     IN",
        "",
        "      2       0.00  45.00      16.20  50.00",
        "      4      64.80 105.00      16.20 110.00",
    };
    EXPECT_EQ(table, expected);
}

// A cracked wet clay above a wet sand: the compressed part below the crack ends at the clay's
// own total stress, as in the generated profile, not at the sand's effective stress.
TEST(ActiveForces, CrackInAWetClayEndsAtItsTotalStress) {
    Problem p = testing::dryCantilever();
    p.site.waterBackfill = 30;
    p.layers = {sand(60), clay(90, 0.07, 2.5), sand(300)};
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    // Clay 60-90: total stress 4.2 at the top, 6.3 at the bottom; Ka and tKa are 1 but for
    // the rounding of the angle conversion.
    const Sublayer& c = run.analysis->soil.layers[2];
    const double top = 4.2 * c.ka - 5 * c.tka, bottom = 6.3 * c.ka - 5 * c.tka;
    ASSERT_NEAR(bottom, 1.3, 1e-4);
    const auto& clayForces = run.analysis->forces[2];
    const double zc = bottom * 30 / (bottom - top);
    EXPECT_NEAR(clayForces.zc, zc, 1e-9);
    EXPECT_NEAR(clayForces.pa4, zc * bottom / 2, 1e-9);
    EXPECT_NEAR(testing::pointAt(run.analysis->profile, 90).total, bottom, 1e-9);
}

TEST(ActiveForces, TheWaterTableIsLeftOutWhenNoSublayerLiesBetweenWaterAndExcavation) {
    for (double water : {120.0, 150.0}) {
        Problem p = testing::dryCantilever();
        p.site.waterBackfill = water;
        const auto run = testing::analysePart(p);
        ASSERT_FALSE(run.errorStop) << *run.errorStop;
        EXPECT_EQ(run.report.find("ACTIVE WATER PRESSURE"), std::string::npos) << water;
    }
}

// Cohesion large enough that every sublayer cracks through: no net force, a warning on the
// report and on the diagnostic stream, and the run goes on.
TEST(ActiveForces, ANonPositiveNetForceWarns) {
    Problem p = testing::dryCantilever();
    p.layers = {clay(60, 0.07, 10), clay(120, 0.07, 10), sand(300)};
    const auto run = testing::runPart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const std::string warning = "\n\n\n     Net active pressure is negative.\n";
    EXPECT_NE(run.report.find(warning), std::string::npos);
    EXPECT_NE(run.diagnostics.find("\n\n     Net active pressure is negative."), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(run.dir->path() / kProfileFileName));
}

TEST(ActiveForces, SurchargeTermOfPA1) {
    const Sublayer s{.top = 0, .thickness = 120};
    EarthPressureInput in;
    in.freeHeight = 120;
    const SurchargeLoad line{2, 50, 120, 0};
    in.loads = {line};
    const double one = surchargeForce(s, in);
    // Ten steps of 12 with the rounded constant 1.273 of the line-load formula (m = 1).
    double expected = 0;
    for (int j = 1; j <= 10; ++j) {
        const double n = j / 10.0;
        expected += 12 * 1.273 * 50 * n / (120 * std::pow(1 + n * n, 2));
    }
    EXPECT_NEAR(one, expected, 1e-12);

    in.loads = {line, line};
    EXPECT_NEAR(surchargeForce(s, in), 2 * one, 1e-12) << "every load counts";
    in.loads = {line, {2, 1e-4, 120, 0}};
    EXPECT_NEAR(surchargeForce(s, in), one, 1e-12) << "a negligible load adds nothing";
    in.loads.clear();
    EXPECT_EQ(surchargeForce(s, in), 0);
    in.legacy.distance = 120;
    in.legacy.lineLoad = 50;
    EXPECT_NEAR(surchargeForce(s, in), one, 1e-12) << "older files' single surcharge";
}

} // namespace
} // namespace korvel::engine
