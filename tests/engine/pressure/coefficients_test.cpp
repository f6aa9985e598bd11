#include "engine/pressure/coefficients.h"
#include "tests/engine/pressure/pressure_test_support.h"

#include <gtest/gtest.h>

namespace korvel::engine {
namespace {

using testing::clay;
using testing::sand;

TEST(Coefficients, RankineValuesAndTheSlopingBackfill) {
    const Coefficients level = earthPressureCoefficients(30, 0);
    EXPECT_NEAR(level.ka, 1.0 / 3, 1e-6);
    EXPECT_NEAR(level.tka, std::sqrt(1.0 / 3), 1e-6);
    EXPECT_NEAR(level.kp, 3.0, 1e-5);
    EXPECT_FALSE(level.slopeTooSteep);

    // Ka = cos b (cos b - sqrt(cos^2 b - cos^2 phi)) / (cos b + sqrt(...)) for b = 10, phi = 30.
    for (double slope : {10.0, -10.0}) {
        const Coefficients sloped = earthPressureCoefficients(30, slope);
        EXPECT_NEAR(sloped.ka, 0.3495198, 1e-6) << slope;
        EXPECT_NEAR(sloped.tka * sloped.tka, sloped.ka, 1e-12);
        EXPECT_DOUBLE_EQ(sloped.kp, level.kp) << "the slope leaves Kp alone";
    }

    const Coefficients steep = earthPressureCoefficients(30, 30);
    EXPECT_TRUE(steep.slopeTooSteep);
    EXPECT_DOUBLE_EQ(steep.ka, level.ka) << "a slope as steep as phi keeps the level Ka";
}

TEST(Coefficients, ASlopeAsSteepAsPhiWarnsForEverySublayerAboveTheExcavation) {
    Problem p = testing::dryCantilever();
    p.layers = {sand(60, 0.07, 30), sand(300, 0.07, 30)};
    p.site.backfillSlope = 35;
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const std::string warning = "     **** WARNING ******\n     THE BACKFILL SLOPE ANGLE SHOULD BE "
                                "LESS THAN THE INTERNAL FRICTION ANGLE OF SAND.\n";
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = text.find(warning); at != std::string::npos;
             at = text.find(warning, at + 1))
            ++n;
        return n;
    };
    // Sublayers 1 and 2 lie above the excavation level, sublayer 3 below.
    EXPECT_EQ(count(run.report), 2u);
    EXPECT_EQ(count(run.notes), 2u);
    for (const auto& s : run.analysis->soil.layers)
        EXPECT_NEAR(s.ka, 1.0 / 3, 1e-6);
}

TEST(Coefficients, TheCoefficientTableShowsTheComputedKaBesideTheUserCoefficient) {
    Problem p = testing::dryCantilever();
    p.layers = {clay(120, 0.07, 2, 0.35), sand(300, 0.07, 30)};
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    EXPECT_TRUE(
        run.reportHas("         1             0.100E+01         0.100E+01        0.350E+00"));
    EXPECT_TRUE(
        run.reportHas("         2             0.333E+00         0.300E+01        0.000E+00"));
    const auto& top = run.analysis->soil.layers[0];
    EXPECT_DOUBLE_EQ(top.ka, 0.35);
    EXPECT_DOUBLE_EQ(top.tka, 0) << "a user coefficient removes the cohesion term";
}

// K = 0.35 on a clay below the water table: the coefficient applies to the total stress, but
// the stress table and sigma'exc show the effective stress.
TEST(Coefficients, AUserCoefficientOnWetClayActsOnTheTotalStress) {
    Problem p = testing::dryCantilever();
    p.site.waterBackfill = 30;
    p.layers = {sand(60), clay(300, 0.07, 2, 0.35)};
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const auto& soil = run.analysis->soil;
    // Sublayers: dry sand 0-30, wet sand 30-60, wet clay 60-120, wet clay 120-300.
    ASSERT_EQ(soil.layers.size(), 4u);
    const double gw = 0.036;
    // The table shows the effective stress at the clay's top: 0.07*60 - 30*gw = 3.12.
    EXPECT_TRUE(run.reportHas("       0.600E+02      0.312E+01"));
    EXPECT_NEAR(soil.layers[2].stress, 0.07 * 60, 1e-12) << "restored to the total stress";
    EXPECT_NEAR(soil.layers[1].stress, 0.07 * 30, 1e-12) << "wet sand stays effective";
    EXPECT_NEAR(soil.sigmaExc, 0.07 * 120 - 90 * gw, 1e-12);
    EXPECT_NEAR(run.analysis->forces[2].pa3, 0, 1e-15);
    // Generated pressure in the clay: 0.35 times the total stress, no water, no cohesion.
    EXPECT_NEAR(testing::pointAt(run.analysis->profile, 90).total, 0.35 * 0.07 * 90, 1e-9);
}

TEST(Coefficients, FrictionAnglesOutsideZeroToNinetyStopTheRun) {
    for (double phi : {-5.0, 90.0, 120.0}) {
        Problem p = testing::dryCantilever();
        p.layers = {sand(300, 0.07, phi)};
        const auto run = testing::analysePart(p);
        ASSERT_TRUE(run.errorStop) << phi;
        EXPECT_EQ(*run.errorStop, "     ERROR STOP -- SUBLAYER 1: FRICTION ANGLE MUST BE AT LEAST "
                                  "0 AND LESS THAN 90 DEGREES");
    }
}

} // namespace
} // namespace korvel::engine
