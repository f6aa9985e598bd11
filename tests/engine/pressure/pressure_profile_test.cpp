#include "engine/pressure/pressure_profile.h"
#include "engine/pressure/trapezoid.h"
#include "tests/engine/pressure/pressure_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace korvel::engine {
namespace {

using testing::clay;
using testing::PartRun;
using testing::sand;

double field(const std::string& record, int index) {
    return std::strtod(record.substr(5 + 14 * static_cast<size_t>(index), 10).c_str(), nullptr);
}

// A single sand layer, H = 120 in, wall tip at 240 in: one record per inch, 241 in all, and
// below the excavation level the pressure stays at its value there.
TEST(GeneratedProfile, OneRecordPerInchDownToTheWallTip) {
    const auto run = testing::runPart(testing::dryCantilever());
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const auto lines = run.profileLines();
    ASSERT_EQ(lines.size(), 242u);
    EXPECT_EQ(lines[0], " 241");
    for (size_t k = 1; k < lines.size(); ++k)
        ASSERT_DOUBLE_EQ(field(lines[k], 0), static_cast<double>(k - 1)) << lines[k];
    EXPECT_EQ(lines[1], "      0.000E+00     0.000E+00     0.000E+00     0.000E+00");
    EXPECT_EQ(lines[61], "      6.000E+01     1.400E+00     1.400E+00     0.000E+00");
    EXPECT_EQ(lines[121], "      1.200E+02     2.800E+00     2.800E+00     0.000E+00");
    for (size_t k = 122; k < lines.size(); ++k)
        EXPECT_EQ(lines[k].substr(14), lines[121].substr(14)) << lines[k];
    EXPECT_TRUE(std::filesystem::exists(run.dir->path() / kDebugFileName));
    EXPECT_TRUE(std::filesystem::is_empty(run.dir->path() / kDebugFileName));
    EXPECT_NEAR(run.result->sigmaExc, 0.07 * 120, 1e-12);
}

TEST(GeneratedProfile, SIUnitsTakeTwentyStepsPerMetre) {
    Problem p = testing::dryCantilever();
    p.header.unitsCode = 2;
    p.control.increments = 30;
    p.control.h = 0.2; // wall tip at 6 m
    p.site.freeHeight = 3;
    p.site.waterBackfill = p.site.waterExcavation = 100;
    p.layers = {sand(10, 18, 30)};
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const LayeredProfile& profile = run.analysis->profile;
    ASSERT_EQ(profile.points.size(), 121u);
    EXPECT_NEAR(profile.points[20].depth, 1.0, 1e-12);
    EXPECT_EQ(profile.excavationPoint, 60u);
    // The trapezoid rule over 0.05 m steps is exact for the linear pressure: Ka gamma H^2 / 2.
    const double ka = run.analysis->soil.layers[0].ka;
    EXPECT_NEAR(profile.activeForce, ka * 18 * 9 / 2, 1e-9);
}

// Water on the backfill side from 60 in, on the excavation side from 100 in: no excavation
// water above 100 in, then one unit weight of water less per inch, down to 20 below 120 in.
TEST(GeneratedProfile, ExcavationSideWaterReducesThePressureOfWetSublayers) {
    Problem p = testing::dryCantilever();
    p.site.waterBackfill = 60;
    const auto dry = testing::analysePart(p);
    p.site.waterExcavation = 100;
    const auto wet = testing::analysePart(p);
    ASSERT_FALSE(dry.errorStop || wet.errorStop);
    const double gw = 0.036;
    const double expected[][2] = {{50, 0},        {100, 0},       {101, gw},     {110, 10 * gw},
                                  {120, 20 * gw}, {121, 20 * gw}, {240, 20 * gw}};
    for (const auto& [depth, w] : expected) {
        const auto& a = testing::pointAt(dry.analysis->profile, depth);
        const auto& b = testing::pointAt(wet.analysis->profile, depth);
        EXPECT_NEAR(a.total - b.total, w, 1e-12) << depth;
        EXPECT_NEAR(a.soil - b.soil, w, 1e-12) << depth;
    }
    // Backfill water below 60 in: water pressure plus Ka times the buoyant stress.
    const double ka = wet.analysis->soil.layers[0].ka;
    EXPECT_NEAR(testing::pointAt(dry.analysis->profile, 90).total,
                30 * gw + ka * (0.07 * 60 + (0.07 - gw) * 30), 1e-12);
    // Below the excavation level the pressure stays at the value of the excavation level.
    EXPECT_NEAR(testing::pointAt(dry.analysis->profile, 200).total,
                testing::pointAt(dry.analysis->profile, 120).total, 1e-12);
}

// Below the excavation level the curves' active offset carries sigma'exc Ka F; what else the
// profile holds there, the net water pressure (never negative), acts as loads. H = 120 in,
// wall tip at 240 in: a load row at the excavation level and one at every point below it.
TEST(GeneratedProfile, NetWaterBelowTheExcavationLevelActsAsLoads) {
    const double gw = 0.036;
    struct Case {
        double behind, front, factor, net;
    };
    const Case cases[] = {
        {1000, 1000, 1, 0},            // dry
        {60, 60, 1, 0},                // the same level on both sides
        {120, 120, 1, 0},              // both at the excavation level
        {150, 150, 1, 0},              // both below it
        {60, 120, 1, 60 * gw},         // behind 5 ft higher than at the excavation level
        {60, 100, 1, 40 * gw},         // water in front above the excavation level
        {60, 1000, 1, 60 * gw},        // no water in front
        {60, 120, 0.8, 0.8 * 60 * gw}, // the modification factor applies
        {100, 60, 1, 0},               // higher in front: never negative
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.behind << " / " << c.front << " x " << c.factor);
        Problem p = testing::dryCantilever();
        p.site.waterBackfill = c.behind;
        p.site.waterExcavation = c.front;
        p.site.activeFactor = c.factor;
        const auto run = testing::analysePart(p);
        ASSERT_FALSE(run.errorStop) << *run.errorStop;
        const LayeredProfile& profile = run.analysis->profile;
        const auto& loads = profile.loadsBelowExcavation;
        ASSERT_EQ(loads.size(), 121u);
        EXPECT_EQ(loads.front().depth, 120);
        EXPECT_NEAR(loads.back().depth, 240, 1e-12);
        // The effective active part stays with the curves: the loads are the rest.
        const double offset = run.analysis->soil.sigmaExc * run.analysis->soil.layers.back().ka;
        for (const auto& load : loads) {
            ASSERT_NEAR(load.pressure, c.net, 1e-12) << load.depth;
            if (load.depth <= 120) continue;
            const double rest = testing::pointAt(profile, load.depth).total - c.factor * offset;
            ASSERT_NEAR(load.pressure, std::max(0.0, rest), 1e-12) << load.depth;
        }
    }
}

