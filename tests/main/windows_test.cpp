// The child windows across runs and files, the main window's place on the screen, the
// workspace, and files the desktop has no program for.
#include "app/graphs/plot_form.h"
#include "app/graphs/plot_legend.h"
#include "app/main/text_editor.h"
#include "app/main/window_geometry.h"
#include "tests/main/main_form_fixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace korvel::test {
namespace {

QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

class Windows : public MainFormTest {
  protected:
    void openAndRun(const QString& file) {
        prompts().openNames = {file};
        trigger("actFileOpen");
        trigger("actRunAnalysis");
        prompts().informs.clear();
        prompts().notices.clear();
    }
    app::TPlotForm* graphWindow() {
        for (QMdiSubWindow* sub : form().MdiArea().subWindowList())
            if (auto* plot = qobject_cast<app::TPlotForm*>(sub->widget())) return plot;
        return nullptr;
    }
};

// A run keeps the windows open: the graph takes its new lines and says that they did not
// converge; a dialog stays as it was.
TEST_F(Windows, AGraphWindowSurvivesARunWithItsNewLines) {
    openAndRun(copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d")));
    trigger("actGraphDeflection");
    trigger("actDataTitle");
    const QPointer<app::TPlotForm> graph = graphWindow();
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->windowTitle(), QStringLiteral("Deflection vs Depth"));
    EXPECT_EQ(graph->Legend().EntryName(0), QStringLiteral("Load #1"));
    EXPECT_GT(graph->View().FullRange(0).X.Max, 1.1) << "1.14 in at the top";

    model().MaxDeflection = 0.1; // the wall moves more at 19 stations
    model().SetModified();
    trigger("actRunAnalysis");
    ASSERT_TRUE(graph) << "the graph window was closed by the run";
    EXPECT_EQ(form().MdiArea().subWindowList().size(), 2) << "the title dialog went";
    EXPECT_EQ(graph->windowTitle(), QStringLiteral("Deflection vs Depth (not converged)"));
    EXPECT_EQ(graph->Legend().EntryName(0), QStringLiteral("Load #1 (not converged)"));
    EXPECT_EQ(graph->PlotMenu().actions().back()->text(),
              QStringLiteral("&1 Load #1 (not converged)"));
    // The new lines with ranges of their own: 0.256 in at the top.
    const auto& line = form().Graphs().pltDef().Lines[0].Points;
    EXPECT_NEAR(line.front().X, 0.256, 0.001);
    EXPECT_LT(graph->View().FullRange(0).X.Max, 0.5);
    // The p-y curves do not depend on the solution.
    EXPECT_EQ(form().Graphs().pltPY().CaptionText(), QStringLiteral("p-y Curves"));

    // A run that stops at an error leaves no results: its graph window has nothing to show.
    model().EarthPressureOption = 3; // trapezoidal without a tieback
    model().SetModified();
    trigger("actRunAnalysis");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(graph);
    EXPECT_EQ(form().Graphs().pltDef().Lines.PointCount(), 0);
    EXPECT_EQ(form().MdiArea().subWindowList().size(), 1) << "the title dialog stays";
}

TEST_F(Windows, NewAndOpenTakeLineNamesFromTheNewModel) {
    const QString sand = copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"));
    openAndRun(sand);
    openAndRun(copyExample(QStringLiteral("three-stage-excavation.kv5d")));
    app::TGraphPlot& deflection = form().Graphs().pltDef();
    ASSERT_EQ(deflection.Lines.Count(), 3);
    EXPECT_EQ(deflection.DisplayName(0), QStringLiteral("Stage: 1"));
    trigger("actGraphDeflection");
    graphWindow()->SetNames({QStringLiteral("Excavated to 2 m")});

    prompts().openNames = {sand};
    trigger("actFileOpen");
    ASSERT_TRUE(form().ResultsLoaded());
    ASSERT_EQ(deflection.Lines.Count(), 1);
    EXPECT_EQ(deflection.DisplayName(0), QStringLiteral("Load #1"));

    trigger("actFileNew");
    EXPECT_EQ(deflection.Lines.Count(), 0);
    EXPECT_EQ(form().Graphs().pltDMS().LayerLines.Count(), 0);
}

TEST_F(Windows, TheMainWindowFitsTheScreenAndKeepsItsPlace) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    form().show();
    EXPECT_TRUE(screen.contains(form().frameGeometry())) << "a screen smaller than the window";

    const QRect placed(screen.left() + 30, screen.top() + 20, screen.width() / 2,
                       screen.height() / 2);
    form().setGeometry(placed);
    form().close();
    app::TMainForm again;
    EXPECT_EQ(again.geometry().size(), placed.size());
    EXPECT_EQ(again.geometry().topLeft(), placed.topLeft());

