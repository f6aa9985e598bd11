// Run Analysis: the checks before a run, the run through the real engine module, and the
// failures a user must be told about.
#include "app/main/engine_run.h"
#include "app/main/pre_run_checks.h"
#include "app/main/run_outcome.h"
#include "app/model/report_summary.h"
#include "app/model/wall_length.h"
#include "tests/main/main_form_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <functional>

namespace korvel::test {
namespace {

// Names a run may leave in a folder; exists() checks each name exactly, so on a case-sensitive
// file system both spellings of names.dat are looked for separately.
const QStringList kScratchFiles = {"names.dat", "NAMES.dat", "BMWALL.001", "SOILDATA", "debug.dat"};

// A file that cannot be opened reads as an empty array, so a missing output and an empty one both
// fail the isEmpty() checks below.
QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the scratch names present in the folder in kScratchFiles order, so two results are equal
// only when the same set of files exists.
QStringList scratchIn(const QString& folder) {
    QStringList found;
    for (const QString& name : kScratchFiles)
        if (QFile::exists(QDir(folder).filePath(name))) found << name;
    return found;
}

class RunCommand : public MainFormTest {
  protected:
    // Opens a copy of the sand example as wall.kv5d and returns its path; every run test starts
    // here so the model, target factor and prompt log are the same each time.
    QString openSand() {
        const QString wall = openExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"),
                                         QStringLiteral("wall.kv5d"));
        // The example's embedment gives F = 1.49 by limit equilibrium; a target of 1.25 lets
        // its run complete without the embedment warning.
        model().Options.targetFactor = 1.25;
        model().SetModified();
        // Drops whatever opening the file reported, so later checks on informs see only the run's
        // messages.
        prompts().informs.clear();
        return wall;
    }
};

TEST_F(RunCommand, RunsTheBundledExampleThroughTheEngineModule) {
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Taken before the run because the program folder may already hold some of these files; the
    // check below compares against this list rather than demanding none.
    const QStringList scratchBefore = scratchIn(programFolder);
    openSand();
    trigger("actRunAnalysis");
    EXPECT_EQ(prompts().informs, QStringList{});
    ASSERT_EQ(prompts().notices.size(), 1u);
    EXPECT_EQ(prompts().notices[0].title, QStringLiteral("Computations Completed"));
    // The report is read as Latin-1 bytes; only ASCII markers and the data file name are looked
    // for in it.
    const QString report = QString::fromLatin1(bytes(path(QStringLiteral("wall.kv5o"))));
    EXPECT_TRUE(report.trimmed().endsWith(QStringLiteral("END OF ANALYSIS")));
    EXPECT_TRUE(report.contains(QStringLiteral("Cantilever PZ 22")));
    EXPECT_TRUE(report.contains(QStringLiteral("wall.kv5d"))) << "the report names the data file";
    // The plot and .kv5r outputs must exist with content, since bytes() gives an empty array for a
    // missing file.
    EXPECT_FALSE(bytes(path(QStringLiteral("wall.kv5p"))).isEmpty());
    EXPECT_FALSE(bytes(path(QStringLiteral("wall.kv5r"))).isEmpty());
    // Nothing of the run is left in the data folder (the current folder) or the program's.
    EXPECT_EQ(scratchIn(dir_.path()), QStringList{});
    EXPECT_EQ(scratchIn(QDir::currentPath()), QStringList{});
    EXPECT_EQ(scratchIn(programFolder), scratchBefore);
    // A finished run enables the commands that open its output and notes.
    EXPECT_TRUE(action("actEditOutput")->isEnabled());
    EXPECT_TRUE(action("actEditNotes")->isEnabled());
}

// One box after a run, titled by what the report says, naming each problem and what happened.
TEST_F(RunCommand, OneBoxTellsWhetherTheRunCompletedWarnedOrStopped) {
    // Every expected text ends with a blank line and the report's path; built once and appended to
    // each case.
    const QString report = QStringLiteral("\n\nThe report is ") + path(QStringLiteral("wall.kv5o"));
    const QString title = QStringLiteral("Cantilever PZ 22 sheet pile in dry sand, 10 ft retained");
    // One run scenario: change edits the freshly opened model, and title, text and warning are
    // what the single notice must show.
    struct Case {
        std::function<void(app::TProgramData&)> change;
        QString title;
        QString text;
        bool warning;
    };
    const Case cases[] = {
        {[](app::TProgramData&) {}, QStringLiteral("Computations Completed"),
         title + QStringLiteral(": converged in 7 iterations.") + report, false},
        // At the default target F = 1.5 the limit-equilibrium check finds the wall short.
        {[](app::TProgramData& m) { m.Options.targetFactor = 1.5; },
         QStringLiteral("Computations Completed with Warnings"),
         title +
             QStringLiteral(
                 ": converged in 7 iterations, with a warning:\n"
                 "    WARNING -- THE EMBEDMENT OF 180.00 IN (15.00 FT) IS SHORTER THAN THE "
                 "182.04 IN (15.17 FT) THAT THE TARGET FACTOR F = 1.50 REQUIRES") +
             report,
         true},
        // A maximum allowable deflection of 0.1 in: the wall moves more at 19 stations.
        {[](app::TProgramData& m) { m.MaxDeflection = 0.1; },
         QStringLiteral("Computations Completed with Warnings"),
         title +
             QStringLiteral(": did not converge (1 iteration).\n"
                            "    MAX ALLOWABLE DEFLECTION EXCEEDED AT 19 STATIONS\n"
                            "    SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE") +
             report,
         true},
        // Trapezoidal earth pressure without a tieback stops the engine before the solution.
        {[](app::TProgramData& m) { m.EarthPressureOption = 3; },
         QStringLiteral("Computations Stopped"),
         title +
             QStringLiteral(": no results (the analysis stopped before its solution).\n\n"
                            "The analysis stopped at an error:\n"
                            "    ERROR STOP -- TRAPEZOIDAL EARTH PRESSURE NEEDS AT LEAST ONE "
                            "TIEBACK") +
             report,
         true},
    };
    // Each pass reopens the example, so openSand resets targetFactor to 1.25 before change runs
    // (case 2 then raises it to 1.5). The stopped case is last, so the ResultsLoaded check after
    // the loop sees that run; reordering the cases changes what it covers.
    for (const Case& c : cases) {
        openSand();
        c.change(model());
        model().SetModified();
        prompts().informs.clear();
        // Both logs are cleared so a notice from an earlier case cannot satisfy the size check of
        // this one.
        prompts().notices.clear();
        trigger("actRunAnalysis");
        EXPECT_EQ(prompts().informs, QStringList{}) << c.title.toStdString();
        ASSERT_EQ(prompts().notices.size(), 1u) << c.title.toStdString();
        EXPECT_EQ(prompts().notices[0].title, c.title);
        // Compared as std::string so a mismatch shows both full texts readably.
        EXPECT_EQ(prompts().notices[0].text.toStdString(), c.text.toStdString());
        EXPECT_EQ(prompts().notices[0].warning, c.warning) << c.title.toStdString();
    }
    // The stopped run left no complete plot data: no graphs from it.
    EXPECT_FALSE(form().ResultsLoaded());
}

// An 18 ft wall in the sand converges, but its 8 ft embedment holds by limit equilibrium only
// at F = 0.91: the one box names the problem with both warnings of the check.
TEST_F(RunCommand, TheBoxNamesAProblemWhoseFIsBelowTheTargetAndBelowOne) {
    openSand();
    model().Options.targetFactor = 1.5;
    // With 54 increments the wall is the 18 ft of the comment above: 18 − 10 ft retained leaves 8
    // ft = 96 in of embedment, while the required 182.04 in is unchanged from the 1.5 case because
    // it depends on the soil and the target, not on the wall.
    app::SetWallIncrements(model(), 54);
    model().SetModified();
    trigger("actRunAnalysis");
    ASSERT_EQ(prompts().notices.size(), 1u);
    EXPECT_EQ(prompts().notices[0].title, QStringLiteral("Computations Completed with Warnings"));
    const QString text = prompts().notices[0].text;
    // Only the start is fixed; the iteration count of this shorter wall is left open.
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Cantilever PZ 22 sheet pile in dry sand, 10 ft retained: converged in ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("    WARNING -- THE EMBEDMENT OF 96.00 IN (8.00 FT) "
                                             "IS SHORTER THAN THE 182.04 IN (15.17 FT) THAT THE "
                                             "TARGET FACTOR F = 1.50 REQUIRES\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("    WARNING -- F OF THE WALL AS BUILT IS 0.91, "
                                             "BELOW 1: BY LIMIT EQUILIBRIUM THE SOIL CANNOT "
                                             "HOLD THE WALL\n")))
        << text.toStdString();
    // Both warnings must arrive inside the one notice, not as a separate inform.
    EXPECT_TRUE(prompts().informs.isEmpty()) << "one box, no second message";
}

