/*
 * Builds every command of the main window as a QAction owned by the form, then places those same
 * actions in the menu bar and the tool bar. CreateActions must run before CreateMenus and
 * CreateToolBar, because both only read the pointers it stores in actions_. A menu item and a tool
 * button made from one action share its state, so enabling, checking or hiding it changes both.
 * Object names are set on each action and menu so they can be found by name. Exclusive groups tie
 * the unit, earth-pressure, stage and 3D-mode choices together.
 */
#include "app/main/main_actions.h"

#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace korvel::app {
namespace {

// Maps a short name to a resource path: "run" becomes ":/icons/run.svg".
QIcon Icon(const QString& name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

// Returns the same pointer so it can wrap NewAction inside an assignment.
QAction* Checkable(QAction* action) {
    action->setCheckable(true);
    return action;
}

} // namespace

// The form is the parent, so it owns and deletes every action made here. An empty hint leaves the
// tool tip unset, and Qt then shows the action text without its ampersands.
QAction* TMainForm::NewAction(const QString& name, const QString& text, const QString& hint) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    if (!hint.isEmpty()) action->setToolTip(hint);
    return action;
}

void TMainForm::CreateActions() {
    auto& a = *actions_;
    // Each of New, Open and Save gets a shortcut and an icon because it appears both in the File
    // menu and on the tool bar.
    a.fileNew = NewAction("actFileNew", QStringLiteral("&New"), QStringLiteral("New Data File"));
    a.fileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    a.fileNew->setIcon(Icon("new"));
    a.fileOpen =
        NewAction("actFileOpen", QStringLiteral("&Open..."), QStringLiteral("Open Data File"));
    a.fileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    a.fileOpen->setIcon(Icon("open"));
    a.fileSave =
        NewAction("actFileSave", QStringLiteral("&Save"), QStringLiteral("Save Data File"));
    a.fileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    a.fileSave->setIcon(Icon("save"));
    a.fileSaveAs = NewAction("actFileSaveAs", QStringLiteral("Save &As..."));
    a.fileExit = NewAction("actFileExit", QStringLiteral("E&xit"));
    a.fileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ten recent-file slots start hidden and without text, so the File menu shows none of them
    // until something gives them a file. Their object names run actRecent1 to actRecent10, while
    // the array index runs 0 to 9.
    for (int i = 0; i < 10; ++i) {
        a.recent[i] = NewAction(QStringLiteral("actRecent%1").arg(i + 1), QString());
        a.recent[i]->setVisible(false);
    }

    a.undo = NewAction("actEditUndo", QStringLiteral("&Undo"));
    a.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    a.redo = NewAction("actEditRedo", QStringLiteral("&Redo"));
    // Redo uses Ctrl+Shift+Z, next to Undo's Ctrl+Z.
    a.redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    a.title = NewAction("actDataTitle", QStringLiteral("&Title"), QStringLiteral("Title"));
    a.title->setIcon(Icon("title"));
    a.wallProperties = NewAction("actDataWallProperties", QStringLiteral("Wall &Properties"),
                                 QStringLiteral("Wall Properties"));
    a.wallProperties->setIcon(Icon("wall-properties"));
    a.wallConfiguration =
        NewAction("actDataWallConfiguration", QStringLiteral("&Wall Configuration"),
                  QStringLiteral("Wall Configuration"));
    a.wallConfiguration->setIcon(Icon("wall-configuration"));
    // The soilLayers item and the Soil Layer Data submenu built from soilShort and soilLong both
    // go into the Data menu in CreateMenus.
    a.soilLayers = NewAction("actDataSoilLayers", QStringLiteral("&Soil Layer Data"));
    a.soilShort = NewAction("actDataSoilShortTerm", QStringLiteral("&Short-Term"));
    a.soilLong = NewAction("actDataSoilLongTerm", QStringLiteral("&Long-Term"));
    // The button stays in the tool bar (disabled) while the menu item gives way to a submenu.
    a.soilButton = NewAction("actSoilLayersButton", QStringLiteral("Soil Layers"),
                             QStringLiteral("Soil Layers"));
    a.soilButton->setIcon(Icon("soil-layers"));
    // Like the soil layers, this has a plain item plus a Short-Term/Long-Term pair that
    // CreateMenus puts in a submenu of the same title.
    a.distributed =
        NewAction("actDataDistributed", QStringLiteral("&Distributed Active Earth Pressure"));
    a.distShort = NewAction("actDataDistributedShortTerm", QStringLiteral("&Short-Term"));
    a.distLong = NewAction("actDataDistributedLongTerm", QStringLiteral("&Long-Term"));
    a.surcharge = NewAction("actDataSurcharge", QStringLiteral("&Additional Surcharge Loads"));
    a.concentratedLoads =
        NewAction("actDataConcentratedLoads", QStringLiteral("&Concentrated Loads on the Wall"));
    a.tiebacks = NewAction("actDataTiebacks", QStringLiteral("Tieback (&Ground Anchor) Data"));
    a.restraints = NewAction("actDataRestraints",
                             QStringLiteral("&Boundary Condition on Deflection or Slope"));
    a.pyModification =
        NewAction("actDataPYModification", QStringLiteral("Modification &Factors for p-y Curves"));
    a.externalPY = NewAction("actDataExternalPY", QStringLiteral("Sets of &External p-y Curves"));
    a.springs =
        NewAction("actDataSprings", QStringLiteral("&Lateral Springs and Rotational Restraints"));
    a.momentEI =
        NewAction("actDataMomentEI", QStringLiteral("Sets of Nonlinear &Moment vs EI Curves"));

    // A QActionGroup is exclusive by default, so checking one unit system unchecks the other two.
    // Nothing here checks any of them at first.
    auto* units = new QActionGroup(this);
    a.unitsEnglish =
        Checkable(NewAction("actUnitsEnglish", QStringLiteral("&English Units (lbs, in)")));
    a.unitsSI = Checkable(NewAction("actUnitsSI", QStringLiteral("&SI Units (kN, m)")));
    a.unitsOther = Checkable(NewAction("actUnitsOther", QStringLiteral("&Other Units (F, L)")));
    for (QAction* item : {a.unitsEnglish, a.unitsSI, a.unitsOther})
        units->addAction(item);
    // The three earth-pressure choices exclude each other in the same way the units do.
    auto* pressure = new QActionGroup(this);
    a.pressureUser = Checkable(
        NewAction("actPressureUser", QStringLiteral("Earth-Pressure Specified by &User")));
    a.pressureTriangular =
        Checkable(NewAction("actPressureTriangular",
                            QStringLiteral("Generate &Triangular-Distribution Earth-Pressure")));
    a.pressureTrapezoidal = Checkable(
        NewAction("actPressureTrapezoidal",
                  QStringLiteral("Generate Tra&pezoidal-Distribution Pressure (Anchored Walls)")));
    for (QAction* item : {a.pressureUser, a.pressureTriangular, a.pressureTrapezoidal})
        pressure->addAction(item);
    // The options from here on belong to no group, so each one toggles on its own.
    a.generatePY = Checkable(NewAction("actGeneratePY", QStringLiteral("Generate &p-y Curves")));
    a.applyLoads =
        Checkable(NewAction("actApplyLoads", QStringLiteral("Apply &Concentrated Loads")));
    a.applyTiebacks =
        Checkable(NewAction("actApplyTiebacks", QStringLiteral("Apply Tie&back (Ground  Anchor)")));
    a.applyRestraints = Checkable(NewAction(
        "actApplyRestraints", QStringLiteral("Apply &Restraints on Deflection or Slope")));
    a.applyExternalPY = Checkable(NewAction(
        "actApplyExternalPY", QStringLiteral("Apply User Specified p-y Curves (&External)")));
    a.applySprings = Checkable(NewAction(
        "actApplySprings", QStringLiteral("Apply &Lateral Springs and Rotation Restraints")));
    a.applyPYModification = Checkable(NewAction(
        "actApplyPYModification", QStringLiteral("Apply External p-y &Modification Factors ")));
    a.applySurcharge = Checkable(
        NewAction("actApplySurcharge", QStringLiteral("Apply Additional Surc&harge Loads")));
    a.applyMomentEI = Checkable(
        NewAction("actApplyMomentEI", QStringLiteral("Apply &Nonlinear Moment vs EI Curves")));
    a.longTerm = Checkable(
        NewAction("actLongTerm", QStringLiteral("Conduct Short-Term and Long-Term &Analyses")));
    a.staged = Checkable(
        NewAction("actStaged", QStringLiteral("Conduct &Staged-Construction Analysis...")));
    // stagedButton is not checkable, unlike the staged menu item, so the tool button acts as a
    // plain command.
    a.stagedButton = NewAction("actStagedButton", QStringLiteral("Stage Construction Option"),
                               QStringLiteral("Stage Construction Option"));
    a.stagedButton->setIcon(Icon("staged"));
    a.textEditorOption =
        NewAction("actTextEditorOption", QStringLiteral("&Option of Text Editor..."));

    // Five stage actions form one exclusive group, so exactly one stage can be checked at a time.
    // Their names, mnemonics and icons are numbered from 1: k = 0 gives actStage1, "Stage &1" and
    // icon "stage1".
    auto* stages = new QActionGroup(this);
    for (int k = 0; k < 5; ++k) {
        a.stage[k] = Checkable(NewAction(QStringLiteral("actStage%1").arg(k + 1),
                                         QStringLiteral("Stage &%1").arg(k + 1),
                                         QStringLiteral("Stage Const. %1").arg(k + 1)));
        a.stage[k]->setIcon(Icon(QStringLiteral("stage%1").arg(k + 1)));
        stages->addAction(a.stage[k]);
    }
    a.copyPreviousStage = NewAction("actCopyPreviousStage", QStringLiteral("Copy &Previous Stage"));

    a.run = NewAction("actRunAnalysis", QStringLiteral("&Run Analysis"),
                      QStringLiteral("Run Analysis"));
    a.run->setIcon(Icon("run"));
    a.editInput = NewAction("actEditInput", QStringLiteral("Edit I&nput Text"));
    a.editNotes = NewAction("actEditNotes", QStringLiteral("Edit &Processor-Run Notes"));
    a.editOutput = NewAction("actEditOutput", QStringLiteral("Edit &Output Text"),
                             QStringLiteral("View Output File"));
    a.editOutput->setIcon(Icon("output"));
    a.viewGeometry = NewAction("actViewGeometry", QStringLiteral("&View Wall Geometry"),
                               QStringLiteral("View Soil Profile"));
    a.viewGeometry->setIcon(Icon("soil-profile"));
    a.view3D = NewAction("act3DView", QStringLiteral("&3D View"), QStringLiteral("3D View"));
    a.view3D->setIcon(Icon("view3d"));
    a.resultsSummary = NewAction("actResultsSummary", QStringLiteral("Results &Summary"));

    // Row g of this table becomes a.graph[g], so the rows must follow the order of the kGraph
    // constants. KindOf and GraphOf in the graphics commands convert between those indices and
    // GraphKind values.
    const struct {
        const char* name;
        const char* text;
        const char* hint;
        const char* icon;
    } graphs[kGraphCount] = {
        {"actGraphPY", "p-&y Curves", "View p-y Curves", "graph-py"},
        {"actGraphDeflection", "&Deflection vs Depth", "Deflection Diagram", "graph-deflection"},
        {"actGraphMoment", "&Moment vs Depth", "Moment Diagram", "graph-moment"},
        {"actGraphShear", "&Shear vs Depth", "Shear Diagram", "graph-shear"},
        {"actGraphReaction", "Net &Reaction vs Depth", "Net Reaction Diagram", "graph-reaction"},
        // "&Deflection vs Depth" has the D.
        {"actGraphDMV", "Deflection, Moment &and Shear", "DMV Diagrams", "graph-dmv"},
        {"actGraphPressure", "Earth &Pressure Distribution", "Pressure Diagram", "graph-pressure"},
        {"actGraphPressureCombined", "Earth Pressure &Combined", "", nullptr},
    };
    for (int g = 0; g < kGraphCount; ++g) {
        a.graph[g] = NewAction(graphs[g].name, QString::fromLatin1(graphs[g].text),
                               QString::fromLatin1(graphs[g].hint));
        // Only the last row has no icon, and its empty hint leaves Qt's default tool tip.
        if (graphs[g].icon) a.graph[g]->setIcon(Icon(QString::fromLatin1(graphs[g].icon)));
    }
    a.exportExcel = NewAction("actExportExcel", QStringLiteral("E&xport Plots To Excel"));

    a.cascade = NewAction("actCascade", QStringLiteral("&Cascade"));
    a.arrangeIcons = NewAction("actArrangeIcons", QStringLiteral("&Arrange Icons"));
    a.closeWindow = NewAction("actCloseWindow", QStringLiteral("C&lose"));
    // Ctrl+F4 closes the active child window.
    a.closeWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));

    // Ten show toggles for the 3D view. Index 9, Deformed Shape, is special-cased below.
    const char* show3D[10][2] = {
        {"act3DShowWall", "&Wall"},
        {"act3DShowSoil", "&Soil Layers"},
        {"act3DShowWater", "Water &Level"},
        {"act3DShowUniformLoad", "&Uniform Load at Backfill"},
        {"act3DShowSurcharge", "&Additional Surcharge"},
        {"act3DShowLoads", "&Concentrated Loads"},
        {"act3DShowTiebacks", "&Tie Backs"},
        {"act3DShowBoundary", "&Boundary Conditions"},
        {"act3DShowSprings", "Lateral S&prings"},
        {"act3DDeformedShape", "&Deformed Shape"},
    };
    for (int i = 0; i < 10; ++i)
        a.show3D[i] = Checkable(NewAction(show3D[i][0], QString::fromLatin1(show3D[i][1])));
    // Deformed Shape is taken back out of the checkable set after the loop, so it acts as a
    // one-shot command. It also gets a tool tip and an icon because it is the only 3D-show entry
    // placed on the tool bar.
    a.show3D[9]->setCheckable(false);
    a.show3D[9]->setToolTip(QStringLiteral("Deformed Shape"));
    a.show3D[9]->setIcon(Icon("deformed"));
    // Panning, zoom window, zooming and rotating exclude each other, since the mouse is in one 3D
    // mode at a time. Zoom In, Zoom Out and Restart View stay plain commands outside the group.
    auto* modes = new QActionGroup(this);
    a.panning =
        Checkable(NewAction("act3DPanning", QStringLiteral("Panning"), QStringLiteral("Panning")));
    a.zoomWindow = Checkable(
        NewAction("act3DZoomWindow", QStringLiteral("Zoom Window"), QStringLiteral("Zoom Window")));
    a.zooming =
        Checkable(NewAction("act3DZooming", QStringLiteral("Zooming"), QStringLiteral("Zooming")));
    a.rotating = Checkable(
        NewAction("act3DRotating", QStringLiteral("Rotating"), QStringLiteral("Rotating")));
    for (QAction* mode : {a.panning, a.zoomWindow, a.zooming, a.rotating})
        modes->addAction(mode);
    a.zoomIn = NewAction("act3DZoomIn", QStringLiteral("Zoom In"), QStringLiteral("Zoom In"));
    a.zoomOut = NewAction("act3DZoomOut", QStringLiteral("Zoom Out"), QStringLiteral("Zoom Out"));
    a.restartView = NewAction("act3DRestartView", QStringLiteral("Restart View"),
                              QStringLiteral("Restart View"));
    a.panning->setIcon(Icon("pan"));
    a.zoomWindow->setIcon(Icon("zoom-window"));
    a.zooming->setIcon(Icon("zooming"));
    a.rotating->setIcon(Icon("rotate"));
    a.zoomIn->setIcon(Icon("zoom-in"));
    a.zoomOut->setIcon(Icon("zoom-out"));
    a.restartView->setIcon(Icon("restart-view"));

    a.helpContents = NewAction("actHelpContents", QStringLiteral("&Contents"));
    // HelpContents is the platform's standard help key, F1 on most desktops.
    a.helpContents->setShortcut(QKeySequence::HelpContents);
    a.helpUsersManual = NewAction("actHelpUsersManual", QStringLiteral("&User's Manual"));
    a.helpTechnicalManual =
        NewAction("actHelpTechnicalManual", QStringLiteral("&Technical Manual"));
    a.helpAbout = NewAction("actHelpAbout", QStringLiteral("&About..."));
    // "&User's Manual" has the U.
    a.helpUpdates = NewAction("actHelpUpdates", QStringLiteral("Check for U&pdates"));
}

