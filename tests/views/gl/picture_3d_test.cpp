/*
 * Runs the picture command and compares its PNG files with what the 3-D view window draws. The
 * Picture3D fixture copies the cantilever example into a temporary folder of its own, and Picture
 * runs the command at 400 x 300 with any extra options. The tests check three things: pixel
 * agreement with the live window, that --deformed reads the plot data a run writes, and that every
 * bundled example draws something in both the side and 3-D views.
 */
#include "app/views/glwindow.h"
#include "app/views/view3d_window.h"
#include "cli/commands.h"
#include "tests/support/korvel_command.h"
#include "tests/support/temp_dir.h"
#include "tests/views/views_fixture.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace korvel::app::test {
namespace {

// Records a failure with the command's error output when the status is not kExitOk, and still
// returns the status so callers can stop early.
int Korvel(const std::vector<std::string>& args) {
    const korvel::test::Outcome o = korvel::test::runKorvel(args);
    EXPECT_EQ(o.status, cli::kExitOk) << o.err;
    return o.status;
}

// The bundled cantilever copied into a folder of its own.
struct Picture3D : testing::Test {
    korvel::test::TempDir dir;
    // Initialised after dir, because members are built in declaration order.
    std::string data = (dir / "cantilever.kv5d").string();
    void SetUp() override {
        // Each test gets a fresh TempDir, so the target does not exist yet and copy_file has
        // nothing to overwrite.
        std::filesystem::copy_file(KORVEL_SOURCE_DIR "/examples/cantilever-sheet-pile-sand.kv5d",
                                   data);
    }
    QImage Picture(std::vector<std::string> extra) {
        const std::string out = (dir / "scene.png").string();
        std::vector<std::string> args = {"picture", data,      "--view", "3d",
                                         "--size",  "400x300", "--out",  out};
        args.insert(args.end(), extra.begin(), extra.end());
        // A failed run gives a null QImage, which callers check with isNull or a size assertion.
        if (Korvel(args) != cli::kExitOk) return {};
        // Converted to RGB32 so its pixels compare directly with a framebuffer grab converted the
        // same way.
        return QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(Picture3D, PictureIsWhatTheWindowShows) {
    const QImage picture = Picture({"--rotate", "30,0,35"});
    ASSERT_EQ(picture.size(), QSize(400, 300));
    ExampleModel f("cantilever-sheet-pile-sand");
    TDlgBlock view(f.model, {});
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // This first grab is thrown away, so the compared grab is taken after the window has drawn
    // once and then been turned.
    view.GlWindow().grabFramebuffer();
    view.Camera().SetAngles({30, 0, 35});
    const QImage window = view.GlWindow().grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(window.size(), picture.size());
    int differing = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (window.pixel(x, y) != picture.pixel(x, y)) ++differing;
    // Fewer than one pixel in a thousand may differ: 400 x 300 / 1000 = 120 of the 120000.
    EXPECT_LT(differing, 400 * 300 / 1000);
}

TEST_F(Picture3D, DeformedPictureReadsThePlotDataBesideTheDataFile) {
    const QImage straight = Picture({"--rotate", "90,0,0"});
    ASSERT_FALSE(straight.isNull());
    // The run writes cantilever.kv5p beside the copied data file, and the deformed picture then
    // reads it from there.
    Korvel({"run", "--quiet", data});
    ASSERT_TRUE(std::filesystem::exists(dir / "cantilever.kv5p"));
    const QImage bent = Picture({"--rotate", "90,0,0", "--deformed", "300"});
    ASSERT_FALSE(bent.isNull());
    // The corner stays background, while the bent picture must differ from the straight one taken
    // at the same angles.
    EXPECT_EQ(bent.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_NE(bent, straight);
}

// Whether a picture holds more than its background.
bool Drawn(const QImage& image) {
    // Sampling every third pixel, a 320 x 240 picture gives 107 x 80 = 8560 samples, and more than
    // 100 non-white samples count as drawn.
    int ink = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
    return ink > 100;
}

TEST(PictureExamples, EveryExampleDrawsBothViews) {
    korvel::test::TempDir dir;
    const QDir examples(QStringLiteral(KORVEL_SOURCE_DIR "/examples"));
    const QStringList files = examples.entryList({QStringLiteral("*.kv5d")}, QDir::Files);
    // An empty listing fails here rather than letting the loop pass without checking anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        for (const std::vector<std::string>& view :
             {std::vector<std::string>{"side"},
              std::vector<std::string>{"3d", "--rotate", "30,0,35"}}) {
            const std::string out = (dir / "p.png").string();
            // The previous picture is removed, so a run that writes nothing cannot pass on an
            // earlier output.
            std::filesystem::remove(out);
            std::vector<std::string> args = {
                "picture", examples.filePath(name).toStdString(), "--size", "320x240", "--out", out,
                "--view"};
            args.insert(args.end(), view.begin(), view.end());
            // The scene turned, so that a wall without soil shows its face, not its edge.
            ASSERT_EQ(Korvel(args), cli::kExitOk);
            EXPECT_TRUE(
                Drawn(QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32)))
                << view.front();
        }
    }
}

} // namespace
} // namespace korvel::app::test
