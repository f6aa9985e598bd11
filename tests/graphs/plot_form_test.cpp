// The graph window, its legend, its Plot menu and dialogs, printing and the export dialog,
// driven as a user would (QTest under the offscreen platform; no modal dialog is run).
#include "app/graphs/export_dialog.h"
#include "app/graphs/graph_convergence.h"
#include "app/graphs/plot_dialogs.h"
#include "app/graphs/plot_form.h"
#include "app/graphs/plot_legend.h"
#include "tests/graphs/zip_reader.h"
#include "tests/support/temp_dir.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

using app::TGraphPlot;

// n stages of a depth graph, each a straight line over 0..10 m.
TGraphPlot stages(int n) {
    // Each stage's line runs from the origin to x = 100 + i at a depth of 10, so the lines differ;
    // for n = 3 they end at x 100, 101 and 102. CurveName is the prefix of the default line names,
    // which is why the legend shows "Load #20" for the twentieth line.
    TGraphPlot g;
    g.Caption = "Moment vs Depth";
    g.CurveName = "Load #";
    g.XCaption = "Bending Moment (m-kN)";
    g.YCaption = "Depth (m)";
    g.Lines.SetLineCount(n);
    for (int i = 0; i < n; ++i)
        g.Lines[i].Points = {{0, 0}, {100.0 + i, 10}};
    return g;
}

