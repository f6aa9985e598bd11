// The springs' coefficients against published values and the limits they must reach.
#include "engine/pressure/coefficients.h"
#include "engine/springs/spring_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace korvel::engine::springs {
namespace {

TEST(SpringCoefficients, PublishedAndLimitingValues) {
    // Jaky's K0.
    EXPECT_NEAR(atRestCoefficient(30), 0.5, 1e-12);
    // Without wall friction: Rankine, the sloping-ground Ka as the generated profile has it.
    EXPECT_NEAR(activeCoefficient(30, 0, 0).k, 1.0 / 3, 1e-12);
    EXPECT_NEAR(passiveCoefficient(30, 0), 3.0, 1e-12);
    EXPECT_NEAR(activeCoefficient(30, 10, 0).k, earthPressureCoefficients(30, 10).ka, 1e-6);
    // Coulomb, vertical wall, level ground, delta = 2/3 phi = 20: Ka = 0.2973 (Das, Principles
    // of Foundation Engineering); the normal component Ka cos(delta).
    EXPECT_NEAR(activeCoefficient(30, 0, 20).k / std::cos(20 * M_PI / 180), 0.2973, 5e-5);
    // Lancellotta (2002) is a lower bound: Rankine at delta = 0, then above Rankine and below
    // the log-spiral values of Caquot and Kerisel (1948) for phi = 30: 4.0 at delta = phi/3,
    // 4.5 at phi/2.
    EXPECT_NEAR(passiveCoefficient(30, 1e-9), 3.0, 1e-6);
    for (const auto& [delta, upper] : {std::pair{10.0, 4.0}, std::pair{15.0, 4.5}}) {
        EXPECT_GT(passiveCoefficient(30, delta), 3.0) << delta;
        EXPECT_LT(passiveCoefficient(30, delta), upper) << delta;
    }
    // A slope not flatter than phi keeps the level-ground value, as the profile does.
    const ActiveCoefficient steep = activeCoefficient(30, 35, 0);
    EXPECT_TRUE(steep.slopeTooSteep);
    EXPECT_NEAR(steep.k, 1.0 / 3, 1e-12);
}

} // namespace
} // namespace korvel::engine::springs
