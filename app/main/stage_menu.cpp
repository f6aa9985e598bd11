// The Stage Construction menu, the stage buttons and the number of stages.
#include "app/main/main_actions.h"
#include "app/main/stage_commands.h"

namespace korvel::app {

void TMainForm::SelectStage(int stage) {
    if (stage == model_.CurrentStage) return;
    const TReadResult read = app::SelectStage(model_, stage);
    if (!read.Complete()) prompts_->Inform(read.error);
    emit modelReplaced();
    RefreshControls();
}

void TMainForm::CopyPreviousStage() {
    const int current = model_.CurrentStage;
    if (current <= 1) return;
    if (!prompts_->AskYesNo(QStringLiteral("Do you want to copy all information from Stage %1 "
                                           "to Stage %2")
                                .arg(current - 1)
                                .arg(current)))
        return;
    TReadResult read;
    // The stage's own data stay one Undo away.
    Change(QStringLiteral("Copy Previous Stage"), [&] {
        read = app::CopyPreviousStage(model_);
        model_.SetModified();
    });
    if (!read.Complete()) prompts_->Inform(read.error);
    emit modelReplaced();
    RefreshControls();
}

void TMainForm::SetNumberOfStages(int stages) {
    TReadResult read;
    try {
        // One step with the stage files it writes and deletes.
        Change(QStringLiteral("Number of Stages"),
               [&] { read = app::SetNumberOfStages(model_, stages); });
    } catch (const UserError& e) {
        read.error = e.message();
    }
    if (!read.Complete()) prompts_->Inform(read.error);
    emit modelReplaced();
    RefreshControls();
}

} // namespace korvel::app
