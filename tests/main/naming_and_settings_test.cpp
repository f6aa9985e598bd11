// Captions, the recent-file list and the settings it writes.
#include "app/main/display_name.h"
#include "app/main/recent_files.h"
#include "tests/main/main_form_fixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>

namespace korvel::test {
namespace {

using app::DisplayName;
using app::TRecentFiles;

// Each case pairs a path with the caption expected for it. Only the current extension is removed,
// in any letter case ("wall.KV5D" gives "Wall"). Older extensions such as ".kv4d" and ".kvd" stay
// in the caption. The folder is dropped even when a folder name contains a dot. The one-letter
// name "w" and a name that is only the extension both come back unchanged.
TEST(DisplayName, DropsTheCurrentExtensionOnlyAndCapitalises) {
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/eng/jobs/wall.kv5d", "Wall"},
        {"wall.KV5D", "Wall"},
        {"/tmp/wall.kv4d", "Wall.kv4d"},
        {"old.kvd", "Old.kvd"},
        {"NewWall.kv5d", "NewWall"},
        {"w", "w"},
        {"/a.b/quay wall 2.kv5d", "Quay wall 2"},
        {".kv5d", ".kv5d"},
    };
    // The path is streamed after each check so that a failing case can be told apart from the
    // others.
    for (const auto& c : cases)
        EXPECT_EQ(DisplayName(QString::fromUtf8(c.path)), QString::fromUtf8(c.shown)) << c.path;
    // MainCaption puts the program name and version, then " - ", before the display name of the
    // path.
    EXPECT_EQ(app::MainCaption(QStringLiteral("/x/wall.kv5d")),
              QStringLiteral("KORVEL 2015.5.20 - Wall"));
}

// Each Add puts its path in slot 0, so adding "/j" through "/a" leaves "/a" in slot 0 and "/j" in
// slot 9.
TEST(RecentFiles, ShiftAsTheListRules) {
    TRecentFiles list;
    for (const char* p : {"/j", "/i", "/h", "/g", "/f", "/e", "/d", "/c", "/b", "/a"})
        list.Add(QString::fromLatin1(p));
    ASSERT_EQ(list.Count(), 10);
    EXPECT_EQ(list.Slot(0), QStringLiteral("/a"));

    // Re-adding the path already in slot 0 leaves the whole order as it was.
    list.Add(QStringLiteral("/a")); // already first: nothing moves
    EXPECT_EQ(list.Slot(1), QStringLiteral("/b"));

    // "/c" was in slot 2. It moves to slot 0, "/a" and "/b" move down one, and "/d" stays in slot
    // 3 because entries below the old slot do not move.
    list.Add(QStringLiteral("/c")); // third slot: the first two move down
    EXPECT_EQ(list.Slot(0), QStringLiteral("/c"));
    EXPECT_EQ(list.Slot(1), QStringLiteral("/a"));
    EXPECT_EQ(list.Slot(2), QStringLiteral("/b"));
    EXPECT_EQ(list.Slot(3), QStringLiteral("/d"));

    // Before this Add the list runs c a b d e f g h i j. A new path pushes everything down and
    // "/j" falls off, so "/i" ends in slot 9.
    list.Add(QStringLiteral("/new")); // not listed: all move down, the tenth is dropped
    EXPECT_EQ(list.Slot(0), QStringLiteral("/new"));
    EXPECT_EQ(list.Slot(9), QStringLiteral("/i"));
    EXPECT_EQ(list.Count(), 10);

    // "/C" differs from "/c" only in case, so it counts as new. The list becomes C new c ...,
    // which puts "/c" in slot 2.
    list.Add(QStringLiteral("/C")); // paths compare exactly
    EXPECT_EQ(list.Slot(0), QStringLiteral("/C"));
    EXPECT_EQ(list.Slot(2), QStringLiteral("/c"));
}

// After the loop, slot 0 holds "/other/3.kv5d" and slot 7 holds "/other/10.kv5d". The next two
// Adds push that entry to slot 9, with "R&D wall" in slot 0 and "b" in slot 1.
TEST(RecentFiles, MenuCaptionsNumberTheSlotsAndDropTheCurrentFolder) {
    TRecentFiles list;
    for (int k = 10; k >= 3; --k)
        list.Add(QStringLiteral("/other/%1.kv5d").arg(k));
    list.Add(QStringLiteral("/other/b.kv5d"));
    list.Add(QStringLiteral("/work/jobs/R&D wall.kv5d"));
    // The number is the access key; the tenth slot's is its 0.
    EXPECT_EQ(list.MenuCaption(0, QStringLiteral("/work/jobs")),
              QStringLiteral("&1 R&&D wall.kv5d"));
    // The current folder "/work/jobs" is stripped only from paths inside it. The '&' in "R&D" is
    // doubled so the menu shows it as text rather than taking it as an access key. Paths in other
    // folders are shown whole.
    EXPECT_EQ(list.MenuCaption(1, QStringLiteral("/work/jobs")),
              QStringLiteral("&2 /other/b.kv5d"));
    // For slot 9 the number is "10", and the ampersand goes before its 0.
    EXPECT_EQ(list.MenuCaption(9, QStringLiteral("/work/jobs")),
              QStringLiteral("1&0 /other/10.kv5d"));
}

// Files are opened in the order a, b, c, a. Reopening a moves it back to the first slot without
// adding a duplicate, so the slots read a, c, b and no fourth entry exists.
TEST_F(MainFormTest, OpeningFilesFillsTheRecentListAndTheSettings) {
    const QString a = copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "alpha.kv5d");
    const QString b = copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "beta.kv5d");
    const QString c = copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "gamma.kv5d");
    // Each pass queues a name for the fixture's open prompt, and the triggered action then uses
    // that name.
    for (const QString& file : {a, b, c, a}) {
        prompts().openNames.push_back(file);
        trigger("actFileOpen");
    }
    // The settings are read back under the same organisation, application and version group that
    // the form writes to.
    QSettings settings(QStringLiteral("Marnex"), QStringLiteral("KORVEL"));
    settings.beginGroup(QStringLiteral("2015.5.20"));
    EXPECT_EQ(settings.value("File1").toString(), a);
    EXPECT_EQ(settings.value("File2").toString(), c);
    EXPECT_EQ(settings.value("File3").toString(), b);
    // A key that was never written yields an invalid QVariant, and an invalid QVariant converts to
    // an empty string.
    EXPECT_EQ(settings.value("File4").toString(), QString());
    // "[*]" is Qt's placeholder for the window-modified marker.
    EXPECT_EQ(form().windowTitle(), QStringLiteral("KORVEL 2015.5.20 - Alpha[*]"));
    EXPECT_EQ(prompts().informs.last(),
              QStringLiteral("Data file: Alpha, has been read by KORVEL 2015"));

    // The File menu shows the slots in use, numbered, without the current folder.
    QDir::setCurrent(dir_.path());
    // The aboutToShow signal is emitted by hand because the menu's recent items are expected to be
    // refreshed then. With the current folder set to the test folder, beta shows as a bare file
    // name.
    auto* menu = form().findChild<QMenu*>(QStringLiteral("menuFile"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    EXPECT_TRUE(action("actRecent3")->isVisible());
    EXPECT_EQ(action("actRecent3")->text(), QStringLiteral("&3 beta.kv5d"));
    // Only three slots are in use, so the fourth item is hidden.
    EXPECT_FALSE(action("actRecent4")->isVisible());

    // A recent item opens its file.
    prompts().informs.clear();
    // The same QSettings object reads the new value, which shows that opening a recent item also
    // moves it to File1.
    trigger("actRecent3");
    EXPECT_EQ(model().DataFileName, b);
    EXPECT_EQ(settings.value("File1").toString(), b);
}

// The text editor is set before Start. The second form then finds it in the stored settings.
TEST_F(MainFormTest, SettingsSurviveTheProgramAndAFileOnTheCommandLineOpensQuietlyAndIsRecent) {
    const QString wall =
        copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "wall.kv5d");
    form().SetTextEditor(QStringLiteral("/usr/bin/mousepad"));
    form().Start({wall});
    EXPECT_EQ(model().DataFileName, wall);
    // A file passed to Start opens without the inform message that File › Open shows.
    EXPECT_TRUE(prompts().informs.isEmpty());
    EXPECT_EQ(form().windowTitle(), QStringLiteral("KORVEL 2015.5.20 - Wall[*]"));

    // A second form started with no arguments reads the settings the first form wrote.
    app::TMainForm second;
    second.Start({});
    EXPECT_EQ(second.TextEditor(), QStringLiteral("/usr/bin/mousepad"));
    EXPECT_TRUE(second.Model().IsUnnamed());
    // A file opened from the command line is a file to come back to.
    EXPECT_EQ(second.Settings().recentFiles.Slot(0), wall);
}

