// The engine module as the desktop program uses it: loaded by path, entered through IKORVEL
// with names.dat in the current folder.
#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>

namespace korvel::test {
namespace {

using EntryPoint = int32_t (*)(int32_t);

class EngineModule : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto path = std::filesystem::path(KORVEL_BINARY_DIR) / "bin" / "Korvel2015_DLL.so";
        ASSERT_TRUE(std::filesystem::exists(path)) << "build the Korvel2015_DLL target first";
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        entry_ = reinterpret_cast<EntryPoint>(dlsym(handle_, "IKORVEL"));
        decorated_ = reinterpret_cast<EntryPoint>(dlsym(handle_, "_IKORVEL"));
        ASSERT_NE(entry_, nullptr);
        ASSERT_NE(decorated_, nullptr);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        if (!previous_.empty()) std::filesystem::current_path(previous_);
        if (handle_) dlclose(handle_);
    }

    // Writes the model and a names.dat naming it and its outputs (relative to the folder).
    void prepare(const std::string& model, const std::string& version = "2015.5.20") {
        writeFile(dir_ / "wall.kv5d", model);
        writeFile(dir_ / "NAMES.dat", version + "\r\nKorvel\r\nuser\r\n12345\r\n" +
                                          (dir_ / "wall.kv5d").string() +
                                          "\r\nwall.kv5o\r\nwall.kv5p\r\nwall.kv5r\r\n");
    }
    std::vector<std::string> report() const { return splitLines(readFile(dir_ / "wall.kv5o")); }

    TempDir dir_;
    void* handle_ = nullptr;
    EntryPoint entry_ = nullptr;
    EntryPoint decorated_ = nullptr;
    std::filesystem::path previous_;
};

TEST_F(EngineModule, WrongHandshakeReturnsOneAndTouchesNoFile) {
    prepare(plainSet("Wall", 1, 0));
    EXPECT_EQ(entry_(19), 1);
    EXPECT_EQ(decorated_(21), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "wall.kv5o"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "wall.kv5p"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "wall.kv5r"));
}

TEST_F(EngineModule, MalformedModelsEndAsErrorStopsAndTheCallReturnsZero) {
    struct Case {
        const char* name;
        std::string model;
        std::string message;
    };
    const std::string wall = "0\t40\t1\t2.9E11";
    std::vector<std::string> points(21, "1\t0\t0\t0");
    points.insert(points.end(), {wall, "0", "0"});
    const Case cases[] = {
        {"truncated", "Wall\r\n1 0\t1\t0\t0\t0 0 1 0 0\r\n40 12\t10\t1E-5\t120\r\n",
         "     ERROR STOP -- INPUT DATA FILE LINE 3: EXPECTED A NUMBER (WIDTH FOR EARTH PRESSURE, "
         "CONTROL RECORD), FOUND THE END OF THE FILE"},
        {"words", dataSet("Wall", "1 0\t1\t0\t0\t0 0 1 0 0", {wall, "none", "0"}, {}, 0),
         "     ERROR STOP -- INPUT DATA FILE LINE 5: EXPECTED AN INTEGER (NUMBER OF CONCENTRATED "
         "LOADS), FOUND \"none\""},
        {"21 points", dataSet("Wall", "1 21\t1\t0\t0\t0 0 1 0 0", points, {}, 0),
         "     TOO MUCH DATA FOR AVAILABLE STORAGE"},
    };
    for (const auto& c : cases) {
        prepare(c.model, "2015.5.20.123456");
        ASSERT_EQ(entry_(20), 0) << c.name;
        const auto lines = report();
        ASSERT_GE(lines.size(), 8u) << c.name;
        EXPECT_EQ(lines[2], std::string(20, ' ') + "  KORVEL for Windows, Version 2015.5.20.12")
            << c.name;
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.message), lines.end()) << c.name;
        EXPECT_EQ(lines.back(), "     END OF ANALYSIS                             ") << c.name;
        const auto plot = splitLines(readFile(dir_ / "wall.kv5p"));
        ASSERT_FALSE(plot.empty()) << c.name;
        EXPECT_EQ(plot.back(), " 1 0 1") << c.name;
    }
}

TEST_F(EngineModule, ThreeStageFileGivesThreeBlocksAndThreeStageHeadings) {
    prepare(sourceFile("tests/data/driver/three-stages.kv5d"));
    ASSERT_EQ(entry_(20), 0);
    const auto lines = report();
    EXPECT_EQ(linesStartingWith(lines, "     ERROR").size(), 0u);
    const auto headings = linesStartingWith(lines, "      Stage No :");
    ASSERT_EQ(headings.size(), 6u);
    EXPECT_EQ(headings[0].substr(0, 32), "      Stage No : 1  Three stages");
    EXPECT_EQ(headings[2].substr(0, 32), "      Stage No : 2  Three stages");
    EXPECT_EQ(headings[4].substr(0, 32), "      Stage No : 3  Three stages");
    EXPECT_EQ(lines.back(), "     END OF ANALYSIS                             ");

    const auto blocks = readPlotBlocks(readFile(dir_ / "wall.kv5p"));
    ASSERT_EQ(blocks.size(), 3u);
    for (const auto& b : blocks) {
        EXPECT_EQ(b.blockCount, 3);
        EXPECT_EQ(b.resultRows, 42);
        EXPECT_EQ(b.curves.size(), 2u);
    }
    // Each block carries its own stage: the top loads are 1000, 2000 and 3000 on a linear wall.
    const double top = blocks[0].results[0][1];
    ASSERT_GT(top, 0);
    EXPECT_NEAR(blocks[1].results[0][1] / top, 2, 2e-3);
    EXPECT_NEAR(blocks[2].results[0][1] / top, 3, 2e-3);
    EXPECT_EQ(
        linesStartingWith(splitLines(readFile(dir_ / "wall.kv5r")), "     ITERATION MONITOR DATA")
            .size(),
        3u);
}

TEST_F(EngineModule, ShortAndLongTermGiveTwoBlocksCountedTwo) {
    prepare(sourceFile("tests/data/driver/short-and-long-term.kv5d"));
    ASSERT_EQ(entry_(20), 0);
    const auto lines = report();
    EXPECT_EQ(linesStartingWith(lines, "     ERROR").size(), 0u);
    const auto longTerm = linesStartingWith(lines, "      Long Term :");
    ASSERT_EQ(longTerm.size(), 2u);
    EXPECT_EQ(longTerm[0].substr(0, 38), "      Long Term :  Short and long term");
    const auto blocks = readPlotBlocks(readFile(dir_ / "wall.kv5p"));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].blockCount, 2);
    EXPECT_EQ(blocks[1].blockCount, 2);
    EXPECT_NEAR(blocks[1].results[0][1] / blocks[0].results[0][1], 1.5, 2e-3);
}

} // namespace
} // namespace korvel::test
