#include "tests/engine/driver/driver_models.h"
#include "tests/engine/driver/stand_in_parts.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

const std::string kWall = "0\t40\t1\t2.9E11";
const std::string kSite = "120\t12\t12\t0\t0\t1\t1\t0";
const std::string kNoSurcharge = "0\t0\t0\t0\t0\t0";

std::string header(const std::string& counts) {
    return "1 " + counts;
}

struct FailureCase {
    const char* name;
    std::string model;
    std::string message;
};

// Every error stop ends the report with its message after two empty lines, then three empty
// lines and "END OF ANALYSIS"; the plot file still ends with a block tail.
TEST(RunFailures, EachErrorStopWritesItsLineAndEndsTheRunCleanly) {
    const std::string tooMuch = "     TOO MUCH DATA FOR AVAILABLE STORAGE";
    const std::string notInOrder = "     ERROR STOP -- STATIONS NOT IN ORDER";
    const FailureCase cases[] = {
        {"21 specified points",
         dataSet("T", header("21\t1\t0\t0\t0 0 1 0 0"), {"1\t0\t0\t0"}, {}, 0), tooMuch},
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
         "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END"},
        {"408 increments",
         "T\r\n" + header("0\t1\t0\t0\t0 0 1 0 0") + "\r\n408 12 10 1E-5 120 12\r\n", tooMuch},
        {"zero increment length",
         "T\r\n" + header("0\t1\t0\t0\t0 0 1 0 0") + "\r\n40 0 10 1E-5 120 12\r\n",
         "     ERROR STOP -- INPUT DATA FILE LINE 3: THE INCREMENT LENGTH MUST BE GREATER THAN 0"},
        {"64 user curves",
         dataSet("T", header("0\t1\t0\t0\t1 64 1 0 0"), {kWall, "0", "0"}, {"20 2 1 1"}, 0),
         tooMuch},
        {"35 points in a user curve",
         dataSet("T", header("0\t1\t0\t0\t1 1 1 0 0"), {kWall, "0", "0"}, {"20\t35\t1\t1"}, 0),
         tooMuch},
        {"21 bending-stiffness sections",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 21 0"), {kWall, "0", "0"}, {"0\t40\t2"}, 0),
         tooMuch},
        {"101 points in a section",
         dataSet("T", header("0\t1\t0\t0\t0 0 1 1 0"), {kWall, "0", "0"}, {"0\t40\t101"}, 0),
         tooMuch},
        {"21 surcharge loads",
         dataSet("T", header("0\t1\t0\t0\t2 0 1 0 0"), {kWall, "0", "0"},
                 {kSite, kNoSurcharge, "21"}, 0),
         tooMuch},
        {"11 soil layers",
         dataSet("T", header("0\t1\t0\t0\t2 0 1 0 0"), {kWall, "0", "0"},
                 {kSite, kNoSurcharge, "0", "11"}, 0),
         tooMuch},
    };
    for (const auto& c : cases) {
        StandInParts stand;
        const EngineRun run = runEngineOnText(c.model, stand.parts());
        const auto lines = run.reportLines();
        const size_t blanksAfter = c.message == tooMuch ? 2 : 0;
        ASSERT_GE(lines.size(), 7u + blanksAfter) << c.name;
        const size_t at = lines.size() - 5 - blanksAfter;
        EXPECT_EQ(lines[at], c.message) << c.name;
        EXPECT_EQ(lines[at - 1], "") << c.name;
        EXPECT_EQ(lines[at - 2], "") << c.name;
        EXPECT_EQ(lines.back(), "     END OF ANALYSIS                             ") << c.name;
        EXPECT_TRUE(stand.solved.empty()) << c.name;
        const auto plot = run.plotLines();
        ASSERT_FALSE(plot.empty()) << c.name;
        EXPECT_EQ(plot.back(), " 1 0 1") << c.name << ": tail without a solution";
    }
}

TEST(RunFailures, MissingInputAndUncreatableOutputsAreReported) {
    TempDir dir;
    std::ostringstream diagnostics;
    engine::RunRequest request;
    request.input = dir / "missing.kv5d";
    request.report = dir / "r.kv5o";
    request.plot = dir / "no-such-folder" / "r.kv5p";
    request.notes = dir / "r.kv5r";
    request.workDir = dir.path();
    request.diagnostics = &diagnostics;
    engine::runAnalysis(request);
    auto lines = splitLines(readFile(request.report));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[lines.size() - 5],
              "     ERROR STOP -- THE INPUT DATA FILE CANNOT BE OPENED: " + request.input.string());

    writeFile(request.input, plainSet("T", 1, 0));
    engine::runAnalysis(request);
    lines = splitLines(readFile(request.report));
    EXPECT_EQ(lines[lines.size() - 5],
              "     ERROR STOP -- THE PLOT DATA FILE CANNOT BE CREATED: " + request.plot.string());
    EXPECT_EQ(lines.back(), "     END OF ANALYSIS                             ");

    // Without a report nothing is analysed and no other output is created.
    request.report = dir / "no-such-folder" / "r.kv5o";
    request.plot = dir / "p.kv5p";
    engine::runAnalysis(request);
    EXPECT_FALSE(std::filesystem::exists(request.plot));
    EXPECT_NE(diagnostics.str().find("CANNOT BE CREATED; THE RUN ENDS WITHOUT ANALYSIS"),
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
    request.plot = dir / "." / "wall.kv5d"; // the same file under another spelling
    request.notes = dir / "wall.kv5r";
    request.workDir = dir.path();
    request.diagnostics = &diagnostics;
    engine::runAnalysis(request);
    EXPECT_EQ(readFile(request.input), model);
    EXPECT_FALSE(std::filesystem::exists(request.report));
    EXPECT_NE(diagnostics.str().find("FOUR DIFFERENT FILES"), std::string::npos);
}

} // namespace
} // namespace korvel::test