// Builds a summary by hand, with two stage problems of three iterations and one row each, and a
// warning on stage 2 only, so the warning must appear indented under the Stage 2 line while Stage
// 1 stays a plain line.
TEST(RunOutcome, AWarningOfTheReportReachesTheBoxUnderItsProblem) {
    app::TReportSummary report;
    report.ended = true;
    for (int stage = 1; stage <= 2; ++stage) {
        app::TReportProblem p;
        p.kind = app::TReportProblemKind::Stage;
        p.stage = stage;
        p.iterations = 3;
        p.rows = {app::TReportRow{}};
        report.problems << p;
    }
    report.problems[1].warnings << QStringLiteral(
        "WARNING -- THE EMBEDMENT IS SHORTER THAN THE TARGET FACTOR OF SAFETY REQUIRES");
    // The path is used only in the closing "The report is" line.
    const app::TRunMessage m = app::DescribeRun(report, QStringLiteral("/jobs/w.kv5o"));
    EXPECT_EQ(m.title, QStringLiteral("Computations Completed with Warnings"));
    EXPECT_TRUE(m.warning);
    EXPECT_EQ(m.text.toStdString(),
              "Stage 1: converged in 3 iterations.\n"
              "Stage 2: converged in 3 iterations, with a warning:\n"
              "    WARNING -- THE EMBEDMENT IS SHORTER THAN THE TARGET FACTOR OF SAFETY REQUIRES\n"
              "\nThe report is /jobs/w.kv5o");
}

