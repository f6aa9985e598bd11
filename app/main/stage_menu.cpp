// The Stage Construction menu, the stage buttons and the number of stages.
#include "app/main/main_actions.h"
#include "app/main/stage_commands.h"

namespace korvel::app {

void TMainForm::SelectStage(int stage) {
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
    const TReadResult read = app::CopyPreviousStage(model_);
    if (!read.Complete()) prompts_->Inform(read.error);
    emit modelReplaced();
    RefreshControls();
}

void TMainForm::SetNumberOfStages(int stages) {
    try {
        const TReadResult read = app::SetNumberOfStages(model_, stages);
        if (!read.Complete()) prompts_->Inform(read.error);
    } catch (const UserError& e) {
        prompts_->Inform(e.message());
    }
    emit modelReplaced();
    RefreshControls();
}

} // namespace korvel::app
