// `korvel convert` on files of every generation.
#include "cli/commands.h"
#include "tests/support/engine_run.h"
#include "tests/support/korvel_command.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#ifdef KORVEL_WITH_APP

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

// Prepends the subcommand, so each test passes only the arguments of `korvel convert`.
Outcome convert(const std::vector<std::string>& args) {
    std::vector<std::string> line = {"convert"};
    line.insert(line.end(), args.begin(), args.end());
    return runKorvel(line);
}

// A two-stage file of the third generation (".kvd"): no moment-EI or tieback counts, no
// surcharge table, the single surcharge of records 11 and 12.
const std::string kThirdGenerationStage =
    "40 12\t100\t1E-5\t120\r\n0\t40\t1\t5.3E9\r\n0\r\n0\r\n120\t12\t12\t0\t0\t0.036\t1\t0\r\n"
    "0\t0\t0\t0\t0\t0\r\n1\r\n4 480 \r\n0.0694 0.0  32 0.0  90 0 \r\n"
    "0.0694 0.0  32 0.0  90 0 \r\n";

// Builds a two-stage file with CRLF line ends, converts it and checks both the new layout and that
// the engine runs it.
TEST(ConvertCommand, OlderStagedFileBecomesCurrentLayoutThatTheEngineReads) {
    TempDir dir;
    writeFile(dir / "old.kvd", "Two stages\r\n1 0\t1\t0\t2\t2 0 2\r\n" + kThirdGenerationStage +
                                   "1\r\n Stage No : 2\r\n1 0\t1\t0\t2\t2 0 2\r\n" +
                                   kThirdGenerationStage + "2\r\n");
    const auto result = convert({(dir / "old.kvd").string(), (dir / "new.kv5d").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = splitLines(readFile(dir / "new.kv5d"));
    // One title line, 13 lines per stage and a closing count line make 28.
    ASSERT_EQ(lines.size(), 28u);
    // The control line gains two trailing fields.
    EXPECT_EQ(lines[1], "1 0\t1\t0\t2\t2 0 2 0 0");
    EXPECT_EQ(lines[2], "40 12\t100\t1E-5\t120\t12");  // width from record 11
    EXPECT_EQ(lines[6], "120\t12\t12\t0\t0\t1\t1\t0"); // the water weight slot repaired
    EXPECT_EQ(lines[14], " Stage No : 2");
    EXPECT_EQ(lines.back(), "2");
    // The converted text must pass through the engine without an error stop.
    const auto run = runEngineOnText(readFile(dir / "new.kv5d"));
    EXPECT_FALSE(run.endedAtErrorStop()) << run.report;
    EXPECT_FALSE(fs::exists(dir / "old.st1")) << "conversion leaves no stage files";
}

// Without the option, this older layout would not be the one chosen.
TEST(ConvertCommand, OldestLayoutIsChosenWithTheGenerationOption) {
    TempDir dir;
    writeFile(dir / "oldest.kvd", "Oldest\r\n1 0\t1\t0\t2\t2 0\r\n40 12\t100\t1E-5\t120\r\n"
                                  "0\t40\t1\t5.3E9\r\n0\r\n0\r\n120\t12\t12\t0\t0\t1\t1\t0\r\n"
                                  "0\t0\t0\t0\t0\t0\r\n2\r\n4 240 \r\n0.0694 0.0  32 0.0  90 0 \r\n"
                                  "0.0694 0.0  32 0.0  90 0 \r\n4 240 \r\n"
                                  "0.0694 0.0  34 0.0  90 0 \r\n0.0694 0.0  34 0.0  90 0 \r\n");
    const auto result =
        convert({"--generation", "4", (dir / "oldest.kvd").string(), (dir / "new.kv5d").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = readFile(dir / "new.kv5d");
    // The input's "4 240" record is written as "4 480" in the result.
    EXPECT_NE(text.find("\r\n4 480 \r\n"), std::string::npos) << text;
}

// Covers three failures: unreadable data, a missing input and an unwritable target. Each exits 1.
TEST(ConvertCommand, FailuresNameTheFileAndLeaveNoOutput) {
    TempDir dir;
    writeFile(dir / "bad.kv5d", "Bad\r\n1 0\t1\t0\t0\t0 0 1 0 0\r\n40 12\t100\tx\t0\t0\r\n");
    const std::string bad = (dir / "bad.kv5d").string();
    const auto broken = convert({bad, (dir / "new.kv5d").string()});
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err, "korvel convert: " + bad +
                              ": Error on Line 3 Item 4\nA floating point number was expected "
                              "but not found.\n");
    // A read error creates no output file at all.
    EXPECT_FALSE(fs::exists(dir / "new.kv5d"));

    const auto missing = convert({(dir / "none.kv5d").string(), (dir / "new.kv5d").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Cannot open file"), std::string::npos);

    writeFile(dir / "ok.kv5d", "Ok\r\n1 0\t1\t0\t0\t0 0 1 0 0\r\n40 12\t100\t1E-5\t0\t0\r\n"
                               "0\t40\t1\t5E9\r\n0\r\n0\r\n0\r\n");
    // The parent folder does not exist, so the write fails and the system's error text is passed
    // on.
    const std::string target = (dir / "no-folder" / "new.kv5d").string();
    const auto unwritable = convert({(dir / "ok.kv5d").string(), target});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err, "korvel convert: cannot write " + target +
                                  ": No such file or directory; nothing was replaced\n");
}

// Data the program's reader takes otherwise than the engine's: the count line that lost its
// line end reads as a count and a load record to the program, as a count alone to the engine.
// Convert names the record, exits 1 and leaves the original as it was.
TEST(ConvertCommand, DataTheEngineReadsOtherwiseAreNotConverted) {
    // The text shown is complete; the check fails because the program's reader and the engine read
    // it differently.
    TempDir dir;
    const std::string text = "Lost line\r\n1 0\t1\t0\t0\t0 0 1 0 0\r\n40 12\t100\t1E-5\t120\t12\r\n"
                             "0\t40\t1\t2.9E11\r\n1 1 20 20 10000 0 0\r\n1\t20\t20\t500\t0\t0\r\n"
                             "0\r\n0\r\n";
    writeFile(dir / "lost.kv5d", text);
    const std::string lost = (dir / "lost.kv5d").string();
    // Source and target are the same path, so a refused conversion must leave the original
    // untouched.
    const auto result = convert({lost, lost});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(
        result.err,
        "korvel convert: " + lost +
            ": warning: INPUT DATA FILE LINE 5: 6 VALUES LEFT UNREAD "
            "AFTER NUMBER OF CONCENTRATED LOADS: 1 20 20 10000 0 0\n"
            "korvel convert: " +
            lost + " was not replaced: " + lost +
            " holds data the current layout cannot carry unchanged: the engine reads LATERAL "
            "LOAD of CONCENTRATED LOAD RECORD 1 as 500 on line 6 of the original, but LATERAL "
            "LOAD of CONCENTRATED LOAD RECORD 1 as 10000 on line 6 of the result\n");
    EXPECT_EQ(readFile(dir / "lost.kv5d"), text);
    // Only the original is left in the folder, which proves no temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// A read error in a later stage names the stage and the line of the whole file.
TEST(ConvertCommand, ReadErrorsOfAStageNameTheStageAndTheFileLine) {
    TempDir dir;
    const std::string stage = "40 12\t100\t1E-5\t120\t12\r\n0\t40\t1\t5.3E9\r\n0\r\n0\r\n";
    writeFile(dir / "staged.kv5d", "Two stages\r\n1 0\t1\t0\t0\t0 0 2 0 0\r\n" + stage +
                                       "1\r\n Stage No : 2\r\n1 0\t1\t0\t0\t0 0 2 0 0\r\n"
                                       "40 12\t100\tx\t120\t12\r\n");
    const std::string staged = (dir / "staged.kv5d").string();
    const auto result = convert({staged, (dir / "new.kv5d").string()});
    // The item is again the fourth, the "x".
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "korvel convert: " + staged +
                              ": Stage 2: Error on Line 10 Item 4\nA floating point number was "
                              "expected but not found.\n");
    EXPECT_FALSE(fs::exists(dir / "new.kv5d"));
}

// Each case is a usage error with exit status 2: no arguments, a single path, generation 7, an
// unknown option and `-g` with no value.
TEST(ConvertCommand, UsageErrorsAndHelp) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"one.kv5d"}, {"-g", "7", "a", "b"}, {"--bogus", "a", "b"}, {"a", "b", "-g"}}) {
        const auto result = convert(args);
        EXPECT_EQ(result.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(result.err.find("Usage: korvel convert"), std::string::npos);
    }
    const auto help = convert({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--generation"), std::string::npos);
    std::ostringstream out, err;
    // Top-level help, called in-process, must list the convert subcommand.
    cli::dispatch({"--help"}, out, err);
    EXPECT_NE(out.str().find("convert"), std::string::npos);
}

} // namespace
} // namespace korvel::test

#endif