// A strip load whose pressure reaches below the excavation level acts there as a load; the
// uniform surface pressure, in sigma'exc, stays with the curves.
TEST(GeneratedProfile, SurchargePressuresBelowTheExcavationLevelActAsLoads) {
    Problem p = testing::dryCantilever();
    p.surcharges = {{3, 2, 60, 40}}; // 2 psi over 40 in, its middle 60 in behind the wall
    p.surchargeRecord.uniformPressure = 1;
    p.site.activeFactor = 0.9;
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const auto& loads = run.analysis->profile.loadsBelowExcavation;
    ASSERT_EQ(loads.size(), 121u);
    for (const auto& load : loads) {
        const double strip = surchargePressure(p.surcharges, 120, 240, load.depth) * 0.9;
        ASSERT_NEAR(load.pressure, strip, 1e-12) << load.depth;
    }
    EXPECT_GT(loads[60].pressure, 0.04) << "at 180 in the strip still presses";
}

// A wet clay works in total stress above and below the excavation level: a uniform clay
// (c = 1 psi, 120 pcf, water at 5 ft, H = 20 ft) gives the same profile however it is divided
// into layers, with no jump at the excavation level. sigma'exc stays effective.
TEST(GeneratedProfile, AUniformWetClayGivesOneProfileHoweverItIsLayered) {
    const double gamma = 120.0 / 1728;
    Problem p = testing::dryCantilever();
    p.control.increments = 48; // wall tip at 480 in
    p.site.freeHeight = p.control.freeHeight = 240;
    p.site.waterBackfill = 60;
    const std::vector<std::vector<SoilLayer>> layerings = {
        {clay(600, gamma, 1)},
        {clay(150, gamma, 1), clay(600, gamma, 1)},                      // split above H
        {clay(150, gamma, 1), clay(300, gamma, 1), clay(600, gamma, 1)}, // and below it
    };
    std::vector<PartRun> runs;
    for (const auto& layers : layerings) {
        p.layers = layers;
        runs.push_back(testing::analysePart(p));
        ASSERT_FALSE(runs.back().errorStop) << *runs.back().errorStop;
    }
    const auto& one = runs[0].analysis->profile.points;
    // Total stress less 2c, at and just below the excavation level: 176 lb/in over WA = 12 in
    // (Ka and tKa are 1 but for the rounding of the angle conversion).
    const Sublayer& c = runs[0].analysis->soil.layers[1];
    const double atExcavation = gamma * 240 * c.ka - 2 * c.tka;
    EXPECT_NEAR(atExcavation * 12, 176, 0.01);
    EXPECT_NEAR(testing::pointAt(runs[0].analysis->profile, 240).total, atExcavation, 1e-9);
    EXPECT_NEAR(testing::pointAt(runs[0].analysis->profile, 241).total, atExcavation, 1e-9);
    EXPECT_NEAR(runs[0].analysis->soil.sigmaExc, gamma * 240 - 180 * 0.036, 1e-12);
    for (size_t r = 1; r < runs.size(); ++r) {
        const auto& other = runs[r].analysis->profile.points;
        ASSERT_EQ(other.size(), one.size()) << "layering " << r;
        for (size_t k = 0; k < one.size(); ++k) {
            ASSERT_NEAR(other[k].depth, one[k].depth, 1e-9) << "layering " << r;
            ASSERT_NEAR(other[k].total, one[k].total, 1e-9)
                << "layering " << r << " at " << one[k].depth;
            ASSERT_NEAR(other[k].soil, one[k].soil, 1e-9) << "layering " << r;
        }
        EXPECT_NEAR(runs[r].analysis->soil.sigmaExc, runs[0].analysis->soil.sigmaExc, 1e-12);
    }
}

