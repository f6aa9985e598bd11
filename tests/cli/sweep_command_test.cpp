// `korvel sweep` as a user runs it: the built program on a bundled example in a folder.
#include "tests/cli/json_value.h"
#include "tests/cli/korvel_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The first `n` blank-separated words of a line.
std::vector<std::string> words(const std::string& line, size_t n) {
    // The stream splits on any whitespace and the loop stops at `n` words or at the end of the
    // line, so a short line yields fewer words; for example `words("30 20 yes 0.4 1.2", 3)` gives
    // {"30", "20", "yes"}. Callers that index the result must know the row has enough words.
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; out.size() < n && in >> w;)
        out.push_back(w);
    return out;
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // Each entry becomes "name size", with size 0 for anything that is not a regular file. Sorting
    // makes two snapshots comparable whatever order the directory is listed in, so a file added,
    // removed or rewritten to a new size shows up as a difference.
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string() + " " +
                        std::to_string(entry.is_regular_file() ? fs::file_size(entry) : 0));
    std::sort(names.begin(), names.end());
    return names;
}

class KorvelSweep : public ::testing::Test {
  protected:
    // Every test starts with the cantilever example in its own fixture folder; tests that need
    // another model call `copy` again, and `overwrite_existing` keeps a repeated name from
    // throwing.
    KorvelSweep() { copy("cantilever-sheet-pile-sand.kv5d"); }
    void copy(const std::string& example) {
        fs::copy_file(fs::path(KORVEL_SOURCE_DIR) / "examples" / example, dir_ / example,
                      fs::copy_options::overwrite_existing);
    }
    ProcessResult korvel(const std::vector<std::string>& args) {
        // The program runs inside the fixture folder, so the relative names tests pass (the model
        // file, "study.csv", "study.png") resolve there.
        return runKorvel(args, dir_.path());
    }
    // The data rows of the table of one problem: the lines after its units line up to the
    // next empty or "required" line.
    static std::vector<std::string> tableRows(const std::string& out, const std::string& problem) {
        const auto lines = splitLines(out);
        std::vector<std::string> rows;
        // The problem's title line must match exactly, with two leading spaces; if it is absent
        // the result is empty and the caller's size assertion fails with the output printed.
        auto it = std::find(lines.begin(), lines.end(), "  " + problem);
        if (it == lines.end()) return rows;
        // Three lines are skipped, the title and the two lines above the data rows; the walk stops
        // at the first empty line, footer "required ..." line or "no limit-equilibrium" line, so
        // footer lines never count as rows.
        for (it += 3; it != lines.end() && !it->empty() && !contains(*it, "required") &&
                      !contains(*it, "no limit-equilibrium");
             ++it)
            rows.push_back(*it);
        return rows;
    }

    TempDir dir_;
};

