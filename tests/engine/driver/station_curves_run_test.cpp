// Curves at every station in whole runs: the solver iterates on one curve per station while
// the report and the plot file list the five curves per layer; a uniform sand gives the same
// answer however it is split into layers.
#include "engine/driver/engine_parts.h"
#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korvel::test {
namespace {

const std::string kStations = modelText({"MODEL OPTIONS", "curves stations", "END MODEL OPTIONS"});

// The real engine parts, with a solver that keeps the curve table it iterates on and a check
// of the embedment that keeps what it found.
struct CurveTable {
    std::vector<engine::Curve> curves;
    engine::LimitEquilibriumSummary check;
    engine::EngineParts parts() {
        engine::EngineParts p;
        p.solve = [this](engine::Problem& problem, engine::WallState& wall,
                         const engine::RunOutputs& out) {
            curves = problem.curves;
            return engine::solveWall(problem, wall, out);
        };
        p.checkEmbedment = [this](const engine::Problem& problem, double sigmaExc,
                                  const engine::RunOutputs& out) {
            check = engine::checks::runEmbedmentCheck(problem, sigmaExc, out);
            return check;
        };
        return p;
    }
};

struct TableRun {
    EngineRun run;
    std::vector<engine::Curve> curves;
    PlotBlock block;
    engine::LimitEquilibriumSummary check;
};

TableRun runWithTable(const std::string& model) {
    CurveTable table;
    TableRun r{runEngineOnText(model, table.parts()), {}, {}, {}};
    r.curves = table.curves;
    r.check = table.check;
    const auto blocks = readPlotBlocks(r.run.plot);
    if (!blocks.empty()) r.block = blocks.front();
    return r;
}

// The report lines from the soil-resistance section to the results.
std::vector<std::string> curveSection(const EngineRun& run) {
    const auto lines = run.reportLines();
    const auto from = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("SOIL LAYERS AND STRENGTH DATA") != std::string::npos;
    });
    const auto to = std::find_if(from, lines.end(), [](const std::string& l) {
        return l.rfind("     RESULTS -- ITERATION", 0) == 0;
    });
    return {from, to};
}

void expectSolved(const EngineRun& run) {
    EXPECT_FALSE(run.endedAtErrorStop()) << run.report;
    EXPECT_EQ(run.report.find("NOT CLOSED"), std::string::npos);
}

TEST(StationCurvesRun, ALayeredModelTakesACurveAtEveryStationAndListsTheFiveCurvesPerLayer) {
    const std::string model = sourceFile("examples/verification/layered-clay-sand-weak-rock.kv5d");
    const TableRun five = runWithTable(model);
    const TableRun every = runWithTable(model + kStations);
    expectSolved(five.run);
    expectSolved(every.run);

    // The plot file's p-y block and the curve listing are those of the five curves per layer.
    EXPECT_EQ(every.block.curves, five.block.curves);
    auto listing = curveSection(every.run);
    const auto note = std::find_if(listing.begin(), listing.end(), [](const std::string& l) {
        return l.find("REPRESENTATIVE CURVES, FIVE PER LAYER") != std::string::npos;
    });
    ASSERT_NE(note, listing.end());
    EXPECT_EQ(*(note + 1),
              "        STATION, MADE AT THE STATION'S OWN DEPTH (STATIONS  20 TO  80).");
    listing.erase(note, note + 2);
    EXPECT_EQ(listing, curveSection(five.run));

    // The solver's table: one curve at each station from the excavation level to the tip.
    ASSERT_EQ(every.curves.size(), 61u);
    for (size_t k = 0; k < every.curves.size(); ++k) {
        EXPECT_EQ(every.curves[k].from, 20 + static_cast<int>(k));
        EXPECT_EQ(every.curves[k].to, every.curves[k].from);
        EXPECT_EQ(every.curves[k].flag, 1);
    }
    // Where a station lies at one of the five curve depths (24, 48, 72 in in the clay; 120,
    // 144, 168 in in the sand; 282 in in the rock) its curve is that curve.
    const double h = 6;
    int met = 0;
    for (size_t k = 0; k < five.block.curves.size(); ++k) {
        const double depth = five.block.curves[k].first;
        const double station = std::round(depth / h);
        if (std::fabs(depth - station * h) > 1e-6 || station > 80) continue;
        ++met;
        const engine::Curve& same = every.curves.at(static_cast<size_t>(station) - 20);
        EXPECT_EQ(same.y, five.curves.at(k).y) << "at " << depth;
        EXPECT_EQ(same.p, five.curves.at(k).p) << "at " << depth;
    }
    EXPECT_EQ(met, 7);

    // The limit-equilibrium check of the soldier piles takes the ultimate resistances of the
    // five curves per layer either way.
    EXPECT_TRUE(every.check.made) << every.check.reason;
    EXPECT_EQ(every.check.requiredEmbedment, five.check.requiredEmbedment);
    EXPECT_EQ(every.check.strengthFactor, five.check.strengthFactor);
    EXPECT_EQ(every.check.classicalMaxMoment, five.check.classicalMaxMoment);
}