// A window shown at a fixed size.
struct Window {
    // The form works on the caller's graph: the tests read `g` after clicks and menu actions and
    // see the changes, so the graph must outlive the window.
    explicit Window(TGraphPlot& g) : form(g) {
        // A fixed size keeps the layout, and so every pixel a test clicks on, the same from run to
        // run; the wait makes sure the window is exposed before mouse events are sent to it.
        form.resize(800, 600);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Looks an action up by its object name; findChild gives a null pointer when no child has that
    // name.
    QAction* action(const char* name) { return form.findChild<QAction*>(name); }
    app::TPlotForm form;
};

TEST(PlotForm, NewWindowListsTheFirstTwentyLines) {
    TGraphPlot g = stages(25);
    g.Lines[22].Active = false; // recomputed by the new window
    Window w(g);
    EXPECT_EQ(w.form.windowTitle(), "Moment vs Depth");
    ASSERT_EQ(w.form.Legend().Entries().size(), 20u);
    EXPECT_EQ(w.form.Legend().EntryName(19), "Load #20");
    EXPECT_FALSE(g.Lines[20].Active);
    EXPECT_FALSE(g.Lines[24].Active);
    EXPECT_TRUE(w.form.Legend().isVisible());
    // The Plot menu ends with one checked item per legend entry.
    const auto items = w.form.PlotMenu().actions();
    // Checked before indexing from the end, so that items.size() - 20 cannot go below zero.
    ASSERT_GE(items.size(), 20);
    // Each with an access key no fixed item of the menu has: 1 to 9, 0, then free letters.
    EXPECT_EQ(items[items.size() - 20]->text(), "&1 Load #1");
    EXPECT_EQ(items[items.size() - 11]->text(), "1&0 Load #10");
    EXPECT_EQ(items.back()->text(), "&R Load #20");
    EXPECT_TRUE(items.back()->isChecked());
    // The legend starts at the plot's bottom right.
    const app::TBox plot = w.form.Canvas().Layout().Plot;
    EXPECT_EQ(w.form.Legend().geometry().right() + 1, plot.R);
    EXPECT_EQ(w.form.Legend().geometry().bottom() + 1, plot.B);
}

TEST(PlotForm, LegendDragsWithinTheWindowAndTogglesLinesOnDoubleClick) {
    TGraphPlot g = stages(3);
    Window w(g);
    app::TPlotLegend& legend = w.form.Legend();
    // Dragged far beyond the right edge: it stops with its right side on the edge.
    QTest::mousePress(&legend, Qt::LeftButton, {}, QPoint(5, 5));
    // The move event is built by hand so that it carries the held left button; x = 2000 is far
    // beyond the 800-pixel window.
    QMouseEvent move(QEvent::MouseMove, QPointF(2000, 5), legend.mapToGlobal(QPointF(2000, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&legend, &move);
    QTest::mouseRelease(&legend, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(legend.geometry().right() + 1, w.form.Canvas().width());
    EXPECT_GE(legend.y(), 0);
    // Shrinking the window keeps it inside.
    w.form.resize(300, 200);
    // Lets the resize be handled before the legend's geometry is read.
    QApplication::processEvents();
    EXPECT_LE(legend.geometry().right() + 1, w.form.Canvas().width());
    EXPECT_GE(legend.x(), 0);

    // A double click on the second entry hides the second line; " *" marks drawn lines.
    const QPoint second(10, 1 + legend.ItemHeight() + legend.ItemHeight() / 2);
    QTest::mouseDClick(&legend, Qt::LeftButton, {}, second);
    EXPECT_FALSE(g.Lines[1].Drawn);
    EXPECT_TRUE(g.Lines[0].Drawn);
    // Emitting the signal directly rebuilds the menu's line items as opening the menu would.
    w.form.PlotMenu().aboutToShow();
    EXPECT_EQ(w.form.PlotMenu().actions().back()->text(), "&3 Load #3");
    QAction* item = w.form.PlotMenu().actions()[w.form.PlotMenu().actions().size() - 2];
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(g.Lines[1].Drawn);
}

TEST(PlotForm, MouseZoomsAndTheCaptionReadsThePointer) {
    TGraphPlot g = stages(1);
    Window w(g);
    app::TPlotCanvas& canvas = w.form.Canvas();
    const app::TPlotLayout layout = canvas.Layout();
    const app::TPanelMap map = w.form.View().Map(layout, 0, g.XOnTop);

    // Hovering writes the data coordinates under the pointer into the window title.
    QTest::mouseMove(&canvas, map.Pixel(50, 5));
    const QString title = w.form.windowTitle();
    EXPECT_TRUE(title.startsWith("Moment vs Depth X: ")) << title.toStdString();
    EXPECT_TRUE(title.contains(" Y: ")) << title.toStdString();

    // A rubber band from x 40 to 60, depth 2 to 4.
    QTest::mousePress(&canvas, Qt::LeftButton, {}, map.Pixel(40, 2));
    QTest::mouseMove(&canvas, map.Pixel(60, 4));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, map.Pixel(60, 4));
    EXPECT_NEAR(w.form.View().Range(0).X.Min, 40, 0.5);
    EXPECT_NEAR(w.form.View().Range(0).X.Max, 60, 0.5);
    EXPECT_NEAR(w.form.View().Range(0).Y.Min, 2, 0.1);
    // A right click zooms out about the point, up to the full range.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(&canvas, Qt::RightButton, {}, map.Pixel(50, 5));
    EXPECT_DOUBLE_EQ(w.form.View().Range(0).X.Width(), w.form.View().FullRange(0).X.Width());
    // A click outside the plot does nothing.
    QTest::mouseClick(&canvas, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_DOUBLE_EQ(w.form.View().Range(0).X.Width(), w.form.View().FullRange(0).X.Width());
}

TEST(PlotForm, PlotMenuFollowsTheGraph) {
    TGraphPlot g = stages(2);
    Window w(g);
    w.form.PlotMenu().aboutToShow();
    // Both layer items stay hidden while the graph has no layer lines.
    EXPECT_FALSE(w.action("actShowLayers")->isVisible()); // no layer lines
    EXPECT_FALSE(w.action("actShowWall")->isVisible());
    EXPECT_TRUE(w.action("actShowLegend")->isChecked());
    auto* markers = w.form.findChild<QMenu*>("menuMarkers");
    ASSERT_NE(markers, nullptr);
    EXPECT_TRUE(markers->actions()[1]->isChecked()); // every increment
    markers->actions()[4]->trigger();
    EXPECT_EQ(g.Markers, 5);
    // The third size sets SizeFont to 20, and the legend's pixel size follows from 22 points at
    // the form's DPI; at 96 DPI that is qRound(29.33) = 29.
    w.form.findChild<QMenu*>("menuFontSize")->actions()[2]->trigger();
    EXPECT_EQ(g.SizeFont, 20);
    EXPECT_EQ(w.form.Legend().font().pixelSize(), qRound(22 * w.form.logicalDpiY() / 72.0));
    w.form.findChild<QMenu*>("menuLineWidth")->actions()[4]->trigger();
    EXPECT_EQ(g.WidthLine, 10);
    // Turning the legend off hides it, but the menu item stays visible.
    w.action("actShowLegend")->trigger();
    EXPECT_FALSE(g.ShowLegend);
    EXPECT_FALSE(w.form.Legend().isVisible());
    w.form.PlotMenu().aboutToShow();
    EXPECT_TRUE(w.action("actShowLegend")->isVisible()); // so the legend can come back

    // A graph with three layer lines of one point each and one wall line; ShowFontWidth false
    // hides the font-size submenu.
    TGraphPlot layered = stages(1);
    layered.LayerLines.SetLineCount(3);
    layered.LayerLines.SetPointCount(1);
    layered.WallLineCount = 1;
    layered.ShowFontWidth = false;
    Window l(layered);
    l.form.PlotMenu().aboutToShow();
    EXPECT_TRUE(l.action("actShowLayers")->isVisible());
    EXPECT_TRUE(l.action("actShowWall")->isVisible());
    // The wall item is disabled until the layers are shown, and becomes enabled after
    // actShowLayers is triggered.
    EXPECT_FALSE(l.action("actShowWall")->isEnabled());
    EXPECT_FALSE(l.form.findChild<QMenu*>("menuFontSize")->menuAction()->isVisible());
    l.action("actShowLayers")->trigger();
    EXPECT_TRUE(layered.ShowLayers);
    l.form.PlotMenu().aboutToShow();
    EXPECT_TRUE(l.action("actShowWall")->isEnabled());
}

TEST(PlotForm, NamesAndActiveCurvesReachLegendAndMenu) {
    TGraphPlot g = stages(3);
    Window w(g);
    // SetNames writes the names into the graph, then the legend and the menu pick them up.
    w.form.SetNames({"Excavation 1", "Excavation 2", "Final"});
    EXPECT_EQ(g.Lines[2].Name, "Final");
    EXPECT_EQ(w.form.Legend().EntryName(2), "Final");
    EXPECT_EQ(w.form.PlotMenu().actions().back()->text(), "&3 Final");
    w.form.SetActive({true, false, true});
    ASSERT_EQ(w.form.Legend().Entries(), (std::vector<int>{0, 2}));
    EXPECT_EQ(w.form.PlotMenu().actions().back()->text(), "&2 Final");
    EXPECT_EQ(w.form.PlotMenu().actions()[w.form.PlotMenu().actions().size() - 2]->text(),
              "&1 Excavation 1");
    w.form.SetTitle("Wall A", false);
    EXPECT_EQ(g.Title, "Wall A");
    EXPECT_FALSE(g.TitleOnTop);
}

// Lines of problems that did not converge are named so in the legend, the menu, the caption
// and the title drawn on the graph (which a graph without a title of its own then gets).
TEST(PlotForm, LinesThatDidNotConvergeSaySoEverywhere) {
    // Every graph kind gets three lines named "Stage: 1" to "Stage: 3", so MarkConvergence has
    // lines to mark in each set.
    app::TGraphSets sets;
    for (app::GraphKind kind : app::kAllGraphs) {
        sets.Get(kind).Lines.SetLineCount(3);
        for (int i = 0; i < 3; ++i) {
            sets.Get(kind).Lines[i].Points = {{0, 0}, {1.0 + i, 10}};
            sets.Get(kind).Lines[i].Name = QStringLiteral("Stage: %1").arg(i + 1);
        }
    }
    // Stage 2 is flagged as not converged; stage 3 has no flag and stays unmarked, as its menu
    // item below shows.
    app::MarkConvergence(sets, {true, false});
    TGraphPlot& g = sets.pltDef();
    // A layout of the same graph without any title, used to show that the convergence title takes
    // room at the top.
    const app::TPlotLayout plain =
        app::LayoutPlot(stages(3), {{0, 0, 800, 600}, 96, 96, app::TDeviceKind::Screen});
    Window w(g);
    EXPECT_EQ(w.form.windowTitle(), "Deflection vs Depth (Stage: 2 not converged)");
    EXPECT_EQ(w.form.Legend().EntryName(0), "Stage: 1");
    EXPECT_EQ(w.form.Legend().EntryName(1), "Stage: 2 (not converged)");
    EXPECT_EQ(w.form.PlotMenu().actions().back()->text(), "&3 Stage: 3");
    EXPECT_EQ(g.ShownTitle(), g.CaptionText());
    EXPECT_GT(app::LayoutPlot(g, {{0, 0, 800, 600}, 96, 96, app::TDeviceKind::Screen}).Plot.T,
              plain.Plot.T)
        << "the title takes its room";
    g.Title = "Wall A";
    EXPECT_EQ(g.ShownTitle(), "Wall A (Stage: 2 not converged)");
    // When every stage failed, the captions say "(not converged)" without naming any stage.
    app::MarkConvergence(sets, {false, false, false});
    EXPECT_EQ(g.CaptionText(), "Deflection vs Depth (not converged)");
    EXPECT_EQ(sets.pltDMS().CaptionText(), "Deflection, Moment, Shear vs Depth (not converged)");
    // These three kinds get no convergence notice, even with every stage failed.
    for (app::GraphKind kind :
         {app::GraphKind::PY, app::GraphKind::Pressure, app::GraphKind::Combined})
        EXPECT_EQ(sets.Get(kind).ConvergenceNotice(), QString())
            << sets.Get(kind).Caption.toStdString();
    // An empty list removes the marks, and the graph's own title stands alone again.
    app::MarkConvergence(sets, {});
    EXPECT_EQ(g.ShownTitle(), "Wall A");
}

TEST(PlotForm, PrintsToPdfAndSavesPictures) {
    TempDir dir;
    TGraphPlot g = stages(2);
    Window w(g);
    QPrinter& printer = w.form.Printer();
    // A new window's printer has one-inch margins.
    EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Inch).left(), 1.0, 1e-6);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir / "graph.pdf").string()));
    // The file must start with the PDF header and hold at least one page object.
    w.form.PrintTo(printer);
    const std::string pdf = readFile(dir / "graph.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Type /Page"), std::string::npos);
    EXPECT_EQ(printer.docName(), "Moment vs Depth"); // the job's title

    const QString picture = QString::fromStdString((dir / "graph.bmp").string());
    // A 16-colour bitmap at exactly the requested pixel size.
    w.form.SaveTo(picture, {432, 288}, app::TColourDepth::Colours16);
    EXPECT_EQ(QImage(picture).size(), QSize(432, 288));
}