// Start({}) leaves an unnamed model; the scripted empty save name answers the one save dialog as a
// cancel, after which no run message appears and the model keeps no name.
TEST_F(RunCommand, AnUnsavedModelAsksForANameAndCancellingRunsNothing) {
    form().Start({});
    prompts().saveNames = {QString()};
    trigger("actRunAnalysis");
    EXPECT_EQ(prompts().saveTitles.size(), 1);
    EXPECT_TRUE(prompts().informs.isEmpty());
    EXPECT_TRUE(prompts().notices.empty());
    EXPECT_TRUE(model().IsUnnamed());
}

// Row 1's initial node is set to 81 while only 80 nodes exist, so the pre-run check fails, its
// text is shown as a warning and the engine writes no report.
TEST_F(RunCommand, AFailedCheckStopsTheRunWithItsWarning) {
    openSand();
    model().Tables().PileSect().Cell(0, 0).SetInteger(81);
    model().IncrementCount = 80;
    model().SetModified();
    trigger("actRunAnalysis");
    ASSERT_EQ(prompts().warnings.size(), 1);
    EXPECT_EQ(prompts().warnings.first(),
              QStringLiteral("Initial Node, 81 in row 1 of Wall Stiffness definition\n"
                             "is greater than number of nodes defined, 80.\n"
                             "Please check on Wall Properties Windows and Wall Stiffness Table"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("wall.kv5o"))));
    EXPECT_TRUE(prompts().informs.isEmpty());
}

