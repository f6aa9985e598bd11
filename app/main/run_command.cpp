// Run Analysis: save, check, run the engine module, read its results.
#include "app/main/main_actions.h"
#include "app/main/pre_run_checks.h"

#include <QApplication>
#include <QFile>

namespace korvel::app {

void TMainForm::RunAnalysis() {
    FileSave();
    // A cancelled Save As, or a save that did not succeed, runs nothing: the engine would read
    // an older file than the one shown.
    if (model_.IsUnnamed() || model_.IsModified()) return;
    if (const QString warning = PreRunWarning(model_); !warning.isEmpty()) {
        prompts_->Warn(warning);
        return;
    }
    const TRunFiles files = RunFilesOf(model_.DataFileName);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TRunOutcome outcome = runner_.Run(files);
    QApplication::restoreOverrideCursor();
    prompts_->Inform(outcome.message);
    if (outcome.result == TRunResult::ModuleFailed || outcome.result == TRunResult::Busy ||
        outcome.result == TRunResult::ControlFileFailed)
        return;
    if (outcome.result == TRunResult::Completed && QFile::exists(files.plot)) {
        DropResults();
        resultsLoaded_ = ReadResults(files.plot, true);
        emit resultsChanged();
    }
    RefreshControls();
    children_->CloseAll();
}

} // namespace korvel::app