// Builds the menu bar in left-to-right order from actions that CreateActions has already made.
void TMainForm::CreateMenus() {
    auto& a = *actions_;
    QMenuBar* bar = menuBar();

    a.fileMenu = bar->addMenu(QStringLiteral("&File"));
    a.fileMenu->addActions({a.fileNew, a.fileOpen, a.fileSave, a.fileSaveAs});
    a.fileMenu->addSeparator();
    // All ten recent slots sit between two separators; hidden slots take no room, so an empty list
    // leaves only the separators.
    for (QAction* item : a.recent)
        a.fileMenu->addAction(item);
    a.fileMenu->addSeparator();
    a.fileMenu->addAction(a.fileExit);

    a.editMenu = bar->addMenu(QStringLiteral("&Edit"));
    a.editMenu->addActions({a.undo, a.redo});

    a.dataMenu = bar->addMenu(QStringLiteral("Da&ta"));
    a.dataMenu->addActions({a.title, a.wallProperties, a.wallConfiguration, a.soilLayers});
    // The plain Soil Layer Data item is followed by a submenu with the same title. Nothing in this
    // method decides which of the two is visible.
    a.soilMenu = a.dataMenu->addMenu(QStringLiteral("&Soil Layer Data"));
    a.soilMenu->addActions({a.soilShort, a.soilLong});
    a.dataMenu->addAction(a.distributed);
    a.distributedMenu = a.dataMenu->addMenu(QStringLiteral("&Distributed Active Earth Pressure"));
    a.distributedMenu->addActions({a.distShort, a.distLong});
    // The remaining data commands follow the distributed-pressure submenu.
    a.dataMenu->addActions({a.surcharge, a.concentratedLoads, a.tiebacks, a.restraints,
                            a.pyModification, a.externalPY, a.springs, a.momentEI});

    a.optionsMenu = bar->addMenu(QStringLiteral("&Options"));
    a.unitsMenu = a.optionsMenu->addMenu(QStringLiteral("&Units"));
    a.unitsMenu->addActions({a.unitsEnglish, a.unitsSI, a.unitsOther});
    a.pressureMenu = a.optionsMenu->addMenu(QStringLiteral("Ear&th-Pressure Options"));
    a.pressureMenu->addActions({a.pressureUser, a.pressureTriangular, a.pressureTrapezoidal});
    // The unit and earth-pressure submenus come before the independent option toggles.
    a.optionsMenu->addActions({a.generatePY, a.applyLoads, a.applyTiebacks, a.applyRestraints,
                               a.applyExternalPY, a.applySprings, a.applyPYModification,
                               a.applySurcharge, a.applyMomentEI, a.longTerm, a.staged});
    a.optionsMenu->addSeparator();
    a.optionsMenu->addAction(a.textEditorOption);

    a.stageMenu = bar->addMenu(QStringLiteral("&Stage Construction"));
    // Stage actions appear in the menu in the same 1 to 5 order as their group.
    for (QAction* item : a.stage)
        a.stageMenu->addAction(item);
    a.stageMenu->addAction(a.copyPreviousStage);

    a.computationMenu = bar->addMenu(QStringLiteral("&Computation"));
    a.computationMenu->addActions(
        {a.run, a.editInput, a.editNotes, a.editOutput, a.resultsSummary});
    a.computationMenu->addSeparator();
    a.computationMenu->addActions({a.viewGeometry, a.view3D});

    a.graphicsMenu = bar->addMenu(QStringLiteral("&Graphics"));
    for (QAction* item : a.graph)
        a.graphicsMenu->addAction(item);
    a.graphicsMenu->addSeparator();
    a.graphicsMenu->addAction(a.exportExcel);

    a.windowMenu = bar->addMenu(QStringLiteral("&Window"));
    // The menu is rebuilt when it opens; the close command's shortcut works before that too.
    addAction(a.closeWindow);

    a.show3DMenu = bar->addMenu(QStringLiteral("Show &3DView"));
    for (QAction* item : a.show3D)
        a.show3DMenu->addAction(item);
    // The Show 3DView menu is hidden by hiding its menu action; its items still exist and stay
    // reachable through actions_.
    a.show3DMenu->menuAction()->setVisible(false);

    a.helpMenu = bar->addMenu(QStringLiteral("&Help"));
    a.helpMenu->addActions({a.helpContents, a.helpUsersManual, a.helpTechnicalManual});
    a.helpMenu->addSeparator();
    a.helpMenu->addActions({a.helpAbout, a.helpUpdates});

    // "menu" and the title's letters and digits: "&Soil Layer Data" is menuSoilLayerData.
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        // findChildren searches recursively, so submenus are named as well: "Ear&th-Pressure
        // Options" becomes menuEarthPressureOptions and "Show &3DView" becomes menuShow3DView.
        QString name = QStringLiteral("menu");
        for (QChar c : menu->title())
            if (c.isLetterOrNumber()) name += c;
        menu->setObjectName(name);
    }
}

