// The scratch files of a run, written in place in its own working folder.
#include "engine/common/scratch_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvel::engine {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

TEST(ScratchFile, EachWriteLeavesExactlyTheNewTextAndNeverWritesThroughALink) {
    TempDir dir;
    const fs::path path = dir / "SOILDATA";
    EXPECT_EQ(writeScratchFile(path, "a longer first text\n"), "");
    EXPECT_EQ(readFile(path), "a longer first text\n");
    EXPECT_EQ(writeScratchFile(path, "short\n"), "");
    EXPECT_EQ(readFile(path), "short\n") << "nothing of the longer text is left";

    // A link standing under the name is replaced; the file it points to stays as it was.
    const fs::path elsewhere = dir / "elsewhere.txt";
    writeFile(elsewhere, "keep");
    fs::remove(path);
    fs::create_symlink(elsewhere, path);
    EXPECT_EQ(writeScratchFile(path, "scratch\n"), "");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(readFile(path), "scratch\n");
    EXPECT_EQ(readFile(elsewhere), "keep");
}

TEST(ScratchFile, AFileThatCannotBeMadeGivesTheSystemsReason) {
    TempDir dir;
    EXPECT_EQ(writeScratchFile(dir / "missing" / "BMWALL.001", "x"), "No such file or directory");
}

} // namespace
} // namespace korvel::engine