// The uniform surface pressure is reported with the surcharge part: at the surface in full,
// below it as q Ka, with the total unchanged.
TEST(GeneratedProfile, UniformPressureIsReportedAsSurcharge) {
    Problem p = testing::dryCantilever();
    p.surchargeRecord.uniformPressure = 1;
    const auto run = testing::runPart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const auto lines = run.profileLines();
    EXPECT_EQ(lines[1], "      0.000E+00     3.333E-01     0.000E+00     3.333E-01");
    // At 30 in: total Ka (q + 30 gamma) = 1.0333, soil Ka 30 gamma = 0.7, surcharge Ka q.
    EXPECT_EQ(lines[31], "      3.000E+01     1.033E+00     7.000E-01     3.333E-01");
}

// Where the active pressure would be tension the profile carries k * 1e-12 (k the point
// number) instead, in the total and in the soil part.
TEST(GeneratedProfile, TensionIsReplacedByTinyPositivePressures) {
    Problem p = testing::dryCantilever();
    p.layers = {clay(60, 0.07, 5), sand(300)};
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const auto& points = run.analysis->profile.points;
    for (size_t k : {2u, 11u, 61u}) { // depths 1, 10 and 60 in
        const double floor = static_cast<double>(static_cast<float>(k) * 1e-12f);
        EXPECT_EQ(points[k - 1].total, floor) << k;
        EXPECT_EQ(points[k - 1].soil, floor) << k;
    }
    EXPECT_GT(points[61].total, 1e-5) << "the sand below is in compression";
}