TEST(PlotDialogs, LegendKeepsANameOnEveryLine) {
    app::TDlgLegend dialog({"Load #1", "Load #2"});
    QStringList told;
    // The hook collects messages instead of showing them, so the test can read what the user would
    // be told.
    dialog.Inform = [&told](const QString& text) { told << text; };
    auto* list = dialog.findChild<QListWidget*>("lstNames");
    auto* edit = dialog.findChild<QLineEdit*>("edtName");
    list->setCurrentRow(1);
    EXPECT_EQ(edit->text(), "Load #2");
    // The edit box is written in its line's colour, blue for the second line.
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 0xFF)); // the line's colour
    // An empty name is refused: the user is told, and the edit box gets the line's old name back.
    edit->setText("");
    dialog.TakeEdit();
    EXPECT_EQ(told, QStringList{"The line must have a name!"});
    EXPECT_EQ(edit->text(), "Load #2");
    edit->setText("Long-Term");
    dialog.TakeEdit();
    EXPECT_EQ(dialog.Names(), (QStringList{"Load #1", "Long-Term"}));
    EXPECT_EQ(list->item(1)->text(), "Long-Term");
    // Enter takes the name and leaves the dialog open for the next line.
    dialog.show();
    list->setCurrentRow(0);
    edit->setText("Short-Term");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.Names(), (QStringList{"Short-Term", "Long-Term"}));
    EXPECT_GE(dialog.minimumWidth(), 195);
}

