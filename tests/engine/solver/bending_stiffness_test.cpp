// Nonlinear bending stiffness: the M-EI curve rule, sections over station ranges, the update
// from the previous problem's deflections and inside the soil iteration.
#include "engine/common/error_stop.h"
#include "engine/solver/bending_stiffness.h"
#include "tests/engine/solver/wall_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace korvel::test {
namespace {

using engine::StiffnessSection;
using engine::WallState;

TEST(BendingStiffness, CurveRuleIntersectsMEqualsKappaTimesEI) {
    const StiffnessSection threePoints{0, 0, {0, 1e6, 2e6}, {1e9, 1e9, 5e8}};
    const StiffnessSection twoPoints{0, 0, {0, 1e6}, {1e9, 5e8}};
    struct Case {
        const StiffnessSection* section;
        double kappa;
        double expected;
    } cases[] = {
        {&threePoints, 0, 1e9},    // zero curvature: the first point
        {&threePoints, 5e-4, 1e9}, // kappa·1e9 below 1e6: first segment
        {&threePoints, 3e-3, 6e8}, // kappa·1e9 above 1e6: t = 0.8 on the second segment
        {&twoPoints, 3e-3, 4e8},   // one segment, extended beyond its end (t = 1.2)
    };
    for (const Case& c : cases) {
        const std::optional<double> ei = engine::sectionStiffness(*c.section, c.kappa);
        ASSERT_TRUE(ei.has_value());
        EXPECT_NEAR(*ei, c.expected, 1e-6 * c.expected) << "kappa " << c.kappa;
    }
}

TEST(BendingStiffness, SegmentParallelToTheCurvatureLineStops) {
    // kappa·(2e9 - 1e9) equals 1e6 - 0: the segment never meets M = kappa·EI.
    const StiffnessSection parallel{3, 3, {0, 1e6}, {1e9, 2e9}};
    EXPECT_FALSE(engine::sectionStiffness(parallel, 1e-3).has_value());

    engine::StationTable<double> w{}, ei{};
    w[4] = 0.1; // curvature 1e-3 at station 3 with h = 10
    try {
        engine::updateBendingStiffness({parallel}, w, 10, ei);
        FAIL() << "no error stop";
    } catch (const engine::ErrorStop& stop) {
        EXPECT_STREQ(stop.what(), "     ERROR STOP -- BENDING-STIFFNESS SECTION 1 AT STATION 3: "
                                  "THE M-EI SEGMENT IS PARALLEL TO M = CURVATURE X EI");
    }
}

TEST(BendingStiffness, LaterSectionWinsWhereSectionsOverlap) {
    engine::StationTable<double> w{}, ei{};
    engine::updateBendingStiffness({{0, 6, {0, 1e6}, {1e9, 1e9}}, {4, 8, {0, 1e6}, {3e8, 3e8}}}, w,
                                   12, ei);
    EXPECT_EQ(ei[3], 1e9);
    EXPECT_EQ(ei[4], 3e8);
    EXPECT_EQ(ei[8], 3e8);
    EXPECT_EQ(ei[9], 0);
}

// A cantilever of 40 increments fixed at its tip, P = 1000 at the top: M(i) = P·i·h exactly.
WallBuilder cantilever() {
    WallBuilder b(40, 12);
    b.stiffness(0, 40, 1e9).load(0, 1000).restraint(3, 40, 0, 0);
    return b;
}

TEST(BendingStiffness, SectionAtTheWallsRigidityChangesNothingEvenAtAFixedEnd) {
    WallBuilder plain = cantilever();
    const Solved expected = solve(plain.problem());

    WallBuilder covered = cantilever();
    covered.section(0, 40, {0, 1e6}, {1e9, 1e9});
    const Solved s = solve(covered.problem());
    for (size_t i = 0; i <= 40; ++i) {
        EXPECT_NEAR(s.outcome.rows[i].deflection, expected.outcome.rows[i].deflection, 1e-9);
        EXPECT_NEAR(s.outcome.rows[i].moment, expected.outcome.rows[i].moment, 1e-3);
    }
    EXPECT_EQ(covered.problem().EI[40], 1e9); // the section's own value
    // One update after the soil closed, and the deflections did not move after it.
    EXPECT_EQ(s.outcome.iterations, 3);
    EXPECT_TRUE(s.outcome.converged());
}

TEST(BendingStiffness, IterationSettlesOnTheCurveAtTheStaticMoment) {
    WallBuilder b = cantilever();
    b.section(0, 40, {0, 2e5, 6e5}, {1e9, 1e9, 4e8}).limits(1e6, 1e-7);
    const Solved s = solve(b.problem());
    ASSERT_TRUE(s.outcome.converged());
    EXPECT_GT(s.outcome.iterations, 3);
    for (int i = 0; i <= 40; ++i) {
        const double moment = 1000.0 * 12 * i;
        const double onCurve = moment <= 2e5 ? 1e9 : 1e9 - (moment - 2e5) / 4e5 * 6e8;
        EXPECT_NEAR(b.problem().EI[i], onCurve, 1e-5 * onCurve) << "station " << i;
        EXPECT_NEAR(s.outcome.rows[static_cast<size_t>(i)].moment, moment, 1e-3) << i;
    }
}

TEST(BendingStiffness, ProblemStartsFromThePreviousProblemsCurvature) {
    auto state = std::make_unique<WallState>();
    WallBuilder first = cantilever();
    solve(first.problem(), *state);
    const double h2 = 144;
    const double kappa20 = std::fabs(state->w[19] - 2 * state->w[20] + state->w[21]) / h2;

    // The next problem carries no load: its deflections stay 0, so the stiffness it reports
    // is the one implied by the first problem's curvature.
    WallBuilder next(40, 12);
    next.stiffness(0, 40, 1e9)
        .restraint(3, 40, 0, 0)
        .section(0, 40, {0, 1e5, 6e5}, {1e9, 1e9, 4e8});
    const Solved s = solve(next.problem(), *state);
    const StiffnessSection& section = next.problem().sections[0];
    EXPECT_NEAR(next.problem().EI[20], *engine::sectionStiffness(section, kappa20), 1);
    EXPECT_LT(next.problem().EI[20], 1e9);
    EXPECT_EQ(s.outcome.iterations, 1);
}

} // namespace
} // namespace korvel::test