// One tieback at 30 in, H = 120 in: a = 20, b = 40, c = 60, p = 1.95 Pa / 120. The
// trapezoid replaces the records above the excavation level; the record at 120 in is written
// twice (0, then the layered value) while the count stays 241.
TEST(GeneratedProfile, TrapezoidForOneTieback) {
    Problem p = testing::dryCantilever();
    p.header.earthPressureCode = 3;
    p.header.tiebacks = 1;
    p.firstSupportDepth = p.lastSupportDepth = 30;
    const auto analysed = testing::analysePart(p);
    ASSERT_FALSE(analysed.errorStop) << *analysed.errorStop;
    const double ka = analysed.analysis->soil.layers[0].ka;
    const double pa = ka * 0.07 * 120 * 120 / 2;
    EXPECT_NEAR(analysed.analysis->profile.activeForce, pa, 1e-9);
    const Trapezoid& t = *analysed.analysis->trapezoid;
    EXPECT_NEAR(t.a, 20, 1e-12);
    EXPECT_NEAR(t.b, 40, 1e-12);
    EXPECT_NEAR(t.c, 60, 1e-12);
    EXPECT_NEAR(t.p, 1.95 * pa / 120, 1e-12);

    const auto run = testing::runPart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    const auto lines = run.profileLines();
    ASSERT_EQ(lines.size(), 243u);
    EXPECT_EQ(lines[0], " 241");
    const struct {
        size_t line;
        double depth, total;
    } records[] = {{11, 10, t.p / 2}, {21, 20, t.p},   {61, 60, t.p},   {91, 90, t.p / 2},
                   {121, 120, 0},     {122, 120, 2.8}, {123, 121, 2.8}, {242, 240, 2.8}};
    for (const auto& r : records) {
        EXPECT_DOUBLE_EQ(field(lines[r.line], 0), r.depth) << lines[r.line];
        EXPECT_NEAR(field(lines[r.line], 1), r.total, 0.0051) << lines[r.line];
    }
    EXPECT_EQ(lines[121], "      1.200E+02     0.000E+00     2.800E+00     0.000E+00");
}

// With several tiebacks the diagram spans from 2/3 of the first tieback depth to 2/3 of the
// distance below the last, and its area is 1.3 times the active force.
TEST(GeneratedProfile, TrapezoidForSeveralTiebacksHoldsOnePointThreeTimesTheActiveForce) {
    EarthPressureInput in;
    in.freeHeight = 120;
    in.tiebacks = 3;
    in.firstTiebackDepth = 30;
    in.lastTiebackDepth = 90;
    const double pa = 168;
    const Trapezoid t = apparentPressureTrapezoid(in, pa);
    EXPECT_NEAR(t.a, 20, 1e-12);
    EXPECT_NEAR(t.c, 20, 1e-12);
    EXPECT_NEAR(t.b, 80, 1e-12);
    double area = 0;
    const int steps = 12000;
    for (int k = 0; k < steps; ++k) {
        const double d0 = 120.0 * k / steps, d1 = 120.0 * (k + 1) / steps;
        area += (trapezoidPressure(t, d0) + trapezoidPressure(t, d1)) / 2 * (d1 - d0);
    }
    EXPECT_NEAR(area, 1.3 * pa, 1e-9);
    EXPECT_NEAR(trapezoidPressure(t, 120), 0, 1e-12);
}

