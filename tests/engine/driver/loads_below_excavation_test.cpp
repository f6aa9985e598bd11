// What the generated pressure diagram shows below the excavation level acts on the wall: the net
// water pressure and the surcharge pressures as station loads, the effective active pressure
// through the curves' offset, nothing twice.
#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvel::test {
namespace {

const char* const kSandWithWater = "examples/verification/sand-cantilever-water-difference.kv5d";

// The real parts, except that the earth-pressure part hands on no loads below the excavation
// level: the wall then takes the profile above it and the curves' offset only.
engine::EngineParts withoutLoadsBelowExcavation() {
    engine::EngineParts parts;
    parts.earthPressure = [](const engine::Problem& p, const engine::RunOutputs& out) {
        engine::EarthPressureResult r = engine::runEarthPressure(p, out);
        r.loadsBelowExcavation.clear();
        return r;
    };
    return parts;
}

// The real parts, keeping a copy of the problem as the solver receives it.
engine::EngineParts recordingSolver(engine::Problem& solved) {
    engine::EngineParts parts;
    parts.solve = [&solved](engine::Problem& p, engine::WallState& wall,
                            const engine::RunOutputs& out) {
        solved = p;
        return engine::solveWall(p, wall, out);
    };
    return parts;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The sand cantilever with other water levels behind and in front of the wall.
std::string sandWithWaterAt(const std::string& behind, const std::string& front) {
    return replaced(sourceFile(kSandWithWater), "120\t12\t12\t60\t120\t",
                    "120\t12\t12\t" + behind + "\t" + front + "\t");
}

// The report's lines without the one that names the run's temporary folder.
std::vector<std::string> withoutFolder(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) {
        return line.rfind("     Path to file locations", 0) == 0;
    });
    return lines;
}

struct Figures {
    double topDeflection = 0;
    double maxMoment = 0;
};

Figures figuresOf(const EngineRun& run) {
    EXPECT_FALSE(run.endedAtErrorStop()) << run.report;
    const auto blocks = readPlotBlocks(run.plot);
    Figures f;
    if (blocks.size() != 1 || blocks[0].results.empty()) {
        ADD_FAILURE() << "no results";
        return f;
    }
    f.topDeflection = blocks[0].results[0][1];
    for (const auto& row : blocks[0].results)
        f.maxMoment = std::max(f.maxMoment, std::fabs(row[2]));
    return f;
}

// Sand (30 degrees), H = 10 ft, water 5 ft below the top behind the wall and at the excavation
// level in front: 60 in of water head, 2.16 psi over WA = 12 in and h = 12 in, 311.04 lb at
// each station from 11 (132 in) to the tip (40). Given instead as concentrated loads on a
// wall that takes nothing below the excavation level but the curves, it bends the same.
TEST(LoadsBelowExcavation, NetWaterActsAsTheSameConcentratedLoadsWould) {
    const Figures generated = figuresOf(runEngineOnText(sourceFile(kSandWithWater)));
    const std::string loads = "2.2E10\r\n3\r\n"
                              "1\t11\t40\t311.04\t0\t0\r\n"
                              "1\t11\t11\t155.52\t0\t0\r\n"
                              "1\t40\t40\t155.52\t0\t0\r\n";
    const std::string byHand = replaced(sourceFile(kSandWithWater), "2.2E10\r\n0\r\n", loads);
    const Figures given = figuresOf(runEngineOnText(byHand, withoutLoadsBelowExcavation()));
    EXPECT_NEAR(generated.topDeflection, given.topDeflection, 0.01 * given.topDeflection);
    EXPECT_NEAR(generated.maxMoment, given.maxMoment, 0.01 * given.maxMoment);

    // Without the water below the excavation level the wall moves a third less.
    const Figures without =
        figuresOf(runEngineOnText(sourceFile(kSandWithWater), withoutLoadsBelowExcavation()));
    EXPECT_LT(without.topDeflection, 0.8 * generated.topDeflection);
    EXPECT_LT(without.maxMoment, 0.9 * generated.maxMoment);
}

// With no water, or with water at the same level on both sides, nothing acts below the
// excavation level but the curves: the outputs are those of a wall that takes no loads there.
TEST(LoadsBelowExcavation, DryOrBalancedWaterChangesNothing) {
    for (const auto& [behind, front] :
         {std::pair<std::string, std::string>{"1000", "1000"}, {"60", "60"}, {"120", "120"}}) {
        SCOPED_TRACE(behind + " / " + front);
        const std::string model = sandWithWaterAt(behind, front);
        const EngineRun run = runEngineOnText(model);
        const EngineRun without = runEngineOnText(model, withoutLoadsBelowExcavation());
        EXPECT_FALSE(run.endedAtErrorStop()) << run.report;
        EXPECT_EQ(withoutFolder(run.reportLines()), withoutFolder(without.reportLines()));
        EXPECT_EQ(run.plot, without.plot);
    }
}

// A strip load whose pressure reaches below the excavation level loads those stations with its
// pressure over WA, x h.
TEST(LoadsBelowExcavation, StripSurchargeActsBelowTheExcavationLevel) {
    const std::string model = replaced(sandWithWaterAt("1000", "1000"), "0\t0\t0\t0\t0\t0\r\n0\r\n",
                                       "0\t0\t0\t0\t0\t0\r\n1\r\n"
                                       "3\t2\t60\t40\r\n");
    engine::Problem with, without;
    runEngineOnText(model, recordingSolver(with));
    engine::EngineParts noLoads = withoutLoadsBelowExcavation();
    noLoads.solve = recordingSolver(without).solve;
    runEngineOnText(model, noLoads);
    ASSERT_EQ(with.surcharges.size(), 1u);
    for (int s = 1; s <= 41; ++s) {
        const double strip = engine::surchargePressure(with.surcharges, 120, 480, s * 12.0);
        const double expected = s > 10 && s <= 40 ? strip * 12 * 12 : 0.0;
        EXPECT_NEAR(with.Q[s] - without.Q[s], expected, 1e-9) << "station " << s;
    }
    EXPECT_GT(with.Q[20] - without.Q[20], 2) << "at 240 in the strip still presses";
}

// A uniform clay below the water table, entered as one layer or as two split above the
// excavation level, is the same wall.
TEST(LoadsBelowExcavation, UniformClayGivesTheSameResultsHoweverItIsLayered) {
    const EngineRun one =
        runEngineOnText(sourceFile("examples/verification/uniform-clay-one-layer.kv5d"));
    const EngineRun two =
        runEngineOnText(sourceFile("examples/verification/uniform-clay-two-layers.kv5d"));
    const auto a = readPlotBlocks(one.plot), b = readPlotBlocks(two.plot);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].pressure, b[0].pressure);
    ASSERT_EQ(a[0].results.size(), b[0].results.size());
    for (size_t k = 0; k < a[0].results.size(); ++k)
        for (size_t c = 0; c < 5; ++c)
            EXPECT_NEAR(a[0].results[k][c], b[0].results[k][c],
                        1e-9 * (1 + std::fabs(a[0].results[k][c])))
                << "row " << k << " column " << c;
    EXPECT_GT(figuresOf(one).topDeflection, 0);
}

} // namespace
} // namespace korvel::test
