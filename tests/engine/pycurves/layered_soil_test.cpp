// Layered soil: the resistance of the layers above reaches a layer through its equivalent depth,
// so a uniform deposit gives the same curves however it is split into layers.
#include "engine/pycurves/clay_criteria.h"
#include "engine/pycurves/sand_silt_criteria.h"
#include "engine/pycurves/single_precision.h"
#include "tests/engine/pycurves/frictional_integral.h"
#include "tests/engine/pycurves/generation_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

namespace korvel::engine::py::test {
namespace {

const double kDelta = sp(0.1f); // the first and last curve depth lie this far inside a layer

// A uniform deposit below an excavation of depth H, as `count` identical layers of `thickness`;
// the curve limit lies far enough below that nothing is cut, even for a deposit twice as deep.
Problem uniformDeposit(int code, const std::array<double, 6>& values, int count, double thickness,
                       double H) {
    Problem p = clayProblem();
    p.control.freeHeight = H;
    p.site.freeHeight = H;
    p.control.increments = static_cast<int>((H + 2 * count * thickness) / p.control.h) + 1;
    p.layers.clear();
    for (int k = 1; k <= count; ++k)
        p.layers.push_back(soilLayer(code, H + k * thickness, values));
    return p;
}

// Equal as the curve file writes them (four significant digits): at most one unit of the last
// digit apart.
bool sameWritten(double actual, double expected) {
    const double unit =
        expected == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 3);
    return std::fabs(actual - expected) <= 1.0001 * unit;
}

// The depth record and the 34 point records of curve depth `index` (0-based) of a curve file
// against those of another; the first record that differs is reported.
void expectSameCurve(const GenerationRun& run, int index, const GenerationRun& reference,
                     int referenceIndex, const std::string& what) {
    const size_t at = 1 + 35 * static_cast<size_t>(index);
    const size_t ref = 1 + 35 * static_cast<size_t>(referenceIndex);
    ASSERT_LT(at + 34, run.curveFile.size()) << what;
    ASSERT_LT(ref + 34, reference.curveFile.size()) << what;
    EXPECT_NEAR(numbers(run.curveFile[at])[0], numbers(reference.curveFile[ref])[0], 1e-8) << what;
    for (size_t k = 1; k <= 34; ++k) {
        const auto got = numbers(run.curveFile[at + k]);
        const auto want = numbers(reference.curveFile[ref + k]);
        if (!sameWritten(got[1], want[1]) || !sameWritten(got[2], want[2])) {
            ADD_FAILURE() << what << ", record " << k << ": " << run.curveFile[at + k]
                          << " against " << reference.curveFile[ref + k];
            return;
        }
    }
}

struct SplitCase {
    const char* name;
    int code;
    std::array<double, 6> values;
    int count;
    double thickness;
    double H;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class SplitDeposit : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitDeposit, CarriesEveryLayerToItsRealDepthAndGivesTheCurvesOfOneLayer) {
    const SplitCase c = GetParam();
    const Problem split = uniformDeposit(c.code, c.values, c.count, c.thickness, c.H);
    const auto totals = layerTotals(split);
    ASSERT_EQ(totals.size(), static_cast<size_t>(c.count));
    for (int layer = 1; layer < c.count; ++layer) {
        const double top = layer * c.thickness;
        EXPECT_NEAR(totals[static_cast<size_t>(layer)].equivalentDepth, top, 1e-6 * top)
            << "layer " << layer + 1;
    }

    // The curves of one layer at the depth z of each curve: one layer 2z thick has its middle
    // curve there, and the first curve of the deposit is that of the whole deposit in one layer.
    const GenerationRun run = generate(split);
    const GenerationRun whole =
        generate(uniformDeposit(c.code, c.values, 1, c.count * c.thickness, c.H));
    expectSameCurve(run, 0, whole, 0, "the first curve");
    for (int layer = 0; layer < c.count; ++layer) {
        const double t = layer * c.thickness;
        const double depths[] = {t + kDelta, t + 0.25 * c.thickness, t + 0.5 * c.thickness,
                                 t + 0.75 * c.thickness, t + c.thickness - kDelta};
        for (int i = layer == 0 ? 1 : 0; i < 5; ++i) {
            const GenerationRun one =
                generate(uniformDeposit(c.code, c.values, 1, 2 * depths[i], c.H));
            expectSameCurve(run, 5 * layer + i, one, 2,
                            "layer " + std::to_string(layer + 1) + ", curve " +
                                std::to_string(i + 1));
        }
    }
}

// Soft clay c 4 psi (Np reaches 9 at 117 in), sand and silt at phi 39 and 30 degrees, all with
// gamma' 0.0383 pci; thin layers of 9.84 in (a quarter metre) and thick ones of 40 in.
const std::array<double, 6> kSoftClay{0.0383, 4, 0, 0.01, 0, 0};
const std::array<double, 6> kDenseSand{0.0383, 0, 39, 0, 125, 0};
const std::array<double, 6> kSilt{0.0383, 1, 30, 0.01, 125, 0};

INSTANTIATE_TEST_SUITE_P(
    LayeredSoil, SplitDeposit,
    testing::Values(
        SplitCase{"soft clay, 2 thick layers below an excavation", 1, kSoftClay, 2, 40, 120},
        SplitCase{"soft clay, 5 thin layers", 1, kSoftClay, 5, 9.84, 0},
        SplitCase{"soft clay, 10 thick layers", 1, kSoftClay, 10, 40, 0},
        SplitCase{"sand, 2 thick layers", 4, kDenseSand, 2, 40, 0},
        SplitCase{"sand, 5 thick layers below an excavation", 4, kDenseSand, 5, 40, 120},
        SplitCase{"sand, 10 thin layers", 4, kDenseSand, 10, 9.84, 0},
        SplitCase{"silt, 2 thin layers below an excavation", 5, kSilt, 2, 9.84, 120},
        SplitCase{"silt, 5 thick layers", 5, kSilt, 5, 40, 0},
        SplitCase{"silt, 10 thin layers", 5, kSilt, 10, 9.84, 0}),
    [](const testing::TestParamInfo<SplitCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Two layers below the excavation level (H 120): 0..60 and 60..132 (the curve limit).
Problem twoLayers(int upperCode, const std::array<double, 6>& upper, int lowerCode,
                  const std::array<double, 6>& lower) {
    Problem p = clayProblem();
    p.control.increments = 40;
    p.layers = {soilLayer(upperCode, 180, upper), soilLayer(lowerCode, 480, lower)};
    return p;
}

const std::array<double, 6> kClay5{0.06, 5, 0, 0.01, 0, 0}; // soft clay c 5 psi, gamma 0.06
const double kPhi30 = 30 * sp(3.1416f) / 180;

// The depth where the hand-integrated sand resistance reaches T (bisection).
double sandDepthCarrying(double T, double gamma) {
    double lo = 0, hi = 1000;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (frictionalIntegral(mid, kPhi30, gamma, 12, sandPi()) < T ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(LayeredSoil, SandBelowSoftClayTakesItsDepthFromTheWholeClayLayer) {
    const auto totals = layerTotals(twoLayers(1, kClay5, 4, kSand));
    ASSERT_EQ(totals.size(), 2u);
    // Np = 3 + gamma x / c + 0.5 x / b stays below 9 down to 60 (6.22 there), so the clay carries
    // the integral of c Np b: 3 c b u + gamma b u^2 / 2 + c u^2 / 4 = 16,596.
    const double c = 5, b = 12, u = 60;
    const double S = 3 * c * b * u + 0.06 * b * u * u / 2 + c * u * u / 4;
    EXPECT_NEAR(totals[0].resistanceSum, S, 1e-9 * S);
    // The sand's own resistance with Gamma at its first curve depth (both layers' weights)
    // carries that sum down to about 52 in.
    const double gamma = (0.06 * 60 + 0.07 * kDelta) / (60 + kDelta);
    const double X = sandDepthCarrying(S, gamma);
    EXPECT_NEAR(totals[1].equivalentDepth, X, 1e-6 * X);
}

TEST(LayeredSoil, SoftClayBelowSandTakesItsDepthFromTheWholeSandLayer) {
    const auto totals = layerTotals(twoLayers(4, kSand, 1, kClay5));
    ASSERT_EQ(totals.size(), 2u);
    const double S = frictionalIntegral(60, kPhi30, 0.07, 12, sandPi());
    EXPECT_NEAR(totals[0].resistanceSum, S, 1e-9 * S);
    // The clay's own c Np b integrated to X carries S: a X^2 + 3 c b X = S, with X short of
    // the depth where Np reaches 9.
    const double c = 5, b = 12;
    const double gamma = (0.07 * 60 + 0.06 * kDelta) / (60 + kDelta);
    const double a = c / 4 + gamma * b / 2;
    const double X = (-3 * c * b + std::sqrt(9 * c * c * b * b + 4 * a * S)) / (2 * a);
    ASSERT_LT(X, 6 * c * b / (0.5 * c + b * gamma));
    EXPECT_NEAR(totals[1].equivalentDepth, X, 1e-9 * X);
}

TEST(LayeredSoil, StiffClaysAndRockAddTheirWholeLayer) {
    // Stiff clay above the water table with a constant c: the layer average is c, so its pu
    // 3 c b + gamma b x + 0.5 c x (below 9 c b) integrates as soft clay's does.
    const double c = 5, b = 12, u = 60;
    const double above = 3 * c * b * u + 0.06 * b * u * u / 2 + c * u * u / 4;
    EXPECT_NEAR(layerTotals(twoLayers(3, kClay5, 4, kSand))[0].resistanceSum, above, 1e-9 * above);

    // Stiff clay below the water table, c 5 to 10 psi: pc (average strength, As at x/b) times
    // the residual factor, summed on a fine midpoint grid over the whole layer.
    ClaySoil soil{.c = 0, .cAvg = 0, .gamma = 0.06, .eps50 = 0.01, .k = 100, .b = b};
    double below = 0;
    const int steps = 200000;
    for (int i = 0; i < steps; ++i) {
        const double x = (i + 0.5) * u / steps;
        soil.c = 5 + 5 * x / u;
        soil.cAvg = (5 + soil.c) / 2;
        const StiffClayBelowCurve curve = stiffClayBelowCurve(soil, x, false);
        below += curve.pc * stiffClayResidualFactor(curve.As) * u / steps;
    }
    Problem varying = twoLayers(2, {0.06, 5, 0, 0.01, 100, 0}, 4, kSand);
    varying.layers[0].base = {0.06, 10, 0, 0.01, 100, 0};
    EXPECT_NEAR(layerTotals(varying)[0].resistanceSum, below, 1e-8 * std::fabs(below));

    EXPECT_EQ(layerTotals(twoLayers(6, {0.08, 1000, 0, 0, 0, 0}, 4, kSand))[0].resistanceSum, 0);
}

} // namespace
} // namespace korvel::engine::py::test
