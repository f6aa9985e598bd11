#pragma once

#include "app/graphs/graph_sets.h"
#include "app/main/child_windows.h"
#include "app/main/engine_run.h"
#include "app/main/program_settings.h"
#include "app/main/prompts.h"
#include "app/model/data_file.h"
#include "app/model/input_tables.h"
#include "app/model/program_data.h"
#include "app/study/embedment_study.h"
#include "app/table/widgets/editing_window.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace korvel::app {

class TDlgExport;
class TModelHistory;
class TModelSnapshot;
class TDlgReport;
class TUpdateCheck;
class TViewCommands;

// The program's frame window: menus, tool bar, the child windows inside its client area, the
// model with every input table, the settings, and every command. Each command first makes the
// active child window give up its edits (CommitEdits), then works on the model, then brings
// the menus and buttons up to date. Every change of the model, from a command or from a child
// window, goes through Change and so is one step of Edit > Undo.
class TMainForm : public QMainWindow, public TModelEdits {
    Q_OBJECT

  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    TProgramData& Model() { return model_; }
    TInputTables& Tables() { return *tables_; }
    QMdiArea& MdiArea() const { return *area_; }
    TChildWindows& Children() const { return *children_; }
    TProgramSettings& Settings() { return settings_; }

    // Replaces the questions and file dialogs (tests answer them from a script).
    void SetPrompts(std::unique_ptr<TPrompts> prompts);
    TPrompts& Prompts() const { return *prompts_; }
    // The engine module used by Run Analysis (the program's own folder by default).
    void SetModulePath(const QString& path) { runner_ = TEngineRunner(path); }

    // Reads the settings, then opens the file named on the command line, if any, without the
    // message that it has been read; a missing file starts a new model.
    void Start(const QStringList& arguments);

    // Makes the active child window give up its edits; false when it holds an invalid entry.
    bool CommitEdits();

    // Runs a change of the model as one undoable step (TModelEdits).
    void Change(const QString& text, const std::function<void()>& change) override;
    // Edit > Undo and Redo.
    void Undo();
    void Redo();
    TModelHistory& History() const { return *history_; }

    // Commands, as the menus and buttons run them (after CommitEdits).
    void FileNew();
    void FileOpen();
    // Opens a data file of the given generation (1 current, 2 ".kv4d", 3 and 4 ".kvd"). A file
    // read whole joins the recent files and, when `interactive`, is told as read; one that
    // could not be read whole is told with the line and the item where reading stopped.
    void OpenFile(const QString& path, int generation, bool interactive = true);
    void FileSave();
    void FileSaveAs();
    // Asks whether to save a modified model; false when the command must stop.
    bool AskToSave();
    void SelectStage(int stage);
    void CopyPreviousStage();
    // The number of stages, as the staged construction dialog's OK applies it.
    void SetNumberOfStages(int stages);
    void RunAnalysis();
    // Opens a text file in the configured editor, or the desktop's associated program.
    void OpenTextFile(const QString& path);

    QString TextEditor() const { return settings_.textEditor; }
    void SetTextEditor(const QString& editor);

    // Options > Analysis Options (also the Wall Properties dialog's button).
    void ShowAnalysisOptions();
    // Computation > Embedment Study: saves the model as Run Analysis does, asks for the range
    // of wall lengths, analyses them with a progress dialog and shows the study's graph window.
    void EmbedmentStudy();
    // The study of the saved data file over `range` without the range dialog; false when it
    // showed no window (its reason told to the user).
    bool StudyWallLengths(const TTipRange& range);

    bool ResultsLoaded() const { return resultsLoaded_; }
    // The result graphs, filled by every read of a plot data file.
    TGraphSets& Graphs() { return graphs_; }
    // The largest earth-pressure row count of the last plot data file read.
    int MaxPressureRows() const { return maxPressureRows_; }
    // The "Export to Excel" dialog on the graphs, with its list as the Graphics menu enables it;
    // the command shows it modally.
    std::unique_ptr<TDlgExport> MakeExportDialog();
    // The calculation report's dialog for a file or the printer, when the model has results of
    // itself as it is; otherwise null, the reason told to the user.
    std::unique_ptr<TDlgReport> MakeReportDialog(bool print);

