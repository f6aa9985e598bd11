/*
 * Checks integrate against closed-form integrals of smooth, kinked and slope-stepped functions,
 * including an empty range. It also checks that integrate returns NaN for integrands that are not
 * finite, and that reachingPoint finds where a rising function reaches a target.
 */
#include "engine/pycurves/integration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel::engine::py::test {
namespace {

TEST(Integration, IntegratesSmoothAndKinkedFunctionsToTheTolerance) {
    struct Case {
        const char* name;
        Integrand f;
        double a, b, integral;
    };
    const Case cases[] = {
        {"a cubic", [](double x) { return x * x * x - 2 * x; }, 0, 3, 81.0 / 4 - 9},
        {"sin over half a period", [](double x) { return std::sin(x); }, 0, std::numbers::pi, 2},
        {"a kink off the panel edges", [](double x) { return std::fabs(x - 1.0 / 3); }, 0, 1,
         5.0 / 18},
        {"a step in the slope, as min(pst, psd)", [](double x) { return std::min(x * x, 7 * x); },
         0, 10, 343.0 / 3 + 7 * (100 - 49) / 2.0},
        {"an empty range", [](double x) { return x; }, 2, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(integrate(c.f, c.a, c.b, 1e-11), c.integral, 1e-10 * std::fabs(c.integral))
            << c.name;
}

TEST(Integration, AnIntegrandThatIsNotFiniteGivesNaN) {
    // 1/x is infinite at the lower end 0.
    EXPECT_TRUE(std::isnan(integrate([](double x) { return 1 / x; }, 0, 1, 1e-11)));
    EXPECT_TRUE(std::isnan(integrate([](double x) { return x > 0.5 ? NAN : x; }, 0, 1, 1e-11)));
}

TEST(Integration, ReachingPointFollowsNewtonAndBisectsWhereTheSlopeIsFlat) {
    const Integrand cube = [](double x) { return x * x * x; };
    const Integrand cubeSlope = [](double x) { return 3 * x * x; };
    // x^3 = 8 at x = 2, reached by Newton steps using the given slope.
    EXPECT_NEAR(reachingPoint(cube, cubeSlope, 8, 0, 10), 2, 1e-12);
    // Flat up to 1, then rising: the slope gives no step at the start.
    const Integrand ramp = [](double x) { return std::max(0.0, x - 1); };
    const Integrand rampSlope = [](double x) { return x > 1 ? 1.0 : 0.0; };
    // The ramp reaches 0.5 at 1.5, but its slope is 0 at the start 0, so the search must bisect
    // there.
    EXPECT_NEAR(reachingPoint(ramp, rampSlope, 0.5, 0, 4), 1.5, 1e-12);
}

} // namespace
} // namespace korvel::engine::py::test
