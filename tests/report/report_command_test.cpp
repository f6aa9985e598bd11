// `korvel report` on analysed models: what the PDF says (read back with pdftotext), which
// models it refuses, and how it fails to write.
#include "app/model/report_summary.h"
#include "app/report/report_source.h"
#include "app/table/grid_table.h"
#include "tests/cli/korvel_process.h"
#include "tests/support/engine_run.h"
#include "tests/support/korvel_command.h"
#include "tests/support/pdf_text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>
#include <set>

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Counts overlapping matches too, since each search restarts one character past the last hit:
// "aaa" holds "aa" twice.
size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Puts a backslash before each regex special character, $& standing for the whole match, so a cell
// such as "1.49" or "(IN)" matches literally: "1.49" becomes "1\.49".
std::string escaped(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// A line of the text holding the words in this order, only blanks between them.
bool hasRow(const std::string& text, const std::vector<std::string>& cells) {
    // Cells are joined by \s+, so {"Bending", "moment", "12.3"} gives Bending\s+moment\s+12\.3 and
    // any run of blanks between cells is accepted.
    std::string pattern;
    for (const std::string& cell : cells)
        pattern += (pattern.empty() ? "" : "\\s+") + escaped(cell);
    // The pattern must be bounded by a blank or an end of the text, so "1.49" is not found inside
    // "11.495"; without a multiline flag, ^ and $ match only at the ends of the whole text.
    return std::regex_search(text, std::regex("(^|\\s)" + pattern + "(\\s|$)"));
}

// An example analysed in its own folder as input.kv5d.
struct Analysed {
    EngineRun run;
    // Runs the engine on the example's source text; data() and pdf() are paths in that run's
    // folder.
    explicit Analysed(const std::string& example)
        : run(runEngineOnText(sourceFile("examples/" + example))) {}
    fs::path data() const { return run.dir->path() / "input.kv5d"; }
    fs::path pdf() const { return run.dir->path() / "report.pdf"; }
    // The fixed arguments come first and `more` is appended, so each test passes only the options
    // it varies.
    Outcome report(std::vector<std::string> more = {}) const {
        std::vector<std::string> args = {"report", data().string(), "--pdf", pdf().string()};
        args.insert(args.end(), more.begin(), more.end());
        return runKorvel(args);
    }
};

// The rows "Top ..." and "Bottom ..." of every layer's parameter table of a soil layer table.
std::vector<std::vector<std::string>> layerRows(const app::TGridTable& layers) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < layers.RowCount(); ++r) {
        // Column 2 holds a nested parameter table for each layer row, and rows without one are
        // skipped.
        const app::TGridTable* values = layers.Column(2).GetTable(r);
        if (!values) continue;
        for (int k = 0; k < values->RowCount(); ++k) {
            // Row 0 of a nested table is labelled "Top" and every later row "Bottom"; hasRow then
            // expects the label before the values on the PDF line.
            std::vector<std::string> row{k == 0 ? "Top" : "Bottom"};
            for (int c = 0; c < values->ColumnCount(); ++c)
                row.push_back(values->Column(c).GetText(k).toStdString());
            rows.push_back(row);
        }
    }
    return rows;
}

// The text of each problem's chapter, in the order of the report.
std::vector<std::string> chapters(const std::string& text, const app::TReportSummary& summary) {
    // With a single problem, the whole text counts as its chapter and no heading is searched for.
    if (summary.problems.size() == 1) return {text};
    std::vector<size_t> starts;
    for (const app::TReportProblem& p : summary.problems)
        starts.push_back(text.find("Results: " + p.Name().toStdString()));
    std::vector<std::string> parts;
    for (size_t k = 0; k < starts.size(); ++k) {
        // A missing heading yields an empty part rather than being dropped, which keeps parts
        // aligned with summary.problems so the test can name the problem.
        if (starts[k] == std::string::npos) {
            parts.emplace_back();
            continue;
        }
        // A chapter runs up to the next problem's heading, or to the end of the text for the last
        // one.
        const size_t end = k + 1 < starts.size() ? starts[k + 1] : text.size();
        parts.push_back(text.substr(starts[k], end - starts[k]));
    }
    return parts;
}