TEST(PlotDialogs, ActiveCurvesCaptionOptionsAndSaveAttributes) {
    app::TDlgActiveCurves active({"Stage: 1", "Stage: 2", "Stage: 3"}, {true, false, true});
    auto* list = active.findChild<QListWidget*>("lstCurves");
    EXPECT_EQ(list->item(0)->text(), " yes :    Stage: 1");
    EXPECT_EQ(list->item(1)->text(), " no  :    Stage: 2");
    active.Toggle(1);
    EXPECT_EQ(active.Active(), (std::vector<bool>{true, true, true}));
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    // Only the selected rows 0 and 2 flip, from active to inactive.
    active.findChild<QPushButton*>("btnToggleSelected")->click();
    EXPECT_EQ(active.Active(), (std::vector<bool>{false, true, false}));
    active.findChild<QPushButton*>("btnActivateAll")->click();
    EXPECT_EQ(active.Active(), (std::vector<bool>{true, true, true}));
    active.findChild<QPushButton*>("btnDeactivateAll")->click();
    EXPECT_EQ(active.Active(), (std::vector<bool>{false, false, false}));

    const app::TDlgGraphCaption caption("Wall A", false);
    EXPECT_EQ(caption.Title(), "Wall A");
    EXPECT_FALSE(caption.OnTop());

    const app::TDlgSaveAttributes attributes;
    EXPECT_EQ(attributes.Pixels(), QSize(432, 288)); // 6 x 4 in at 72 pixels per inch
    EXPECT_EQ(attributes.Colours(), app::TColourDepth::Colours16);
}

