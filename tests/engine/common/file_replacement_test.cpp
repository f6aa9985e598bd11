// A file written whole: the target is at every moment the old file or the complete new one.
#include "engine/common/file_replacement.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace korvel::engine {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// Names in the folder other than `keep`: what a writer left beside its target.
std::vector<std::string> otherNames(const TempDir& dir, std::initializer_list<std::string> keep) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) names.push_back(name);
    }
    return names;
}

TEST(FileReplacement, TargetChangesOnlyAtTheCommitAndKeepsItsPermissions) {
    TempDir dir;
    const fs::path target = dir / "report.txt";
    writeFile(target, "old");
    ::chmod(target.c_str(), 0640);
    FileReplacement file;
    ASSERT_TRUE(file.open(target));
    EXPECT_TRUE(file.write("new "));
    EXPECT_TRUE(file.write("content"));
    EXPECT_EQ(readFile(target), "old") << "written, but not yet committed";
    EXPECT_EQ(file.temporaryPath().parent_path(), dir.path()) << "beside the target";
    EXPECT_EQ(readFile(file.temporaryPath()), "new content");
    ASSERT_TRUE(file.commit(true));
    EXPECT_EQ(readFile(target), "new content");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_TRUE(otherNames(dir, {"report.txt"}).empty());
}

TEST(FileReplacement, AnUncommittedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const fs::path target = dir / "data.kv5d";
    writeFile(target, "old");
    {
        FileReplacement dropped;
        ASSERT_TRUE(dropped.open(target));
        dropped.write("half");
    }
    FileReplacement discarded;
    ASSERT_TRUE(discarded.open(target));
    discarded.write("other");
    ASSERT_TRUE(discarded.finish(false));
    discarded.discard();
    EXPECT_FALSE(discarded.rename());
    EXPECT_EQ(readFile(target), "old");
    EXPECT_TRUE(otherNames(dir, {"data.kv5d"}).empty());
}

// A symbolic link at the target is replaced by the new file; what it pointed to is untouched.
TEST(FileReplacement, ASymbolicLinkIsReplacedNotFollowed) {
    TempDir dir;
    writeFile(dir / "precious.txt", "keep me");
    fs::create_symlink(dir / "precious.txt", dir / "out.kv5o");
    FileReplacement file;
    ASSERT_TRUE(file.open(dir / "out.kv5o"));
    file.write("report");
    ASSERT_TRUE(file.commit(false));
    EXPECT_EQ(readFile(dir / "precious.txt"), "keep me");
    EXPECT_FALSE(fs::is_symlink(dir / "out.kv5o"));
    EXPECT_EQ(readFile(dir / "out.kv5o"), "report");
}

TEST(FileReplacement, RefusesWhatItMustNotReplaceWithTheSystemsReason) {
    TempDir dir;
    fs::create_directory(dir / "folder.kv5o");
    writeFile(dir / "protected.kv5o", "read only");
    ::chmod((dir / "protected.kv5o").c_str(), 0444);
    const bool privileged = ::access((dir / "protected.kv5o").c_str(), W_OK) == 0;
    const struct {
        fs::path target;
        std::string reason;
    } cases[] = {
        {dir / "folder.kv5o", "Is a directory"},
        {dir / "no-such-folder" / "x.kv5o", "No such file or directory"},
        {dir / "protected.kv5o", privileged ? "" : "Permission denied"},
    };
    for (const auto& c : cases) {
        if (c.reason.empty()) continue; // root may write anything
        FileReplacement file;
        EXPECT_FALSE(file.open(c.target)) << c.target;
        EXPECT_EQ(file.error(), c.reason) << c.target;
        EXPECT_FALSE(file.write("x"));
        EXPECT_FALSE(file.commit(false));
    }
    EXPECT_EQ(readFile(dir / "protected.kv5o"), "read only");
    EXPECT_TRUE(fs::is_directory(dir / "folder.kv5o"));
}

// A full disk: the write fails with the system's reason, the temporary goes, the old file stays.
TEST(FileReplacement, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const fs::path target = dir / "data.kv5d";
    writeFile(target, "old content");
    const int status = test::runInChild(
        [&] {
            FileReplacement file;
            if (!file.open(target)) return 10;
            const std::string block(4096, 'x');
            bool written = true;
            for (int k = 0; k < 4 && written; ++k)
                written = file.write(block);
            if (written || file.error() != "File too large") return 11;
            return file.commit(true) ? 12 : 0;
        },
        10000);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(target), "old content");
    EXPECT_TRUE(otherNames(dir, {"data.kv5d"}).empty());
}

// Temporaries of writers that were killed are recognised by their process and removed once it
// is gone; those of a running process stay.
TEST(FileReplacement, AbandonedTemporariesOfGoneProcessesAreRemoved) {
    TempDir dir;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string abandoned = ".out.kv5o.korvel-" + std::to_string(gone) + "-3.tmp";
    const std::string running = ".out.kv5o.korvel-" + std::to_string(::getppid()) + "-1.tmp";
    const std::string otherTarget = ".other.kv5o.korvel-" + std::to_string(gone) + "-1.tmp";
    for (const auto& name : {abandoned, running, otherTarget, std::string("out.kv5o")})
        writeFile(dir / name, "x");
    removeAbandonedTemporaries(dir / "out.kv5o");
    EXPECT_FALSE(fs::exists(dir / abandoned));
    EXPECT_TRUE(fs::exists(dir / running));
    EXPECT_TRUE(fs::exists(dir / otherTarget));
    EXPECT_TRUE(fs::exists(dir / "out.kv5o"));

    // Several targets of one folder at once, as a run clears beside its three outputs.
    writeFile(dir / abandoned, "x");
    removeAbandonedTemporaries({dir / "out.kv5o", dir / "other.kv5o"});
    EXPECT_FALSE(fs::exists(dir / abandoned));
    EXPECT_FALSE(fs::exists(dir / otherTarget));
    EXPECT_TRUE(fs::exists(dir / running));
}

// The temporary names its writer: a forked child is a writer of its own, whatever its parent
// wrote before, or the parent would take the child's leftovers for its own and keep them.
TEST(FileReplacement, ATemporaryNamesTheProcessThatWritesIt) {
    TempDir dir;
    const auto named = [](const FileReplacement& file) {
        return file.temporaryPath().filename().string().rfind(
                   ".out.kv5o.korvel-" + std::to_string(::getpid()) + "-", 0) == 0;
    };
    FileReplacement parent;
    ASSERT_TRUE(parent.open(dir / "out.kv5o"));
    EXPECT_TRUE(named(parent));
    const int status = test::runInChild([&] {
        FileReplacement child;
        return child.open(dir / "out.kv5o") && named(child) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace korvel::engine
