// A wall of constant EI fixed at its tip with a load at the top, no soil: the closed-form
// cantilever, and the two ways a fixed tip reaches the solver (one case-3 record, or a
// deflection record and a slope record at the same station).
#include "tests/engine/solver/wall_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace korvel::test {
namespace {

using engine::Problem;
using engine::WallState;

constexpr double kEI = 1e9;
constexpr double kLoad = 1000;
constexpr double kLength = 480;

struct TipForm {
    std::string name;
    // Adds the tip restraint (deflection 0, slope theta) at station ni. The values in the
    // columns a record does not specify must play no part.
    std::function<void(WallBuilder&, int ni, double theta)> add;
};

const TipForm kTipForms[] = {
    {"one case-3 record",
     [](WallBuilder& b, int ni, double theta) { b.restraint(3, ni, 0, theta); }},
    {"deflection record then slope record",
     [](WallBuilder& b, int ni, double theta) {
         b.restraint(1, ni, 0, 0.05).restraint(2, ni, 3.0, theta);
     }},
    {"slope record then deflection record",
     [](WallBuilder& b, int ni, double theta) {
         b.restraint(2, ni, 3.0, theta).restraint(1, ni, 0, 0.05);
     }},
};

struct Cantilever {
    double top = 0;       // w(0)
    double tip = 0;       // w(NI)
    double tipSlope = 0;  // (w(NI+1) - w(NI-1)) / 2h
    double tipMoment = 0; // reported moment at NI
    std::vector<engine::ResultRow> rows;
};

Cantilever solveCantilever(int ni, const TipForm& form, double theta) {
    const double h = kLength / ni;
    WallBuilder b(ni, h);
    b.stiffness(0, ni, kEI).load(0, kLoad);
    form.add(b, ni, theta);
    auto state = std::make_unique<WallState>();
    const Solved s = solve(b.problem(), *state);
    Cantilever c;
    c.top = state->w[0];
    c.tip = state->w[ni];
    c.tipSlope = (state->w[ni + 1] - state->w[ni - 1]) / (2 * h);
    c.tipMoment = s.outcome.rows[static_cast<size_t>(ni)].moment;
    c.rows = s.outcome.rows;
    return c;
}

const double kClosedFormTop = kLoad * kLength * kLength * kLength / (3 * kEI);

TEST(Cantilever, FixedTipGivesTheClosedFormInEveryRecordForm) {
    for (const TipForm& form : kTipForms) {
        SCOPED_TRACE(form.name);
        const Cantilever c = solveCantilever(40, form, 0);
        EXPECT_NEAR(c.top, kClosedFormTop, 0.02 * kClosedFormTop);
        EXPECT_NEAR(c.tip, 0, 1e-12);
        EXPECT_NEAR(c.tipSlope, 0, 1e-12);
        // The moment grows linearly from the top and reaches P·L at the fixed tip.
        EXPECT_NEAR(c.tipMoment, kLoad * kLength, 1e-6 * kLoad * kLength);
        for (size_t i = 1; i < 40; ++i)
            EXPECT_NEAR(c.rows[i].moment, kLoad * c.rows[i].depth, 1e-6 * kLoad * kLength) << i;
    }
}

TEST(Cantilever, TopDeflectionConvergesAsTheIncrementShrinks) {
    double previousError = 1;
    for (int ni : {10, 20, 40, 80, 160}) {
        const double error =
            std::fabs(solveCantilever(ni, kTipForms[0], 0).top / kClosedFormTop - 1);
        EXPECT_LT(error, previousError / 3) << "NI = " << ni; // second order in h
        previousError = error;
    }
    EXPECT_LT(previousError, 1e-4);
}

TEST(Cantilever, NonZeroTipSlopeHoldsInEveryRecordForm) {
    const double theta = 0.01;
    const Cantilever fixed = solveCantilever(40, kTipForms[0], 0);
    for (const TipForm& form : kTipForms) {
        SCOPED_TRACE(form.name);
        const Cantilever c = solveCantilever(40, form, theta);
        EXPECT_NEAR(c.tipSlope, theta, 1e-12);
        EXPECT_NEAR(c.tip, 0, 1e-12);
        // The tip rotation adds a rigid rotation about the tip and leaves the statics alone.
        EXPECT_NEAR(c.top - fixed.top, -theta * kLength, 1e-9);
        EXPECT_NEAR(c.tipMoment, kLoad * kLength, 1e-6 * kLoad * kLength);
    }
}

} // namespace
} // namespace korvel::test
