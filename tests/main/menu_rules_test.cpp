// The enabling, visibility and check rules of the menus and tool buttons, and the option
// commands.
#include "tests/main/main_form_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace korvel::test {
namespace {

class MenuRules : public MainFormTest {
  protected:
    void openMenu(const char* name) {
        auto* menu = form().findChild<QMenu*>(QLatin1String(name));
        ASSERT_NE(menu, nullptr) << name;
        emit menu->aboutToShow();
    }
    bool isOn(const char* name) { return action(name)->isEnabled(); }
    bool shown(const char* name) { return action(name)->isVisible(); }
    bool checked(const char* name) { return action(name)->isChecked(); }
    QMenu* menu(const char* name) { return form().findChild<QMenu*>(QLatin1String(name)); }
};

TEST_F(MenuRules, ANewModelOffersItsInputButNoResults) {
    form().Start({});
    openMenu("menuData");
    EXPECT_TRUE(isOn("actDataWallProperties"));
    EXPECT_TRUE(isOn("actDataWallConfiguration")) << "a new model generates p-y curves";
    EXPECT_TRUE(isOn("actDataSoilLayers"));
    EXPECT_TRUE(shown("actDataSoilLayers"));
    EXPECT_FALSE(menu("menuSoilLayerData")->menuAction()->isVisible());
    for (const char* table :
         {"actDataRestraints", "actDataConcentratedLoads", "actDataSprings", "actDataTiebacks",
          "actDataExternalPY", "actDataMomentEI", "actDataPYModification", "actDataSurcharge"})
        EXPECT_FALSE(isOn(table)) << table << " is on without its Apply option";
    EXPECT_FALSE(isOn("actDataDistributed")) << "generated pressure is the default";

    openMenu("menuGraphics");
    for (const char* graph :
         {"actGraphPY", "actGraphDeflection", "actGraphMoment", "actGraphShear", "actGraphReaction",
          "actGraphDMV", "actGraphPressure", "actGraphPressureCombined", "actExportExcel"})
        EXPECT_FALSE(isOn(graph)) << graph;
    openMenu("menuComputation");
    EXPECT_FALSE(isOn("actEditInput"));
    EXPECT_FALSE(isOn("actEditOutput"));
    EXPECT_FALSE(isOn("actEditNotes"));
    EXPECT_FALSE(isOn("actViewGeometry"));
    EXPECT_FALSE(menu("menuStageConstruction")->menuAction()->isVisible());
    EXPECT_FALSE(shown("actStage1"));
    EXPECT_FALSE(menu("menuShow3DView")->menuAction()->isVisible());
    EXPECT_FALSE(shown("act3DPanning"));
    EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("StageStatus"))->text(), QString());
}

TEST_F(MenuRules, LongTermAnalysisSplitsTheSoilAndPressureItemsAndBlocksStages) {
    form().Start({});
    trigger("actPressureUser"); // the distributed pressure items follow the user option
    trigger("actLongTerm");
    EXPECT_TRUE(model().LongTermAnalysis);
    openMenu("menuData");
    EXPECT_FALSE(shown("actDataSoilLayers"));
    EXPECT_TRUE(menu("menuSoilLayerData")->menuAction()->isVisible());
    EXPECT_FALSE(shown("actDataDistributed"));
    EXPECT_TRUE(menu("menuDistributedActiveEarthPressure")->menuAction()->isVisible());
    EXPECT_TRUE(menu("menuDistributedActiveEarthPressure")->isEnabled());
    EXPECT_FALSE(isOn("actSoilLayersButton"));
    EXPECT_TRUE(shown("actSoilLayersButton"));
    openMenu("menuOptions");
    EXPECT_FALSE(isOn("actStaged"));
    EXPECT_FALSE(isOn("actStagedButton"));
    EXPECT_TRUE(checked("actLongTerm"));

    trigger("actLongTerm");
    EXPECT_TRUE(shown("actDataSoilLayers"));
    EXPECT_TRUE(isOn("actSoilLayersButton"));
    EXPECT_TRUE(isOn("actStaged"));
}

