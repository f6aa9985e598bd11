// The beam-column terms of the difference equation: concentrated moments, axial load,
// rotational springs, and a station without stiffness.
#include "engine/solver/difference_coefficients.h"
#include "tests/engine/solver/wall_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace korvel::test {
namespace {

using engine::StationTable;

TEST(BeamColumn, ConcentratedMomentLoadsOnlyTheNeighbouringEquations) {
    StationTable<double> zero{}, T{};
    T[5] = 600;
    const engine::BeamModel model{zero, zero, zero, T, zero, zero, 10, 2};
    for (int i = -1; i <= 11; ++i) {
        const double g = engine::differenceCoefficients(model, i).G;
        const double expected = i == 4 ? 1200 : i == 6 ? -1200 : 0; // ±(h²/2)·T
        EXPECT_EQ(g, expected) << "station " << i;
    }
}

TEST(BeamColumn, ConcentratedMomentOnASimpleSpanGivesConstantShear) {
    // Deflection held at both ends, moment T at mid-span, no soil: the end reactions are
    // ±T/L, so the shear is -T/L and the net reaction 0 along the span once the moment
    // corrections have removed the couple that stands for T.
    const int ni = 20;
    const double h = 6, t = 12000, length = ni * h;
    WallBuilder b(ni, h);
    b.stiffness(0, ni, 1e9).moment(10, t).restraint(1, 0, 0, 0).restraint(1, ni, 0, 0);
    const Solved s = solve(b.problem());
    for (size_t i = 1; i < ni; ++i) {
        EXPECT_NEAR(s.outcome.rows[i].shear, -t / length, 1e-6) << "station " << i;
        EXPECT_NEAR(s.outcome.rows[i].reaction, 0, 1e-6) << "station " << i;
    }
    // The moment jumps by T across the loaded station.
    EXPECT_NEAR(s.outcome.rows[11].moment - s.outcome.rows[9].moment, t * (1 - 2 * h / length),
                1e-6);
}

TEST(BeamColumn, AxialCompressionAmplifiesTheCantilever) {
    // Fixed tip, lateral load H and axial compression N along the whole wall:
    // top deflection H·(tan kL - kL)/(N·k), k = sqrt(N/EI).
    const int ni = 80;
    const double ei = 1e9, length = 480, h = length / ni, H = 1000;
    const double critical = std::numbers::pi * std::numbers::pi * ei / (4 * length * length);
    const double n = 0.5 * critical;
    WallBuilder b(ni, h);
    b.stiffness(0, ni, ei).load(0, H).restraint(3, ni, 0, 0);
    b.axialLoad(0, n / 2).axialLoad(ni, n / 2);
    for (int i = 1; i < ni; ++i)
        b.axialLoad(i, n);
    const Solved s = solve(b.problem());
    const double k = std::sqrt(n / ei);
    const double expected = H * (std::tan(k * length) - k * length) / (n * k);
    EXPECT_NEAR(s.outcome.rows[0].deflection, expected, 0.01 * expected);
    EXPECT_GT(s.outcome.rows[0].deflection, 1.5 * H * length * length * length / (3 * ei));
}

TEST(BeamColumn, StiffRotationalSpringFixesTheHead) {
    // Beam on an elastic foundation with a very stiff rotational spring at the top: the
    // fixed-head deflection P·beta/k.
    const int ni = 300;
    const double ei = 1e9, modulus = 1000, load = 1000;
    WallBuilder b(ni, 2);
    b.stiffness(0, ni, ei).load(0, load).spring(0, 0, 0, 1e16);
    b.linearCurve(0, 1, modulus, 1.0).linearCurve(ni, 0, modulus, 1.0);
    auto state = std::make_unique<engine::WallState>();
    const Solved s = solve(b.problem(), *state);
    const double beta = std::pow(modulus / (4 * ei), 0.25);
    EXPECT_NEAR(s.outcome.rows[0].deflection, load * beta / modulus, 0.01 * load * beta / modulus);
    EXPECT_NEAR((state->w[1] - state->w[-1]) / 4, 0, 1e-9);
}

TEST(BeamColumn, WallWithoutStiffnessIsHeldAtZeroWithoutStopping) {
    WallBuilder b(10, 12);
    b.load(0, 1000).load(5, 500); // no EI and no support: every pivot is exactly zero
    const Solved s = solve(b.problem());
    for (const auto& row : s.outcome.rows) {
        EXPECT_EQ(row.deflection, 0);
        EXPECT_EQ(row.moment, 0);
    }
    EXPECT_EQ(s.outcome.iterations, 1);
}

} // namespace
} // namespace korvel::test
