/*
 * Tests the equivalent-depth functions, which turn a resistance integral T carried from the layers
 * above into the depth at which the current soil's own resistance integrates to T. Soft clay is
 * checked against hand-worked roots. Sand and silt are checked by a round trip: frictionalIntegral
 * computes T for a chosen depth X, and the function must return X to a relative 1e-9. The edge
 * cases cover zero T, zero cohesion and zero unit weight.
 */
#include "engine/pycurves/equivalent_depth.h"
#include "engine/pycurves/single_precision.h"
#include "tests/engine/pycurves/curve_expect.h"
#include "tests/engine/pycurves/frictional_integral.h"

#include <cmath>

namespace korvel::engine::py::test {
namespace {

TEST(EquivalentDepth, SoftClayCarriesTheResistanceAbove) {
    // c 1000, gamma 0.04, b 12: Np reaches 9 at xr = 143.86, where the integral is 1.0358e7.
    struct Case {
        const char* name;
        double T;
        double X;
    };
    const Case cases[] = {
        {"nothing above", 0, 0},
        {"above Np = 9: the root of a X^2 + 3 c b X = T", 1e6, 23.830343994566228},
        {"beyond: continued with 9 c b", 1e8, 973.8798901202993},
    };
    for (const Case& c : cases)
        expectClose(softClayEquivalentDepth(c.T, 1000, 0.04, 12), c.X, c.name);
    // With zero cohesion the soft-clay function returns 0 even for a nonzero T.
    EXPECT_EQ(softClayEquivalentDepth(1e6, 0, 0.04, 12), 0);
}

TEST(EquivalentDepth, SandAndSiltReachTheDepthWhereTheirOwnResistanceCarriesTheSumAbove) {
    // The depths lie in the first segment of the A table, across several segments, between 5b
    // and the wedge/flow transition (sand phi 30: 164 in) and beyond both (the closed tail).
    struct Case {
        const char* name;
        // One pointer type fits both the sand and silt functions, so a single table drives both.
        double (*depth)(double T, double phi, double gamma, double b);
        double phiDegrees, gamma, pi;
        double X;
    };
    const Case cases[] = {
        {"sand, first segment", sandEquivalentDepth, 30, 0.06, sandPi(), 3},
        {"sand, across segments", sandEquivalentDepth, 30, 0.06, sandPi(), 40},
        {"sand, A flat, wedge", sandEquivalentDepth, 30, 0.06, sandPi(), 100},
        {"sand, flow, beyond the transition", sandEquivalentDepth, 30, 0.06, sandPi(), 400},
        {"sand, far below", sandEquivalentDepth, 39, 0.0383, sandPi(), 4000},
        {"silt, first segment", siltEquivalentDepth, 20, 0.05, siltPi(), 3},
        {"silt, across segments", siltEquivalentDepth, 20, 0.05, siltPi(), 40},
        {"silt, beyond the transition at 112", siltEquivalentDepth, 20, 0.05, siltPi(), 400},
    };
    for (const Case& c : cases) {
        // Degrees go to radians with the single-precision 3.1416, so the angle matches the one the
        // criteria use.
        const double phi = c.phiDegrees * sp(3.1416f) / 180;
        const double T = frictionalIntegral(c.X, phi, c.gamma, 12, c.pi);
        EXPECT_NEAR(c.depth(T, phi, c.gamma, 12), c.X, 1e-9 * c.X) << c.name;
    }
}

TEST(EquivalentDepth, NothingAboveIsTheSurfaceAndASoilWithoutWeightCarriesNothing) {
    const double phi = 30 * sp(3.1416f) / 180;
    EXPECT_EQ(sandEquivalentDepth(0, phi, 0.06, 12), 0);
    EXPECT_EQ(siltEquivalentDepth(0, phi, 0.06, 12), 0);
    // A sand with no unit weight never builds up resistance, so no finite depth reaches T = 1e4
    // and the result is infinity.
    EXPECT_TRUE(std::isinf(sandEquivalentDepth(1e4, phi, 0, 12)));
}

} // namespace
} // namespace korvel::engine::py::test
