// Far from the surface and from its limits the springs are linear: a long wall with equal soil
// on both sides and a load at mid-length is Hetenyi's infinite beam on an elastic foundation
// whose modulus is 2*kh*WA, both sides pushing back. Without the load nothing moves.
#include "tests/engine/springs/spring_models.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel::test::springs {
namespace {

constexpr double kEI = 1e9;
constexpr double kSpringModulus = 5; // kh, lb/in^3
constexpr double kWidth = 12;
constexpr double kLoad = 1000;
constexpr int kIncrements = 400;
constexpr double kH = 4;

// Strong clay on both sides, no excavation: the limits lie far from the at-rest pressure.
WallModel buriedWall(double load) {
    WallModel m;
    m.length = kIncrements * kH;
    m.h = kH;
    m.freeHeight = 0;
    m.width = kWidth;
    m.ei = kEI;
    m.soil = {1, 0.07, 1000, 0, 0.02, 0};
    m.options.push_back("spring-modulus 5");
    const std::string middle = std::to_string(kIncrements / 2);
    m.loads = {"1 " + middle + " " + middle + " " + std::to_string(load) + " 0 0"};
    return m;
}

TEST(SpringElastic, MidLengthLoadMatchesTheInfiniteBeamOnAnElasticFoundation) {
    const Outcome o = runModel(buriedWall(kLoad));
    ASSERT_TRUE(o.holds()) << o.run.report;
    const double k = 2 * kSpringModulus * kWidth;
    const double lambda = std::pow(k / (4 * kEI), 0.25);
    ASSERT_GT(lambda * kH * kIncrements / 2, 5.0); // the ends play no part
    const auto& middle = o.rows[kIncrements / 2];
    const double w0 = kLoad * lambda / (2 * k);
    const double m0 = kLoad / (4 * lambda);
    EXPECT_NEAR(middle[1], w0, 0.01 * w0);
    EXPECT_NEAR(std::fabs(middle[2]), m0, 0.01 * m0);
    // Away from the load too: w(x) = w0 e^(-lambda x)(cos + sin).
    const double x = 40 * kH;
    const double wx = w0 * std::exp(-lambda * x) * (std::cos(lambda * x) + std::sin(lambda * x));
    EXPECT_NEAR(o.rows[kIncrements / 2 + 40][1], wx, 0.01 * w0);
}

TEST(SpringElastic, WithoutLoadTheAtRestPressuresBalanceAndNothingMoves) {
    const Outcome o = runModel(buriedWall(0));
    ASSERT_TRUE(o.holds()) << o.run.report;
    for (const auto& row : o.rows)
        EXPECT_EQ(row[1], 0.0) << "depth " << row[0];
}

} // namespace
} // namespace korvel::test::springs
