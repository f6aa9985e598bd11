#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace korvel::test {
namespace {

// Restores the process's C locale when the test ends.
class CommaLocale {
  public:
    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

// A host program that runs under a comma-decimal locale gets the same files.
TEST(Locale, FilesUseAPointWhateverTheHostLocale) {
    const std::string model = sourceFile("tests/data/driver/cantilever-user-curves.kv5d");
    const EngineRun reference = runEngineOnText(model);
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "the de_DE.UTF-8 locale is needed (scripts/install-deps.sh)";
    const EngineRun run = runEngineOnText(model);
    // The runs differ only in their temporary folders.
    const auto withoutFolder = [](const EngineRun& r) {
        auto lines = r.reportLines();
        lines.erase(lines.begin() + 10);
        return lines;
    };
    ASSERT_EQ(reference.reportLines()[10].substr(0, 30), "     Path to file locations   ");
    EXPECT_EQ(withoutFolder(run), withoutFolder(reference));
    EXPECT_EQ(run.plot, reference.plot);
    EXPECT_EQ(run.notes, reference.notes);
    EXPECT_NE(run.report.find("   12.000 IN"), std::string::npos);
}

} // namespace
} // namespace korvel::test
