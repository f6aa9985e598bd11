#include "engine/pycurves/equivalent_depth.h"
#include "engine/pycurves/single_precision.h"
#include "tests/engine/pycurves/curve_expect.h"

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
    EXPECT_EQ(softClayEquivalentDepth(1e6, 0, 0.04, 12), 0);
}

TEST(EquivalentDepth, SandAndSiltIntegrateToTheTransitionDepthThenContinue) {
    const double phi30 = 30 * sp(3.1416f) / 180;
    const double phi20 = 20 * sp(3.1416f) / 180;
    expectClose(sandEquivalentDepth(0, phi30, 0.06, 12, 120.1), 0, "sand, nothing above");
    expectClose(sandEquivalentDepth(5e4, phi30, 0.06, 12, 120.1), 103.90869863123122,
                "sand within the steps");
    expectClose(sandEquivalentDepth(5e6, phi30, 0.06, 12, 120.1), 2369.5766690893506,
                "sand beyond the transition at 163.7");
    expectClose(siltEquivalentDepth(2e4, phi20, 1, 0.05, 12, 120.1), 89.13128771595579,
                "silt within the steps");
    expectClose(siltEquivalentDepth(5e4, phi20, 1, 0.05, 12, 120.1), 137.746855690971,
                "silt beyond the transition at 111.9");
}

} // namespace
} // namespace korvel::engine::py::test
