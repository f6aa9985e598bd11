#pragma once

#include "app/model/data_set.h"
#include "app/model/program_data.h"

#include <QString>
#include <QStringList>

// Reading a model from an input data file of any program generation and writing it in the
// current layout, and the per-stage files of a staged model.
namespace korvel::app {

// The outcome of a reading: the message of the failure that ended it (empty when the whole
// file was read) and notes about data the model could not take over as it stood.
struct TReadResult {
    QString error;
    QStringList warnings;
    bool Complete() const { return error.isEmpty(); }
};

// Generation of a data file from its extension: ".kv4d" 2, ".kvd" 3, any other 1.
int GenerationOfPath(const QString& path);
// Generation of a choice of the open dialog's filter: 1 current, 2 ".kv4d", 3 ".kvd" of the
// third generation, 4 ".kvd" of the second generation and 5 any file (both the oldest layout).
int GenerationOfFilter(int filterIndex);

// The lines of the data file of a model that is not staged: the short-term set and, with the
// long-term analysis on, the long-term set.
QStringList DataFileLines(const TProgramData& model);
// The lines of the current stage's file.
QStringList StageFileLines(const TProgramData& model);

// The model-options block written after the last data set; empty when every option has its
// default, so that such a model is written exactly as before the options existed.
QStringList ModelOptionsLines(const engine::ModelOptions& options);
// A whole file's lines cut at its model-options block: the data sets and the block.
struct TSplitOptions {
    QStringList dataSets;
    engine::OptionsBlock block;
};
TSplitOptions SplitModelOptions(const QStringList& lines);

// Writes the data file of a model that is not staged to DataFileName. The model changes (save
// effects) only after the file was written; a failure throws EInOutError.
void WriteDataFile(TProgramData& model);
// Writes the current stage's file beside the data file.
void WriteStageFile(TProgramData& model);

// Builds a new model in `model` (its tables are reset) from the file. A failure ends the
// reading with its message in the result, naming the line and the item where it stopped (also
// when the file ends early); the model keeps what was read.
TReadResult OpenDataFile(TProgramData& model, const QString& path, int generation);

// Loads one stage data set into the current model, its tables emptied first. The layout
// follows the model's version flags. A failure's message names the stage file.
TReadResult ReadStageFile(TProgramData& model, const QString& path);
// The message of a file that could not be read whole: "The file <path> could not be read
// whole." and the reading's message, which names the line and the item.
QString NotReadWhole(const QString& path, const QString& error);
// The same for the lines of a stage; firstLineNumber: the number of its first line in its file,
// which messages name.
TReadResult ReadStageLines(TProgramData& model, const QStringList& lines, int firstLineNumber = 1);

// ".st1" to ".st5" beside the data file.
QString StagePath(const QString& dataPath, int stage);
// The stage data sets of a staged data file: stage 1 from the first line, each later stage
// from a line holding " Stage No :".
QList<QStringList> SplitStageLines(const QStringList& lines);
// Cuts a staged data file into its stage files (old stage files of the path are deleted); the
// model options after the last stage stay with the model, not with a stage file.
void SplitDataFile(const QString& path, int stageCount);
// Writes the target data file as the concatenation of the source's stage files followed by the
// model's options; with another target, also copies the stage files. Every stage file is read
// before anything is written.
void JoinStageFiles(const QString& target, const QString& source, int stageCount,
                    const engine::ModelOptions& options);
// Rewrites the stage files of a file of an older generation in the current layout, then
// loads stage 1.
TReadResult ConvertStageFiles(TProgramData& model);

} // namespace korvel::app