    // A place stored for a larger screen (or a smaller scale factor) is fitted to this one.
    QSettings settings(QStringLiteral("Marnex"), QStringLiteral("KORVEL"));
    QWidget big;
    big.setGeometry(0, 0, screen.width() * 2, screen.height() * 2);
    settings.setValue(QStringLiteral("2015.5.20/") + app::kMainWindowGeometry, big.saveGeometry());
    settings.sync();
    app::TMainForm fitted;
    EXPECT_LE(fitted.width(), screen.width());
    EXPECT_LE(fitted.height(), screen.height());
}

TEST_F(Windows, GraphWindowsKeepTheirPlaceAndTablesFitTheWorkspace) {
    openAndRun(copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d")));
    form().resize(700, 500);
    form().show();
    trigger("actGraphMoment");
    QMdiSubWindow* sub = form().MdiArea().activeSubWindow();
    ASSERT_NE(sub, nullptr);
    const QSize space = form().MdiArea().viewport()->size();
    EXPECT_LE(sub->width(), space.width());
    EXPECT_LE(sub->height(), space.height());
    const QRect placed(10, 15, space.width() / 2, space.height() / 2);
    sub->setGeometry(placed);
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    trigger("actGraphMoment");
    EXPECT_EQ(form().MdiArea().activeSubWindow()->geometry(), placed);

    // The soil layer table is wider than this workspace: it fits and scrolls.
    trigger("actDataSoilLayers");
    QMdiSubWindow* table = form().MdiArea().activeSubWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(QRect(QPoint(), space).contains(table->geometry()))
        << table->geometry().width() << "x" << table->geometry().height();
}

TEST_F(Windows, CtrlF4ClosesTheActiveChildWindow) {
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    trigger("actDataTitle");
    trigger("actDataWallProperties");
    ASSERT_EQ(form().MdiArea().subWindowList().size(), 2);
    QTest::keyClick(&form(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_COMPARE(form().MdiArea().subWindowList().size(), 1);
    EXPECT_EQ(form().MdiArea().subWindowList().front()->windowTitle().toStdString(),
              "Project Title");
}

// PATH is set to a folder of stand-ins for the desktop's programs while a test runs.
class DesktopPrograms {
  public:
    DesktopPrograms() : saved_(qgetenv("PATH")) { qputenv("PATH", dir_.path().toLocal8Bit()); }
    ~DesktopPrograms() { qputenv("PATH", saved_); }
    // A program that writes its arguments, one a line, to `log` and ends with `status`.
    QString Add(const QString& name, int status, const QString& log = QStringLiteral("/dev/null")) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\nexit %2\n")
                .arg(log)
                .arg(status)
                .toLocal8Bit());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

  private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

TEST_F(Windows, AFileTheDesktopCannotOpenIsToldWithItsPath) {
    openAndRun(copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"), "wall.kv5d"));
    const QString report = path(QStringLiteral("wall.kv5o"));
    DesktopPrograms desktop;
    form().SetTextEditor(QString());

    // No opener at all.
    trigger("actEditOutput");
    ASSERT_EQ(prompts().informs.size(), 1);
    EXPECT_EQ(prompts().informs[0], app::EditorFailedMessage(QString(), report));
    EXPECT_TRUE(prompts().informs[0].contains(QStringLiteral("Options > Option of Text Editor")));

    // An opener that finds no program for the file: told when it ends.
    desktop.Add(QStringLiteral("xdg-open"), 3);
    prompts().informs.clear();
    trigger("actEditOutput");
    QTRY_COMPARE(prompts().informs.size(), 1);
    EXPECT_TRUE(prompts().informs[0].contains(report));

    // An editor given as a command with arguments gets the file last; one that cannot start is
    // told.
    const QString log = path(QStringLiteral("editor.log"));
    const QString editor = desktop.Add(QStringLiteral("my editor"), 0, log);
    form().SetTextEditor(QStringLiteral("\"%1\" --new-window").arg(editor));
    prompts().informs.clear();
    trigger("actEditOutput");
    QTRY_COMPARE(textOf(log), QStringLiteral("--new-window\n%1\n").arg(report));
    EXPECT_TRUE(prompts().informs.isEmpty());
    form().SetTextEditor(path(QStringLiteral("no-such-editor")));
    trigger("actEditOutput");
    ASSERT_EQ(prompts().informs.size(), 1);
    EXPECT_TRUE(prompts().informs[0].startsWith(
        QStringLiteral("An error occurred in running the Word Processor\n")));
    EXPECT_TRUE(prompts().informs[0].contains(report));
}

TEST(DesktopOpener, TellsOnlyWhenTheOpenerFails) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.kv5o"));
    DesktopPrograms desktop;
    for (int status : {0, 4}) {
        desktop.Add(QStringLiteral("xdg-open"), status);
        QObject context;
        bool failed = false;
        app::OpenWithDesktop(file, &context, [&failed] { failed = true; });
        QProcess* opener = context.findChild<QProcess*>();
        ASSERT_NE(opener, nullptr);
        ASSERT_TRUE(opener->waitForFinished(10000));
        QCoreApplication::processEvents();
        EXPECT_EQ(failed, status != 0) << status;
    }
}

} // namespace
} // namespace korvel::test