// Each fault is removed before the next is made, so every message is the first one the check
// reaches; the order of the steps follows the order of the checks.
TEST_F(RunCommand, ChecksBeforeARunGiveTheirMessagesInOrder) {
    openSand();
    auto& m = model();
    auto& sections = m.Tables().PileSect();
    EXPECT_EQ(app::PreRunWarning(m), QString());

    // Two stiffness rows, row 1 ending at node 10 and row 2 at 76, one past the example's 75
    // nodes; column 1 is the end node, as the message shows.
    sections.SetRowCount(2);
    sections.Cell(0, 1).SetInteger(10);
    sections.Cell(1, 1).SetInteger(76);
    EXPECT_EQ(app::PreRunWarning(m),
              QStringLiteral("End Node, 76 in row 2 of Wall Stiffness definition\n"
                             "is greater than number of nodes defined, 75.\n"
                             "Please check on Wall Properties Windows and Wall Stiffness Table"));
    // Back to one row so the stiffness check passes and the slope check is reached.
    sections.SetRowCount(1);

    m.BackfillSlope = 33.5; // above the sand's 32 degrees
    EXPECT_EQ(app::PreRunWarning(m),
              QStringLiteral("Slope of the Backfill: 33.5 deg.\nis greater than friction angle, "
                             "32 deg.,\nin layer 1\nPlease check on Wall Configuration and Soil "
                             "Layers Windows"));
    auto& layers = m.Tables().NewSoil();
    // Soil type 5 reads its friction angle from the parameter table in row 2 of the layer, and the
    // message for it drops "deg." and points only to Soil Layers.
    layers.Cell(0, 0).SetInteger(5); // silt: its own parameter table, its own text
    layers.Cell(2, 0).GetTable()->Cell(1, 0).SetFloat(30);
    EXPECT_EQ(app::PreRunWarning(m),
              QStringLiteral("Slope of the Backfill: 33.5\nis greater than friction angle, 30,\n"
                             "in layer 1\nPlease check Soil Layers"));
    m.BackfillSlope = 0;

    // 80 increments of 3 in need layers down to 20 ft.
    m.IncrementCount = 80;
    m.IncrementLength = 3;
    // 80 × 3 in = 240 in = 20 ft of wall, deeper than the 18 ft layer bottom set here.
    layers.Cell(1, 0).SetFloat(18);
    EXPECT_EQ(app::PreRunWarning(m),
              QStringLiteral("Depth of Bottom of Soil Layering: 18 ft\nshould extend at least "
                             "below Depth of Wall: 20 ft\nPlease check Soil Layer Data and/or "
                             "Wall Properties Windows"));
    // Unit system 2 writes the same depths in metres.
    m.SetUnitSystem(2);
    EXPECT_TRUE(app::PreRunWarning(m).contains(QStringLiteral(" m\nshould extend")));
}

