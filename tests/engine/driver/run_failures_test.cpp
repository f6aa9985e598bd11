/*
 * Runs the run driver on broken data sets, missing or clashing paths, unusable scratch files, a
 * size-limited output and a cancel flag, and checks how each failure shows in the report, plot
 * file, diagnostics stream and run summary. Most cases run on text with StandInParts, whose solve
 * records every problem it gets, so an empty record proves the solver was never reached. The
 * report checks count back from the end, because every stop closes with the same fixed lines. The
 * remaining tests use real files in a TempDir and compare the outputs left behind with those
 * written beforehand.
 */
#include "tests/engine/driver/driver_models.h"
#include "tests/engine/driver/stand_in_parts.h"
#include "tests/support/engine_run.h"

#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

// A wall stiffness record from station 0 to station 40 with CONTD 1; it ends exactly at the wall's
// last station, so it passes both the ordering and the beyond-the-end checks.
const std::string kWall = "0\t40\t1\t2.9E11";
const std::string kSite = "120\t12\t12\t0\t0\t1\t1\t0";
// A surcharge record of six zeros, used where a site record needs one and no surcharge should act.
const std::string kNoSurcharge = "0\t0\t0\t0\t0\t0";

std::string header(const std::string& counts) {
    return "1 " + counts;
}

struct FailureCase {
    const char* name;
    std::string model;
    std::string message;
    // An empty detail means the message itself is the last line before the closing lines.
    std::string detail = {}; // the line after the message, naming where and why
};

