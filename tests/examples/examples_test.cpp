// Every bundled example runs cleanly through the engine, and the results of each pass the
// checks of statics that an engineer would make by hand.
#include "engine/common/model_options.h"
#include "tests/examples/example_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace korvel::test {
namespace {

constexpr double kPi = 3.14159265358979;

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.find('.'));
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

// ---------------------------------------------------------------------------------------------
// Every example: a clean, converged run with complete outputs.

class EveryExample : public testing::TestWithParam<std::string> {};

TEST_P(EveryExample, RunsToConvergedResultsWithCompleteOutputs) {
    const EngineRun run = runExample(GetParam());
    const auto report = run.reportLines();
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "     END OF ANALYSIS                             ");
    EXPECT_FALSE(run.endedAtErrorStop()) << run.report;
    // No warning of any kind: not closed, deflection limit, off the curves, negative pressure.
    // (The limit-equilibrium check judges the wall as designed; its warnings are its findings.)
    for (const auto& line : withoutEmbedmentChecks(report)) {
        EXPECT_NE(line.rfind("     *****", 0), 0u) << line;
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
        EXPECT_EQ(line.find("negative"), std::string::npos) << line;
    }
    const auto iterations = iterationCounts(report);
    ASSERT_FALSE(iterations.empty());
    for (int n : iterations)
        EXPECT_LT(n, 100) << "the iteration ran out of passes";

    // One plot block per analysis problem, each with all its result rows, all finite, and
    // nothing left over after the last block.
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), iterations.size());
    const auto tables = resultTables(report);
    ASSERT_EQ(tables.size(), blocks.size());
    for (size_t b = 0; b < blocks.size(); ++b) {
        EXPECT_EQ(blocks[b].blockCount, static_cast<int>(blocks.size()));
        EXPECT_EQ(blocks[b].resultRows, static_cast<int>(tables[b].size()) + 1);
        ASSERT_EQ(blocks[b].results.size(), static_cast<size_t>(blocks[b].resultRows));
        for (const auto& row : blocks[b].results)
            for (double v : row)
                EXPECT_TRUE(std::isfinite(v));
    }
    std::istringstream rest(run.plot);
    size_t tokens = 0;
    for (std::string t; rest >> t;)
        ++tokens;
    size_t expected = 0;
    for (const auto& b : blocks) {
        expected += 1 + 4 * b.pressure.size() + 2 + 3 + 5 * b.results.size();
        for (const auto& curve : b.curves)
            expected += 2 + curve.second.size();
    }
    // A model in the earth-pressure springs adds their part after the last block: per block
    // its row count, WA and nine values of every station.
    const size_t part = run.plot.find("\n EARTH-PRESSURE SPRINGS");
    if (part != std::string::npos) {
        std::istringstream springs(run.plot.substr(part + 24));
        int springBlocks = 0;
        springs >> springBlocks;
        EXPECT_EQ(springBlocks, static_cast<int>(blocks.size()));
        expected += 3;
        for (const auto& b : blocks)
            expected += 2 + 9 * static_cast<size_t>(b.resultRows - 1);
    }
    EXPECT_EQ(tokens, expected) << "the plot file holds more than its blocks";
    EXPECT_EQ(linesStartingWith(run.notesLines(), "     ITERATION MONITOR DATA").size(),
              blocks.size());
}