// The name "legacy" has no extension and is expected to resolve to legacy.kv4d, which is then read
// with the older layout.
TEST_F(MainFormTest, CommandLineNamesWithoutExtensionAreOlderFilesAndMissingOnesStartNew) {
    // A file of the previous generation: no tieback count, the control record ends with the
    // free height. Read as the current layout it would lose its values.
    const QStringList lines = {"Old wall",
                               "1 0\t1\t0\t2\t2 0 1 0",
                               "40 12\t100\t1E-5\t120",
                               "0\t40\t1\t5E9",
                               "1",
                               "1\t0\t0\t1000\t0\t0",
                               "0",
                               "120\t12\t12\t0\t0\t1\t1\t0",
                               "0\t0\t0\t0\t0\t0",
                               "0",
                               "1",
                               "4 480 ",
                               "0.0694 0.0  30 0.0  90 0 ",
                               "0.0694 0.0  30 0.0  90 0 ",
                               "0"};
    QFile file(path(QStringLiteral("legacy.kv4d")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The lines are joined with CRLF and the file ends with one more CRLF, as Latin-1 bytes.
    file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    file.close();

    // The file is named without its extension on purpose, so the program has to find legacy.kv4d
    // itself.
    form().Start({path(QStringLiteral("legacy"))});
    EXPECT_EQ(model().DataFileName, path(QStringLiteral("legacy.kv4d")));
    EXPECT_EQ(model().Title, QStringLiteral("Old wall"));
    EXPECT_EQ(model().IncrementCount, 40);
    // These values match the ones written above only if the older layout was chosen.
    EXPECT_DOUBLE_EQ(model().FreeHeight, 120);
    EXPECT_TRUE(prompts().informs.isEmpty()) << prompts().informs.join('|').toStdString();
    // Reading an older file does not mark the model as modified.
    EXPECT_FALSE(model().IsModified());
    // The caption keeps ".kv4d" because only the current extension is dropped, matching
    // DisplayName.
    EXPECT_EQ(form().windowTitle(), QStringLiteral("KORVEL 2015.5.20 - Legacy.kv4d[*]"));

    app::TMainForm fresh;
    // A current-extension file that does not exist leaves the new form with a fresh unnamed model
    // titled NewWall.
    fresh.Start({path(QStringLiteral("missing.kv5d"))});
    EXPECT_TRUE(fresh.Model().IsUnnamed());
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("KORVEL 2015.5.20 - NewWall[*]"));
}

} // namespace
} // namespace korvel::test
