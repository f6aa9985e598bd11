// Analyses one input data file through the engine and leaves the report (.kv5o), the plot data
// file (.kv5p) and the run notes (.kv5r). Without settings it analyses the bundled cantilever in
// a temporary folder. To analyse a file of your own, with the outputs written beside it:
//
//   KORVEL_RUN_FILE=/path/to/model.kv5d <build>/bin/test_engine_driver --gtest_filter='ManualRun.*'
#include "engine/driver/run.h"
#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace korvel::test {
namespace {

TEST(ManualRun, AnalysesAModelFileAndWritesItsOutputsBesideIt) {
    TempDir dir;
    const char* chosen = std::getenv("KORVEL_RUN_FILE");
    std::filesystem::path input = chosen ? std::filesystem::path(chosen) : dir / "wall.kv5d";
    if (!chosen) writeFile(input, sourceFile("tests/data/driver/cantilever-user-curves.kv5d"));
    ASSERT_TRUE(std::filesystem::exists(input)) << input;

    // Scratch files stay out of the model's folder.
    const engine::RunRequest request = engine::requestBeside(input, dir.path());
    engine::runAnalysis(request);

    const auto lines = splitLines(readFile(request.report));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "     END OF ANALYSIS                             ");
    std::cout << "report: " << request.report.string() << "\n";
    for (const auto& line : linesStartingWith(lines, "     ERROR"))
        std::cout << line << "\n";
    for (const auto& line : linesStartingWith(lines, "     TOO MUCH"))
        std::cout << line << "\n";
    if (!chosen) {
        EXPECT_EQ(linesStartingWith(lines, "     ERROR").size(), 0u);
        EXPECT_EQ(linesStartingWith(lines, "     RESULTS -- ITERATION  2").size(), 1u);
        const auto blocks = readPlotBlocks(readFile(request.plot));
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].resultRows, 42);
    }
}

} // namespace
} // namespace korvel::test
