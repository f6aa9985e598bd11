// Inputs the fuzzer once found troublesome (a crash, a sanitizer report, a run over a second).
// Each must now end cleanly: the report closes with END OF ANALYSIS.
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace korvel::test {
namespace {

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FuzzRegressions, EveryKeptInputEndsTheReportCleanly) {
    const std::filesystem::path folder =
        std::filesystem::path(KORVEL_SOURCE_DIR) / "tests/fuzz/regressions";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        any = true;
        SCOPED_TRACE(entry.path().filename().string());
        const EngineRun run = runEngineOnText(readBytes(entry.path()));
        const auto lines = run.reportLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind("     END OF ANALYSIS", 0), 0u) << lines.back();
    }
    EXPECT_TRUE(any);
}

// A wall thousands of feet long once produced a profile of tens of thousands of points that
// took seconds to write and read back; such a profile is now refused at once.
TEST(FuzzRegressions, AnOverlongProfileIsAnErrorStop) {
    const EngineRun run =
        runEngineOnText(readBytes(std::filesystem::path(KORVEL_SOURCE_DIR) /
                                  "tests/fuzz/regressions/long-wall-profile-timeout.kv5d"));
    EXPECT_NE(run.report.find("TOO MANY POINTS FOR THE GENERATED EARTH-PRESSURE PROFILE"),
              std::string::npos);
    EXPECT_TRUE(run.endedAtErrorStop());
}

} // namespace
} // namespace korvel::test
