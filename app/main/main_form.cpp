/*
 * Builds the frame window and routes every menu, shortcut and tool-button click through one path.
 * The constructor creates the history, the MDI area, the child-window list and the status label,
 * builds actions, menus and tool bar, then ties each action to a command with Connect. RunCommand
 * commits the active child's edits, runs the command, turns a UserError into a message and
 * refreshes every control. Model changes go through Change into TModelHistory, and the modified
 * mark follows the history's saved state, also after Undo and Redo. Closing commits edits, asks to
 * save, closes the children, then discards the model and stores the geometry.
 */
#include "app/main/main_form.h"

#include "app/main/display_name.h"
#include "app/main/main_actions.h"
#include "app/main/model_history.h"
#include "app/main/stage_commands.h"
#include "app/main/text_editor.h"
#include "app/main/window_geometry.h"
#include "app/table/user_error.h"
#include "app/table/widgets/editing_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

// The icons are compiled into the static library, whose resources are registered by hand.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace korvel::app {

// model_ is built on *tables_, so tables_ must stay declared before model_ in the class; prompts_
// start as TDialogPrompts until SetPrompts replaces them.
TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), tables_(std::make_unique<TInputTables>()), model_(*tables_),
      prompts_(std::make_unique<TDialogPrompts>(this)), runner_(DefaultModulePath()),
      actions_(std::make_unique<TActions>()) {
    InitIconResources();
    model_.Options = NewModelOptions();
    setObjectName(QStringLiteral("MainForm"));
    // Accepting drops lets dragEnterEvent and dropEvent open a file dragged onto the window.
    setAcceptDrops(true);
    history_ = new TModelHistory(model_, this);
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(area_);
    children_ = new TChildWindows(*area_, this);
    stageStatus_ = new QLabel(this);
    stageStatus_->setObjectName(QStringLiteral("StageStatus"));
    statusBar()->addWidget(stageStatus_, 1);

    // The QAction pointers in TActions have no initialisers, so CreateActions must run before the
    // menus, the tool bar and any Connect below use them.
    CreateActions();
    CreateMenus();
    CreateToolBar();

    auto& a = *actions_;
    Connect(a.fileNew, [this] { FileNew(); });
    Connect(a.fileOpen, [this] { FileOpen(); });
    Connect(a.fileSave, [this] { FileSave(); });
    Connect(a.fileSaveAs, [this] { FileSaveAs(); });
    Connect(a.fileExit, [this] { close(); });
    // One command per recent-file slot; each lambda keeps its own slot index, 0 to 9, matching the
    // size of TActions::recent.
    for (int i = 0; i < 10; ++i)
        Connect(a.recent[i], [this, i] { OpenRecent(i); });
    Connect(a.undo, [this] { Undo(); });
    Connect(a.redo, [this] { Redo(); });

    // The numbers are the UnitSystem values that UpdateOptionItems checks: 1 English, 2 SI, 3
    // other.
    Connect(a.unitsEnglish, [this] { SetUnits(1); });
    Connect(a.unitsSI, [this] { SetUnits(2); });
    Connect(a.unitsOther, [this] { SetUnits(3); });
    // The numbers are the EarthPressureOption values that UpdateOptionItems checks: 1 user, 2
    // triangular, 3 trapezoidal.
    Connect(a.pressureUser, [this] { SelectEarthPressure(1); });
    Connect(a.pressureTriangular, [this] { SelectEarthPressure(2); });
    Connect(a.pressureTrapezoidal, [this] { SelectEarthPressure(3); });
    Connect(a.generatePY, [this] { ToggleGeneratePY(); });
    Connect(a.longTerm, [this] { ToggleLongTerm(); });
    // Checkable options whose model setter takes the new check state; each becomes an undo step
    // named after the item's text.
    const std::pair<QAction*, void (TProgramData::*)(bool)> switches[] = {
        {a.applyLoads, &TProgramData::SetApplyConcentratedLoads},
        {a.applyRestraints, &TProgramData::SetApplyRestraints},
        {a.applyExternalPY, &TProgramData::SetApplyExternalPY},
        {a.applySprings, &TProgramData::SetApplySprings},
        {a.applyPYModification, &TProgramData::SetApplyPYModification},
        {a.applyMomentEI, &TProgramData::SetApplyEICurves}};
    for (const auto& [action, set] : switches)
        Connect(action, [this, action = action, set = set] {
            // The check state is read before Change, so the setter receives the value the click
            // produced; a click refused by CommitEdits never gets here, and RunCommand's refresh
            // puts the mark back.
            const bool on = action->isChecked();
            // The undo step's name is the item text without its access-key marker, so "A&pply"
            // becomes "Apply".
            Change(action->text().remove(u'&'), [this, on, set = set] { (model_.*set)(on); });
            emit optionsChanged();
        });
    // Tiebacks and surcharge flip the model's own flag instead of reading the check mark; for
    // surcharge the mark shows the flag only while CanApplySurcharge holds.
    Connect(a.applyTiebacks, [this] {
        Change(QStringLiteral("Apply Tieback"),
               [this] { model_.SetApplyTiebacks(!model_.ApplyTiebacks); });
        emit optionsChanged();
    });
    Connect(a.applySurcharge, [this] {
        Change(QStringLiteral("Apply Additional Surcharge Loads"),
               [this] { model_.SetApplySurcharge(!model_.ApplySurcharge); });
        emit optionsChanged();
    });

    // Stage actions 0 to 4 select stages 1 to 5.
    for (int k = 0; k < 5; ++k)
        Connect(a.stage[k], [this, k] { SelectStage(k + 1); });
    Connect(a.copyPreviousStage, [this] { CopyPreviousStage(); });

    Connect(a.run, [this] { RunAnalysis(); });
    Connect(a.editInput, [this] { OpenTextFile(model_.DataFileName); });
    // The notes and report paths are derived from the data file name by RunFilesOf.
    Connect(a.editNotes, [this] { OpenTextFile(RunFilesOf(model_.DataFileName).notes); });
    Connect(a.editOutput, [this] { OpenTextFile(RunFilesOf(model_.DataFileName).report); });

    Connect(a.cascade, [this] { area_->cascadeSubWindows(); });
    Connect(a.arrangeIcons, [this] { area_->tileSubWindows(); });
    // Closes only the active child; nothing happens when none is active.
    Connect(a.closeWindow, [this] {
        if (QMdiSubWindow* active = area_->activeSubWindow()) active->close();
    });

    ConnectDataCommands();
    ConnectGraphicsCommands();
    ConnectViewCommands();
    ConnectHelpCommands();
    ConnectDesignCommands();
    ConnectSummaryCommands();
    ConnectReportCommands();

    // Each menu brings its items up to date just before it opens, because some rules depend on
    // files on disk that may have appeared since the last refresh.
    connect(a.fileMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateRecentItems);
    connect(&history_->Stack(), &QUndoStack::indexChanged, this, &TMainForm::UpdateEditItems);
    connect(a.dataMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateDataItems);
    connect(a.optionsMenu, &QMenu::aboutToShow, this, &TMainForm::OnOptionsMenuShown);
    connect(a.pressureMenu, &QMenu::aboutToShow, this, &TMainForm::OnPressureMenuShown);
    connect(a.stageMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateStageItems);
    connect(a.computationMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateComputationItems);
    connect(a.graphicsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateGraphicsItems);
    connect(a.windowMenu, &QMenu::aboutToShow, this, &TMainForm::RebuildWindowMenu);
    // Every menu first takes the edits of the active child window; an invalid entry keeps the
    // menu from opening over the window's message.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            // The close is queued to run after the menu has opened, rather than from inside
            // aboutToShow.
            if (!CommitEdits()) QTimer::singleShot(0, menu, &QMenu::close);
        });

    connect(children_, &TChildWindows::childrenChanged, this, &TMainForm::RefreshControls);
    // 1100 by 760 is the default size passed for the window's geometry.
    RestoreWindowGeometry(*this, kMainWindowGeometry, QSize(1100, 760));
    // Brings the caption, status bar and every item up to the freshly set model before the window
    // is shown.
    RefreshControls();
}