class EveryExample : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryExample, ThePdfHoldsTheTitleEveryLayerAndTheLargestValuesOfEveryProblem) {
    const Analysed a(GetParam());
    const Outcome o = a.report({"--paper", "a4"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(contains(o.out, "pages)")) << o.out;
    const std::string text = pdfText(a.pdf());

    const auto source = app::ReadReportSource(QString::fromStdString(a.data().string()));
    EXPECT_TRUE(contains(text, source->Model().Title.trimmed().toStdString()));
    for (const app::TSourceModel& stage : source->stages) {
        // Soil layers belong to a model with generated pressures or p-y curves.
        if (stage.model->EarthPressureOption < 2 && !stage.model->GeneratePYCurves) continue;
        const app::TInputTables& t = *stage.tables;
        std::vector<std::vector<std::string>> rows = layerRows(t.NewSoil());
        // A long-term analysis adds the rows of the long-term soil table to those checked.
        if (stage.model->LongTermAnalysis) {
            const auto longTerm = layerRows(t.LongSoil());
            rows.insert(rows.end(), longTerm.begin(), longTerm.end());
        }
        for (const auto& row : rows)
            EXPECT_TRUE(hasRow(text, row)) << "layer parameters " << testing::PrintToString(row);
    }

    const auto parts = chapters(text, source->summary);
    for (size_t k = 0; k < parts.size(); ++k) {
        const app::TReportProblem& p = source->summary.problems[k];
        ASSERT_FALSE(parts[k].empty()) << "no chapter for " << p.Name().toStdString();
        EXPECT_TRUE(hasRow(parts[k], {"Deflection", p.Deflection().value.text.toStdString()}))
            << p.Name().toStdString();
        // "Bending" and "moment" are separate cells so any blanks may stand between them; each
        // value is the problem's largest, as the summary's text prints it.
        EXPECT_TRUE(hasRow(parts[k], {"Bending", "moment", p.Moment().value.text.toStdString()}))
            << p.Name().toStdString();
    }

    // The title block on every page: page n of N.
    const int pages = pdfPages(a.pdf());
    ASSERT_GT(pages, 1);
    size_t at = 0;
    for (int n = 1; n <= pages; ++n) {
        const std::string mark = "Page " + std::to_string(n) + " of " + std::to_string(pages);
        // Searching from just past the previous mark makes the marks appear in page order: 1 of N,
        // then 2 of N, and so on.
        const size_t found = text.find(mark, at);
        ASSERT_NE(found, std::string::npos) << mark;
        at = found + mark.size();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EveryExample,
    ::testing::Values("anchored-clay-two-tiebacks.kv5d", "cantilever-sheet-pile-sand.kv5d",
                      "nonlinear-ei-diaphragm-wall.kv5d", "quay-wall-silt-strong-rock.kv5d",
                      "short-and-long-term-clay.kv5d", "soldier-piles-weak-rock.kv5d",
                      "three-stage-excavation.kv5d", "user-pressure-surcharges.kv5d",
                      "user-py-curves-restraints.kv5d"),
    [](const auto& info) {
        // Turns "anchored-clay-two-tiebacks.kv5d" into "anchoredclaytwotiebacks", because
        // GoogleTest accepts only letters, digits and underscores in test names.
        std::string name = info.param;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

TEST(KorvelReport, AStagedModelHasOneResultsChapterPerStage) {
    const Analysed a("three-stage-excavation.kv5d");
    // Only the summary section is asked for, so the PDF must lack "Input data" while still having
    // one results chapter per stage.
    ASSERT_EQ(a.report({"--sections", "summary"}).status, 0);
    const std::string text = pdfText(a.pdf());
    for (int stage = 1; stage <= 3; ++stage)
        EXPECT_EQ(count(text, "Results: Stage " + std::to_string(stage)), 1u) << stage;
    EXPECT_FALSE(contains(text, "Results: Stage 4"));
    EXPECT_FALSE(contains(text, "Input data"));
}

// A run that ends at an error stop in stage 2: stage 1 is reported with its graphs, stage 2
// says it has no results and where the analysis stopped.
TEST(KorvelReport, AnErrorStopInALaterStageKeepsTheStagesBeforeIt) {
    std::string model = sourceFile("examples/three-stage-excavation.kv5d");
    // The first "130 0.1" after the stage 2 marker becomes "500 0.1" by replacing its first three
    // characters, which leaves stage 1 as it was.
    const size_t stage2 = model.find(" Stage No : 2");
    const size_t increments = model.find("130 0.1", stage2);
    ASSERT_NE(increments, std::string::npos);
    model.replace(increments, 3, "500"); // beyond the storage of the engine
    TempDir dir;
    const fs::path data = dir / "stopped.kv5d";
    writeFile(data, model);
    // The run exits with 1 at the error stop, yet reporting what it did produce still succeeds.
    ASSERT_EQ(runKorvel({"run", "--quiet", data.string()}).status, 1);
    const Outcome o = runKorvel({"report", data.string(), "--pdf", (dir / "r.pdf").string(),
                                 "--sections", "summary,graphs"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string text = pdfText(dir / "r.pdf");
    const size_t first = text.find("Results: Stage 1"), second = text.find("Results: Stage 2");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(text.substr(first, second - first).find("Deflection vs Depth"), std::string::npos);
    EXPECT_TRUE(contains(text.substr(second), "No results: the report has no results table for "
                                              "Stage 2."));
    EXPECT_TRUE(
        contains(text.substr(second),
                 "The analysis ended at an error stop:\nTOO MUCH DATA FOR AVAILABLE STORAGE"));
    EXPECT_FALSE(contains(text, "Results: Stage 3"));
}

TEST(KorvelReport, RefusesAModelWithoutResultsOfItselfAsItIs) {
    TempDir dir;
    const fs::path data = dir / "wall.kv5d";
    writeFile(data, sourceFile("examples/cantilever-sheet-pile-sand.kv5d"));
    // Each refusal must exit with 1, give the reason and the command that would produce results,
    // and create no PDF.
    const auto refused = [&](const std::string& reason) {
        const Outcome o = runKorvel({"report", data.string(), "--pdf", (dir / "r.pdf").string()});
        EXPECT_EQ(o.status, 1);
        EXPECT_TRUE(contains(o.err, reason)) << o.err;
        EXPECT_TRUE(contains(o.err, "run the analysis first: korvel run " + data.string()))
            << o.err;
        EXPECT_FALSE(fs::exists(dir / "r.pdf"));
    };
    refused("there is no report wall.kv5o beside it");

    ASSERT_EQ(runKorvel({"run", "--quiet", data.string()}).status, 0);
    // A data file saved after the run: its outputs belong to the model before.
    fs::last_write_time(data, fs::last_write_time(dir / "wall.kv5o") + std::chrono::seconds(5));
    refused("its report wall.kv5o is older than the data file");
}

TEST(KorvelReport, UsageErrorsSayWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"report", "wall.kv5d"}, "the PDF to write is needed (--pdf OUT.pdf)"},
        {{"report", "wall.kv5d", "--pdf", "r.png"}, "the report must be a .pdf file"},
        {{"report", "wall.kv5d", "--pdf", "r.pdf", "--sections", "inputs,plots"},
         "unknown section 'plots'"},
        {{"report", "wall.kv5d", "--pdf", "r.pdf", "--paper", "a3"},
         "the paper must be a4 or letter, not 'a3'"},
        {{"report", "wall.kv5d", "--pdf", "r.pdf", "--step", "0"},
         "the step must be a whole number from 1"},
    };
    // wall.kv5d does not exist: every case expects its usage message with status 2, distinct from
    // the status 1 of a refused model.
    for (const auto& c : cases) {
        const Outcome o = runKorvel(c.args);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_TRUE(contains(o.err, c.message)) << o.err;
    }
}

TEST(KorvelReport, TheTableStepKeepsTheLastStationAndTheLargestValuesOnLetterPaper) {
    const Analysed a("cantilever-sheet-pile-sand.kv5d");
    // --step 10 keeps every tenth station; the checks below expect the last station and the
    // stations of the largest values to be kept as well.
    const Outcome o = a.report({"--sections", "table", "--step", "10", "--paper", "letter"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(contains(pdfInfo(a.pdf()), "612 x 792 pts (letter)")) << pdfInfo(a.pdf());
    const std::string fonts = pdfFonts(a.pdf());
    EXPECT_TRUE(contains(fonts, "LiberationSans")) << fonts;
    // In pdffonts output the emb column comes before sub, uni and the object number, so a "no"
    // followed by two yes/no columns and a number marks a font that is not embedded.
    EXPECT_FALSE(std::regex_search(fonts, std::regex(R"(\s+no\s+(yes|no)\s+(yes|no)\s+\d+)")))
        << "a font that is not embedded:\n"
        << fonts;

    // The run's text report, split at LF or CRLF line ends, gives the expected texts of each
    // station.
    const app::TReportSummary summary = app::ReadReportSummary(
        QString::fromStdString(a.run.report).split(QRegularExpression("\r?\n")));
    const app::TReportProblem& p = summary.problems.front();
    const std::string text = pdfText(a.pdf());
    const auto row = [&](int station) {
        const app::TReportRow& r = p.rows[station];
        return std::vector<std::string>{std::to_string(station), r.depth.text.toStdString(),
                                        r.deflection.text.toStdString()};
    };
    const int last = static_cast<int>(p.rows.size()) - 1;
    // This is the station of the largest absolute reaction; the strict > keeps the earliest of
    // equal values.
    int reaction = 0;
    for (int r = 0; r <= last; ++r)
        if (std::abs(p.rows[r].reaction.value) > std::abs(p.rows[reaction].reaction.value))
            reaction = r;
    const std::set<int> largest = {p.Deflection().station, p.Moment().station, p.Shear().station,
                                   reaction};
    const int moment = p.Moment().station;
    // The largest moment must fall off the step, or the test would not show that such a row is
    // kept.
    ASSERT_NE(moment % 10, 0) << "the example no longer shows a row off the step";
    // Stations 0, 10 and 70 are kept by the step, while the last station and the moment station
    // are kept for their own reasons.
    for (int station : {0, 10, 70, last, moment})
        EXPECT_TRUE(hasRow(text, row(station))) << station;
    // The moment station's line, beginning with its number, must also carry the word "moment"
    // somewhere after it.
    EXPECT_TRUE(std::regex_search(
        text, std::regex("(^|\\n)\\s*" + std::to_string(moment) + "\\s[^\\n]*moment")));
    int absent = 0;
    // At most five stations that are off the step and not among the largest are checked to be
    // absent; with step 10 and none of them largest, these are stations 1 to 5.
    for (int station = 1; station < last && absent < 5; ++station) {
        if (station % 10 == 0 || largest.count(station)) continue;
        EXPECT_FALSE(hasRow(text, row(station))) << station;
        ++absent;
    }
}

// The limit-equilibrium section is shown as the report prints it, and only when it has one.
TEST(KorvelReport, ShowsTheLimitEquilibriumSectionWhenTheReportHasIt) {
    const Analysed a("cantilever-sheet-pile-sand.kv5d");
    ASSERT_EQ(a.report({"--sections", "check"}).status, 0);
    const std::string pdf = pdfText(a.pdf());
    EXPECT_TRUE(contains(pdf, "Limit-equilibrium check of the embedment"));
    // The line is split into words so that any run of blanks between them is accepted.
    EXPECT_TRUE(hasRow(pdf, {"F", "OF", "THE", "WALL", "AS", "BUILT", "=", "1.49"}));
    EXPECT_TRUE(contains(pdf, "WARNING"));

    // A report of an earlier run, without the section: the PDF has none either.
    const fs::path report = a.run.dir->path() / "input.kv5o";
    std::string text = readFile(report);
    const std::size_t from =
        text.rfind('\n', text.find("LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT"));
    const std::size_t to = text.rfind('\n', text.find("END OF ANALYSIS"));
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    // Erases from the start of the line just above the section heading through the newline before
    // the "END OF ANALYSIS" line, which stays, so the report reads as one without the section.
    text.erase(text.rfind('\n', from - 1) + 1, to - text.rfind('\n', from - 1));
    writeFile(report, text);
    ASSERT_EQ(a.report({"--sections", "check"}).status, 0);
    EXPECT_FALSE(contains(pdfText(a.pdf()), "Limit-equilibrium check"));
}

// A full disk in the middle of the PDF: the old file stays, nothing else is left.
TEST(KorvelReport, AWriteThatFailsLeavesTheOldFileAndNoTemporary) {
    const Analysed a("three-stage-excavation.kv5d");
    writeFile(a.pdf(), "old report");
    // Counts the folder's entries, including the old PDF, so the count after the failure shows
    // whether a temporary was left.
    const auto before = std::distance(fs::directory_iterator(a.run.dir->path()), {});
    ProcessOptions limited;
    // No file of the process may grow past 20000 bytes, so writing the PDF fails midway, as on a
    // full disk.
    limited.fileSizeLimit = 20000;
    const ProcessResult r = KorvelProcess({"report", a.data().string(), "--pdf", a.pdf().string()},
                                          a.run.dir->path(), limited)
                                .wait();
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(contains(r.err, "Cannot write file " + a.pdf().string())) << r.err;
    EXPECT_EQ(readFile(a.pdf()), "old report");
    EXPECT_EQ(std::distance(fs::directory_iterator(a.run.dir->path()), {}), before);
}

} // namespace
} // namespace korvel::test
