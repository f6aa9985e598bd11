// The enabling, visibility and check rules of the menus and tool buttons.
#include "app/graphs/menu_keys.h"
#include "app/main/main_actions.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace korvel::app {

// Data items are enabled by the options that give them meaning. With long-term analysis on and a
// single stage, the soil and distributed-pressure items are swapped for submenus; with 3 stages
// the single items stay.
void TMainForm::UpdateDataItems() {
    auto& a = *actions_;
    const auto& m = model_;
    // Site data is needed when earth pressure or p-y curves are generated from it.
    const bool site = m.GeneratedPressure || m.GeneratePYCurves;
    const bool split = m.LongTermAnalysis && m.StageCount == 1;
    a.wallConfiguration->setEnabled(site);
    a.soilLayers->setVisible(!split);
    a.soilLayers->setEnabled(site);
    a.soilMenu->menuAction()->setVisible(split);
    a.soilMenu->setEnabled(site);
    // The soil tool button is off under long-term analysis even when the single menu item shows.
    a.soilButton->setEnabled(site && !m.LongTermAnalysis);
    const bool userPressure = m.EarthPressureOption == 1;
    a.distributed->setVisible(!split);
    a.distributed->setEnabled(userPressure);
    a.distributedMenu->menuAction()->setVisible(split);
    a.distributedMenu->setEnabled(userPressure);
    // Each load or support table opens only while its Apply option is on.
    a.restraints->setEnabled(m.ApplyRestraints);
    a.concentratedLoads->setEnabled(m.ApplyConcentratedLoads);
    a.springs->setEnabled(m.ApplySprings);
    a.tiebacks->setEnabled(m.ApplyTiebacks);
    a.externalPY->setEnabled(m.ApplyExternalPY);
    a.momentEI->setEnabled(m.ApplyEICurves);
    a.pyModification->setEnabled(m.ApplyPYModification);
    a.surcharge->setEnabled(m.ApplySurcharge);
}

void TMainForm::UpdateOptionItems() {
    auto& a = *actions_;
    const auto& m = model_;
    a.unitsEnglish->setChecked(m.UnitSystem == 1);
    a.unitsSI->setChecked(m.UnitSystem == 2);
    a.unitsOther->setChecked(m.UnitSystem == 3);
    // An option of 0 or below is shown as user-defined pressure.
    const int pressure = m.EarthPressureOption < 1 ? 1 : m.EarthPressureOption;
    a.pressureUser->setChecked(pressure == 1);
    a.pressureTriangular->setChecked(pressure == 2);
    a.pressureTrapezoidal->setChecked(pressure == 3);
    a.pressureTriangular->setEnabled(m.CanSelectGeneratedPressure());
    a.pressureTrapezoidal->setEnabled(m.CanSelectGeneratedPressure());
    a.generatePY->setChecked(m.GeneratePYCurves);
    a.applyLoads->setChecked(m.ApplyConcentratedLoads);
    a.applyRestraints->setChecked(m.ApplyRestraints);
    a.applyExternalPY->setChecked(m.ApplyExternalPY);
    a.applySprings->setChecked(m.ApplySprings);
    a.applyPYModification->setChecked(m.ApplyPYModification);
    a.applyMomentEI->setChecked(m.ApplyEICurves);
    a.applyTiebacks->setEnabled(m.CanSwitchTiebacks());
    a.applyTiebacks->setChecked(m.ApplyTiebacks);
    a.applySurcharge->setEnabled(m.CanApplySurcharge());
    // The surcharge item shows checked only while surcharge can apply, even if the stored flag
    // stays true.
    a.applySurcharge->setChecked(m.CanApplySurcharge() && m.ApplySurcharge);
    a.longTerm->setEnabled(m.CanSwitchLongTerm());
    a.longTerm->setChecked(m.LongTermAnalysis);
    a.staged->setEnabled(m.CanSetUpStages());
    a.staged->setChecked(m.StageCount > 1);
    a.stagedButton->setEnabled(m.CanSetUpStages());
}

void TMainForm::OnOptionsMenuShown() {
    // Runs outside Change, so what it alters makes no undo step.
    model_.RefreshUserEarthPressure();
    UpdateOptionItems();
}