TMainForm::~TMainForm() {
    // Child windows refer to the tables and the model: they go first, including windows closed
    // but not yet deleted, and without telling this half-destroyed window that they went.
    disconnect(children_, nullptr, this, nullptr);
    disconnect(&history_->Stack(), nullptr, this, nullptr);
    for (QMdiSubWindow* sub : area_->findChildren<QMdiSubWindow*>())
        delete sub;
    for (TGridTable* table : tables_->AllTables())
        table->HideWindow();
}

// The commands call prompts_ when they run, so a replacement applies to every later question and
// message.
void TMainForm::SetPrompts(std::unique_ptr<TPrompts> prompts) {
    prompts_ = std::move(prompts);
}

// The form is the connection's context, so the command can no longer run once the form is
// destroyed.
void TMainForm::Connect(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { RunCommand(command); });
}

// Also used directly by dropEvent, so a dropped file is handled like a menu command.
void TMainForm::RunCommand(const std::function<void()>& command) {
    if (!CommitEdits()) {
        RefreshControls(); // undo the check mark a refused click may have set
        return;
    }
    try {
        command();
    } catch (const UserError& e) {
        prompts_->Inform(e.message());
    }
    RefreshControls();
}

bool TMainForm::CommitEdits() {
    QMdiSubWindow* active = area_->activeSubWindow();
    // When the application is not active there may be no active child, but the current one can
    // still hold edits.
    if (!active) active = area_->currentSubWindow();
    if (!active) return true;
    auto* editing = dynamic_cast<TEditingWindow*>(active->widget());
    // A child that is not an editing window has nothing to commit and counts as committed.
    return !editing || editing->CommitEdits();
}

