// Values that the reading rule leaves unread are told in the report, the run notes and the
// caller's summary; every kind of line end reads alike.
#include "engine/driver/run.h"
#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel::test {
namespace {

const std::string kHeader = "1 0\t1\t0\t0\t0 0 1 0 0";

// The plain wall with one concentrated load of 10 kips at station 20.
std::string loadedWall(const std::string& countLine, const std::string& control,
                       const std::string& keyLine) {
    return "T\r\n" + kHeader + "\r\n" + control + "\r\n0\t40\t1\t2.9E11\r\n" + countLine +
           "\r\n1\t20\t20\t10000\t0\t0\r\n0\r\n" + keyLine + "\r\n";
}

size_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

size_t indexOfPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<size_t>(
        std::find_if(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
        lines.begin());
}

TEST(InputWarnings, ValuesLeftOnARecordsLastLineAreNamedWithTheirLine) {
    const std::string control = "40 12\t10\t1E-5\t120\t12";
    const struct {
        const char* name;
        std::string model;
        std::string warning; // after "     ***** WARNING -- INPUT DATA FILE LINE "
    } cases[] = {
        {"a deleted count line", loadedWall("1 10000 60 0", control, "0"),
         "5: 3 VALUES LEFT UNREAD AFTER NUMBER OF CONCENTRATED LOADS: 10000 60 0"},
        {"a decimal comma", loadedWall("1", "40 12\t10\t1E-5\t120\t1,5", "0"),
         "3: 1 VALUE LEFT UNREAD AFTER WIDTH FOR EARTH PRESSURE (CONTROL RECORD): 5"},
        {"a long tail", loadedWall("1", control, "0 1 2 3 4 5 6 7 8 9"),
         "8: 9 VALUES LEFT UNREAD AFTER CONTINUATION KEY: 1 2 3 4 5 6 7 8 ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runEngineOnText(c.model);
        EXPECT_FALSE(run.endedAtErrorStop()) << run.report;
        const std::string line = "     ***** WARNING -- INPUT DATA FILE LINE " + c.warning;
        const auto report = run.reportLines();
        const auto notes = run.notesLines();
        const size_t inReport = indexOf(report, line);
        const size_t inNotes = indexOf(notes, line);
        ASSERT_LT(inReport, report.size()) << run.report;
        ASSERT_LT(inNotes, notes.size()) << run.notes;
        EXPECT_EQ(report[inReport - 1], "");
        EXPECT_EQ(notes[inNotes - 1], "");
        // A record's warning comes before the results, the key's after them.
        const size_t results = indexOfPrefix(report, "     RESULTS -- ITERATION");
        ASSERT_LT(results, report.size());
        const size_t monitor = indexOf(notes, "     ITERATION MONITOR DATA");
        const bool afterResults = c.warning.find("CONTINUATION KEY") != std::string::npos;
        EXPECT_EQ(inReport > results, afterResults);
        EXPECT_EQ(inNotes > monitor, afterResults);
    }
}

// The run follows the reading rule: the warned run is the run of the data as the rule reads
// them, and its summary carries the warning.
TEST(InputWarnings, TheRunStillFollowsTheReadingRuleAndTheSummaryTellsIt) {
    TempDir dir;
    writeFile(dir / "warned.kv5d", loadedWall("1 10000 60 0", "40 12\t10\t1E-5\t120\t12", "0"));
    writeFile(dir / "clean.kv5d", loadedWall("1", "40 12\t10\t1E-5\t120\t12", "0"));
    engine::RunSummary warned, clean;
    for (auto [name, summary] : {std::pair{"warned", &warned}, std::pair{"clean", &clean}}) {
        auto request = engine::requestBeside(dir / (std::string(name) + ".kv5d"), dir.path());
        request.summary = summary;
        engine::runAnalysis(request);
    }
    ASSERT_EQ(warned.inputWarnings.size(), 1u);
    EXPECT_EQ(warned.inputWarnings[0], "INPUT DATA FILE LINE 5: 3 VALUES LEFT UNREAD AFTER NUMBER "
                                       "OF CONCENTRATED LOADS: 10000 60 0");
    EXPECT_TRUE(clean.inputWarnings.empty());
    EXPECT_EQ(readFile(dir / "warned.kv5p"), readFile(dir / "clean.kv5p"));
}

// Warnings found before an error stop are written before its message.
TEST(InputWarnings, AWarningBeforeAnErrorStopIsStillWritten) {
    const EngineRun run =
        runEngineOnText("T\r\n" + kHeader + "\r\n40 12\t10\t1E-5\t120\t12 99\r\n0\t40\t1\r\n");
    const auto report = run.reportLines();
    const size_t warning = indexOf(
        report, "     ***** WARNING -- INPUT DATA FILE LINE 3: 1 VALUE LEFT UNREAD AFTER WIDTH FOR "
                "EARTH PRESSURE (CONTROL RECORD): 99");
    const size_t stop = indexOf(report, "     ERROR STOP -- INPUT DATA FILE LINE 4: EXPECTED A "
                                        "NUMBER (EI, WALL STIFFNESS RECORD 1), FOUND THE END OF "
                                        "THE FILE");
    ASSERT_LT(stop, report.size()) << run.report;
    EXPECT_LT(warning, stop);
}

std::vector<std::string> withoutFolderLine(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const auto& l : lines)
        if (l.rfind("     Path to file locations", 0) != 0) kept.push_back(l);
    return kept;
}

// LF, CR LF and a lone CR are each a line end: the runs are the same.
TEST(InputWarnings, EveryKindOfLineEndReadsAlike) {
    const std::string model = sourceFile("tests/data/driver/three-stages.kv5d");
    std::string lf, cr;
    for (size_t k = 0; k < model.size(); ++k) {
        const bool crlf = model[k] == '\r' && k + 1 < model.size() && model[k + 1] == '\n';
        lf += crlf ? "" : std::string(1, model[k]);
        cr += model[k] == '\n' ? "" : std::string(1, model[k]);
    }
    ASSERT_EQ(cr.find('\n'), std::string::npos);
    const EngineRun reference = runEngineOnText(model);
    EXPECT_FALSE(reference.endedAtErrorStop());
    for (const std::string* text : {&lf, &cr}) {
        const EngineRun run = runEngineOnText(*text);
        EXPECT_EQ(withoutFolderLine(run.reportLines()), withoutFolderLine(reference.reportLines()));
        EXPECT_EQ(run.plot, reference.plot);
        EXPECT_EQ(run.notes, reference.notes);
    }
}

} // namespace
} // namespace korvel::test
