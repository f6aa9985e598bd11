/*
 * Tests the picture command's argument checks and failure reporting by running it through
 * runKorvel. Picture puts the command name first, and Example builds the path of a bundled .kv5d
 * file. The side view of an example is checked for size and colours. Usage errors must exit with
 * kExitUsage and print the command's usage, and failures must exit with kExitFailed and name their
 * cause. Each failing group then checks that no picture file was left behind.
 */
#include "cli/commands.h"
#include "tests/cli/korvel_process.h"
#include "tests/support/korvel_command.h"
#include "tests/support/temp_dir.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace korvel::test {
namespace {

// Taking args by value lets the command name go in front without touching the caller's vector.
Outcome Picture(std::vector<std::string> args) {
    args.insert(args.begin(), "picture");
    return runKorvel(args);
}

std::string Example(const char* name) {
    // Example("anchored-clay-two-tiebacks") gives
    // KORVEL_SOURCE_DIR/examples/anchored-clay-two-tiebacks.kv5d.
    return std::string(KORVEL_SOURCE_DIR "/examples/") + name + ".kv5d";
}

TEST(PictureCommand, SideViewOfAnExample) {
    TempDir dir;
    const std::string out = (dir / "side.png").string();
    const Outcome o = Picture({Example("anchored-clay-two-tiebacks"), "--view", "side", "--size",
                               "600x400", "--out", out});
    ASSERT_EQ(o.status, cli::kExitOk) << o.err;
    const QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(600, 400));
    // The corner lies in the margin, so it keeps the white background.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    // The wall stands in the middle, filled dark, from the top margin down.
    EXPECT_LT(qGray(image.pixel(300, 200)), 64);
}

TEST(PictureCommand, UsageErrorsAreToldWithTheHelp) {
    TempDir dir;
    const std::string out = (dir / "p.png").string();
    const std::string file = Example("cantilever-sheet-pile-sand");
    // Each case breaks exactly one rule, and all but the missing-data-file case share the same
    // output path.
    const std::vector<std::vector<std::string>> cases = {
        {file, "--out", out},                                        // no view
        {file, "--view", "top", "--out", out},                       // unknown view
        {file, "--view", "side"},                                    // no picture
        {file, "--view", "side", "--out", out, "--size", "12x9000"}, // size out of range
        {file, "--view", "side", "--out", out, "--rotate", "1,2,3"}, // 3-D only
        {file, "--view", "3d", "--out", out, "--rotate", "1,2"},     // two angles
        {file, "--view", "3d", "--out", out, "--deformed", "lots"},  // not a number
        {file, "--view", "3d", "--out", out, "--zoom", "0"},         // zoom out of range
        {file, "--view", "side", "--out", out, "--zoom", "2"},       // 3-D only
        {"--view", "side", "--out", out},                            // no data file
        {file, "--view", "side", "--out", out, "--frobnicate"},      // unknown option
    };
    for (const auto& args : cases) {
        const Outcome o = Picture(args);
        // The last argument is printed to tell a failing case apart.
        EXPECT_EQ(o.status, cli::kExitUsage) << args.back();
        // The help text must accompany every usage error, not just the exit status.
        EXPECT_NE(o.err.find("Usage: korvel picture"), std::string::npos);
    }
    // Since the cases share one output path, this single check after the loop covers all of them.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(PictureCommand, FailuresNameTheFileAndLeaveNoPicture) {
    TempDir dir;
    const std::string file = Example("cantilever-sheet-pile-sand");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::string png = (dir / "p.png").string();
    // A missing data file, an unsupported extension, a folder that does not exist, and a deformed
    // picture without plot data must each be named in the error.
    const Case cases[] = {
        {{(dir / "missing.kv5d").string(), "--view", "side", "--out", png}, "missing.kv5d"},
        {{file, "--view", "side", "--out", (dir / "p.gif").string()}, ".png, .bmp or .jpg"},
        {{file, "--view", "side", "--out", (dir / "no" / "p.png").string()}, "no/p.png"},
        // The example has no plot data file beside it in the sources.
        {{file, "--view", "3d", "--deformed", "10", "--out", png}, "no plot data file"},
    };
    for (const Case& c : cases) {
        const Outcome o = Picture(c.args);
        EXPECT_EQ(o.status, cli::kExitFailed) << c.message;
        // The whole error output is printed on failure, so a changed wording shows at once.
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    // The cases that write PNG use the same path, so none of them may leave a file there.
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(PictureCommand, ThreeDimensionalViewWithoutOpenGLFailsClearly) {
    TempDir dir;
    const std::string out = (dir / "scene.png").string();
    // Off-screen without an X display: there is no OpenGL to be had.
    const char* display = std::getenv("DISPLAY");
    // The value is copied before unsetenv, because the pointer from getenv need not stay valid
    // once the environment changes.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    // DISPLAY stays unset for the whole of this call and is put back right after it.
    const ProcessResult r =
        runKorvel({"picture", Example("cantilever-sheet-pile-sand"), "--view", "3d", "--out", out},
                  dir.path());
    // It is restored only if it was set before, so a run started without DISPLAY leaves it unset.
    if (display) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(r.status, cli::kExitFailed) << r.err;
    EXPECT_NE(r.err.find("No OpenGL context could be made"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace korvel::test
