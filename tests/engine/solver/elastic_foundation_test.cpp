// A long wall on linear soil (one user curve at each end, interpolated between them) with a
// load at the top: the closed-form beam on an elastic foundation, free and fixed head.
#include "tests/engine/solver/wall_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvel::test {
namespace {

constexpr double kEI = 1e9;
constexpr double kModulus = 1000; // soil force per unit length per unit deflection
constexpr double kLoad = 1000;
constexpr int kIncrements = 300;
constexpr double kH = 2; // beta·L about 13: the far end plays no part

const double kBeta = std::pow(kModulus / (4 * kEI), 0.25);

WallBuilder longWall() {
    WallBuilder b(kIncrements, kH);
    b.stiffness(0, kIncrements, kEI)
        .load(0, kLoad)
        .linearCurve(0, 1, kModulus, 1.0)
        .linearCurve(kIncrements, 0, kModulus, 1.0);
    return b;
}

TEST(ElasticFoundation, FreeHeadMatchesTheClosedForm) {
    WallBuilder b = longWall();
    const Solved s = solve(b.problem());
    const double y0 = 2 * kLoad * kBeta / kModulus;
    const double mMax = 0.3224 * kLoad / kBeta;
    EXPECT_NEAR(s.outcome.rows[0].deflection, y0, 0.01 * y0);
    double largest = 0;
    for (const auto& row : s.outcome.rows)
        largest = std::max(largest, row.moment);
    EXPECT_NEAR(largest, mMax, 0.01 * mMax);
    // A linear model closes at pass 2, inside its curves.
    EXPECT_EQ(s.outcome.iterations, 2);
    EXPECT_FALSE(s.outcome.offCurve);
}

TEST(ElasticFoundation, FixedHeadMatchesTheClosedForm) {
    WallBuilder b = longWall();
    b.restraint(2, 0, 0, 0);
    const Solved s = solve(b.problem());
    const double y0 = kLoad * kBeta / kModulus;
    const double m0 = -kLoad / (2 * kBeta);
    EXPECT_NEAR(s.outcome.rows[0].deflection, y0, 0.01 * y0);
    // The head moment takes the wall's full rigidity, not the half the end station carries.
    EXPECT_NEAR(s.outcome.rows[0].moment, m0, 0.01 * std::fabs(m0));
}

} // namespace
} // namespace korvel::test