// Every error stop ends the report with its message after two empty lines, then three empty
// lines and "END OF ANALYSIS"; the plot file still ends with a block tail.
TEST(RunFailures, EachErrorStopWritesItsLineAndEndsTheRunCleanly) {
    // Storage-limit messages are followed by their detail and then two further lines before the
    // closing lines, which the loop accounts for with blanksAfter.
    const std::string tooMuch = "     TOO MUCH DATA FOR AVAILABLE STORAGE";
    // Shared by three ordering cases, none of which carries a detail line.
    const std::string notInOrder = "     ERROR STOP -- STATIONS NOT IN ORDER";
    const FailureCase cases[] = {
        {"21 specified points",
         dataSet("T", header("21\t1\t0\t0\t0 0 1 0 0"), {"1\t0\t0\t0"}, {}, 0), tooMuch,
         "     INPUT DATA FILE LINE 2: THE NUMBER OF SPECIFIED DEFLECTIONS AND SLOPES IS 21; AT "
         "MOST 20 CAN BE STORED"},
        {"truncated file", "T\r\n" + header("0\t1\t0\t0\t0 0 1 0 0") + "\r\n40 12 10 1E-5\r\n",
         "     ERROR STOP -- INPUT DATA FILE LINE 3: EXPECTED A NUMBER (FREE HEIGHT OF WALL, "
         "CONTROL RECORD), FOUND THE END OF THE FILE"},
        {"words where numbers belong",
         "T\r\n" + header("0\t1\t0\t0\t0 0 1 0 0") + "\r\n40 twelve 10 1E-5 120 12\r\n",
         "     ERROR STOP -- INPUT DATA FILE LINE 3: EXPECTED A NUMBER (INCREMENT LENGTH, CONTROL "
         "RECORD), FOUND \"twelve\""},
        {"real where a count belongs",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 0 0"), {kWall, "1.5", "0"}, {}, 0),
         "     ERROR STOP -- INPUT DATA FILE LINE 5: EXPECTED AN INTEGER (NUMBER OF CONCENTRATED "
         "LOADS), FOUND \"1.5\""},
        {"no stiffness records", dataSet("T", header("0\t0\t0\t0\t0 0 1 0 0"), {"0", "0"}, {}, 0),
         "     ERROR STOP -- INPUT DATA FILE LINE 2: THE WALL HAS NO STIFFNESS: THE NUMBER OF WALL "
         "STIFFNESS RECORDS IS 0"},
        {"negative count", dataSet("T", header("0\t1\t0\t0\t0 0 1 0 -1"), {kWall, "0", "0"}, {}, 0),
         "     ERROR STOP -- INPUT DATA FILE LINE 2: THE NUMBER OF TIEBACKS MUST NOT BE NEGATIVE, "
         "FOUND -1"},
        {"specified stations decreasing",
         dataSet("T", header("2\t1\t0\t0\t0 0 1 0 0"),
                 {"1\t10\t0\t0", "1\t5\t0\t0", kWall, "0", "0"}, {}, 0),
         notInOrder},
        {"specified station above the wall",
         dataSet("T", header("1\t1\t0\t0\t0 0 1 0 0"), {"1\t-2\t0\t0", kWall, "0", "0"}, {}, 0),
         notInOrder},
        {"stiffness range reversed",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 0 0"), {"40\t0\t1\t2.9E11", "0", "0"}, {}, 0),
         notInOrder},
        {"invalid CONTD",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 0 0"), {"0\t40\t0\t2.9E11", "0", "0"}, {}, 0),
         "     ERROR STOP -- INPUT DATA FILE LINE 4: CONTD OF WALL STIFFNESS RECORD 1 MUST BE 1 OR "
         "2, FOUND 0"},
        {"range left open at the end of a table",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 0 0"), {kWall, "1", "2\t10\t10\t100\t0\t0", "0"},
                 {}, 0),
         "     ERROR STOP -- INPUT DATA FILE LINE 6: THE LAST CONCENTRATED LOAD RECORD HAS CONTD "
         "2, BUT NO RECORD FOLLOWS TO END ITS INTERPOLATED RANGE"},
        {"station outside the tables",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 0 0"), {kWall, "1", "1\t50\t50\t100\t0\t0", "0"},
                 {}, 0),
         "     ERROR STOP -- INPUT DATA FILE LINE 6: STATION 50 OF CONCENTRATED LOAD RECORD 1 LIES "
         "OUTSIDE THE WALL (STATIONS -3 TO 43)"},
        {"stiffness beyond the end",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 0 0"), {"0\t41\t1\t2.9E11", "0", "0"}, {}, 0),
         "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END",
         "     EI AT STATION 41 IS 1.45E+11; THE WALL ENDS AT STATION 40; FROM INPUT DATA FILE "
         "LINE 4 (WALL STIFFNESS RECORD 1)"},
        {"a load beyond the end",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 0 0"),
                 {"0\t40\t1\t2.9E11", "2", "1\t10\t10\t5\t0\t0", "1\t41\t41\t7\t0\t0", "0"}, {}, 0),
         "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END",
         "     Q AT STATION 41 IS 7.0; THE WALL ENDS AT STATION 40; FROM INPUT DATA FILE LINE 7 "
         "(CONCENTRATED LOAD RECORD 2)"},
        {"408 increments",
         "T\r\n" + header("0\t1\t0\t0\t0 0 1 0 0") + "\r\n408 12 10 1E-5 120 12\r\n", tooMuch,
         "     INPUT DATA FILE LINE 3: THE NUMBER OF INCREMENTS IS 408; AT MOST 407 CAN BE STORED"},
        {"zero increment length",
         "T\r\n" + header("0\t1\t0\t0\t0 0 1 0 0") + "\r\n40 0 10 1E-5 120 12\r\n",
         "     ERROR STOP -- INPUT DATA FILE LINE 3: THE INCREMENT LENGTH MUST BE GREATER THAN 0"},
        {"64 user curves",
         dataSet("T", header("0\t1\t0\t0\t1 64 1 0 0"), {kWall, "0", "0"}, {"20 2 1 1"}, 0),
         tooMuch,
         "     INPUT DATA FILE LINE 2: THE NUMBER OF USER-SPECIFIED P-Y CURVES IS 64; AT MOST 63 "
         "CAN BE STORED"},
        {"35 points in a user curve",
         dataSet("T", header("0\t1\t0\t0\t1 1 1 0 0"), {kWall, "0", "0"}, {"20\t35\t1\t1"}, 0),
         tooMuch,
         "     INPUT DATA FILE LINE 7: THE NUMBER OF POINTS OF USER P-Y CURVE 1 IS 35; AT MOST 34 "
         "CAN BE STORED"},
        {"21 bending-stiffness sections",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 21 0"), {kWall, "0", "0"}, {"0\t40\t2"}, 0),
         tooMuch,
         "     INPUT DATA FILE LINE 2: THE NUMBER OF BENDING-STIFFNESS SECTIONS IS 21; AT MOST 20 "
         "CAN BE STORED"},
        {"101 points in a section",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 1 0"), {kWall, "0", "0"}, {"0\t40\t101"}, 0),
         tooMuch,
         "     INPUT DATA FILE LINE 7: THE NUMBER OF POINTS OF BENDING-STIFFNESS SECTION 1 IS 101; "
         "AT MOST 100 CAN BE STORED"},
        {"21 surcharge loads",
         dataSet("T", header("0\t1\t0\t0\t2 0 1 0 0"), {kWall, "0", "0"},
                 {kSite, kNoSurcharge, "21"}, 0),
         tooMuch,
         "     INPUT DATA FILE LINE 9: THE NUMBER OF SURCHARGE LOADS IS 21; AT MOST 20 CAN BE "
         "STORED"},
        {"11 soil layers",
         dataSet("T", header("0\t1\t0\t0\t2 0 1 0 0"), {kWall, "0", "0"},
                 {kSite, kNoSurcharge, "0", "11"}, 0),
         tooMuch,
         "     INPUT DATA FILE LINE 10: THE NUMBER OF SOIL LAYERS IS 11; AT MOST 10 CAN BE STORED"},
    };
    // Each case expects the run to stop before solving and still close both the report and the
    // plot file.
    for (const auto& c : cases) {
        StandInParts stand;
        const EngineRun run = runEngineOnText(c.model, stand.parts());
        const auto lines = run.reportLines();
        // Only the storage messages have the two extra lines after them; every other stop goes
        // straight to the closing lines.
        const size_t blanksAfter = c.message == tooMuch ? 2 : 0;
        const size_t detailLines = c.detail.empty() ? 0 : 1;
        // Two empty lines, the message and four closing lines make 7, plus the extras; this keeps
        // at - 2 from running below zero.
        ASSERT_GE(lines.size(), 7u + blanksAfter + detailLines) << c.name;
        if (!c.detail.empty()) {
            // When present, the detail takes the slot a plain message would hold, five lines from
            // the end plus any extra lines.
            EXPECT_EQ(lines[lines.size() - 5 - blanksAfter], c.detail) << c.name;
        }
        // For example, a storage case with a detail in a 50-line report puts the detail at index
        // 43 and the message at 42.
        const size_t at = lines.size() - 5 - blanksAfter - detailLines;
        EXPECT_EQ(lines[at], c.message) << c.name;
        EXPECT_EQ(lines[at - 1], "") << c.name;
        EXPECT_EQ(lines[at - 2], "") << c.name;
        EXPECT_EQ(lines.back(), "     END OF ANALYSIS                             ") << c.name;
        // No case may reach the solver, even a stop found late in reading.
        EXPECT_TRUE(stand.solved.empty()) << c.name;
        const auto plot = run.plotLines();
        ASSERT_FALSE(plot.empty()) << c.name;
        // The plot file gets its block tail even though no solution was written.
        EXPECT_EQ(plot.back(), " 1 0 1") << c.name << ": tail without a solution";
    }
}