// The examples are data files as the program saves them: Latin-1 text with CR LF line ends,
// every number in the writer's format, so that opening and saving one changes nothing.
TEST_P(EveryExample, IsWrittenInTheDataFileLayout) {
    const std::string text = sourceFile("examples/" + GetParam());
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    size_t lineNo = 0;
    size_t start = 0;
    std::string title;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "line " << lineNo + 1 << " has no CR LF";
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        ++lineNo;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << lineNo;
        // The model options close the file as the writer writes them.
        if (line == engine::kOptionsBlockStart) {
            std::vector<std::string> rest = {line};
            for (size_t end = text.find("\r\n", start); end != std::string::npos;
                 start = end + 2, end = text.find("\r\n", start))
                rest.push_back(text.substr(start, end - start));
            EXPECT_EQ(rest, engine::optionsBlockLines(engine::readOptionsBlock(rest).options));
            break;
        }
        // titles: the model's (again at the head of a long-term set) and those of stages
        if (lineNo == 1) title = line;
        if (line == title || line.rfind(" Stage No : ", 0) == 0) continue;
        std::string token;
        for (size_t k = 0; k <= line.size(); ++k) {
            if (k < line.size() && line[k] != ' ' && line[k] != '\t') {
                token += line[k];
                continue;
            }
            if (!token.empty() && token != "0.0") {
                EXPECT_TRUE(isWriterNumber(token)) << "line " << lineNo << ": " << token;
            }
            token.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, EveryExample, testing::ValuesIn(exampleFiles()), testName);

TEST(Examples, IncludeTheModelThatTheMainJobAnalyses) {
    const auto files = exampleFiles();
    EXPECT_NE(std::find(files.begin(), files.end(), "anchored-clay-two-tiebacks.kv5d"),
              files.end());
}

// ---------------------------------------------------------------------------------------------
// Statics of the cantilevers: above the excavation only the applied earth pressure acts, so the
// shear at the excavation level is its resultant and the moment there its moment.

struct CantileverCase {
    const char* file;
    size_t block;      // analysis problem
    double freeHeight; // excavation depth
    int excavationStation;
};

// Readable test names: the example and its analysis problem.
template <typename Case> std::string caseName(const Case& c, size_t problem) {
    std::string name = std::string(c.file).substr(0, std::string(c.file).find('.'));
    return name + " problem " + std::to_string(problem + 1);
}
void PrintTo(const CantileverCase& c, std::ostream* out) {
    *out << caseName(c, c.block);
}

class Cantilever : public testing::TestWithParam<CantileverCase> {};

TEST_P(Cantilever, ShearAndMomentAtTheExcavationBalanceThePressureAbove) {
    const CantileverCase c = GetParam();
    const EngineRun run = runExample(c.file);
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_GT(blocks.size(), c.block);
    const PlotBlock& b = blocks[c.block];
    const auto& row = b.results[static_cast<size_t>(c.excavationStation)];
    ASSERT_NEAR(row[0], c.freeHeight, 1e-9);

    const LoadResultant load = pressureResultant(b, c.freeHeight);
    ASSERT_GT(load.force, 0);
    // Half of the load of the excavation station and the soil just below it lie inside the
    // central difference of the shear: a few per cent.
    EXPECT_NEAR(std::fabs(row[3]), load.force, 0.04 * load.force);
    EXPECT_NEAR(std::fabs(row[2]), load.momentAbout, 0.03 * load.momentAbout);
    // The wall leans towards the excavation and both ends are free.
    EXPECT_GT(b.results[0][1], 0);
    EXPECT_LT(std::fabs(b.results[0][2]), 1e-3 * load.momentAbout);
    EXPECT_LT(std::fabs(b.results[b.results.size() - 2][2]), 0.02 * load.momentAbout);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Cantilever,
    testing::Values(CantileverCase{"cantilever-sheet-pile-sand.kv5d", 0, 120, 30},
                    CantileverCase{"three-stage-excavation.kv5d", 0, 3, 30},
                    CantileverCase{"nonlinear-ei-diaphragm-wall.kv5d", 0, 6, 30},
                    CantileverCase{"soldier-piles-weak-rock.kv5d", 0, 168, 28}));

// In dry sand the generated pressure above the excavation is Rankine's: Ka·γ·H²/2 per width.
TEST(Examples, DrySandPressureAboveTheExcavationIsRankines) {
    struct Case {
        const char* file;
        double H, width, unitWeight, phiDegrees;
    };
    for (const Case c : {Case{"cantilever-sheet-pile-sand.kv5d", 120, 12, 115.0 / 1728, 32},
                         Case{"three-stage-excavation.kv5d", 3, 1, 18.5, 32}}) {
        SCOPED_TRACE(c.file);
        const EngineRun run = runExample(c.file);
        const auto blocks = readPlotBlocks(run.plot);
        ASSERT_FALSE(blocks.empty());
        const double ka = std::pow(std::tan((45 - c.phiDegrees / 2) * kPi / 180), 2);
        const double rankine = ka * c.unitWeight * c.H * c.H / 2 * c.width;
        EXPECT_NEAR(pressureResultant(blocks[0], c.H).force, rankine, 0.005 * rankine);
    }
}

// ---------------------------------------------------------------------------------------------
// Point supports: a tieback or a spring shows in the net reaction at its station as a force
// on top of the smooth distributed load of the neighbouring stations.

double pointForce(const PlotBlock& b, int station) {
    const auto k = static_cast<size_t>(station);
    return b.results[k][4] - (b.results[k - 1][4] + b.results[k + 1][4]) / 2;
}

struct TiebackCase {
    const char* file;
    size_t problem;
    size_t table; // problems without tiebacks have no table
    size_t tiebacks;
};

void PrintTo(const TiebackCase& c, std::ostream* out) {
    *out << caseName(c, c.problem);
}

class Tiebacks : public testing::TestWithParam<TiebackCase> {};

TEST_P(Tiebacks, PullTheWallBackWithTheForceTheTableReports) {
    const TiebackCase c = GetParam();
    const EngineRun run = runExample(c.file);
    const auto report = run.reportLines();
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_GT(blocks.size(), c.problem);
    const auto tables = tiebackTables(report);
    ASSERT_GT(tables.size(), c.table);
    const auto& rows = tables[c.table];
    ASSERT_EQ(rows.size(), c.tiebacks);
    double total = 0;
    for (const auto& row : rows) {
        const int station = static_cast<int>(row[1]);
        const double horizontal = row[3];
        EXPECT_LT(horizontal, 0) << "tieback " << row[0] << " is not in tension";
        EXPECT_LT(row[5], horizontal) << "one inclined anchor carries more than its share of "
                                         "horizontal force per width";
        EXPECT_NEAR(pointForce(blocks[c.problem], station), horizontal,
                    0.01 * std::fabs(horizontal))
            << "tieback " << row[0];
        total += horizontal;
    }
    // The anchors cannot hold back more than the whole applied pressure above the excavation.
    const PlotBlock& b = blocks[c.problem];
    double freeHeight = 0;
    for (const auto& line : report)
        if (line.rfind("      FREE HEIGHT OF WALL", 0) == 0)
            freeHeight = std::stod(line.substr(line.find('=') + 1));
    ASSERT_GT(freeHeight, 0);
    EXPECT_LT(-total, pressureResultant(b, freeHeight).force);
}

INSTANTIATE_TEST_SUITE_P(Examples, Tiebacks,
                         testing::Values(TiebackCase{"anchored-clay-two-tiebacks.kv5d", 0, 0, 2},
                                         TiebackCase{"three-stage-excavation.kv5d", 1, 0, 1},
                                         TiebackCase{"three-stage-excavation.kv5d", 2, 1, 2},
                                         TiebackCase{"quay-wall-silt-strong-rock.kv5d", 0, 0, 1}));

TEST(Examples, StrutSpringResistsWithItsStiffnessTimesTheDeflection) {
    struct Case {
        const char* file;
        int station;
        double stiffness;
    };
    for (const Case c : {Case{"short-and-long-term-clay.kv5d", 4, 58800},
                         Case{"user-pressure-surcharges.kv5d", 4, 40000}}) {
        SCOPED_TRACE(c.file);
        const EngineRun run = runExample(c.file);
        for (const PlotBlock& b : readPlotBlocks(run.plot)) {
            const double deflection = b.results[static_cast<size_t>(c.station)][1];
            ASSERT_GT(std::fabs(deflection), 0);
            const double spring = -c.stiffness * deflection;
            EXPECT_NEAR(pointForce(b, c.station), spring, 0.01 * std::fabs(spring));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Restraints, applied moments and bending stiffness.

TEST(Examples, SlabFixesTheTopOfTheBasementWall) {
    const EngineRun run = runExample("user-py-curves-restraints.kv5d");
    const auto tables = resultTables(run.reportLines());
    ASSERT_EQ(tables.size(), 1u);
    const ResultRow& top = tables[0].front();
    EXPECT_EQ(top[2], 0) << "deflection";
    EXPECT_EQ(top[3], 0) << "slope";
    EXPECT_GT(std::fabs(top[4]), 0.5 * std::fabs(tables[0][10][4])) << "a fixed end takes moment";
    // Below the slab the wall bows out towards the excavation.
    EXPECT_GT(tables[0][20][2], 0);
}

TEST(Examples, MomentAppliedAtTheFreeTopIsTheBendingMomentThere) {
    const EngineRun run = runExample("user-pressure-surcharges.kv5d");
    const auto blocks = readPlotBlocks(run.plot);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(blocks[0].results[0][2], 10, 0.2); // kN·m of the crane rail at the top
}

// Where the wall has cracked, its stiffness and its moment lie on the moment–EI curve of the
// section: the iteration has found the stiffness consistent with the curvature.
TEST(Examples, CrackedDiaphragmWallFollowsItsMomentStiffnessCurve) {
    const std::vector<std::pair<double, double>> curve = {
        {0, 1280000}, {380, 1280000}, {420, 560000}, {900, 450000}, {1300, 380000}, {1500, 120000}};
    const EngineRun run = runExample("nonlinear-ei-diaphragm-wall.kv5d");
    const auto tables = resultTables(run.reportLines());
    ASSERT_EQ(tables.size(), 1u);
    // Distance of (M, EI) from the curve, both scaled to the curve's range.
    auto distance = [&curve](double m, double ei) {
        double best = 1e9;
        for (size_t k = 1; k < curve.size(); ++k) {
            const double x0 = curve[k - 1].first / 1500, y0 = curve[k - 1].second / 1280000;
            const double x1 = curve[k].first / 1500, y1 = curve[k].second / 1280000;
            const double px = m / 1500 - x0, py = ei / 1280000 - y0;
            const double dx = x1 - x0, dy = y1 - y0;
            const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            best = std::min(best, std::hypot(px - t * dx, py - t * dy));
        }
        return best;
    };
    int cracked = 0;
    for (size_t i = 0; i < tables[0].size(); ++i) {
        const ResultRow& r = tables[0][i];
        EXPECT_LT(distance(std::fabs(r[4]), r[7]), 0.01) << "station " << r[0];
        if (r[7] < 1270000) ++cracked;
    }
    EXPECT_GT(cracked, 0) << "the example should reach the cracked part of the curve";
}

} // namespace
} // namespace korvel::test
