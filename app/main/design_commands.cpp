// Options > Analysis Options and Computation > Embedment Study: the model options beyond the
// specified records, and the analysis rerun at several wall lengths.
#include "app/main/dialogs/dlg_analysis_options.h"
#include "app/main/dialogs/dlg_embedment_study.h"
#include "app/main/main_actions.h"
#include "app/main/pre_run_checks.h"
#include "app/main/study_window.h"
#include "app/table/user_error.h"

#include <QApplication>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <atomic>

namespace korvel::app {
namespace {

const QString kAnalysisOptionsKey = QStringLiteral("dlgAnalysisOptions");
const QString kStudyKey = QStringLiteral("study:embedment");

// Runs the study on a worker thread while a progress dialog, whose Cancel stops it, keeps the
// window painted.
TStudyResult RunWithProgress(const TStudyPlan& plan, QWidget* owner) {
    // The flag is shared with the worker through options.cancel, and Cancel sets it from the GUI
    // thread.
    std::atomic<bool> cancel{false};
    // The bar's maximum is the number of increments, so it moves one step for each wall length
    // that is done.
    QProgressDialog progress(
        QStringLiteral("Analysing %1 wall lengths...").arg(plan.increments.size()),
        QStringLiteral("Cancel"), 0, static_cast<int>(plan.increments.size()), owner);
    progress.setObjectName(QStringLiteral("StudyProgress"));
    progress.setWindowTitle(QStringLiteral("Embedment Study"));
    progress.setWindowModality(Qt::WindowModal);
    // A minimum duration of zero shows the dialog at once, without QProgressDialog's usual delay.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QObject::connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel = true; });

    TStudyRunOptions options;
    options.jobs = static_cast<unsigned>(std::max(1, QThread::idealThreadCount()));
    options.cancel = &cancel;
    QPointer<QProgressDialog> shown(&progress);
    // The callback runs off the GUI thread. It posts setValue to qApp's thread, and the QPointer
    // skips any update that arrives after the dialog is gone.
    options.progress = [shown](int done) {
        QMetaObject::invokeMethod(
            qApp,
            [shown, done] {
                if (shown) shown->setValue(done);
            },
            Qt::QueuedConnection);
    };
    TStudyResult result;
    QString failure;
    // The local loop keeps events flowing, with painting and Cancel, until the worker's finished
    // signal quits it.
    QEventLoop loop;
    QThread* worker = QThread::create([&] {
        try {
            // A UserError leaves the worker only as text and is thrown again on this thread below.
            // The worker writes result and failure, and they are read only after wait().
            result = RunStudy(plan, options);
        } catch (const UserError& e) {
            failure = e.message();
        }
    });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // wait() ensures that the thread has really ended before it is deleted.
    worker->wait();
    delete worker;
    QCoreApplication::sendPostedEvents(qApp); // the last progress calls, while `progress` lives
    if (!failure.isEmpty()) throw UserError(failure);
    return result;
}

} // namespace

void TMainForm::ConnectDesignCommands() {
    // Each action is inserted ahead of an existing entry: ahead of the text editor option, and
    // ahead of Edit Input.
    auto* options = NewAction("actAnalysisOptions", QStringLiteral("Anal&ysis Options..."));
    actions_->optionsMenu->insertAction(actions_->textEditorOption, options);
    Connect(options, [this] { ShowAnalysisOptions(); });

    auto* study = NewAction("actEmbedmentStudy", QStringLiteral("&Embedment Study..."));
    actions_->computationMenu->insertAction(actions_->editInput, study);
    Connect(study, [this] { EmbedmentStudy(); });
}

void TMainForm::ShowAnalysisOptions() {
    children_->Show(kAnalysisOptionsKey, [this] {
        auto* dialog = new TDlgAnalysisOptions(model_);
        // Its changes are steps of Edit > Undo like every other dialog's.
        dialog->SetModelEdits(this);
        connect(this, &TMainForm::modelReplaced, dialog, &TDialogWindow::Load);
        connect(this, &TMainForm::optionsChanged, dialog, &TDialogWindow::Load);
        return dialog;
    });
}

void TMainForm::EmbedmentStudy() {
    // A save that is cancelled or fails leaves the model unnamed or modified, and then the check
    // below stops the study.
    FileSave();
    // The study reads the data file: one that is not saved as shown would be studied old.
    if (model_.IsUnnamed() || model_.IsModified()) return;
    TTipRange range;
    {
        // An empty range plans the default study, which seeds the dialog. The dialog's validator
        // plans again from the file for each range the user tries and returns the error text,
        // which is empty when the range is fine.
        const TPlanned wall = PlanStudy(model_.DataFileName, {});
        TDlgEmbedmentStudy dialog(
            wall.plan,
            [this](const TTipRange& r) { return PlanStudy(model_.DataFileName, r).rangeError; },
            this);
        if (dialog.exec() != QDialog::Accepted) return;
        range = dialog.Range();
    }
    // The dialog's scope has ended, so it is gone before the long run starts.
    StudyWallLengths(range);
}

bool TMainForm::StudyWallLengths(const TTipRange& range) {
    // Without a data file there is nothing to plan from.
    if (model_.IsUnnamed()) return false;
    const TPlanned planned = PlanStudy(model_.DataFileName, range);
    if (!planned.rangeError.isEmpty()) {
        prompts_->Warn(planned.rangeError);
        return false;
    }
    const TStudyResult study = RunWithProgress(planned.plan, this);
    // An empty result, as after a cancelled run, leaves any earlier study window in place.
    if (study.rows.empty()) return false;
    // The old window is closed first, so Show builds a new window from this result instead of
    // raising the previous one. The by-reference capture is used within this call.
    children_->Close(kStudyKey);
    children_->Show(kStudyKey, [&study] { return new TStudyWindow(study); });
    prompts_->Inform(StudyOutcomeText(study));
    return true;
}

} // namespace korvel::app
