// Collapse of the springs equals limit equilibrium: a wall with a little more embedment than
// the classical calculation at F = 1 asks for holds, one with a little less does not. The
// classical embedments are computed here from Rankine's limits, independently of the engine.
#include "tests/engine/springs/spring_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace korvel::test::springs {
namespace {

constexpr double kGammaWater = 0.036;

// Limit pressures of dry-above, submerged-below sand on the two sides of a wall (psi).
struct SandLimits {
    double gamma, phi, freeHeight, waterBackfill, waterExcavation;
    double ka = std::pow(std::tan((45 - phi / 2) * M_PI / 180), 2);
    double kp = 1 / ka;

    double u(double z, double table) const { return kGammaWater * std::max(0.0, z - table); }
    double behind(double z) const { return gamma * z - u(z, waterBackfill); }
    double front(double z) const {
        return z < freeHeight ? 0.0 : gamma * (z - freeHeight) - u(z, waterExcavation);
    }
    double frontWater(double z) const { return z < freeHeight ? 0 : u(z, waterExcavation); }
    // Net pressure towards the excavation with the wall moving out (active behind, passive
    // in front) and moving in (passive behind, active in front).
    double outwards(double z) const {
        return ka * behind(z) + u(z, waterBackfill) - kp * front(z) - frontWater(z);
    }
    double inwards(double z) const {
        return kp * behind(z) + u(z, waterBackfill) - ka * front(z) - frontWater(z);
    }
};

// Force and moment about the top of a pressure between two depths (midpoint rule).
struct Resultant {
    double force = 0, moment = 0;
};
Resultant integrate(const std::function<double(double)>& p, double from, double to) {
    Resultant r;
    const int n = 1000;
    const double dz = (to - from) / n;
    for (int i = 0; i < n; ++i) {
        const double z = from + (i + 0.5) * dz;
        r.force += p(z) * dz;
        r.moment += p(z) * z * dz;
    }
    return r;
}

double bisect(const std::function<double(double)>& f, double low, double high) {
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (f(low) * f(mid) <= 0 ? high : low) = mid;
    }
    return (low + high) / 2;
}

// The full method for a cantilever: it turns about a point z0 above its tip, net pressures
// reverse there; force and moment equilibrium fix z0 and the tip depth L.
double cantileverTip(const SandLimits& s) {
    const auto out = [&](double z) { return s.outwards(z); };
    const auto in = [&](double z) { return s.inwards(z); };
    const auto pivotFor = [&](double tip) {
        return bisect(
            [&](double z0) { return integrate(out, 0, z0).force + integrate(in, z0, tip).force; },
            s.freeHeight, tip);
    };
    const auto moment = [&](double tip) {
        const double z0 = pivotFor(tip);
        return integrate(out, 0, z0).moment + integrate(in, z0, tip).moment;
    };
    return bisect(moment, 1.9 * s.freeHeight, 5 * s.freeHeight);
}

// Free earth support: the wall turns about its anchor at depth a; the moment of the limit
// pressures about the anchor vanishes.
double anchoredTip(const SandLimits& s, double anchor) {
    const auto moment = [&](double tip) {
        const Resultant r = integrate([&](double z) { return s.outwards(z); }, 0, tip);
        return r.moment - anchor * r.force;
    };
    return bisect(moment, 1.05 * s.freeHeight, 4 * s.freeHeight);
}

// The sand of the textbook cantilever: 10 ft retained, water 5 ft below the top behind the
// wall and at the excavation level in front.
SandLimits textbookSand() {
    return {0.069444444, 30, 120, 60, 120};
}

WallModel sandWall(double tip) {
    WallModel m;
    m.length = tip;
    m.h = tip / 360;
    m.waterBackfill = 60;
    m.waterExcavation = 120;
    return m;
}

TEST(SpringCollapse, CantileverInSandHoldsAboveTheFullMethodEmbedmentAndNotBelowIt) {
    const SandLimits sand = textbookSand();
    const double tip = cantileverTip(sand);
    const double embedment = tip - sand.freeHeight;
    // The classical answer for this wall: about 1.9 times the retained height.
    ASSERT_GT(embedment, 1.5 * sand.freeHeight);
    ASSERT_LT(embedment, 2.5 * sand.freeHeight);

    const Outcome longer = runModel(sandWall(sand.freeHeight + 1.1 * embedment));
    EXPECT_TRUE(longer.holds()) << longer.run.report;
    const Outcome shorter = runModel(sandWall(sand.freeHeight + 0.9 * embedment));
    EXPECT_FALSE(shorter.holds());
    EXPECT_FALSE(shorter.errorStop) << shorter.run.report;
}

TEST(SpringCollapse, AnchoredWallHoldsAboveTheFreeEarthSupportEmbedmentAndNotBelowIt) {
    const SandLimits sand = textbookSand();
    const double anchor = 24;
    const double tip = anchoredTip(sand, anchor);
    const double embedment = tip - sand.freeHeight;
    ASSERT_GT(embedment, 0.2 * sand.freeHeight);

    const auto wall = [&](double length) {
        WallModel m = sandWall(length);
        const int station = static_cast<int>(std::lround(anchor / m.h));
        // A stiff prop at the anchor level.
        m.springs = {std::to_string(station) + " " + std::to_string(station) + " 1 1E8 0"};
        return m;
    };
    const Outcome longer = runModel(wall(sand.freeHeight + 1.1 * embedment));
    EXPECT_TRUE(longer.holds()) << longer.run.report;
    const Outcome shorter = runModel(wall(sand.freeHeight + 0.9 * embedment));
    EXPECT_FALSE(shorter.holds());
    EXPECT_FALSE(shorter.errorStop) << shorter.run.report;
}

TEST(SpringCollapse, CantileverInSoftClayWithGammaHAboveFourCuHoldsAtNoEmbedment) {
    // gamma*H = 8.33 psi > 4*cu = 6 psi: below the excavation level the net pressure pushes the
    // wall out at every depth, so no embedment holds it.
    for (double embedment : {120.0, 240.0, 360.0}) {
        WallModel m;
        m.length = 120 + embedment;
        m.h = m.length / 360;
        m.soil = {1, 0.069444444, 1.5, 0, 0.02, 0};
        const Outcome o = runModel(m);
        EXPECT_FALSE(o.holds()) << "embedment " << embedment;
        EXPECT_FALSE(o.errorStop) << o.run.report;
    }
}

} // namespace
} // namespace korvel::test::springs