TEST(GeneratedProfile, TiebacksThatAllowNoTrapezoidStopTheRun) {
    struct Case {
        int tiebacks;
        double first, last;
        const char* message;
    };
    const Case cases[] = {
        {0, 30, 30, "     ERROR STOP -- TRAPEZOIDAL EARTH PRESSURE NEEDS AT LEAST ONE TIEBACK"},
        {1, 0, 0,
         "     ERROR STOP -- TRAPEZOIDAL EARTH PRESSURE NEEDS THE FIRST TIEBACK BELOW THE TOP OF "
         "THE WALL (FIRST TIEBACK AT DEPTH 0)"},
        {1, 120, 120,
         "     ERROR STOP -- TRAPEZOIDAL EARTH PRESSURE NEEDS THE TIEBACKS ABOVE THE EXCAVATION "
         "LEVEL"},
        {2, 30, 130,
         "     ERROR STOP -- TRAPEZOIDAL EARTH PRESSURE NEEDS THE TIEBACKS ABOVE THE EXCAVATION "
         "LEVEL"},
    };
    for (const auto& c : cases) {
        Problem p = testing::dryCantilever();
        p.header.earthPressureCode = 3;
        p.header.tiebacks = c.tiebacks;
        p.firstSupportDepth = c.first;
        p.lastSupportDepth = c.last;
        const auto run = testing::runPart(p);
        ASSERT_TRUE(run.errorStop) << c.tiebacks << " " << c.first << " " << c.last;
        EXPECT_EQ(*run.errorStop, c.message);
        EXPECT_FALSE(std::filesystem::exists(run.dir->path() / kProfileFileName));
    }
}

TEST(GeneratedProfile, ThinSublayersGetNoStepsAndUnreasonableCountsStop) {
    EXPECT_EQ(profileSteps(0.4, false), 0);
    EXPECT_EQ(profileSteps(0.5, false), 1);
    EXPECT_EQ(profileSteps(0.024, true), 0);
    EXPECT_EQ(profileSteps(0.025, true), 1);
    EXPECT_EQ(profileSteps(-5, false), 0);
    EXPECT_THROW(profileSteps(1e12, false), ErrorStop);

    Problem p = testing::dryCantilever();
    p.layers = {sand(0.3), sand(300)}; // a sublayer too thin for a step of its own
    const auto run = testing::analysePart(p);
    ASSERT_FALSE(run.errorStop) << *run.errorStop;
    EXPECT_EQ(run.analysis->profile.points.size(), 241u);
    EXPECT_NEAR(run.analysis->profile.points[1].depth, 0.3 + 119.7 / 120, 1e-12);
}

} // namespace
} // namespace korvel::engine

namespace korvel::engine {
namespace {

// Not a fault of the data: the run ends without replacing its outputs, naming the reason.
TEST(GeneratedProfile, AWorkingFolderThatCannotBeWrittenStopsTheRun) {
    test::TempDir dir;
    OutputChannel report, notes;
    report.openMemory();
    notes.openMemory();
    std::ostringstream diagnostics;
    const RunOutputs outputs{report, notes, diagnostics, dir.path() / "missing"};
    try {
        runEarthPressure(testing::dryCantilever(), outputs);
        ADD_FAILURE() << "no error stop";
    } catch (const WriteFailure& stop) {
        EXPECT_EQ(std::string(stop.what()), " THE EARTH-PRESSURE FILE " +
                                                (dir.path() / "missing" / "BMWALL.001").string() +
                                                " CANNOT BE WRITTEN: NO SUCH FILE OR DIRECTORY");
    }
}

TEST(GeneratedProfile, ValuesThatAreNotNumbersStopTheRunBeforeAnyOutput) {
    const std::function<void(Problem&)> changes[] = {
        [](Problem& p) { p.site.waterBackfill = std::nan(""); },
        [](Problem& p) { p.surchargeRecord.uniformPressure = INFINITY; },
        [](Problem& p) {
            p.surcharges = {{1, std::nan(""), 10, 0}};
        },
        [](Problem& p) { p.layers[0].top[2] = std::nan(""); },
        [](Problem& p) { p.layers[0].bottom = -INFINITY; },
    };
    for (const auto& change : changes) {
        Problem p = testing::dryCantilever();
        change(p);
        const auto run = testing::runPart(p);
        ASSERT_TRUE(run.errorStop);
        EXPECT_NE(run.errorStop->find("NOT A NUMBER"), std::string::npos) << *run.errorStop;
        EXPECT_EQ(run.report, "");
    }
}

} // namespace
} // namespace korvel::engine