TEST_F(MenuRules, AStagedModelShowsItsStagesAndBlocksTheLongTermAnalysis) {
    const QString file = copyExample(QStringLiteral("three-stage-excavation.kv5d"));
    prompts().openNames.push_back(file);
    trigger("actFileOpen");
    ASSERT_EQ(model().StageCount, 3);
    openMenu("menuStageConstruction");
    EXPECT_TRUE(menu("menuStageConstruction")->menuAction()->isVisible());
    EXPECT_TRUE(isOn("actStage1") && isOn("actStage2") && isOn("actStage3"));
    EXPECT_FALSE(isOn("actStage4") || isOn("actStage5"));
    EXPECT_TRUE(checked("actStage1"));
    EXPECT_FALSE(isOn("actCopyPreviousStage"));
    EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("StageStatus"))->text(),
              QStringLiteral("Construction Stage Number: 1"));
    openMenu("menuOptions");
    EXPECT_FALSE(isOn("actLongTerm"));
    EXPECT_TRUE(checked("actStaged"));
    // The stage buttons are the stage items: the tool bar shows them while staged (on a
    // screen wide enough for the whole tool bar).
    form().resize(1200, 700);
    form().show();
    auto* bar = form().findChild<QToolBar*>(QStringLiteral("toolBar"));
    QWidget* button = bar->widgetForAction(action("actStage2"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(bar->widgetForAction(action("act3DPanning"))->isVisible());

    trigger("actStage2");
    EXPECT_TRUE(checked("actStage2"));
    EXPECT_TRUE(isOn("actCopyPreviousStage"));
    EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("StageStatus"))->text(),
              QStringLiteral("Construction Stage Number: 2"));
}

TEST_F(MenuRules, OptionCommandsSwitchTheModelAndKeepItsOptionsConsistent) {
    form().Start({});
    // Apply items toggle their flags and show them checked.
    const std::pair<const char*, bool app::TProgramData::*> switches[] = {
        {"actApplyLoads", &app::TProgramData::ApplyConcentratedLoads},
        {"actApplyRestraints", &app::TProgramData::ApplyRestraints},
        {"actApplyExternalPY", &app::TProgramData::ApplyExternalPY},
        {"actApplySprings", &app::TProgramData::ApplySprings},
        {"actApplyPYModification", &app::TProgramData::ApplyPYModification},
        {"actApplyMomentEI", &app::TProgramData::ApplyEICurves},
        {"actApplyTiebacks", &app::TProgramData::ApplyTiebacks},
        {"actApplySurcharge", &app::TProgramData::ApplySurcharge}};
    for (const auto& [name, flag] : switches) {
        const bool before = model().*flag;
        trigger(name);
        EXPECT_NE(model().*flag, before) << name;
        EXPECT_EQ(checked(name), model().*flag) << name;
    }
    EXPECT_TRUE(model().IsModified());
    openMenu("menuData");
    EXPECT_TRUE(isOn("actDataTiebacks"));
    EXPECT_TRUE(isOn("actDataSurcharge"));

    // The user-specified pressure switches the surcharges off and cannot take them.
    trigger("actPressureUser");
    EXPECT_EQ(model().EarthPressureOption, 1);
    EXPECT_FALSE(model().ApplySurcharge);
    EXPECT_FALSE(isOn("actApplySurcharge"));
    EXPECT_FALSE(checked("actApplySurcharge"));
    openMenu("menuOptions");
    EXPECT_TRUE(model().UserEarthPressure);
    EXPECT_TRUE(isOn("actDataDistributed"));

    // Without generated curves only the user-specified pressure remains, and no tiebacks.
    trigger("actPressureTrapezoidal");
    trigger("actGeneratePY");
    EXPECT_FALSE(model().GeneratePYCurves);
    EXPECT_EQ(model().EarthPressureOption, 1);
    EXPECT_FALSE(model().ApplyTiebacks);
    openMenu("menuEarthPressureOptions");
    EXPECT_FALSE(isOn("actPressureTriangular"));
    EXPECT_FALSE(isOn("actPressureTrapezoidal"));
    EXPECT_TRUE(checked("actPressureUser"));
    EXPECT_FALSE(isOn("actApplyTiebacks"));
    EXPECT_FALSE(isOn("actDataWallConfiguration")) << "neither pressure nor curves generated";

    // Units convert the model.
    model().IncrementLength = 12;
    trigger("actUnitsSI");
    EXPECT_EQ(model().UnitSystem, 2);
    EXPECT_NEAR(model().IncrementLength, 0.3048, 1e-12);
    EXPECT_TRUE(checked("actUnitsSI"));
    EXPECT_FALSE(checked("actUnitsEnglish"));
}

} // namespace
} // namespace korvel::test
