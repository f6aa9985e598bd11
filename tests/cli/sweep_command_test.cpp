// `korvel sweep` as a user runs it: the built program on a bundled example in a folder.
#include "tests/cli/json_value.h"
#include "tests/cli/korvel_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; out.size() < n && in >> w;)
        out.push_back(w);
    return out;
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string() + " " +
                        std::to_string(entry.is_regular_file() ? fs::file_size(entry) : 0));
    std::sort(names.begin(), names.end());
    return names;
}

class KorvelSweep : public ::testing::Test {
  protected:
    KorvelSweep() { copy("cantilever-sheet-pile-sand.kv5d"); }
    void copy(const std::string& example) {
        fs::copy_file(fs::path(KORVEL_SOURCE_DIR) / "examples" / example, dir_ / example,
                      fs::copy_options::overwrite_existing);
    }
    ProcessResult korvel(const std::vector<std::string>& args) {
        return runKorvel(args, dir_.path());
    }
    // The data rows of the table of one problem: the lines after its units line up to the
    // next empty or "required" line.
    static std::vector<std::string> tableRows(const std::string& out, const std::string& problem) {
        const auto lines = splitLines(out);
        std::vector<std::string> rows;
        auto it = std::find(lines.begin(), lines.end(), "  " + problem);
        if (it == lines.end()) return rows;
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
    EXPECT_EQ(words(rows.front(), 4), (std::vector<std::string>{"12", "2", "NO:", "MAX"}))
        << rows.front();
    EXPECT_EQ(words(rows.back(), 3), (std::vector<std::string>{"30", "20", "yes"})) << rows.back();
    const auto lines = splitLines(r.out);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return contains(l, "wall") && contains(l, "embedment") &&
                                      contains(l, "tip defl.") && contains(l, "max moment") &&
                                      contains(l, "F");
                           }),
              lines.end());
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
    EXPECT_EQ(row["maxMoment"]["value"].number, problem["maxMoment"]["value"].number);
    EXPECT_EQ(row["converged"].boolean, problem["converged"].boolean);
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
    EXPECT_FALSE(rows[0]["converged"].boolean);
    EXPECT_TRUE(rows[3]["converged"].boolean);
    EXPECT_EQ(rows[3]["wallLength"].number, 30);
    EXPECT_TRUE(rows[3]["limitEquilibrium"].has("made"));

    const auto csv = splitLines(readFile(dir_ / "study.csv"));
    ASSERT_EQ(csv.size(), 5u);
    EXPECT_EQ(csv[0].rfind("problem,wall length (ft),embedment (ft),status,converged,top "
                           "deflection (in),tip deflection (in),max moment (lb-in)",
                           0),
              0u)
        << csv[0];
    EXPECT_EQ(csv[1].rfind("\"Analysis\",12,2,completed,no,", 0), 0u) << csv[1];
    EXPECT_EQ(csv[4].rfind("\"Analysis\",30,20,completed,yes,", 0), 0u) << csv[4];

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
    const auto r = korvel({"sweep", "three-stage-excavation.kv5d", "--tip", "12:13:0.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(filesIn(dir_.path()), before) << "no stage files beside the data file";
    for (const char* stage : {"Stage 1 of 3", "Stage 2 of 3", "Stage 3 of 3"})
        EXPECT_EQ(tableRows(r.out, stage).size(), 3u) << stage << "\n" << r.out;
}

TEST_F(KorvelSweep, ARangeThatDoesNotFitTheWallIsAUsageError) {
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
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"sweep", "cantilever-sheet-pile-sand.kv5d"},
          {"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "12:30:3", "--option", "nope=1"},
          {"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "12:30:3", "--picture", "a.jpg"},
          {"sweep", "cantilever-sheet-pile-sand.kv5d", "--tip", "12:30:3", "-j", "0"}})
        EXPECT_EQ(korvel(args).status, 2) << args.back();
    const auto missing = korvel({"sweep", "missing.kv5d", "--tip", "12:30:3"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(contains(missing.err, "missing.kv5d")) << missing.err;
}

TEST_F(KorvelSweep, HelpNamesTheUnitsAndTheOptions) {
    const auto r = korvel({"sweep", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, "Usage: korvel sweep FILE --tip FROM:TO:STEP"));
    EXPECT_TRUE(contains(r.out, "feet for English models and in metres for SI"));
    EXPECT_TRUE(contains(r.out, "target-factor="));
    EXPECT_TRUE(contains(korvel({"--help"}).out, "sweep"));
}

} // namespace
} // namespace korvel::test
