// Tiebacks: conversion into a lateral spring and a prestress load, their checks, and the
// forces reported after the solution.
#include "engine/common/error_stop.h"
#include "engine/solver/tieback.h"
#include "tests/engine/solver/wall_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvel::test {
namespace {

using engine::Tieback;

// A tieback with depth, unbonded length and spacing already in inches.
Tieback anchor(double depth, double angle = 0, double prestress = 0, double spacing = 96) {
    Tieback t;
    t.depth = depth;
    t.area = 2;
    t.modulus = 29e6;
    t.unbondedLength = 240;
    t.angleDegrees = angle;
    t.spacing = spacing;
    t.prestress = prestress;
    return t;
}

TEST(Tieback, ConversionGivesStationStiffnessAndPrestressLoad) {
    const struct {
        double depth;
        int station;
    } depths[] = {{120, 10}, {124.8, 10}, {127.2, 11}}; // 10, 10.4 and 10.6 ft with h = 12 in
    for (const auto& d : depths) {
        Tieback t = anchor(d.depth);
        engine::convertTieback(t, 12, 48);
        EXPECT_EQ(t.station, d.station) << d.depth;
    }

    // The wall feels the horizontal part of the tendon's stiffness (cos^2) and of the prestress
    // (cos); a horizontal anchor takes E A WA / (L s) and F0 WA / s whole.
    for (const double angle : {0.0, 15.0}) {
        Tieback t = anchor(120, angle, 50000);
        engine::convertTieback(t, 12, 48);
        const double cosine = std::cos(angle * 3.1416 / 180);
        EXPECT_DOUBLE_EQ(t.stiffness, 29e6 * 2 * cosine * cosine * 48 / (240 * 96)) << angle;
        EXPECT_DOUBLE_EQ(t.load, -50000 * cosine * 48 / 96) << angle;
    }
}

TEST(Tieback, InclinedTiebacksHoldACantileverWithTheirHorizontalStiffness) {
    // 40 increments of 12 in, EI 1e9, fixed tip, 1000 lb at the top, held there by soft
    // tendons (E 29e6, L 10 ft, s 1 ft, WA 12 in, no prestress). The top deflects by
    // P / (sum of E A cos^2(alpha) WA / (L s) + 3 EI / L^3).
    struct Tendon {
        double area;
        double angle;
    };
    const struct {
        const char* name;
        std::vector<Tendon> tendons;
    } cases[] = {
        {"one tendon at 30 degrees (4.80 in)", {{0.001, 30}}},
        {"two tendons at one station, 30 and 45 degrees", {{0.001, 30}, {0.0015, 45}}},
    };
    const double length = 480, ei = 1e9, load = 1000, wa = 12;
    for (const auto& c : cases) {
        WallBuilder b(40, 12);
        b.stiffness(0, 40, ei).restraint(3, 40, 0, 0).load(0, load);
        std::vector<double> springs;
        for (const Tendon& tendon : c.tendons) {
            Tieback t = anchor(0, tendon.angle, 0, 12);
            t.area = tendon.area;
            t.unbondedLength = 120;
            b.tieback(t);
            const double cosine = std::cos(tendon.angle * 3.1416 / 180);
            springs.push_back(29e6 * tendon.area * cosine * cosine * wa / (120 * 12));
        }
        auto state = std::make_unique<engine::WallState>();
        solve(b.problem(), *state);
        const double top = state->w[0];
        double allSprings = 0;
        for (const double s : springs)
            allSprings += s;
        const double expected = load / (allSprings + 3 * ei / (length * length * length));
        EXPECT_NEAR(top, expected, 0.01 * expected) << c.name;
        // Each tendon pulls the top back with HF = -St w, and F = HF / cos(alpha) along it.
        for (size_t k = 0; k < springs.size(); ++k) {
            const Tieback& t = b.problem().tiebackList[k];
            const engine::TiebackForces f = engine::tiebackForces(t, top, wa);
            EXPECT_NEAR(f.horizontalPerStation, -springs[k] * top, 1e-9 * springs[k] * top)
                << c.name;
            EXPECT_DOUBLE_EQ(f.perStation,
                             f.horizontalPerStation / std::cos(t.angleDegrees * 3.1416 / 180))
                << c.name;
        }
    }
}

TEST(Tieback, DataThatMakeTheForcesInfiniteStop) {
    const struct {
        Tieback tieback;
        double width;
        const char* message;
    } cases[] = {
        {[] {
             Tieback t = anchor(120);
             t.unbondedLength = 0;
             return t;
         }(),
         48, "     ERROR STOP -- TIEBACK AT STATION 10 HAS ZERO UNBONDED LENGTH"},
        {anchor(120, 0, 0, 0), 48, "     ERROR STOP -- TIEBACK AT STATION 10 HAS ZERO SPACING"},
        {anchor(120), 0,
         "     ERROR STOP -- TIEBACK AT STATION 10: THE WIDTH FOR EARTH PRESSURE WA IS ZERO"},
        {anchor(120, 90), 48,
         "     ERROR STOP -- TIEBACK AT STATION 10 IS VERTICAL (ANGLE 90 DEGREES)"},
        {anchor(120, -90), 48,
         "     ERROR STOP -- TIEBACK AT STATION 10 IS VERTICAL (ANGLE 90 DEGREES)"},
        {anchor(-12), 48, "     ERROR STOP -- TIEBACK AT DEPTH -12.0 LIES OUTSIDE THE WALL"},
    };
    for (const auto& c : cases) {
        Tieback t = c.tieback;
        try {
            engine::convertTieback(t, 12, c.width);
            ADD_FAILURE() << "no error stop for: " << c.message;
        } catch (const engine::ErrorStop& stop) {
            EXPECT_STREQ(stop.what(), c.message);
        }
    }
    Tieback steep = anchor(120, 89.9);
    EXPECT_NO_THROW(engine::convertTieback(steep, 12, 48));
}

TEST(Tieback, HorizontalPrestressedTiebackAtAStationThatDoesNotMove) {
    // Spacing equal to WA (12): HF = F = Ft = -F0 at the held station.
    WallBuilder b(10, 12);
    b.stiffness(0, 10, 1e9).restraint(1, 2, 0, 0).restraint(1, 8, 0, 0);
    b.tieback(anchor(24, 0, 25000, 12));
    auto state = std::make_unique<engine::WallState>();
    solve(b.problem(), *state);
    engine::OutputChannel report;
    report.openMemory();
    engine::writeTiebackResults(b.problem(), *state, report);
    const std::vector<std::string> expected{
        "",
        "",
        "     TIE BACK RESULTS",
        "     ----------------",
        "",
        "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK",
        "                      IN            LBS               LBS               LBS",
        "   -----  -----    --------     --------------   --------------   --------------",
        "     1      2     0.240E+02      -0.2500E+05      -0.2500E+05      -0.2500E+05",
    };
    EXPECT_EQ(splitLines(report.memoryText()), expected);
}

TEST(Tieback, TwoTiebacksAtOneStationAddUp) {
    // A cantilever fixed at its tip, held at the top by two tiebacks of different stiffness
    // and prestress: their reported horizontal forces together make the tip moment.
    const double length = 120;
    WallBuilder b(10, 12);
    b.stiffness(0, 10, 1e9).restraint(3, 10, 0, 0);
    const Tieback first = anchor(0, 0, 20000, 12);
    Tieback second = anchor(0, 30, 5000, 24);
    second.area = 0.5;
    b.tieback(first).tieback(second).load(0, 30000);
    auto state = std::make_unique<engine::WallState>();
    const Solved s = solve(b.problem(), *state);
    double total = 0;
    for (const Tieback& t : b.problem().tiebackList) {
        EXPECT_EQ(t.station, 0);
        total += engine::tiebackForces(t, state->w[0], 12).horizontalPerStation;
    }
    EXPECT_NE(state->w[0], 0);
    EXPECT_NEAR(s.outcome.rows[10].moment, (total + 30000) * length, 1e-6 * 30000 * length);
}

} // namespace
} // namespace korvel::test