// The tool bar is fixed in place and uses 24-pixel icons. It reuses the menu actions, so it shares
// their enabled and checked state.
void TMainForm::CreateToolBar() {
    auto& a = *actions_;
    toolBar_ = addToolBar(QStringLiteral("Tools"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->addActions({a.fileNew, a.fileOpen, a.fileSave});
    toolBar_->addSeparator();
    toolBar_->addActions({a.title, a.wallProperties, a.wallConfiguration, a.soilButton});
    toolBar_->addSeparator();
    toolBar_->addActions({a.run, a.stagedButton, a.editOutput, a.viewGeometry, a.view3D});
    toolBar_->addSeparator();
    // Graph buttons run from kGraphPY through kGraphPressure; a graph outside that range is
    // reached only from the Graphics menu.
    for (int g = kGraphPY; g <= kGraphPressure; ++g)
        toolBar_->addAction(a.graph[g]);
    toolBar_->addSeparator();
    // The five stage buttons share the stage group, so the tool bar and the Stage Construction
    // menu always show the same checked stage.
    for (QAction* item : a.stage)
        toolBar_->addAction(item);
    toolBar_->addActions({a.panning, a.zoomWindow, a.zooming, a.rotating, a.zoomIn, a.zoomOut,
                          a.restartView, a.show3D[9]});
    // Hiding an action hides it everywhere it appears, so these 3D buttons leave no gap on the
    // tool bar. The Deformed Shape item in the Show 3DView menu is hidden along with its button.
    for (QAction* item : {a.panning, a.zoomWindow, a.zooming, a.rotating, a.zoomIn, a.zoomOut,
                          a.restartView, a.show3D[9]})
        item->setVisible(false);
}

} // namespace korvel::app