    // Brings every menu item and tool button up to its enabling, visibility and check rules,
    // the caption and the status bar up to the model.
    void RefreshControls();

    // The folder of the installed documentation (the user's and the technical manual).
    static QString DocumentationFolder();

  signals:
    // The earth-pressure option, the units or another option changed (open dialogs follow).
    void optionsChanged();
    // A new model replaced the old one (new, open).
    void modelReplaced();
    // A plot data file was read, or the results were dropped.
    void resultsChanged();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    struct TActions;

    // Building the window.
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    QAction* NewAction(const QString& name, const QString& text, const QString& hint = {});
    // Connects an action to a command that runs after CommitEdits, with failures shown.
    void Connect(QAction* action, std::function<void()> command);
    void RunCommand(const std::function<void()>& command);
    void ConnectDataCommands();
    void ConnectGraphicsCommands();
    void ConnectViewCommands();
    // The geometry views' menu items and buttons (view_commands.cpp).
    void UpdateViewItems();
    void ConnectHelpCommands();
    // Analysis Options and Embedment Study (design_commands.cpp).
    void ConnectDesignCommands();
    // The results summary window (summary_commands.cpp).
    void ConnectSummaryCommands();
    void LoadResultsSummary();
    // File › "Export Calculation Report..." and "Print..." (report_commands.cpp).
    void ConnectReportCommands();

    // Rules of the menus, evaluated when a menu opens and after every command.
    void UpdateDataItems();
    void UpdateOptionItems();
    void UpdateStageItems();
    void UpdateComputationItems();
    void UpdateGraphicsItems();
    void UpdateRecentItems();
    void RebuildWindowMenu();
    void OnOptionsMenuShown();
    void OnPressureMenuShown();

    // Option commands.
    void SetUnits(int units);
    void SelectEarthPressure(int option);
    void ToggleGeneratePY();
    void ToggleLongTerm();

    // Edit menu.
    void UpdateEditItems();
    // After a change, an undo or a redo: the modified mark follows the history.
    void AfterHistoryMoved();
    // The status bar says when choosing another soil type replaced a layer's parameters.
    void NoteSoilTypeChanges(const TModelSnapshot& before, const TModelSnapshot& after);

    // File commands.
    void AfterModelReplaced();
    // The model is about to be replaced or the program to end: the stage files of a staged
    // model closed unsaved go, as those above a falling number of stages do.
    void DiscardModel();
    void SplitStagedFile(const QString& path);
    void OpenRecent(int slot);
    void OpenDropped(const QString& path);
    void WriteModel();
    bool SaveAsTo(const QString& path);
    void AddRecent(const QString& path);

    // Results: reads the plot data file into the graph sets; false when it cannot be read
    // (told to the user when `showErrors`).
    bool ReadResults(const QString& plotPath, bool showErrors);
    // Forgets the results; for a new model (`newModel`) also the graphs' lines, so that no name
    // given to a line of the previous model stays.
    void DropResults(bool newModel = false);
    bool GraphHasData(int graph) const;
    void ShowGraph(int graph);

    // Help.
    void OpenDocument(const QString& relativePath);
    void ShowAbout();
    void CheckForUpdates();

    std::unique_ptr<TInputTables> tables_;
    TProgramData model_;
    TModelHistory* history_ = nullptr;
    TProgramSettings settings_;
    std::unique_ptr<TPrompts> prompts_;
    TEngineRunner runner_;
    QMdiArea* area_ = nullptr;
    TChildWindows* children_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* stageStatus_ = nullptr;
    std::unique_ptr<TActions> actions_;
    TUpdateCheck* updateCheck_ = nullptr;
    TViewCommands* views_ = nullptr;
    bool resultsLoaded_ = false;
    TGraphSets graphs_;
    int maxPressureRows_ = 0;
    // The model was read from its file only in part: saving it under the same name would
    // replace the complete file, so its next save asks for a name.
    bool saveNeedsName_ = false;
};

} // namespace korvel::app
