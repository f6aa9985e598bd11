// The net law of a stretch of wall as the solver's curve: exact at every deflection, flat
// beyond its kinks, and wide enough that deflections within the allowable one stay on it.
#include "engine/solver/soil_support.h"
#include "engine/springs/net_law.h"

#include <gtest/gtest.h>

namespace korvel::engine::springs {
namespace {

SideLaw law(double active, double atRest, double passive, double modulus) {
    return {active, atRest, passive, modulus, true};
}

TEST(SpringNetLaw, TheCurveIsTheLawItselfWithFlatEnds) {
    // Two pieces of different soil, one side without stiffness, one without soil in front.
    const std::vector<LawPiece> pieces = {
        {6, law(1, 2, 9, 100), law(0.5, 1, 4, 50)},
        {3, law(2, 3, 12, 10), SideLaw{0.2, 0.2, 0.2, 0, false}},
    };
    const double reach = 5;
    const LawCurve c = netLawCurve(pieces, reach);
    ASSERT_GE(c.y.size(), 3u);
    for (size_t j = 1; j < c.y.size(); ++j)
        EXPECT_LT(c.y[j - 1], c.y[j]);
    EXPECT_LE(c.y.front(), -reach);
    EXPECT_GE(c.y.back(), reach);
    // The solver's straight line through the segment holding y gives the law at y.
    for (double y = -6; y <= 6; y += 0.0137) {
        const SoilLine line = lineariseCurve(c.y, c.p, y);
        EXPECT_NEAR(line.intercept - line.stiffness * y, netForce(pieces, y), 1e-9) << y;
        EXPECT_FALSE(line.offCurve) << y;
    }
    // Beyond every kink all springs sit at a limit.
    EXPECT_NEAR(c.p.front(), 6 * (9 - 0.5) + 3 * (12 - 0.2), 1e-12);
    EXPECT_NEAR(c.p.back(), 6 * (1 - 4) + 3 * (2 - 0.2), 1e-12);
}

TEST(SpringNetLaw, ALawWithoutStiffnessIsAConstant) {
    const std::vector<LawPiece> water = {
        {2, SideLaw{3, 3, 3, 0, false}, SideLaw{1, 1, 1, 0, false}}};
    const LawCurve c = netLawCurve(water, 1);
    ASSERT_EQ(c.y.size(), 3u);
    for (double p : c.p)
        EXPECT_EQ(p, 4.0);
}

} // namespace
} // namespace korvel::engine::springs