void TMainForm::Change(const QString& text, const std::function<void()>& change) {
    // Also when the change fails part-way: what it did is a step and makes the model modified.
    const auto after = qScopeGuard([this] {
        // Only ever sets the mark here: a change that left the model equal adds no step, so a
        // model at its saved state stays unmodified.
        if (!history_->AtSavedState()) model_.SetModified();
        RefreshControls();
    });
    history_->Change(text, change);
}

void TMainForm::Undo() {
    const QString failure = history_->Undo();
    // The modified mark and open dialogs are updated before any failure message, so the message
    // appears over a window that already shows the moved model.
    AfterHistoryMoved();
    if (!failure.isEmpty()) prompts_->Inform(failure);
}

void TMainForm::Redo() {
    const QString failure = history_->Redo();
    AfterHistoryMoved();
    if (!failure.isEmpty()) prompts_->Inform(failure);
}

void TMainForm::AfterHistoryMoved() {
    // Back where the file was saved or opened, the model holds what its file holds.
    if (history_->AtSavedState()) {
        model_.ClearModified();
    } else {
        model_.SetModified();
    }
    // Open dialogs show the values the model has now.
    emit optionsChanged();
}

void TMainForm::UpdateEditItems() {
    const QUndoStack& stack = history_->Stack();
    actions_->undo->setEnabled(stack.canUndo());
    // With a step named "Apply Restraints" on the stack the item reads "&Undo Apply Restraints";
    // with nothing to undo it reads "&Undo" and is disabled.
    actions_->undo->setText(stack.canUndo() ? QStringLiteral("&Undo ") + stack.undoText()
                                            : QStringLiteral("&Undo"));
    actions_->redo->setEnabled(stack.canRedo());
    actions_->redo->setText(stack.canRedo() ? QStringLiteral("&Redo ") + stack.redoText()
                                            : QStringLiteral("&Redo"));
}

void TMainForm::SetTextEditor(const QString& editor) {
    // Saved at once, so the choice survives even if the program does not close normally.
    settings_.textEditor = editor;
    settings_.Save();
}

void TMainForm::OpenTextFile(const QString& path) {
    const QString editor = settings_.textEditor;
    OpenInTextEditor(editor, path, this,
                     [this, editor, path] { prompts_->Inform(EditorFailedMessage(editor, path)); });
}

QString TMainForm::DocumentationFolder() {
    // Resolved from the executable's folder: with the program in "<prefix>/bin" this gives
    // "<prefix>/share/doc/korvel".
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/doc/korvel"));
}

void TMainForm::RefreshControls() {
    // "[*]" is where the window system shows the unsaved state.
    setWindowTitle(MainCaption(model_.DataFileName) + QStringLiteral("[*]"));
    setWindowModified(model_.IsModified());
    UpdateEditItems();
    stageStatus_->setText(StageStatusText(model_));
    UpdateDataItems();
    UpdateOptionItems();
    UpdateStageItems();
    UpdateComputationItems();
    UpdateGraphicsItems();
    UpdateViewItems();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Edits are committed before the save question, so a pending cell value is part of what gets
    // saved; an invalid entry or a cancelled question keeps the window open.
    if (!CommitEdits() || !AskToSave()) {
        event->ignore();
        return;
    }
    // Settings are saved before the children close, so they are stored even when a child refuses
    // to close.
    settings_.Save();
    if (!children_->CloseAll()) {
        event->ignore();
        return;
    }
    // The model is discarded only once every child has closed, since children refer to it.
    DiscardModel();
    SaveWindowGeometry(*this, kMainWindowGeometry);
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted; dropEvent keeps only a local file.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    // Only the first URL is used; a non-local one is ignored and the drop is not accepted.
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    RunCommand([this, path] { OpenDropped(path); });
}

} // namespace korvel::app
