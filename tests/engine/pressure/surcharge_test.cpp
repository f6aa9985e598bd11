#include "engine/pressure/surcharge.h"
#include "tests/engine/pressure/pressure_test_support.h"

#include <gtest/gtest.h>

#include <numbers>

namespace korvel::engine {
namespace {

TEST(SurchargeFormulas, ClosedFormValues) {
    const double H = 100;
    // Point load at x = 0.2 H (m <= 0.4), d = 0.4 H: 0.28 Q 0.16 / (H^2 0.32^3).
    EXPECT_NEAR(pointLoadPressure(1000, 0.2 * H, H, 0.4 * H), 1.3671875 * 1000 / (H * H), 1e-12);
    // Point load at x = H (m > 0.4), d = H: 1.77 Q / (8 H^2).
    EXPECT_NEAR(pointLoadPressure(1000, H, H, H), 1.77 * 1000 / 8 / (H * H), 1e-12);
    // Line load at x = H, d = H: 4 q / (pi H 4) = q / (pi H), pi taken as 3.1416.
    EXPECT_NEAR(lineLoadPressure(50, H, H, H, kProfileConstants.lineFar),
                50 / (3.1415998935699463 * H), 1e-15);
    EXPECT_NEAR(lineLoadPressure(50, H, H, H, kProfileConstants.lineFar),
                50 / (std::numbers::pi * H), 1e-6);
    // Line load close to the wall (m <= 0.4), d = 0.4 H: 0.203 q 0.4 / (H 0.32^2).
    EXPECT_NEAR(lineLoadPressure(50, 0, H, 0.4 * H, kProfileConstants.lineFar),
                0.203 * 50 * 0.4 / (H * 0.1024), 1e-12);
    // Strip of width 2d centred at the wall: alpha1 = 45 deg, beta = 90 deg,
    // sigma = (2 q / pi) (beta - sin beta).
    EXPECT_NEAR(stripLoadPressure(10, 0, 2 * 30, 30, kProfileConstants.strip),
                2 * 10 / 3.1415998935699463 * (std::numbers::pi / 2 - 1), 1e-12);
    EXPECT_EQ(stripLoadPressure(10, 0, 60, 0, kProfileConstants.strip), 0) << "at the surface";
}

TEST(SurchargePressure, StepsOnAGridOfTwoHundredDepthsAlongTheWall) {
    const double H = 100, wall = 200; // grid step 1
    const SurchargeLoad point{1, 1000, 20, 0};
    const std::vector<SurchargeLoad> loads{point};
    auto at = [&](double d) { return pointLoadPressure(1000, 20, H, d); };
    struct Case {
        double depth;
        double grid; // 0 = no pressure
    };
    const Case cases[] = {{80.5, 80}, {80, 79}, {80.0000001, 80}, {1.5, 1},     {1, 0},    {0.5, 0},
                          {0, 0},     {-3, 0},  {200, 199},       {200.5, 200}, {1e9, 200}};
    for (const auto& c : cases) {
        const double expected = c.grid > 0 ? at(c.grid) : 0.0;
        EXPECT_DOUBLE_EQ(surchargePressure(loads, H, wall, c.depth), expected) << c.depth;
    }
}

TEST(SurchargePressure, SumsAllLoadsAndTreatsUnknownTypesAsPointLoads) {
    const double H = 120, wall = 240, d = 61;
    const double g = 60; // grid step 1.2: 60 is the 50th grid depth, the deepest above 61
    const SurchargeLoad point{1, 800, 30, 0}, line{2, 40, 100, 0}, strip{3, 5, 60, 40};
    const double sum = pointLoadPressure(800, 30, H, g) +
                       lineLoadPressure(40, 100, H, g, kProfileConstants.lineFar) +
                       stripLoadPressure(5, 60, 40, g, kProfileConstants.strip);
    EXPECT_NEAR(surchargePressure({point, line, strip}, H, wall, d), sum, 1e-12);
    const SurchargeLoad odd{7, 800, 30, 0};
    EXPECT_DOUBLE_EQ(surchargePressure({odd}, H, wall, d), surchargePressure({point}, H, wall, d));
}

TEST(SurchargePressure, LoadsNeedAPositiveFreeHeightAndWallLength) {
    const std::vector<SurchargeLoad> loads{{1, 800, 30, 0}};
    for (double H : {0.0, -10.0}) {
        try {
            surchargePressure(loads, H, 240, 50);
            ADD_FAILURE() << "no error stop for H = " << H;
        } catch (const ErrorStop& stop) {
            EXPECT_STREQ(stop.what(), "     ERROR STOP -- SURCHARGE LOADS NEED A FREE HEIGHT OF "
                                      "WALL GREATER THAN 0");
        }
    }
    EXPECT_THROW(surchargePressure(loads, 120, 0, 50), ErrorStop);
    EXPECT_EQ(surchargePressure({}, 0, 0, 50), 0) << "no loads, nothing to divide";
}

// The generated profile takes SP(d) times the modification factor as its surcharge part, and
// H = 0 with loads stops the part after its echo.
TEST(SurchargePressure, InTheGeneratedProfile) {
    Problem p = testing::dryCantilever();
    p.site.activeFactor = 0.5;
    p.surcharges = {{2, 40, 100, 0}};
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    for (double d : {1.0, 37.0, 120.0, 200.0}) {
        const ProfilePoint& pt = testing::pointAt(run.analysis->profile, d);
        const double sp = surchargePressure(p.surcharges, 120, 240, d);
        EXPECT_NEAR(pt.surcharge, 0.5 * sp, 1e-15) << d;
        EXPECT_NEAR(pt.total - pt.soil, 0.5 * sp, 1e-12) << d;
    }
    EXPECT_EQ(testing::pointAt(run.analysis->profile, 1.0).surcharge, 0) << "above the grid";

    p.site.freeHeight = 0;
    const auto stopped = testing::runPart(p);
    ASSERT_TRUE(stopped.errorStop);
    EXPECT_NE(stopped.errorStop->find("FREE HEIGHT OF WALL GREATER THAN 0"), std::string::npos);
    EXPECT_NE(stopped.report.find("SURCHARGE LOADING NO."), std::string::npos);
}

} // namespace
} // namespace korvel::engine
