// The law of one side at one depth, against hand calculations: drained and undrained soil,
// water on both sides, a user's coefficient and the factor F behind the wall.
#include "engine/springs/spring_soil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvel::engine::springs {
namespace {

constexpr double kWater = 9.81;

SoilLayer layer(int code, double bottom, double gamma, double c, double phi, double kOpt = 0) {
    SoilLayer l;
    l.code = code;
    l.bottom = bottom;
    l.top = l.base = {gamma, c, phi, 0.01, 20000, kOpt};
    return l;
}

// H = 4 m; water 2 m below the top behind the wall, 1 m above the excavation level in front.
SpringSoil soil(const std::vector<SoilLayer>& layers, double factor) {
    const ColumnInput in{4, 12, 2, 3, kWater, 10};
    SpringSettings s;
    s.activeFactor = factor;
    s.width = 1;
    s.options.springModulus = 1000;
    return SpringSoil(SoilColumn(layers, in), s);
}

TEST(SpringSideLaw, HandCalculations) {
    const auto sand = soil({layer(4, 20, 20, 0, 30)}, 1);
    // Behind at 6 m: sigma_v = 10 + 120 = 130, u = 39.24, sigma' = 90.76.
    const SideLaw b = sand.lawAt(WallSide::Backfill, 6);
    EXPECT_NEAR(b.atRest, 0.5 * 90.76 + 39.24, 1e-9);
    EXPECT_NEAR(b.active, 90.76 / 3 + 39.24, 1e-9);
    EXPECT_NEAR(b.passive, 3 * 90.76 + 39.24, 1e-9);
    EXPECT_EQ(b.modulus, 1000);
    // In front at 6 m: 1 m of water standing in the excavation, then 2 m of soil:
    // sigma_v = 9.81 + 40, u = 29.43, sigma' = 20.38.
    const SideLaw f = sand.lawAt(WallSide::Excavation, 6);
    EXPECT_NEAR(f.atRest, 0.5 * 20.38 + 29.43, 1e-9);
    EXPECT_NEAR(f.passive, 3 * 20.38 + 29.43, 1e-9);
    // Above the excavation level the front has only its standing water, at any movement.
    const SideLaw w = sand.lawAt(WallSide::Excavation, 3.5);
    EXPECT_FALSE(w.soil);
    EXPECT_NEAR(w.pressure(-1), 0.5 * kWater, 1e-12);
    EXPECT_NEAR(w.pressure(1), 0.5 * kWater, 1e-12);

    // Undrained clay, total stress: sigma_v -+ 2c, never below 0; at rest sigma_v.
    const auto clay = soil({layer(1, 20, 18, 30, 0)}, 1);
    const SideLaw u = clay.lawAt(WallSide::Backfill, 3); // sigma_v = 10 + 54
    EXPECT_NEAR(u.atRest, 64, 1e-9);
    EXPECT_NEAR(u.active, 4, 1e-9);
    EXPECT_NEAR(u.passive, 124, 1e-9);
    EXPECT_EQ(clay.lawAt(WallSide::Backfill, 1).active, 0.0); // tension crack

    // A user's coefficient and F act on the backfill side's active limit only.
    const auto user = soil({layer(4, 20, 20, 5, 30, 0.4)}, 1.2);
    EXPECT_NEAR(user.lawAt(WallSide::Backfill, 6).active, 1.2 * 0.4 * 90.76 + 39.24, 1e-9);
    EXPECT_NEAR(user.lawAt(WallSide::Excavation, 6).active,
                std::max(20.38 / 3 - 2 * 5 / std::sqrt(3.0), 0.0) + 29.43, 1e-9);
}

} // namespace
} // namespace korvel::engine::springs