// Three runs share one request, changing one path at a time.
TEST(RunFailures, MissingInputAndUncreatableOutputsAreReported) {
    TempDir dir;
    std::ostringstream diagnostics;
    engine::RunRequest request;
    request.input = dir / "missing.kv5d";
    request.report = dir / "r.kv5o";
    // The plot folder does not exist, yet the first run must report the unreadable input at the
    // message slot.
    request.plot = dir / "no-such-folder" / "r.kv5p";
    request.notes = dir / "r.kv5r";
    request.workDir = dir.path();
    request.diagnostics = &diagnostics;
    engine::runAnalysis(request);
    auto lines = splitLines(readFile(request.report));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[lines.size() - 5], "     ERROR STOP -- THE INPUT DATA FILE CANNOT BE OPENED: " +
                                           request.input.string() + ": NO SUCH FILE OR DIRECTORY");

    // Once the input exists, the uncreatable plot file becomes the reported stop, and the report
    // still closes normally.
    writeFile(request.input, plainSet("T", 1, 0));
    engine::runAnalysis(request);
    lines = splitLines(readFile(request.report));
    EXPECT_EQ(lines[lines.size() - 5], "     ERROR STOP -- THE PLOT DATA FILE CANNOT BE CREATED: " +
                                           request.plot.string() + ": NO SUCH FILE OR DIRECTORY");
    EXPECT_EQ(lines.back(), "     END OF ANALYSIS                             ");

    // Without a report nothing is analysed and no other output is created.
    request.report = dir / "no-such-folder" / "r.kv5o";
    // Now the plot could be created, so its absence shows that nothing ran without a report.
    request.plot = dir / "p.kv5p";
    engine::runAnalysis(request);
    EXPECT_FALSE(std::filesystem::exists(request.plot));
    // With no report to write to, the diagnostics stream is the only place this failure appears.
    EXPECT_NE(diagnostics.str().find(
                  "CANNOT BE CREATED: NO SUCH FILE OR DIRECTORY; THE RUN ENDS WITHOUT ANALYSIS"),
              std::string::npos);
}

