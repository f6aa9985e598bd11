// The figures the engine hands to the command line must be those its report prints.
#include "engine/driver/run.h"
#include "tests/cli/cli_models.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace korvel::test {
namespace {

using engine::ProblemKind;
using engine::RunSummary;

// Holds the temporary folder, so the report and data files exist as long as the summary is
// checked.
struct SummarisedRun {
    TempDir dir;
    RunSummary summary;
    std::vector<std::string> report;
};

// Writes the model, runs the engine with its outputs beside it in the temporary folder and reads
// the report back as lines.
std::unique_ptr<SummarisedRun> runWithSummary(const std::string& model) {
    auto run = std::make_unique<SummarisedRun>();
    writeFile(run->dir / "m.kv5d", model);
    std::ostringstream diagnostics;
    engine::RunRequest request = engine::requestBeside(run->dir / "m.kv5d", run->dir.path());
    // Diagnostics go to a local stream and are not checked; this keeps them off the test output.
    request.diagnostics = &diagnostics;
    // The engine fills this summary during the run, so it is checked against the report read
    // afterwards.
    request.summary = &run->summary;
    engine::runAnalysis(request);
    run->report = splitLines(readFile(request.report));
    return run;
}

// Splits on whitespace. A token that from_chars cannot parse stays 0, so each row keeps one value
// per column and indexes by column stay valid.
std::vector<double> numbersOf(const std::string& line) {
    std::vector<double> values;
    std::istringstream in(line);
    for (std::string token; in >> token;) {
        double v = 0;
        std::from_chars(token.data(), token.data() + token.size(), v);
        values.push_back(v);
    }
    return values;
}

// The rows after each results or tieback table's dashed line, one table per problem.
std::vector<std::vector<std::vector<double>>> tablesAfter(const std::vector<std::string>& lines,
                                                          const std::string& dashes) {
    std::vector<std::vector<std::vector<double>>> tables;
    for (size_t k = 0; k < lines.size(); ++k) {
        // `rfind(dashes, 0)` checks for a prefix: it is 0 only when the line begins with `dashes`.
        if (lines[k].rfind(dashes, 0) != 0) continue;
        tables.emplace_back();
        // Collects rows up to the first empty line. The outer `++k` then steps past that blank
        // line.
        for (++k; k < lines.size() && !lines[k].empty(); ++k)
            tables.back().push_back(numbersOf(lines[k]));
    }
    return tables;
}

// The report prints 3 (results) or 4 (tiebacks) significant digits.
void expectPrinted(double printed, double value, double relative, const std::string& what) {
    // The tolerance scales with the printed value: 1.23 with 5e-3 allows 0.00615. The 1e-12 lets a
    // printed zero match a value that is nearly zero.
    EXPECT_LE(std::fabs(printed - value), relative * std::fabs(printed) + 1e-12)
        << what << ": report " << printed << ", summary " << value;
}

// The extreme's station shows its value and depth, and no station shows a larger magnitude.
void expectExtreme(const std::vector<std::vector<double>>& rows, const engine::Extreme& e,
                   size_t column, const std::string& what) {
    // The station is used directly as a row index, since rows start at station 0.
    ASSERT_LT(static_cast<size_t>(e.station), rows.size()) << what;
    const auto& row = rows[static_cast<size_t>(e.station)];
    expectPrinted(row[column], e.value, 5e-3, what);
    expectPrinted(row[1], e.depth, 5e-3, what + " depth");
    // Compares magnitudes, so negative extremes, such as those of the reversed-load model, are
    // checked the same way.
    for (const auto& other : rows)
        EXPECT_LE(std::fabs(other[column]), std::fabs(row[column])) << what;
}

struct ModelCase {
    const char* name;
    std::string model;
    // Expected in report order; the count must equal the number of results tables.
    std::vector<std::pair<ProblemKind, int>> problems; // kind and number
};

// Makes gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name;
}

// The tied-back wall pushed the other way: its extremes are negative.
std::string reversedLoadModel() {
    std::string model = tiedBackModel();
    const std::string load = "1\t0\t0\t1000\t0\t0";
    // Only the first matching load record is changed. The wall is now pushed with −3000 instead of
    // 1000.
    model.replace(model.find(load), load.size(), "1\t0\t0\t-3000\t0\t0");
    return model;
}

class EngineSummary : public ::testing::TestWithParam<ModelCase> {};