// The first attempt names a module path that does not exist, the second a file holding text;
// informs is not cleared between them, so the second message is the last of two.
TEST_F(RunCommand, AMissingOrBrokenEngineModuleIsToldAndNothingRuns) {
    openSand();
    form().SetModulePath(path(QStringLiteral("missing/Korvel2015_DLL.so")));
    trigger("actRunAnalysis");
    ASSERT_EQ(prompts().informs.size(), 1);
    EXPECT_TRUE(
        prompts().informs.first().startsWith(QStringLiteral("Attempt to initialize DLL failed\n")));
    EXPECT_TRUE(prompts().informs.first().contains(QStringLiteral("could not be located")));

    QFile broken(path(QStringLiteral("broken.so")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a module");
    broken.close();
    form().SetModulePath(broken.fileName());
    trigger("actRunAnalysis");
    ASSERT_EQ(prompts().informs.size(), 2);
    EXPECT_TRUE(
        prompts().informs.last().startsWith(QStringLiteral("Attempt to initialize DLL failed\n")));
    EXPECT_TRUE(prompts().informs.last().contains(QStringLiteral("failed to properly initialize")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("wall.kv5o"))));
}

// A good run first gives results to keep; the report name is then taken by a folder so the second
// run cannot write it, and results loaded before must be unchanged after.
TEST_F(RunCommand, AReportTheRunCouldNotWriteIsToldAndOldResultsStay) {
    openSand();
    trigger("actRunAnalysis"); // a good run first
    const QByteArray plot = bytes(path(QStringLiteral("wall.kv5p")));
    ASSERT_FALSE(plot.isEmpty());
    const bool resultsBefore = form().ResultsLoaded();
    // The report's name is taken by a folder: the engine cannot write it.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("wall.kv5o"))));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("wall.kv5o")));
    prompts().informs.clear();
    trigger("actRunAnalysis");
    ASSERT_EQ(prompts().informs.size(), 1);
    EXPECT_EQ(prompts().informs.first(),
              QStringLiteral("The analysis could not write its results: ") +
                  path(QStringLiteral("wall.kv5o")));
    EXPECT_EQ(form().ResultsLoaded(), resultsBefore);
}

// The folder and file names mix Latin, Nordic and CJK letters; outputs must appear under the same
// names beside the data file.
TEST_F(RunCommand, ADataFileInAFolderOfNonAsciiLettersWritesItsOutputsUnderTheirNames) {
    // As a desktop names its folders: UTF-8 on disk.
    const QString folder = path(QString::fromUtf8("Baugrube S\u00fcd \u00d8resund \u5cb8\u58c1"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString name = QString::fromUtf8("St\u00fctzwand \u00e9t\u00e9");
    const QString wall = folder + QLatin1Char('/') + name + QStringLiteral(".kv5d");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_SOURCE_DIR "/examples/"
                                                             "cantilever-sheet-pile-sand.kv5d"),
                            wall));
    // Gives the copy owner read and write, whatever permissions QFile::copy carried over from the
    // source example.
    QFile(wall).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    prompts().openNames = {wall};
    trigger("actFileOpen");
    model().Options.targetFactor = 1.25; // F = 1.49 by limit equilibrium: no warning
    model().SetModified();
    prompts().informs.clear();
    prompts().notices.clear();
    trigger("actRunAnalysis");
    EXPECT_EQ(prompts().informs, QStringList{});
    ASSERT_EQ(prompts().notices.size(), 1u);
    EXPECT_EQ(prompts().notices[0].title, QStringLiteral("Computations Completed"));
    QStringList expected;
    // Sorted by name the four outputs come in this extension order; any other file in the folder,
    // a scratch file included, breaks the equality.
    for (const char* extension : {".kv5d", ".kv5o", ".kv5p", ".kv5r"})
        expected << name + QLatin1String(extension);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    EXPECT_TRUE(QString::fromLatin1(bytes(folder + QLatin1Char('/') + name + ".kv5o"))
                    .trimmed()
                    .endsWith(QStringLiteral("END OF ANALYSIS")));
    EXPECT_TRUE(form().ResultsLoaded());
}

// The path's extension is swapped for each output; in the control file the paths appear as UTF-8
// bytes, where \xc3\xa4 is ä.
TEST(EngineRun, TheControlFileNamesTheVersionAndTheFourFilesAsTheFileSystemSpellsThem) {
    const app::TRunFiles files = app::RunFilesOf(QString::fromUtf8("/jobs/quay w\u00e4ll.kv5d"));
    EXPECT_EQ(files.report, QString::fromUtf8("/jobs/quay w\u00e4ll.kv5o"));
    const QList<QByteArray> lines = app::ControlFileLines(files);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "2015.5.20");
    EXPECT_EQ(lines[3].toInt(), 1);
    EXPECT_EQ(lines.mid(4),
              (QList<QByteArray>{"/jobs/quay w\xc3\xa4ll.kv5d", "/jobs/quay w\xc3\xa4ll.kv5o",
                                 "/jobs/quay w\xc3\xa4ll.kv5p", "/jobs/quay w\xc3\xa4ll.kv5r"}));
}

} // namespace
} // namespace korvel::test
