#pragma once

#include "app/main/main_form.h"

#include <array>

class QMenu;

// The commands of the main window: one QAction each, shared by menu, shortcut and tool button.
namespace korvel::app {

// The result graphs, in the order of the Graphics menu.
enum TGraph {
    kGraphPY,
    kGraphDeflection,
    kGraphMoment,
    kGraphShear,
    kGraphReaction,
    kGraphDMV,
    kGraphPressure,
    kGraphPressureCombined,
    kGraphCount
};

struct TMainForm::TActions {
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* dataMenu = nullptr;
    QMenu* optionsMenu = nullptr;
    QMenu* unitsMenu = nullptr;
    QMenu* pressureMenu = nullptr;
    QMenu* stageMenu = nullptr;
    QMenu* computationMenu = nullptr;
    QMenu* graphicsMenu = nullptr;
    QMenu* windowMenu = nullptr;
    QMenu* show3DMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* soilMenu = nullptr;        // "&Soil Layer Data" with long-term analysis on
    QMenu* distributedMenu = nullptr; // "&Distributed Active Earth Pressure" likewise

    QAction *fileNew, *fileOpen, *fileSave, *fileSaveAs, *fileExit;
    std::array<QAction*, 10> recent{};

    QAction *undo, *redo;

    QAction *title, *wallProperties, *wallConfiguration, *soilLayers, *soilShort, *soilLong,
        *soilButton, *distributed, *distShort, *distLong, *surcharge, *concentratedLoads, *tiebacks,
        *restraints, *pyModification, *externalPY, *springs, *momentEI;

    QAction *unitsEnglish, *unitsSI, *unitsOther;
    QAction *pressureUser, *pressureTriangular, *pressureTrapezoidal;
    QAction *generatePY, *applyLoads, *applyTiebacks, *applyRestraints, *applyExternalPY,
        *applySprings, *applyPYModification, *applySurcharge, *applyMomentEI, *longTerm, *staged,
        *stagedButton, *textEditorOption;

    std::array<QAction*, 5> stage{};
    QAction* copyPreviousStage;

    QAction *run, *editInput, *editNotes, *editOutput, *viewGeometry, *view3D;
    QAction* resultsSummary;
    std::array<QAction*, kGraphCount> graph{};
    QAction* exportExcel;

    QAction *cascade, *arrangeIcons;
    QAction* closeWindow; // Ctrl+F4: closes the active child window

    // The "Show 3DView" menu and the 3-D tool buttons: shown while the 3-D view is open.
    std::array<QAction*, 10> show3D{}; // Wall ... Lateral Springs, Deformed Shape
    QAction *panning, *zoomWindow, *zooming, *rotating, *zoomIn, *zoomOut, *restartView;

    QAction *helpContents, *helpUsersManual, *helpTechnicalManual, *helpAbout, *helpUpdates;
};

} // namespace korvel::app