void TMainForm::OnPressureMenuShown() {
    // Without p-y generation only user-defined pressure is possible, so the option and surcharge
    // are forced here, outside Change.
    if (!model_.GeneratePYCurves) {
        model_.EarthPressureOption = 1;
        model_.ApplySurcharge = false;
    }
    if (model_.EarthPressureOption == 0) model_.EarthPressureOption = 1;
    model_.RefreshUserEarthPressure();
    UpdateOptionItems();
}

void TMainForm::UpdateStageItems() {
    auto& a = *actions_;
    const int count = model_.StageCount;
    const bool staged = count > 1;
    // With a stage count of 1 the Stage menu is hidden.
    a.stageMenu->menuAction()->setVisible(staged);
    for (int k = 1; k <= 5; ++k) {
        QAction* item = a.stage[k - 1];
        item->setVisible(staged);
        // Stage 1 is always enabled in a staged model; with 3 stages items 4 and 5 show but are
        // disabled.
        item->setEnabled(k == 1 ? staged : k <= count);
        item->setChecked(staged && model_.CurrentStage == k);
    }
    // Copying needs a previous stage, so it starts from stage 2.
    a.copyPreviousStage->setEnabled(staged && model_.CurrentStage > 1);
}

void TMainForm::UpdateComputationItems() {
    auto& a = *actions_;
    const TRunFiles files = RunFilesOf(model_.DataFileName);
    // The input file can be edited only when the model has a name and its file exists on disk.
    a.editInput->setEnabled(!model_.IsUnnamed() && QFile::exists(files.data));
    a.editNotes->setEnabled(QFile::exists(files.notes));
    a.editOutput->setEnabled(QFile::exists(files.report));
    a.viewGeometry->setEnabled(resultsLoaded_ && QFile::exists(files.plot));
    a.resultsSummary->setEnabled(QFile::exists(files.report));
}

void TMainForm::UpdateGraphicsItems() {
    auto& a = *actions_;
    const bool results = resultsLoaded_ && QFile::exists(RunFilesOf(model_.DataFileName).plot);
    for (int g = 0; g < kGraphCount; ++g)
        a.graph[g]->setEnabled(results && g != kGraphDMV && GraphHasData(g));
    // It is enabled only when deflection, moment and shear are all enabled.
    a.graph[kGraphDMV]->setEnabled(a.graph[kGraphDeflection]->isEnabled() &&
                                   a.graph[kGraphMoment]->isEnabled() &&
                                   a.graph[kGraphShear]->isEnabled());
    a.exportExcel->setEnabled(results);
}

void TMainForm::UpdateRecentItems() {
    const QString folder = QDir::currentPath();
    for (int i = 0; i < TRecentFiles::kSlots; ++i) {
        QAction* item = actions_->recent[i];
        // An empty slot hides its item; the caption is built relative to the current folder.
        const bool used = !settings_.recentFiles.Slot(i).isEmpty();
        item->setVisible(used);
        if (used) item->setText(settings_.recentFiles.MenuCaption(i, folder));
    }
}

void TMainForm::RebuildWindowMenu() {
    QMenu* menu = actions_->windowMenu;
    // Items made by addAction belong to the menu, so clear deletes them with their connections on
    // each rebuild.
    menu->clear();
    menu->addActions({actions_->cascade, actions_->arrangeIcons, actions_->closeWindow});
    const auto windows = area_->subWindowList();
    if (!windows.isEmpty()) menu->addSeparator();
    QString taken;
    // The access keys of the fixed items are collected and passed to NumberedItemText for each
    // window item.
    for (QAction* fixed : menu->actions())
        if (const QChar key = AccessKeyOf(fixed->text()); !key.isNull()) taken += key;
    for (int k = 0; k < windows.size(); ++k) {
        QMdiSubWindow* sub = windows[k];
        QAction* item = menu->addAction(NumberedItemText(k, sub->windowTitle(), taken));
        item->setCheckable(true);
        item->setChecked(sub == area_->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, sub] {
            // The window may have closed since the menu was built, so a click on its item does
            // nothing then.
            if (!area_->subWindowList().contains(sub)) return;
            // A minimised window is restored before it is activated.
            sub->showNormal();
            area_->setActiveSubWindow(sub);
        });
    }
}

} // namespace korvel::app
