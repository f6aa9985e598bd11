/*
 * Tests the depth profiles built from py layers. Strength, friction and strain are interpolated
 * inside a layer and averaged where two layers meet. A layer's average strength runs along that
 * layer's own line, and the mean unit weight above a depth is weighted by thickness. The effective
 * unit-weight profile subtracts a water weight from the points below the water table, adding a
 * step where the table falls inside a layer.
 */
#include "engine/pycurves/property_profiles.h"
#include "tests/engine/pycurves/curve_expect.h"

namespace korvel::engine::py::test {
namespace {

// The top values are cTop, 30 degrees of friction and strain 0.01. The bottom values are cBottom,
// 40 degrees and strain 0.02. The fourth entry is 0 at both ends.
PyLayer layer(double top, double bottom, double cTop, double cBottom, double unitWeight = 0.06) {
    PyLayer l;
    l.top = top;
    l.bottom = bottom;
    l.topValues = {cTop, 30, 0.01, 0};
    l.bottomValues = {cBottom, 40, 0.02, 0};
    l.unitWeight = unitWeight;
    return l;
}

TEST(StrengthProfile, PointValuesInterpolateAndAverageAtLayerBoundaries) {
    const auto profile =
        buildStrengthProfile({layer(0, 100, 1000, 2000), layer(100, 200, 3000, 3000)});
    // Each layer gives a top and a bottom point, so the shared depth 100 appears twice among the
    // four points.
    ASSERT_EQ(profile.size(), 4u);
    // Friction is kept in radians, not in the degrees given to the layer.
    expectClose(profile[0].friction, 30 * sp(3.1416f) / 180, "friction in radians");
    struct Case {
        double x;
        double value;
    };
    // At 100 the upper layer ends at 2000 and the lower starts at 3000, so the point value is
    // their mean, 2500. At 150 the lower layer is flat at 3000.
    const Case cases[] = {{0, 1000}, {50, 1500}, {100, 2500}, {150, 3000}, {200, 3000}};
    for (const Case& c : cases)
        expectClose(profileValue(profile, SoilValue::Strength, c.x).value(), c.value,
                    "c at " + std::to_string(c.x));
    // Strain is averaged the same way: (0.02 + 0.01) / 2 = 0.015 at the boundary.
    expectClose(profileValue(profile, SoilValue::Strain, 100).value(), 0.015, "e50 mean");
    // A depth past the last point yields no value rather than an extrapolation.
    EXPECT_FALSE(profileValue(profile, SoilValue::Strength, 200.5).has_value());
}

TEST(StrengthProfile, AZeroOnOneSideOfABoundaryGivesTheOtherSidesValue) {
    const auto upperZero =
        buildStrengthProfile({layer(0, 100, 1000, 0), layer(100, 200, 3000, 3000)});
    // The upper layer ends at 0, so the boundary takes the lower side's 3000 instead of the mean
    // 1500.
    expectClose(profileValue(upperZero, SoilValue::Strength, 100).value(), 3000, "upper 0");
    const auto lowerZero =
        buildStrengthProfile({layer(0, 100, 1000, 2000), layer(100, 200, 0, 10)});
    expectClose(profileValue(lowerZero, SoilValue::Strength, 100).value(), 2000, "lower 0");
}

TEST(StrengthProfile, LayerAverageUsesTheLayersOwnLine) {
    const auto profile =
        buildStrengthProfile({layer(0, 100, 1000, 2000), layer(100, 200, 1000, 3000)});
    // The second layer's line runs from 1000 at 100 to 3000 at 200, so it reaches 2000 at 150.
    // Averaging from the layer top to 150 gives (1000 + 2000) / 2 = 1500.
    expectClose(layerAverageStrength(profile, 1, 150), (1000 + 2000) / 2.0, "mid layer 2");
    // At the layer's own top there is no span to average, so the boundary mean (2000 + 1000) / 2 =
    // 1500 is returned.
    expectClose(layerAverageStrength(profile, 1, 100), 1500, "at its top: the boundary value");
    const auto thin = buildStrengthProfile({layer(0, 5e-7, 1000, 2000)});
    // For a layer only 5e-7 thick, the average at 1e-7 comes out as 0 rather than a strength.
    EXPECT_EQ(layerAverageStrength(thin, 0, 1e-7), 0);
}

TEST(AverageUnitWeight, RunsOverEveryLayerAboveTheDepth) {
    // Soft clay 0-120 below the excavation level over sand 120-240, both dry: the profile has
    // two points at 120, and the mean at 180 weighs both layers by their thickness above it.
    const std::vector<UnitWeightPoint> profile{{0, 0.06}, {120, 0.06}, {120, 0.07}, {240, 0.07}};
    // (7.2 + 4.2) / 180 ≈ 0.0633.
    expectClose(averageUnitWeight(profile, 180).value(), (120 * 0.06 + 60 * 0.07) / 180,
                "Gamma at 180");
    // At 240 both layers count 120 inches, so the mean is the plain average, 0.065.
    expectClose(averageUnitWeight(profile, 240).value(), (0.06 + 0.07) / 2, "Gamma at 240");
    expectClose(averageUnitWeight(profile, 60).value(), 0.06, "inside the first layer");
    EXPECT_FALSE(averageUnitWeight(profile, 240.5).has_value());
}

TEST(AverageUnitWeight, AtTheSurfaceTakesTheFirstPositiveWeight) {
    // The surface point has zero weight. At depth 0 the mean takes 0.05 from the first positive
    // point instead.
    const std::vector<UnitWeightPoint> profile{{0, 0}, {10, 0}, {10, 0.05}, {20, 0.05}};
    expectClose(averageUnitWeight(profile, 0).value(), 0.05, "first positive");
    // Only 5 of the 15 inches above 15 carry weight, so the mean is 0.25 / 15 ≈ 0.0167.
    expectClose(averageUnitWeight(profile, 15).value(), 5 * 0.05 / 15, "mean below");
}

struct WaterCase {
    const char* name;
    double water; // from the top of the wall; H = 120
    std::vector<UnitWeightPoint> expected;
};

TEST(UnitWeightProfile, FollowsTheWaterTable) {
    // The water weight w is subtracted from every submerged point.
    const double w = 0.036;
    const std::vector<PyLayer> three{layer(0, 100, 0, 0, 0.06), layer(100, 200, 0, 0, 0.07),
                                     layer(200, 300, 0, 0, 0.08)};
    const WaterCase cases[] = {
        {"below the soil: nothing submerged",
         1000,
         {{0, 0.06}, {100, 0.06}, {100, 0.07}, {200, 0.07}, {200, 0.08}, {300, 0.08}}},
        {"above the excavation level: everything submerged",
         60,
         {{0, 0.06 - w},
          {100, 0.06 - w},
          {100, 0.07 - w},
          {200, 0.07 - w},
          {200, 0.08 - w},
          {300, 0.08 - w}}},
        {"at the excavation level: the first point is submerged too",
         120,
         {{0, 0.06 - w},
          {100, 0.06 - w},
          {100, 0.07 - w},
          {200, 0.07 - w},
          {200, 0.08 - w},
          {300, 0.08 - w}}},
        {"inside the second layer: the profile steps there to the third layer's weight",
         270,
         {{0, 0.06}, {100, 0.06}, {100, 0.07}, {150, 0.07}, {150, 0.08 - w}, {300, 0.08 - w}}},
        {"inside the last layer: two points appended",
         370,
         {{0, 0.06},
          {100, 0.06},
          {100, 0.07},
          {200, 0.07},
          {200, 0.08},
          {250, 0.08},
          {250, 0.08 - w},
          {300, 0.08 - w}}},
    };
    for (const WaterCase& c : cases) {
        // Water depths are measured from the wall top, while the profile starts at the excavation
        // level at 120. So water at 270 lands at 150 in the profile and water at 370 lands at 250.
        const auto profile = buildUnitWeightProfile(three, 120, c.water, w, 300);
        ASSERT_EQ(profile.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < profile.size(); ++i) {
            expectClose(profile[i].depth, c.expected[i].depth, std::string(c.name) + " depth");
            expectClose(profile[i].weight, c.expected[i].weight, std::string(c.name) + " weight");
        }
    }
}

} // namespace
} // namespace korvel::engine::py::test