// The cantilever retains 10 ft of sand; a 12 ft wall (2 ft embedded) cannot hold it.
TEST_F(KorvelSweep, PrintsARowPerLengthAndAFailingLengthIsARow) {
    // The folder is snapshotted before the run to prove the sweep leaves no files behind.
    const auto before = filesIn(dir_.path());
    const auto r =
        korvel({"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "12:30:3", "-j", "2"});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(filesIn(dir_.path()), before) << "the user's folder gains and loses nothing";
    EXPECT_TRUE(contains(r.out, "cantilever-sheet-pile-sand.kv5d: embedment study, 7 wall "
                                "lengths (English units; target factor 1.5)"))
        << r.out;
    const auto rows = tableRows(r.out, "Analysis");
    ASSERT_EQ(rows.size(), 7u) << r.out;
    // The 12 ft wall sits 2 ft below the 10 ft excavation, so its embedment column reads 2 and its
    // status words begin the row.
    EXPECT_EQ(words(rows.front(), 4), (std::vector<std::string>{"12", "2", "NO:", "MAX"}))
        << rows.front();
    // The 30 ft wall has 20 ft embedment and its converged column reads "yes".
    EXPECT_EQ(words(rows.back(), 3), (std::vector<std::string>{"30", "20", "yes"})) << rows.back();
    const auto lines = splitLines(r.out);
    // One line must be the column header, holding every column title.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return contains(l, "wall") && contains(l, "embedment") &&
                                      contains(l, "tip defl.") && contains(l, "max moment") &&
                                      contains(l, "F");
                           }),
              lines.end());

    // F (the last column) grows with the embedment and passes 1 and the target where the
    // required embedments below the table say: 9.06 and 15.17 ft by the report's check.
    double atOne = 0, atTarget = 0;
    const auto footer = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return contains(l, "required embedment below the excavation level: ");
    });
    ASSERT_NE(footer, lines.end()) << r.out;
    // The format text, three leading spaces included, must match the footer literally; `sscanf`
    // returns 2 only when both numbers are read.
    ASSERT_EQ(std::sscanf(footer->c_str(),
                          "   required embedment below the excavation level: %lf ft for F = 1, "
                          "%lf ft for F = 1.5",
                          &atOne, &atTarget),
              2)
        << *footer;
    EXPECT_LT(atOne, atTarget);
    double previous = 0;
    for (const std::string& row : rows) {
        // The second word of a row is the embedment and the last blank-separated token is F, so F
        // must stay the final column.
        const double embedment = std::stod(words(row, 2)[1]);
        const double factor = std::stod(row.substr(row.find_last_of(' ') + 1));
        // F must rise strictly; `previous` starts at 0, so the first F must also be positive.
        EXPECT_GT(factor, previous) << row;
        // Each row must agree with the footer. The 12 ft row (embedment 2 < 9.06) needs F < 1; the
        // 21 ft row (11 ft) needs F >= 1 but < 1.5, since 11 < 15.17; the 27 ft row (17 ft) needs
        // F >= 1.5.
        EXPECT_EQ(factor < 1, embedment < atOne) << row;
        EXPECT_EQ(factor < 1.5, embedment < atTarget) << row;
        previous = factor;
    }
}

