// Run Analysis: save, check, run the engine module, read its results, tell what it did.
#include "app/main/main_actions.h"
#include "app/main/pre_run_checks.h"
#include "app/main/run_outcome.h"
#include "app/model/report_summary.h"

#include <QApplication>
#include <QFile>

namespace korvel::app {
namespace {

// The box for the report of a run that completed; a report that cannot be read back is said
// to be so, with where it is.
TRunMessage MessageOfReport(const QString& report) {
    try {
        return DescribeRun(ReadReportFile(report), report);
    } catch (const UserError& e) {
        return {kRunCompletedWithWarnings,
                QStringLiteral("The report could not be read back:\n%1\nPlease check it: %2")
                    .arg(e.message(), report),
                true};
    }
}

} // namespace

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
    if (outcome.result != TRunResult::Completed) {
        // No report of this run: the results of the last one stay.
        prompts_->Inform(outcome.message);
        return;
    }

    TRunMessage message = MessageOfReport(files.report);
    if (QFile::exists(files.plot)) {
        DropResults();
        resultsLoaded_ = ReadResults(files.plot, false);
        // After an error stop the plot data file ends early; the box has said why.
        if (!resultsLoaded_ && message.title != kRunStopped) {
            message.title = kRunCompletedWithWarnings;
            message.warning = true;
            message.text += QStringLiteral("\n\nThe plot data file could not be read, so there "
                                           "are no graphs:\n%1")
                                .arg(files.plot);
        }
    }
    // Open windows stay: graph windows and the summary take the new results.
    emit resultsChanged();
    RefreshControls();
    prompts_->Notify(message.title, message.text, message.warning);
}

} // namespace korvel::app