TEST(RunFailures, OutputNamedLikeTheInputLeavesTheInputIntact) {
    TempDir dir;
    const std::string model = plainSet("T", 1, 0);
    writeFile(dir / "wall.kv5d", model);
    std::ostringstream diagnostics;
    engine::RunRequest request;
    request.input = dir / "wall.kv5d";
    request.report = dir / "wall.kv5o";
    // The same file as the input reached through "." must still be recognised as the input.
    request.plot = dir / "." / "wall.kv5d"; // the same file under another spelling
    request.notes = dir / "wall.kv5r";
    request.workDir = dir.path();
    request.diagnostics = &diagnostics;
    engine::runAnalysis(request);
    EXPECT_EQ(readFile(request.input), model);
    EXPECT_FALSE(std::filesystem::exists(request.report));
    EXPECT_NE(diagnostics.str().find("FOUR DIFFERENT FILES"), std::string::npos);
}

// A scratch file that cannot be read back names the lines of the input data file its data came
// from, then the scratch file's own complaint.
TEST(RunFailures, UnusableScratchFilesNameTheInputLinesTheyCameFrom) {
    // The three lines of one soil layer, given after the layer count of 1.
    const std::string layer[] = {"4 480 ", "0.0694 0.0  30 0.0  90 0 ",
                                 "0.0694 0.0  30 0.0  90 0 "};
    const struct {
        const char* counts; // generated earth pressure, or generated p-y curves
        std::string message;
        std::string detail;
    } cases[] = {
        {"0\t1\t0\t2\t0 0 1 0 0", "AN EARTH-PRESSURE PROFILE",
         "     SCRATCH FILE BMWALL.001 LINE 3: EXPECTED A NUMBER (TOTAL PRESSURE, PROFILE ROW 2), "
         "FOUND \"Inf\""},
        {"0\t1\t0\t0\t2 0 1 0 0", "P-Y CURVES",
         "     SCRATCH FILE SOILDATA LINE 1: EXPECTED AN INTEGER (NUMBER OF CURVES), FOUND THE END "
         "OF THE FILE"},
    };
    for (const auto& c : cases) {
        StandInParts stand;
        stand.profileFile = "2\n 0.0 0.0 0.0 0.0\n 1.2E2 Inf 0.0 0.0\n";
        const EngineRun run = runEngineOnText(
            dataSet("T", header(c.counts), {kWall, "0", "0"},
                    {kSite, kNoSurcharge, "0", "1", layer[0], layer[1], layer[2]}, 0),
            stand.parts());
        const auto lines = run.reportLines();
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[lines.size() - 6],
                  "     ERROR STOP -- INPUT DATA FILE LINES 7 TO 13 (SITE RECORDS AND SOIL LAYERS) "
                  "GIVE " +
                      c.message + " THAT CANNOT BE USED");
        EXPECT_EQ(lines[lines.size() - 5], c.detail);
    }
}