TEST_P(EngineSummary, AgreesWithTheReportTables) {
    const auto run = runWithSummary(GetParam().model);
    const RunSummary& s = run->summary;
    EXPECT_EQ(s.errorStop, "");
    EXPECT_EQ(s.notRun, "");
    const auto& expected = GetParam().problems;
    ASSERT_EQ(s.problems.size(), expected.size());

    // The two dash prefixes tell a results table's header from a tieback table's header.
    const auto results = tablesAfter(run->report, "   ------    ----");
    const auto tiebacks = tablesAfter(run->report, "   -----  -----");
    ASSERT_EQ(results.size(), expected.size());
    // Only problems with tiebacks have a tieback table, so this index advances separately from
    // `k`.
    size_t tiebackTable = 0;
    for (size_t k = 0; k < expected.size(); ++k) {
        const auto& p = s.problems[k];
        SCOPED_TRACE("problem " + std::to_string(k + 1));
        EXPECT_EQ(p.kind, expected[k].first);
        EXPECT_EQ(p.number, expected[k].second);
        EXPECT_GE(p.iterations, 1);
        // Columns: station, depth, deflection, slope, moment, shear, reaction, EI.
        const auto& rows = results[k];
        ASSERT_EQ(rows.size(), 41u); // stations 0..NI only
        expectExtreme(rows, p.deflection, 2, "deflection");
        expectExtreme(rows, p.moment, 4, "moment");
        expectExtreme(rows, p.shear, 5, "shear");
        if (p.tiebacks.empty()) continue;
        ASSERT_LT(tiebackTable, tiebacks.size());
        const auto& table = tiebacks[tiebackTable++];
        ASSERT_EQ(table.size(), p.tiebacks.size());
        for (size_t t = 0; t < table.size(); ++t) {
            // The station is an integer and is compared exactly.
            EXPECT_EQ(table[t][1], p.tiebacks[t].station);
            expectPrinted(table[t][2], p.tiebacks[t].depth, 5e-3, "tieback depth");
            // Tieback values are printed to 4 significant digits, hence the tighter 5e-4.
            expectPrinted(table[t][3], p.tiebacks[t].horizontalPerStation, 5e-4, "horizontal");
            expectPrinted(table[t][4], p.tiebacks[t].perStation, 5e-4, "per station");
            expectPrinted(table[t][5], p.tiebacks[t].perTieback, 5e-4, "per tieback");
        }
    }
    // Each tieback table in the report must belong to some problem.
    EXPECT_EQ(tiebackTable, tiebacks.size());
}

// The case name becomes the test-name suffix through the lambda below.
INSTANTIATE_TEST_SUITE_P(
    Models, EngineSummary,
    ::testing::Values(
        ModelCase{"single",
                  sourceFile("tests/data/driver/cantilever-user-curves.kv5d"),
                  {{ProblemKind::Single, 1}}},
        ModelCase{"generated",
                  sourceFile("tests/data/driver/cantilever-sand-generated.kv5d"),
                  {{ProblemKind::Single, 1}}},
        ModelCase{"stages",
                  sourceFile("tests/data/driver/three-stages.kv5d"),
                  {{ProblemKind::Stage, 1}, {ProblemKind::Stage, 2}, {ProblemKind::Stage, 3}}},
        ModelCase{"longterm",
                  sourceFile("tests/data/driver/short-and-long-term.kv5d"),
                  {{ProblemKind::ShortTerm, 1}, {ProblemKind::LongTerm, 2}}},
        ModelCase{"tiebacks", tiedBackModel(), {{ProblemKind::Single, 1}}},
        ModelCase{"negative", reversedLoadModel(), {{ProblemKind::Single, 1}}},
        ModelCase{"si", siModel(), {{ProblemKind::Single, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineSummaryFailures, ErrorStopKeepsTheProblemsSolvedBeforeIt) {
    // The file ends partway through stage 2, so only stage 1 is solved.
    const auto run = runWithSummary(truncatedThreeStages());
    ASSERT_EQ(run->summary.problems.size(), 1u);
    EXPECT_EQ(run->summary.problems[0].kind, ProblemKind::Stage);
    // The errorStop is expected to be set; `notRun` is checked below to stay empty.
    EXPECT_NE(run->summary.errorStop.find("FOUND THE END OF THE FILE"), std::string::npos);
    // The line handed over is the report's own.
    EXPECT_NE(std::find(run->report.begin(), run->report.end(), run->summary.errorStop),
              run->report.end());
    EXPECT_EQ(run->summary.notRun, "");
}

// Sets up a run whose report cannot be created and checks that the summary reports it as not run.
TEST(EngineSummaryFailures, ReportThatCannotBeCreatedIsToldAsNotRun) {
    auto run = std::make_unique<SummarisedRun>();
    writeFile(run->dir / "m.kv5d", tiedBackModel());
    // A folder at the report's name makes creating the report fail.
    std::filesystem::create_directory(run->dir / "m.kv5o");
    std::ostringstream diagnostics;
    engine::RunRequest request = engine::requestBeside(run->dir / "m.kv5d", run->dir.path());
    request.diagnostics = &diagnostics;
    // A summary left from an earlier run is cleared, not appended to.
    run->summary.problems.resize(2);
    run->summary.errorStop = "stale";
    request.summary = &run->summary;
    engine::runAnalysis(request);
    // No problem is solved when the report cannot be created.
    EXPECT_TRUE(run->summary.problems.empty());
    EXPECT_EQ(run->summary.errorStop, "");
    EXPECT_NE(run->summary.notRun.find("m.kv5o CANNOT BE CREATED"), std::string::npos);
}

} // namespace
} // namespace korvel::test