TEST(ExportDialog, ListFollowsTheGraphicsMenuAndWritesTheWorkbook) {
    TempDir dir;
    app::TGraphSets graphs;
    graphs.pltMom().Lines.SetLineCount(1);
    graphs.pltMom().Lines[0].Points = {{0, 0}, {1, 1}};
    QString path = QString::fromStdString((dir / "book.xlsx").string());
    QStringList told, opened;
    app::TExportHooks hooks;
    // Only the moment graph has lines, so only its entry is enabled. The path is captured by
    // reference, so changing `path` later changes the file the dialog writes.
    hooks.Enabled = [&graphs](app::GraphKind kind) { return graphs.Available(kind); };
    hooks.AskFileName = [&path] { return path; };
    hooks.Inform = [&told](const QString& text) { told << text; };
    hooks.Open = [&opened](const QString& file) { opened << file; };
    app::TDlgExport dialog(graphs, hooks);

    QListWidget& list = dialog.List();
    ASSERT_EQ(list.count(), 7);
    EXPECT_EQ(list.item(0)->text(), "p-y Curves");
    EXPECT_EQ(list.item(3)->text(), "Moment vs Depth");
    EXPECT_EQ(list.item(3)->checkState(), Qt::Checked);
    // p-y Curves has no data, so its entry cannot be checked.
    EXPECT_FALSE(list.item(0)->flags() & Qt::ItemIsEnabled);
    auto* generate = dialog.findChild<QPushButton*>("btnGenerate");
    EXPECT_TRUE(generate->isEnabled());
    // Generate is enabled only while at least one entry is checked.
    dialog.findChild<QPushButton*>("btnUnselectAll")->click();
    EXPECT_FALSE(generate->isEnabled());
    dialog.findChild<QPushButton*>("btnSelectAll")->click();
    EXPECT_TRUE(generate->isEnabled());
    EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked); // disabled entries stay unchecked
    list.item(3)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(generate->isEnabled());
    list.item(3)->setCheckState(Qt::Checked);

    // Writes the workbook, reports where it was saved and asks for it to be opened; the zip's
    // workbook.xml must name a sheet Plot_1.
    generate->click();
    EXPECT_EQ(told, QStringList{"Export to Excel Completed\nThe workbook was saved as " + path});
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_NE(readZip(path.toStdString())["xl/workbook.xml"].find("Plot_1"), std::string::npos);

    // A workbook that cannot be written: the reason, nothing opened.
    told.clear();
    opened.clear();
    // The directory "no" does not exist under the temporary directory, so writing fails: one
    // message with the reason, and nothing opened.
    path = QString::fromStdString((dir / "no" / "book.xlsx").string());
    generate->click();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Cannot write file " + path)) << told[0].toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace korvel::test