// Old outputs of the same names, as a previous run left them.
void writeOldOutputs(const engine::RunRequest& request) {
    writeFile(request.report, "old report");
    writeFile(request.plot, "old plot");
    writeFile(request.notes, "old notes");
}

// Checks that no output was replaced and that no temporary file was left beside them.
void expectOldOutputs(const engine::RunRequest& request) {
    EXPECT_EQ(readFile(request.report), "old report");
    EXPECT_EQ(readFile(request.plot), "old plot");
    EXPECT_EQ(readFile(request.notes), "old notes");
    // Counts the entries in the outputs' folder: the data file and three outputs make four; any
    // leftover file makes more.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(request.report.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 4u) << "the data file and its three outputs, no temporary";
}

// A full disk at any of the outputs: nothing is replaced, the caller learns the file and the
// system's reason, and names.dat's run (the body of IKORVEL) still ends normally.
TEST(RunFailures, AFullDiskKeepsThePreviousOutputsAndNamesTheReason) {
    TempDir dir;
    fs::create_directory(dir / "model");
    writeFile(dir / "model" / "wall.kv5d", sourceFile("tests/data/driver/three-stages.kv5d"));
    // The outputs sit beside the data file in model, and the work directory is the temporary root,
    // so scratch files stay out of the folder being counted.
    const auto request = engine::requestBeside(dir / "model" / "wall.kv5d", dir.path());
    // Below the run notes' size, the plot data's and the report's.
    for (const long long limit : {300LL, 5000LL, 20000LL}) {
        SCOPED_TRACE(limit);
        writeOldOutputs(request);
        // Each limit runs in a child process; the lambda returns 0 only when the failure was
        // reported.
        const int status = runInChild(
            [&] {
                engine::RunSummary summary;
                std::ostringstream diagnostics;
                auto limited = request;
                limited.summary = &summary;
                limited.diagnostics = &diagnostics;
                engine::runAnalysis(limited);
                // The summary must carry the not-written sentence, and the diagnostics stream must
                // repeat that exact text.
                const bool told =
                    summary.notWritten.find(" CANNOT BE WRITTEN: FILE TOO LARGE; THE PREVIOUS "
                                            "OUTPUTS ARE KEPT") != std::string::npos &&
                    diagnostics.str().find(summary.notWritten) != std::string::npos;
                return told ? 0 : 1;
            },
            limit);
        EXPECT_EQ(status, 0);
        expectOldOutputs(request);
    }
    // The last four lines name the data file and its three outputs relative to the folder handed
    // to runFromNamesFile.
    writeFile(dir / "names.dat", "2015.5.20\r\nid\r\nid\r\n1\r\nmodel/wall.kv5d\r\n"
                                 "model/wall.kv5o\r\nmodel/wall.kv5p\r\nmodel/wall.kv5r\r\n");
    const int status = runInChild(
        [&] {
            // The lambda returns 0 whatever happens inside, so status 0 shows the child ended
            // normally rather than being killed by the limit.
            engine::runFromNamesFile(dir.path());
            return 0;
        },
        20000);
    EXPECT_EQ(status, 0);
    expectOldOutputs(request);
}

TEST(RunFailures, ACancelledRunReplacesNothing) {
    TempDir dir;
    writeFile(dir / "wall.kv5d", sourceFile("tests/data/driver/three-stages.kv5d"));
    // Scratch files go to their own folder, so it can be removed before the outputs' folder is
    // counted.
    auto request = engine::requestBeside(dir / "wall.kv5d", dir.path() / "scratch");
    fs::create_directory(dir / "scratch");
    // The flag is set before the run starts, so the run must stop without writing any output.
    std::atomic<bool> cancel{true};
    engine::RunSummary summary;
    request.cancel = &cancel;
    request.summary = &summary;
    writeOldOutputs(request);
    engine::runAnalysis(request);
    EXPECT_TRUE(summary.cancelled);
    // A cancelled run is marked as cancelled in the summary, not recorded among its problems.
    EXPECT_TRUE(summary.problems.empty());
    // Without this, the scratch folder would be a fifth entry and break the count in
    // expectOldOutputs.
    fs::remove_all(dir / "scratch");
    expectOldOutputs(request);
}

} // namespace
} // namespace korvel::test
