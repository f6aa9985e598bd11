// The soil iteration: passes, closure, the allowable-deflection stop, the pass limit and the
// warnings printed with the results.
#include "engine/common/error_stop.h"
#include "tests/engine/solver/wall_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace korvel::test {
namespace {

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const std::string kOffCurve = "     ***** DEFLECTION OFF Q - W CURVES *****";
const std::string kNotClosed = "     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****";

// No soil: a cantilever of 40 increments with a load of 1000 at the top (top deflection ~37).
WallBuilder cantilever() {
    WallBuilder b(40, 12);
    b.stiffness(0, 40, 1e9).load(0, 1000).restraint(3, 40, 0, 0);
    return b;
}

TEST(Iteration, ModelWithoutCurvesClosesAtPassTwo) {
    WallBuilder b = cantilever();
    const Solved s = solve(b.problem());
    EXPECT_EQ(s.outcome.iterations, 2);
    EXPECT_TRUE(s.outcome.converged());
    const auto notes = s.notesLines();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].substr(0, 27), "      2       NO          0");
    EXPECT_FALSE(hasLine(s.reportLines(), kNotClosed));
}

TEST(Iteration, DeflectionBeyondACurveSetsYesAndTheWarning) {
    WallBuilder b = cantilever();
    b.linearCurve(5, 0, 10, 0.001); // the wall moves far past the curve's last point
    const Solved s = solve(b.problem());
    const auto notes = s.notesLines();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].substr(0, 16), "      1       NO"); // pass 1 starts from zero deflection
    EXPECT_EQ(notes[1].substr(0, 17), "      2       YES");
    EXPECT_TRUE(s.outcome.offCurve);
    EXPECT_TRUE(hasLine(s.reportLines(), kOffCurve));
}

TEST(Iteration, ExceedingTheAllowableDeflectionStopsAfterPassOne) {
    WallBuilder b = cantilever();
    b.limits(30, 1e-10); // stations 0..4 lie beyond 30
    const Solved s = solve(b.problem());
    EXPECT_EQ(s.outcome.iterations, 1);
    EXPECT_EQ(s.outcome.exceedingStations, 5);
    EXPECT_EQ(s.notesLines().size(), 1u);
    const auto report = s.reportLines();
    EXPECT_EQ(report[2], "     RESULTS -- ITERATION  1");
    EXPECT_TRUE(hasLine(
        report, "     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***   5  *** STATIONS *****"));
    EXPECT_TRUE(hasLine(report, kNotClosed)); // pass 1 moved every station from 0
}

TEST(Iteration, StopsAfterOneHundredPassesWithoutClosing) {
    WallBuilder b = cantilever();
    b.limits(1e6, -1); // no change can be within a negative tolerance
    const Solved s = solve(b.problem());
    EXPECT_EQ(s.outcome.iterations, 100);
    EXPECT_EQ(s.notesLines().size(), 100u);
    EXPECT_EQ(s.notesLines()[99].substr(0, 7), "    100");
    EXPECT_FALSE(s.outcome.converged());
    const auto report = s.reportLines();
    EXPECT_EQ(report[2], "     RESULTS -- ITERATION100");
    EXPECT_TRUE(hasLine(report, kNotClosed));
    EXPECT_FALSE(hasLine(report, kOffCurve));
}

// Soil force per station of a piecewise-linear curve, interpolated independently of the solver.
double curveForce(const std::vector<double>& y, const std::vector<double>& p, double at) {
    for (size_t k = 1; k < y.size(); ++k)
        if (at <= y[k]) return p[k - 1] + (p[k] - p[k - 1]) * (at - y[k - 1]) / (y[k] - y[k - 1]);
    return p.back();
}

TEST(Iteration, ConvergedSoilReactionLiesOnTheCurves) {
    // A softening curve at every station (two equal curves interpolated over the wall) and a
    // top load that pushes the upper stations past the curve's first break.
    const std::vector<double> y{-1, -0.1, 0, 0.1, 1}, p{150, 100, 0, -100, -150};
    const double h = 12;
    WallBuilder b(40, h);
    b.stiffness(0, 40, 1e9).load(0, 5000).curve(0, 1, y, p).curve(40, 0, y, p).limits(1e6, 1e-9);
    const Solved s = solve(b.problem());
    ASSERT_TRUE(s.outcome.converged());
    EXPECT_GT(s.outcome.iterations, 2);
    EXPECT_GT(s.outcome.rows[0].deflection, 0.1);
    for (size_t i = 1; i < 40; ++i) {
        const auto& row = s.outcome.rows[i];
        EXPECT_NEAR(row.reaction, curveForce(y, p, row.deflection) * h, 1e-4) << "station " << i;
    }
}

TEST(Iteration, CurvesOutOfOrderStop) {
    WallBuilder b = cantilever();
    b.linearCurve(20, 1, 10, 1).linearCurve(10, 0, 10, 1);
    EXPECT_EQ(errorStopOf(b.problem()), engine::kStationsNotInOrder);
}

} // namespace
} // namespace korvel::test