TEST_F(KorvelSweep, TheRowOfTheFilesOwnLengthMatchesKorvelRun) {
    const auto sweep =
        korvel({"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "25:25:1", "--json"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const auto study = parseJson(sweep.out);
    ASSERT_TRUE(study) << sweep.out;
    const auto run = korvel({"run", "--json", "cantilever-sheet-pile-sand.kv5d"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto ran = parseJson(run.out);
    ASSERT_TRUE(ran);
    const JsonValue& row = (*study)["problems"][0]["rows"][0];
    const JsonValue& problem = (*ran)["files"][0]["problems"][0];
    EXPECT_EQ(row["wallLength"].number, 25);
    EXPECT_EQ(row["embedment"].number, 15);
    // Values are compared exactly, so the sweep's row for this length must reproduce the plain
    // run's numbers, not merely come close.
    EXPECT_EQ(row["maxMoment"]["value"].number, problem["maxMoment"]["value"].number);
    EXPECT_EQ(row["converged"].boolean, problem["converged"].boolean);
    // The check is the run's, its lengths in feet like the study's.
    const JsonValue& check = row["limitEquilibrium"];
    const JsonValue& ranCheck = problem["limitEquilibrium"];
    ASSERT_TRUE(ranCheck["made"].boolean);
    EXPECT_EQ(row["strengthFactor"].number, ranCheck["strengthFactor"].number);
    EXPECT_EQ(check["strengthFactor"].number, ranCheck["strengthFactor"].number);
    EXPECT_EQ(check["method"].string, "cantilever");
    // The run reports the check's lengths in inches and the sweep in feet, hence the factor 12; 15
    // ft of embedment is 180 in.
    EXPECT_DOUBLE_EQ(check["embedment"].number * 12, ranCheck["embedment"].number);
    EXPECT_DOUBLE_EQ(check["requiredEmbedmentAtTarget"].number * 12,
                     ranCheck["requiredEmbedmentAtTarget"].number);
    EXPECT_DOUBLE_EQ((*study)["problems"][0]["requiredEmbedment"].number * 12,
                     ranCheck["requiredEmbedment"].number);
    EXPECT_EQ(check["classicalMaxMoment"].number, ranCheck["classicalMaxMoment"].number);
    // For the cantilever method the support force is null, not a number.
    EXPECT_EQ(check["classicalSupportForce"].type, JsonValue::Type::Null);
}

// Measured p-y curves and no soil layers: no check to make, which every output says with its
// reason; the lengths whose user pressures reach below the wall are error-stop rows.
TEST_F(KorvelSweep, WithoutSoilLayersFIsNotMadeAndSaysWhy) {
    // The second model is copied beside the first, so the folder holds both.
    copy("user-py-curves-restraints.kv5d");
    const std::string reason =
        "THE SOIL RESISTANCE IS GIVEN BY USER-SPECIFIED P-Y CURVES, NOT BY SOIL LAYERS";
    const auto r = korvel(
        {"sweep", "user-py-curves-restraints.kv5d", "--tip", "18:20:2", "--csv", "study.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = tableRows(r.out, "Analysis");
    ASSERT_EQ(rows.size(), 2u) << r.out;
    EXPECT_TRUE(contains(rows[0], "error stop: ERROR -- NON-ZERO TABLE 4 DATA BEYOND END"));
    EXPECT_EQ(rows[1].substr(rows[1].size() - 9), " not made") << rows[1];
    EXPECT_TRUE(contains(r.out, "   no limit-equilibrium check: " + reason)) << r.out;

    const auto csv = splitLines(readFile(dir_ / "study.csv"));
    // A header plus two rows; the 20 ft row has empty F fields followed by the quoted reason.
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_TRUE(contains(csv[2], ",,\"limit-equilibrium check not made: " + reason + "\""))
        << csv[2];

    const auto json =
        korvel({"sweep", "user-py-curves-restraints.kv5d", "--tip", "20:20:1", "--json"});
    const auto study = parseJson(json.out);
    ASSERT_TRUE(study) << json.out;
    const JsonValue& problem = (*study)["problems"][0];
    EXPECT_EQ(problem["requiredEmbedment"].type, JsonValue::Type::Null);
    EXPECT_EQ(problem["rows"][0]["strengthFactor"].type, JsonValue::Type::Null);
    EXPECT_FALSE(problem["rows"][0]["limitEquilibrium"]["made"].boolean);
    EXPECT_EQ(problem["rows"][0]["limitEquilibrium"]["reason"].string, reason);
}

TEST_F(KorvelSweep, WritesCsvJsonAndPictures) {
    const auto r =
        korvel({"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "12:30:6", "--csv",
                "study.csv", "--picture", "study.png", "--json", "--option", "target-factor=2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = parseJson(r.out);
    ASSERT_TRUE(json) << r.out;
    EXPECT_EQ((*json)["targetFactor"].number, 2);
    EXPECT_EQ((*json)["units"]["wallLength"].string, "ft");
    EXPECT_EQ((*json)["lengths"].array.size(), 4u);
    const JsonValue& rows = (*json)["problems"][0]["rows"];
    ASSERT_EQ(rows.array.size(), 4u);
    // The shortest wall does not converge and the longest does, matching the text table's first
    // and last rows.
    EXPECT_FALSE(rows[0]["converged"].boolean);
    EXPECT_TRUE(rows[3]["converged"].boolean);
    EXPECT_EQ(rows[3]["wallLength"].number, 30);
    EXPECT_TRUE(rows[3]["limitEquilibrium"].has("made"));

    const auto csv = splitLines(readFile(dir_ / "study.csv"));
    ASSERT_EQ(csv.size(), 5u);
    // `rfind(prefix, 0) == 0` is a starts-with test, so further columns may follow the ones named.
    EXPECT_EQ(csv[0].rfind("problem,wall length (ft),embedment (ft),status,converged,top "
                           "deflection (in),tip deflection (in),max moment (lb-in)",
                           0),
              0u)
        << csv[0];
    // CSV rows follow length order: 12 ft is `csv[1]` and 30 ft is `csv[4]`.
    EXPECT_EQ(csv[1].rfind("\"Analysis\",12,2,completed,no,", 0), 0u) << csv[1];
    EXPECT_EQ(csv[4].rfind("\"Analysis\",30,20,completed,yes,", 0), 0u) << csv[4];

    // The picture's format follows the file's extension: ".png" must start with the 8-byte PNG
    // signature, ".svg" must hold an `<svg` element.
    std::ifstream png(dir_ / "study.png", std::ios::binary);
    std::string magic(8, '\0');
    png.read(magic.data(), 8);
    EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");

    const auto svg = korvel(
        {"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "24:30:6", "--picture", "study.svg"});
    ASSERT_EQ(svg.status, 0) << svg.err;
    const std::string text = readFile(dir_ / "study.svg");
    EXPECT_TRUE(contains(text, "<svg")) << text.substr(0, 200);
    EXPECT_TRUE(contains(text, "Factor F on Soil Strength"));
}

TEST_F(KorvelSweep, AStagedModelHasATablePerStage) {
    copy("three-stage-excavation.kv5d");
    const auto before = filesIn(dir_.path());
    // 12:13:0.5 gives 12, 12.5 and 13 ft, so each of the three stage tables has three rows.
    const auto r = korvel({"sweep", "three-stage-excavation.kv5d", "--tip", "12:13:0.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A staged model writes no per-stage files beside the data file.
    EXPECT_EQ(filesIn(dir_.path()), before) << "no stage files beside the data file";
    for (const char* stage : {"Stage 1 of 3", "Stage 2 of 3", "Stage 3 of 3"})
        EXPECT_EQ(tableRows(r.out, stage).size(), 3u) << stage << "\n" << r.out;
}

TEST_F(KorvelSweep, ARangeThatDoesNotFitTheWallIsAUsageError) {
    // Each bad range must exit with status 2, print its message on standard error and nothing on
    // standard output. 11:400:1 gives (400 - 11) / 1 + 1 = 390 lengths; 12:140:2 names 136 ft at
    // three increments per foot, 408; 12.1 / 0.3333333 is about 36.3, not whole.
    const struct {
        const char* tip;
        const char* message;
    } cases[] = {
        {"30:12:3", "--tip runs from 30 to 12 ft: FROM must not be above TO"},
        {"12:30:0", "the step of --tip must be above 0, not 0"},
        {"12:30:-3", "the step of --tip must be above 0, not -3"},
        {"12.1:30:3", "a wall of 12.1 ft is not a whole number of increments of 0.3333333"},
        {"11:400:1", "--tip 11:400:1 gives 390 wall lengths; a study takes at most 100"},
        {"8:20:2", "a wall of 8 ft ends at or above the excavation level, 10 ft below the top"},
        {"10:20:2", "a wall of 10 ft ends at or above the excavation level"},
        {"12:140:2", "a wall of 136 ft needs 408 increments"},
        {"12:30", "--tip takes FROM:TO:STEP, three numbers (wall lengths), not '12:30'"},
        {"a:b:c", "--tip takes FROM:TO:STEP"},
    };
    for (const auto& c : cases) {
        const auto r = korvel({"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", c.tip});
        EXPECT_EQ(r.status, 2) << c.tip;
        EXPECT_TRUE(contains(r.err, c.message)) << c.tip << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.tip;
    }
    // Other bad arguments also exit with 2: no --tip, an unknown option, a ".jpg" picture and zero
    // jobs.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"sweep", "cantilever-sheet-pile-sand.kv5d"},
          {"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "12:30:3", "--option", "nope=1"},
          {"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "12:30:3", "--picture", "a.jpg"},
          {"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "12:30:3", "-j", "0"}})
        EXPECT_EQ(korvel(args).status, 2) << args.back();
    // A missing data file is a failure, status 1, not a usage error, and the message names the
    // file.
    const auto missing = korvel({"sweep", "missing.kv5d", "--tip", "12:30:3"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(contains(missing.err, "missing.kv5d")) << missing.err;
}

TEST_F(KorvelSweep, HelpNamesTheUnitsAndTheOptions) {
    // Help goes to standard output with status 0, and the top-level help lists the sweep command.
    const auto r = korvel({"sweep", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, "Usage: korvel sweep FILE --tip FROM:TO:STEP"));
    EXPECT_TRUE(contains(r.out, "feet for English models and in metres for SI"));
    EXPECT_TRUE(contains(r.out, "target-factor="));
    EXPECT_TRUE(contains(korvel({"--help"}).out, "sweep"));
}

} // namespace
} // namespace korvel::test
