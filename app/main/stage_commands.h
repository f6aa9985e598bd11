#pragma once

#include "app/model/data_file.h"
#include "app/model/program_data.h"

#include <QString>

// The construction-stage commands on the model and its stage files. Failures to write a stage
// file throw EInOutError; failures to read one are returned as the reading's result.
namespace korvel::app {

// Empty for a model of one stage, otherwise "Construction Stage Number: " and the stage.
QString StageStatusText(const TProgramData& model);

// Makes stage n current: writes the current stage's file, then reads stage n's file when it
// exists (otherwise the model keeps the data it has, now as stage n). The modified mark is
// kept as it was. Nothing happens when n is current.
TReadResult SelectStage(TProgramData& model, int n);

// Replaces the current stage by the previous stage's file and writes it as the current stage's
// file.
TReadResult CopyPreviousStage(TProgramData& model);

// Sets the number of stages (1 to 5). The current stage's edits are written to its file first,
// so they are not lost; a model becoming staged starts every stage as a copy of itself. Stage
// files above the new count are deleted; with one stage, all of them.
TReadResult SetNumberOfStages(TProgramData& model, int stages);

} // namespace korvel::app
