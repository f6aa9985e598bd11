// The limit-equilibrium check of the embedment only adds its section to the report: with the
// check left out, every report, plot data file and run-notes file is as it was.
#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> modelFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"tests/data/driver", "examples"})
        for (const auto& entry : fs::directory_iterator(fs::path(KORVEL_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".kv5d")
                files.push_back(std::string(folder) + "/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

engine::EngineParts withoutTheCheck() {
    engine::EngineParts parts;
    parts.checkEmbedment = [](const engine::Problem&, double, const engine::RunOutputs&) {
        return engine::LimitEquilibriumSummary{};
    };
    return parts;
}

// The lines without the run's temporary folder, which differs from run to run.
std::vector<std::string> withoutFolder(std::vector<std::string> lines) {
    for (std::string& line : lines)
        if (line.rfind("     Path to file locations", 0) == 0) line.clear();
    return lines;
}

TEST(EmbedmentSection, IsTheOnlyChangeToEveryOutput) {
    for (const std::string& file : modelFiles()) {
        SCOPED_TRACE(file);
        const std::string model = sourceFile(file);
        const EngineRun with = runEngineOnText(model);
        const EngineRun without = runEngineOnText(model, withoutTheCheck());
        const auto lines = with.reportLines();
        EXPECT_EQ(withoutFolder(withoutEmbedmentChecks(lines)),
                  withoutFolder(without.reportLines()));
        EXPECT_EQ(with.plot, without.plot);
        EXPECT_EQ(with.notes, without.notes);

        // One section per problem, after its results (and tieback table), before what follows.
        size_t results = 0, sections = 0;
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].rfind("     RESULTS -- ITERATION", 0) == 0) {
                ++results;
                EXPECT_EQ(sections + 1, results) << "a section is missing before line " << k;
            }
            if (lines[k].find("LIMIT-EQUILIBRIUM CHECK OF THE EMBEDMENT") != std::string::npos) {
                ++sections;
                EXPECT_EQ(sections, results) << "a section before its results at line " << k;
            }
        }
        EXPECT_EQ(sections, results);
        EXPECT_GT(sections, 0u);
    }
}

} // namespace
} // namespace korvel::test
