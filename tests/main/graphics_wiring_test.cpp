// The Graphics menu and tool buttons: results read after a run and at open, graph windows as
// child windows, and the export dialog.
#include "app/graphs/export_dialog.h"
#include "app/graphs/plot_form.h"
#include "app/graphs/plot_legend.h"
#include "tests/main/main_form_fixture.h"

#include <QDesktopServices>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace korvel::test {
namespace {

const char* const kGraphItems[] = {"actGraphPY",       "actGraphDeflection",      "actGraphMoment",
                                   "actGraphShear",    "actGraphReaction",        "actGraphDMV",
                                   "actGraphPressure", "actGraphPressureCombined"};

// Records what the program asks the desktop to open instead of opening it.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList files;

  public slots:
    void open(const QUrl& url) { files << url.toLocalFile(); }
};

class GraphicsWiring : public MainFormTest {
  protected:
    // Opens the sand example as wall.kv5d and analyses it.
    QString analysedSand() {
        const QString wall = copyExample(QStringLiteral("cantilever-sheet-pile-sand.kv5d"),
                                         QStringLiteral("wall.kv5d"));
        prompts().openNames = {wall};
        trigger("actFileOpen");
        trigger("actRunAnalysis");
        prompts().informs.clear();
        return wall;
    }
    void openGraphicsMenu() {
        emit form().findChild<QMenu*>(QStringLiteral("menuGraphics"))->aboutToShow();
    }
    std::vector<app::TPlotForm*> graphWindows() {
        std::vector<app::TPlotForm*> found;
        for (QMdiSubWindow* sub : form().MdiArea().subWindowList())
            if (auto* plot = qobject_cast<app::TPlotForm*>(sub->widget())) found.push_back(plot);
        return found;
    }
};

TEST_F(GraphicsWiring, AfterARunEveryGraphOpensOnceAsAChildWindow) {
    analysedSand();
    ASSERT_TRUE(form().ResultsLoaded());
    openGraphicsMenu();
    for (const char* item : kGraphItems)
        EXPECT_TRUE(action(item)->isEnabled()) << item;
    EXPECT_TRUE(action("actExportExcel")->isEnabled());

    trigger("actGraphMoment");
    trigger("actGraphMoment");
    auto windows = graphWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->windowTitle(), "Moment vs Depth");
    EXPECT_EQ(&windows[0]->Graph(), &form().Graphs().pltMom());
    EXPECT_EQ(windows[0]->Legend().EntryName(0), "Load #1");
    trigger("actGraphDMV");
    windows = graphWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_TRUE(form().Graphs().pltDMS().ShowThree);
    EXPECT_EQ(form().Graphs().pltDMS().LayerLines.Count(), 1 + 2); // one sand layer, the wall

    // A new analysis reads the results again; its graph windows stay open.
    trigger("actRunAnalysis");
    EXPECT_TRUE(form().ResultsLoaded());
    EXPECT_EQ(graphWindows().size(), 2u);
    EXPECT_EQ(form().Graphs().pltMom().Lines.Count(), 1);
}

TEST_F(GraphicsWiring, CtrlZInAGraphWindowOpensItsPlotMenuAndUndoesNothing) {
    analysedSand();
    trigger("actGraphMoment");
    app::TPlotForm* plot = graphWindows().front();
    int undos = 0;
    QObject::connect(action("actEditUndo"), &QAction::triggered, [&undos] { ++undos; });
    auto* menu = plot->findChild<QMenu*>(QStringLiteral("menuPlot"));
    ASSERT_NE(menu, nullptr);
    plot->setFocus();
    QTest::keyClick(plot, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(menu->isVisible()) << "Ctrl+Z did not open the Plot menu";
    EXPECT_EQ(undos, 0);
    menu->close();
}

TEST_F(GraphicsWiring, OpeningAFileReadsItsPlotFileSilently) {
    const QString wall = analysedSand();
    prompts().openNames = {wall};
    trigger("actFileOpen");
    EXPECT_TRUE(form().ResultsLoaded());
    EXPECT_GT(form().MaxPressureRows(), 0);
    openGraphicsMenu();
    EXPECT_TRUE(action("actGraphPY")->isEnabled());

    // A damaged plot file: no message at open, no results, every graph item off.
    QFile plot(path(QStringLiteral("wall.kv5p")));
    ASSERT_TRUE(plot.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plot.write(" 3\r\n 0 1 1 0\r\n");
    plot.close();
    prompts().informs.clear();
    prompts().openNames = {wall};
    trigger("actFileOpen");
    EXPECT_FALSE(form().ResultsLoaded());
    for (const QString& message : prompts().informs)
        EXPECT_FALSE(message.contains("An error occurred")) << message.toStdString();
    openGraphicsMenu();
    for (const char* item : kGraphItems)
        EXPECT_FALSE(action(item)->isEnabled()) << item;
    EXPECT_FALSE(action("actExportExcel")->isEnabled());
    EXPECT_EQ(form().Graphs().pltDef().Lines.PointCount(), 0);
}

TEST_F(GraphicsWiring, ANewModelDropsTheResults) {
    analysedSand();
    trigger("actGraphShear");
    trigger("actFileNew");
    EXPECT_FALSE(form().ResultsLoaded());
    EXPECT_TRUE(graphWindows().empty());
    openGraphicsMenu();
    EXPECT_FALSE(action("actGraphShear")->isEnabled());
}

TEST_F(GraphicsWiring, ExportWritesTheEnabledGraphsAndOpensTheWorkbook) {
    OpenedUrls desktop;
    analysedSand();
    const std::unique_ptr<app::TDlgExport> dialog = form().MakeExportDialog();
    QListWidget& list = dialog->List();
    ASSERT_EQ(list.count(), 7);
    for (int row = 0; row < list.count(); ++row)
        EXPECT_EQ(list.item(row)->checkState(), Qt::Checked) << row;

    const QString book = path(QStringLiteral("wall.xlsx"));
    prompts().saveNames = {book};
    dialog->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
    ASSERT_EQ(prompts().saveProposals, QStringList{book}); // proposed beside the data file
    EXPECT_EQ(prompts().informs,
              QStringList{"Export to Excel Completed\nThe workbook was saved as " + book});
    EXPECT_EQ(desktop.files, QStringList{book});
    EXPECT_GT(QFile(book).size(), 1000);

    // A cancelled file choice writes nothing.
    prompts().informs.clear();
    prompts().saveNames = {QString()};
    dialog->findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
    EXPECT_TRUE(prompts().informs.isEmpty());
}

} // namespace
} // namespace korvel::test

#include "graphics_wiring_test.moc"