TEST(StationCurvesRun, UserCurvesStayAsTheyAreAmongTheStationCurves) {
    const std::string model = sourceFile("examples/user-pressure-surcharges.kv5d");
    const TableRun five = runWithTable(model);
    const TableRun every = runWithTable(model + kStations);
    expectSolved(every.run);
    EXPECT_EQ(every.block.curves, five.block.curves);
    // The two user curves stand alone, first, as before; then one generated curve per station.
    ASSERT_GT(every.curves.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(every.curves[k].flag, 0);
        EXPECT_EQ(every.curves[k].y, five.curves[k].y);
        EXPECT_EQ(every.curves[k].p, five.curves[k].p);
    }
    EXPECT_EQ(every.curves[2].from, five.curves[2].from) << "from the first generated curve";
    for (size_t k = 3; k < every.curves.size(); ++k)
        EXPECT_EQ(every.curves[k].from, every.curves[k - 1].from + 1);
}

// The springs take their law at every station from kh at the station's own depth: curves at
// every station change nothing there, and the options box says so either way.
TEST(StationCurvesRun, TheSpringsAreTheSameWithCurvesAtEveryStation) {
    const std::string model = sourceFile("examples/cantilever-sheet-pile-springs.kv5d");
    const EngineRun layers = runEngineOnText(model);
    const EngineRun stations = runEngineWithOptions(model, {"curves=stations"});
    expectSolved(layers);
    expectSolved(stations);
    EXPECT_EQ(stations.plot, layers.plot);
    const auto fromDate = [](const std::string& report) {
        return report.substr(report.find("Date:"));
    };
    EXPECT_TRUE(fromDate(stations.report) == fromDate(layers.report));
    const std::string row =
        "SOIL-RESISTANCE CURVES" + std::string(29, ' ') + "= SPRINGS AT EVERY STATION";
    EXPECT_NE(stations.report.find(row), std::string::npos) << stations.report;
}

struct PileAnswer {
    double top = 0;    // deflection at the head, in
    double moment = 0; // largest moment, lb in
};

PileAnswer pile(const std::string& file, const std::string& options) {
    const EngineRun run = runEngineOnText(sourceFile("examples/verification/" + file) + options);
    expectSolved(run);
    const auto blocks = readPlotBlocks(run.plot);
    if (blocks.empty()) return {};
    PileAnswer a{blocks[0].results.front()[1], 0};
    for (const auto& row : blocks[0].results)
        a.moment = std::max(a.moment, std::fabs(row[2]));
    return a;
}

// The free-head pipe pile of the technical manual's limits chapter in uniform sand.
TEST(StationCurvesRun, APileInUniformSandGivesOneAnswerHoweverTheSandIsSplit) {
    const PileAnswer one = pile("pile-sand-one-layer.kv5d", kStations);
    for (const char* file : {"pile-sand-two-layers.kv5d", "pile-sand-ten-layers.kv5d"}) {
        SCOPED_TRACE(file);
        const PileAnswer split = pile(file, kStations);
        EXPECT_NEAR(split.top / one.top, 1, 0.01);
        EXPECT_NEAR(split.moment / one.moment, 1, 0.01);
    }
    // Five curves per layer approach it from the stiff side as the layers get thinner.
    const PileAnswer fiveOne = pile("pile-sand-one-layer.kv5d", "");
    const PileAnswer fiveTen = pile("pile-sand-ten-layers.kv5d", "");
    EXPECT_LT(fiveOne.top, fiveTen.top);
    EXPECT_LT(fiveTen.top, one.top);
    EXPECT_LT(one.top / fiveTen.top, 1.06);
}

} // namespace
} // namespace korvel::test
