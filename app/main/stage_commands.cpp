/*
 * Switches, copies and resizes construction stages by moving the model's data through per-stage
 * files named by StagePath, numbered 1 to 5. Each command writes the current stage's data to its
 * file before it reads another. ReadCurrentStage keeps the model's StageCount across a read. A
 * missing stage file leaves the model's data as they are, which is how new stages inherit data.
 */
#include "app/main/stage_commands.h"

#include <QFile>

#include <algorithm>

namespace korvel::app {
namespace {

// Deletes the stage files numbered from above + 1 up to 5, so 0 deletes all of them.
void RemoveStageFiles(const QString& dataFileName, int above) {
    for (int k = above + 1; k <= 5; ++k)
        QFile::remove(StagePath(dataFileName, k));
}

TReadResult ReadCurrentStage(TProgramData& model) {
    const QString path = StagePath(model.DataFileName, model.CurrentStage);
    if (!QFile::exists(path)) return {};
    const int stages = model.StageCount;
    TReadResult result = ReadStageFile(model, path);
    model.StageCount = stages; // a stage file carries its own count
    return result;
}

} // namespace

QString StageStatusText(const TProgramData& model) {
    if (model.StageCount <= 1) return {};
    return QStringLiteral("Construction Stage Number: %1").arg(model.CurrentStage);
}

TReadResult SelectStage(TProgramData& model, int n) {
    if (n == model.CurrentStage) return {};
    const bool modified = model.IsModified();
    WriteStageFile(model);
    model.CurrentStage = n;
    TReadResult result = ReadCurrentStage(model);
    // Whatever the read did to the modified mark, the mark is put back as it was before the
    // switch.
    if (modified)
        model.SetModified();
    else
        model.ClearModified();
    return result;
}

TReadResult CopyPreviousStage(TProgramData& model) {
    if (model.CurrentStage <= 1) return {};
    const int current = model.CurrentStage;
    const int stages = model.StageCount;
    TReadResult result = ReadStageFile(model, StagePath(model.DataFileName, current - 1));
    model.CurrentStage = current;
    model.StageCount = stages;
    // A stage read only in part would replace the current stage's good file.
    if (!result.Complete()) return result;
    WriteStageFile(model);
    return result;
}

TReadResult SetNumberOfStages(TProgramData& model, int stages) {
    stages = std::clamp(stages, 1, 5);
    const int old = model.StageCount;
    if (stages == old) return {};
    // The current stage's edits reach its file before any stage file is read.
    if (old > 1)
        WriteStageFile(model);
    else
        RemoveStageFiles(model.DataFileName, 0);

    model.StageCount = stages;
    // The current stage is kept only when a staged model grows: going from 3 stages at stage 2 to
    // 5 stages keeps stage 2, while going from 4 stages at stage 3 to 2 stages moves to stage 1.
    if (stages == 1 || old == 1 || stages < old) model.CurrentStage = 1;
    if (stages == 1) {
        RemoveStageFiles(model.DataFileName, 0);
        model.SetModified();
        return {};
    }
    const int current = model.CurrentStage;
    TReadResult result;
    // Each stage's file is read when it exists and is then written back. A missing file receives
    // the data left by the stage before it, so going from 2 to 4 stages gives stages 3 and 4 a
    // copy of stage 2.
    for (int k = 1; k <= stages; ++k) {
        model.CurrentStage = k;
        result = ReadCurrentStage(model);
        if (!result.Complete()) break; // keep the stage's file as it is
        WriteStageFile(model);
    }
    model.CurrentStage = current;
    // The current stage's own data are read back last, because the loop left the model holding the
    // last stage's data.
    if (result.Complete()) result = ReadCurrentStage(model);
    model.SetModified();
    RemoveStageFiles(model.DataFileName, stages);
    return result;
}

} // namespace korvel::app
