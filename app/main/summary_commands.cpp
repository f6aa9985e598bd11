// Computation > Results Summary: the summary window, reloaded by every run and following the
// stage controls.
#include "app/main/main_actions.h"
#include "app/main/results_summary.h"

#include <QMdiSubWindow>

namespace korvel::app {
namespace {

const QString kSummaryKey = QStringLiteral("ResultsSummary");

} // namespace

void TMainForm::ConnectSummaryCommands() {
    Connect(actions_->resultsSummary, [this] {
        const bool open = children_->Find(kSummaryKey) != nullptr;
        QMdiSubWindow* sub = children_->Show(kSummaryKey, [] { return new TResultsSummary; });
        LoadResultsSummary();
        // A new window takes the size of its rows.
        if (sub && !open) sub->adjustSize();
    });
    // A run, another file or another stage: the open summary follows.
    connect(this, &TMainForm::resultsChanged, this, &TMainForm::LoadResultsSummary);
    connect(this, &TMainForm::modelReplaced, this, &TMainForm::LoadResultsSummary);
}

void TMainForm::LoadResultsSummary() {
    auto* summary = qobject_cast<TResultsSummary*>(children_->Find(kSummaryKey));
    if (!summary) return;
    summary->Load(RunFilesOf(model_.DataFileName).report,
                  model_.StageCount > 1 ? model_.CurrentStage : 0);
}

} // namespace korvel::app
