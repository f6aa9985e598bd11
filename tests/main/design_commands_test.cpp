// Options > Analysis Options and Computation > Embedment Study in the main window.
#include "app/graphs/plot_form.h"
#include "app/main/dialogs/dlg_analysis_options.h"
#include "app/main/dialogs/dlg_embedment_study.h"
#include "app/main/dialogs/dlg_wall_properties.h"
#include "tests/main/data_windows_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace korvel::test {
namespace {

using engine::CurvePlacement;
using engine::SoilModel;

// Checks the Analysis Options dialog and the embedment study from the main window. The
// AnalysisOptions fixture opens the dialog through its menu action and finds its controls by
// object name, and each missing control is reported under its name. The option tests enter values,
// call CommitEdits, and compare model().Options with an engine::ModelOptions built by hand; one
// test then saves, reopens the file and reads the dialog again, another steps through undo and
// redo. The study tests call StudyWallLengths and check the graph lines and the message of the
// study window, and they drive TDlgEmbedmentStudy with PlanStudy as its range check.
class AnalysisOptions : public DataWindows {
  protected:
    // Triggers the menu action, then returns the first TDlgAnalysisOptions found among the form's
    // children.
    app::TDlgAnalysisOptions& openDialog() {
        trigger("actAnalysisOptions");
        auto* dialog = form().findChild<app::TDlgAnalysisOptions*>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Finds a control of type W by object name inside the dialog, and gives that name in the
    // failure message.
    template <typename W> W& child(QWidget& dialog, const char* name) {
        auto* w = dialog.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
};

TEST_F(AnalysisOptions, EveryOptionGoesThroughTheModelAndTheFileAndComesBack) {
    const QString file = openExample("cantilever-sheet-pile-sand.kv5d");
    // The example has no options record, so its options must equal a default-constructed
    // ModelOptions.
    EXPECT_EQ(model().Options, engine::ModelOptions{}) << "a file without options keeps defaults";
    auto& dialog = openDialog();
    EXPECT_EQ(child<QRadioButton>(dialog, "CurvesAtLayers").isChecked(), true);
    enter(child<TDataEdit>(dialog, "TargetFactor"), QStringLiteral("2.25"));
    // The expected options below pair combo index 1 with SoilModel::EarthPressureSprings.
    child<QComboBox>(dialog, "SoilModel").setCurrentIndex(1);
    enter(child<TDataEdit>(dialog, "WallFriction"), QStringLiteral("15"));
    enter(child<TDataEdit>(dialog, "SpringModulusFactor"), QStringLiteral("0.5"));
    auto& moduli = child<QTableWidget>(dialog, "LayerSpringModuli");
    // The table has one row per soil layer; row 0 edited in columns 1 and 2 is expected in the
    // model as {1, 40, 90.5}, with the layer counted from 1.
    ASSERT_EQ(moduli.rowCount(), model().Tables().NewSoil().RowCount());
    moduli.item(0, 1)->setText(QStringLiteral("40"));
    moduli.item(0, 2)->setText(QStringLiteral("90.5"));
    child<QRadioButton>(dialog, "CurvesAtStations").click();
    // CommitEdits moves every entry into the model at once; the ASSERT stops the test there,
    // because the comparison below would mean nothing after a refused commit.
    ASSERT_TRUE(dialog.CommitEdits());

    engine::ModelOptions wanted;
    wanted.targetFactor = 2.25;
    wanted.soilModel = SoilModel::EarthPressureSprings;
    wanted.wallFriction = 15;
    wanted.springModulusFactor = 0.5;
    wanted.layerSpringModuli = {{1, 40, 90.5}};
    wanted.curves = CurvePlacement::Stations;
    EXPECT_EQ(model().Options, wanted);
    EXPECT_TRUE(model().IsModified());

    // One kh for every layer replaces the table.
    dialog.findChild<QCheckBox*>(QStringLiteral("OneSpringModulus"))->click();
    enter(child<TDataEdit>(dialog, "SpringModulus"), QStringLiteral("120"));
    ASSERT_TRUE(dialog.CommitEdits());
    wanted.springModulus = 120;
    EXPECT_EQ(model().Options, wanted);

    // This is a round trip: Save has to write a MODEL OPTIONS section, and after New and Open the
    // model and the reopened dialog must give back exactly the same options.
    trigger("actFileSave");
    EXPECT_TRUE(fileLines(file).contains(QStringLiteral("MODEL OPTIONS")));
    trigger("actFileNew");
    prompts().openNames.push_back(file);
    trigger("actFileOpen");
    EXPECT_EQ(model().Options, wanted) << "read back from the file";
    // The dialog shows what the file gave.
    auto& again = openDialog();
    EXPECT_EQ(child<TDataEdit>(again, "TargetFactor").GetNumber(), 2.25);
    EXPECT_EQ(child<QComboBox>(again, "SoilModel").currentIndex(), 1);
    EXPECT_EQ(child<QTableWidget>(again, "LayerSpringModuli").item(0, 2)->text(), "90.5");
    EXPECT_TRUE(child<QRadioButton>(again, "CurvesAtStations").isChecked());
    EXPECT_TRUE(child<QCheckBox>(again, "OneSpringModulus").isChecked());
}

// Its entries are steps of Edit > Undo like every dialog's; back where the file was opened the
// model is not modified, and the open dialog shows what the model has.
TEST_F(AnalysisOptions, AnEntryIsAStepOfUndo) {
    openExample("cantilever-sheet-pile-sand.kv5d");
    auto& dialog = openDialog();
    auto& target = child<TDataEdit>(dialog, "TargetFactor");
    enter(target, QStringLiteral("2"));
    ASSERT_TRUE(dialog.CommitEdits()); // as the Edit menu does when it opens
    EXPECT_EQ(action("actEditUndo")->text(), QStringLiteral("&Undo Analysis Options"));
    trigger("actEditUndo");
    // Before the edit the example's target factor is 1.5; Undo brings it back, clears the modified
    // mark and updates the open field too, and Redo brings back 2 together with the mark.
    EXPECT_EQ(model().Options.targetFactor, 1.5);
    EXPECT_EQ(target.GetNumber(), 1.5);
    EXPECT_FALSE(model().IsModified());
    trigger("actEditRedo");
    EXPECT_EQ(model().Options.targetFactor, 2);
    EXPECT_EQ(target.GetNumber(), 2);
    EXPECT_TRUE(model().IsModified());
}

TEST_F(AnalysisOptions, RefusesAHalfGivenOrInvalidLayerModulus) {
    openExample("cantilever-sheet-pile-sand.kv5d");
    auto& dialog = openDialog();
    child<QComboBox>(dialog, "SoilModel").setCurrentIndex(1);
    auto& moduli = child<QTableWidget>(dialog, "LayerSpringModuli");
    // The three pairs are a top value with no bottom, a negative value and a value that is not a
    // number; each of them must be refused, and no layer modulus may reach the model.
    for (const auto& [top, bottom] :
         {std::pair{"40", ""}, std::pair{"-3", "5"}, std::pair{"abc", "5"}}) {
        // The messages are cleared on each round so that every pair starts from an empty list.
        prompts().informs.clear();
        moduli.item(0, 1)->setText(QLatin1String(top));
        moduli.item(0, 2)->setText(QLatin1String(bottom));
        EXPECT_FALSE(dialog.CommitEdits()) << top << " / " << bottom;
        EXPECT_TRUE(model().Options.layerSpringModuli.empty());
    }
}

TEST_F(AnalysisOptions, ANewModelStartsWithCurvesAtEveryStationAndKeepsItInItsFile) {
    EXPECT_EQ(model().Options.curves, CurvePlacement::Stations) << "the first empty model";
    EXPECT_FALSE(model().IsModified());
    // The value is assigned to the model directly, not through the dialog, and File > New must
    // then bring back Stations.
    model().Options.curves = CurvePlacement::Layers;
    trigger("actFileNew");
    EXPECT_EQ(model().Options.curves, CurvePlacement::Stations) << "File > New";
    auto& dialog = openDialog();
    EXPECT_TRUE(child<QRadioButton>(dialog, "CurvesAtStations").isChecked());
    // A file read keeps what it says.
    openExample("three-stage-excavation.kv5d");
    // The three-stage example says Layers in its file, and reading it keeps that value rather than
    // the default.
    EXPECT_EQ(model().Options.curves, CurvePlacement::Layers);
}

TEST_F(AnalysisOptions, TheWallPropertiesDialogOpensIt) {
    trigger("actDataWallProperties");
    auto* properties = form().findChild<app::TDlgWallProperties*>();
    ASSERT_NE(properties, nullptr);
    // The AnalysisOptions button of the wall properties dialog must open the options dialog as a
    // child of the form.
    properties->findChild<QPushButton*>(QStringLiteral("AnalysisOptions"))->click();
    EXPECT_NE(form().findChild<app::TDlgAnalysisOptions*>(), nullptr);
}

class EmbedmentStudy : public DataWindows {};

TEST_F(EmbedmentStudy, ShowsTheStudyWindowAndLeavesTheDataFolderAlone) {
    const QString file = openExample("cantilever-sheet-pile-sand.kv5d");
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
    // The range runs from 15 to 30 in steps of 5, which gives 15, 20, 25 and 30, the four lengths
    // that the message names; the folder listing taken before and after must match, so the study
    // writes no file there.
    ASSERT_TRUE(form().StudyWallLengths({15, 30, 5}));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), before);
    auto* window = form().findChild<app::TPlotForm*>(QStringLiteral("StudyWindow"));
    ASSERT_NE(window, nullptr);
    const app::TGraphPlot& graph = window->Graph();
    EXPECT_TRUE(graph.ShowThree);
    EXPECT_EQ(graph.Lines[0].Name, "Analysis");
    // F of each length, the target and the embedments F = 1 and the target require (the
    // example's check needs 9.06 and 15.17 ft).
    EXPECT_GE(graph.Lines3[0].Points.size(), 4u);
    // There are four lines: the analysis, the target, and the embedment each factor requires, with
    // that length given in the line name.
    ASSERT_EQ(graph.Lines.Count(), 4);
    EXPECT_EQ(graph.Lines[1].Name, "Target F = 1.5");
    EXPECT_EQ(graph.Lines[2].Name, "Required for F = 1: 9.057 ft");
    EXPECT_EQ(graph.Lines[3].Name, "Required for F = 1.5: 15.17 ft");
    ASSERT_EQ(prompts().informs.size(), 1);
    EXPECT_TRUE(prompts().informs[0].startsWith("The embedment study analysed 4 wall lengths "
                                                "from 15 to 30 ft."))
        << prompts().informs[0].toStdString();
    EXPECT_TRUE(prompts().informs[0].contains("Analysis: limit equilibrium requires an embedment "
                                              "of 9.057 ft for F = 1 and 15.17 ft for F = 1.5."))
        << prompts().informs[0].toStdString();
    // The window's Plot menu prints and saves like every graph window.
    EXPECT_FALSE(window->PlotMenu().actions().isEmpty());
}

TEST_F(EmbedmentStudy, ARangeThatDoesNotFitTheWallIsTold) {
    openExample("cantilever-sheet-pile-sand.kv5d");
    // A range from 8 to 20 is refused with a single warning, and no study window is created.
    EXPECT_FALSE(form().StudyWallLengths({8, 20, 2}));
    ASSERT_EQ(prompts().warnings.size(), 1);
    EXPECT_TRUE(prompts().warnings[0].contains("at or above the excavation level"));
    EXPECT_EQ(form().findChild<app::TPlotForm*>(QStringLiteral("StudyWindow")), nullptr);
}

TEST_F(EmbedmentStudy, TheRangeDialogSuggestsWholeIncrementsAndKeepsABadRange) {
    const QString file = openExample("cantilever-sheet-pile-sand.kv5d");
    // PlanStudy with an empty range gives the plan for this wall; the range suggested from that
    // plan must pass the same check.
    const app::TPlanned wall = app::PlanStudy(file, {});
    const app::TTipRange suggested = app::SuggestedRange(wall.plan);
    EXPECT_TRUE(app::PlanStudy(file, suggested).rangeError.isEmpty());
    app::TDlgEmbedmentStudy dialog(
        wall.plan, [&](const app::TTipRange& r) { return app::PlanStudy(file, r).rangeError; });
    dialog.findChild<TDataEdit*>(QStringLiteral("TipStep"))->setText(QStringLiteral("0"));
    // A step of 0 is refused by Accept and the dialog keeps the problem text; a step of 2 is then
    // accepted and kept in Range().
    EXPECT_FALSE(dialog.Accept());
    EXPECT_TRUE(dialog.Problem().contains("above 0")) << dialog.Problem().toStdString();
    dialog.findChild<TDataEdit*>(QStringLiteral("TipStep"))->setText(QStringLiteral("2"));
    EXPECT_TRUE(dialog.Accept());
    EXPECT_EQ(dialog.Range().step, 2);
}

} // namespace
} // namespace korvel::test
