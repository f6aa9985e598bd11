/*
 * Reads a model from a data file of any generation and writes it back in the current layout,
 * including the per-stage files of a staged model. Reading goes through TWordReader and
 * ReadDataSet with a TFileLayout chosen by generation or by the model's version flags. Each data
 * set's records are then applied to the model even when the reading stopped early. The
 * model-options block after the last data set is split off from the text, so the data sets and the
 * options are handled separately. Stage files sit beside the data file, named by StagePath; they
 * are split out of a data file, joined back into one, or converted in place.
 */
#include "app/model/data_file.h"

#include "app/model/data_set_reader.h"
#include "app/model/data_set_writer.h"
#include "app/model/model_records.h"
#include "app/model/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace korvel::app {
namespace {

QString Extension(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

// Every table is cleared before a reading, so rows of an earlier model cannot outlive a shorter
// file.
void EmptyAllTables(TProgramData& model) {
    for (auto* table : model.Tables().AllTables())
        table->SetRowCount(0);
}

// The options after the last data set; a block that cannot be read ends the reading, naming the
// file and the line.
void ReadModelOptions(TProgramData& model, const QString& path) {
    // The file is read again as plain text; a malformed options block throws with the block's own
    // error text.
    const TSplitOptions split = SplitModelOptions(ReadTextLines(path));
    if (!split.block.error.empty())
        throw EInOutError(
            QStringLiteral("The model options of the data file %1 cannot be read: %2.")
                .arg(path, QString::fromStdString(split.block.error)));
    model.Options = split.block.options;
}

// Why a reading stopped, and where: a file that ends before its data does says at which line
// and item.
QString StoppedMessage(const TWordReader& reader, const EInOutError& e) {
    // When words run out, the reader throws a fixed incomplete-data message; that message is
    // swapped for the reader's end-of-data message, which says where it stopped.
    return e.message() == TWordReader::IncompleteMessage ? reader.EndOfDataMessage() : e.message();
}

QString StageTitle(const TProgramData& model) {
    // Stage 1 carries the model title; later stages carry " Stage No : k", the marker that
    // SplitStageLines cuts at.
    return model.CurrentStage == 1 ? model.Title
                                   : QStringLiteral(" Stage No : %1").arg(model.CurrentStage);
}

} // namespace

int GenerationOfPath(const QString& path) {
    const QString ext = Extension(path);
    // The suffix is compared in lower case: "a.KV4D" gives 2, "a.kvd" gives 3, and "a.dat" or a
    // name without an extension gives 1.
    return ext == QLatin1String("kv4d") ? 2 : ext == QLatin1String("kvd") ? 3 : 1;
}

int GenerationOfFilter(int filterIndex) {
    // Indices 0 and 1 give 1, 2 and 3 pass through, and 4 or above give 4.
    return filterIndex <= 1 ? 1 : filterIndex >= 4 ? 4 : filterIndex;
}

QStringList ModelOptionsLines(const engine::ModelOptions& options) {
    QStringList lines;
    for (const std::string& line : engine::optionsBlockLines(options))
        lines << QString::fromStdString(line);
    return lines;
}

TSplitOptions SplitModelOptions(const QStringList& lines) {
    std::vector<std::string> text;
    text.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines)
        text.push_back(line.toStdString());
    TSplitOptions split;
    split.block = engine::readOptionsBlock(text);
    // block.start is the index of the first options line, so dataSets holds every line before it.
    split.dataSets = lines.mid(0, static_cast<qsizetype>(split.block.start));
    return split;
}

QStringList DataFileLines(const TProgramData& model) {
    auto shortTerm = BuildDataSet(model, false);
    // End key 9 tells a reader that a long-term set follows; 0 ends the file.
    shortTerm.endKey = model.LongTermAnalysis ? 9 : 0;
    QStringList lines = DataSetLines(shortTerm);
    if (model.LongTermAnalysis) {
        auto longTerm = BuildDataSet(model, true);
        longTerm.endKey = 0;
        lines += DataSetLines(longTerm);
    }
    return lines + ModelOptionsLines(model.Options);
}

QStringList StageFileLines(const TProgramData& model) {
    auto records = BuildDataSet(model, false);
    records.title = StageTitle(model);
    // A stage file ends with its own stage number as the end key.
    records.endKey = model.CurrentStage;
    return DataSetLines(records);
}

void WriteDataFile(TProgramData& model) {
    WriteTextLines(model.DataFileName, DataFileLines(model));
    // The save effects follow the write, so a throwing write leaves the model unchanged.
    ApplySaveEffects(model);
}

void WriteStageFile(TProgramData& model) {
    WriteTextLines(StagePath(model.DataFileName, model.CurrentStage), StageFileLines(model));
    ApplySaveEffects(model);
}

TReadResult OpenDataFile(TProgramData& model, const QString& path, int generation) {
    model = TProgramData(model.Tables());
    model.DataFileName = path;
    EmptyAllTables(model);
    const TFileLayout layout = TFileLayout::ForGeneration(generation);
    TDataSetRecords shortTerm;
    TDataSetRecords longTerm;
    longTerm.longTerm = true;
    TReadResult result;
    try {
        TWordReader reader(path);
        try {
            ReadDataSet(reader, layout, shortTerm);
            // A long-term set is read only from layouts that have a continuation key, and only
            // when the short-term set ended with 9.
            if (layout.stageCount && shortTerm.endKey == 9) ReadDataSet(reader, layout, longTerm);
        } catch (const EInOutError& e) {
            // The inner catch keeps the reader in scope for StoppedMessage; the outer catch takes
            // a reader that could not open the file and a failing options block.
            result.error = StoppedMessage(reader, e);
        }
        // Only the current layout has model options; earlier generations read as they always did.
        if (result.Complete() && generation == 1) ReadModelOptions(model, path);
    } catch (const EInOutError& e) {
        result.error = e.message();
    }
    // The records are applied even after a failure, so the model keeps whatever was read.
    ApplyDataSet(model, shortTerm, layout, TReadKind::DataFile);
    // reached stays None only when reading of the long-term set never began.
    if (longTerm.reached != TRecord::None) {
        const QStringList differing = ApplyLongTermSet(model, shortTerm, longTerm);
        if (!differing.isEmpty())
            result.warnings << QStringLiteral(
                                   "The long-term data set differs from the short-term set in: "
                                   "%1. The short-term values are kept for both analyses.")
                                   .arg(differing.join(QStringLiteral(", ")));
    }
    GrowUnwrittenTables(model);
    model.ClearModified();
    model.HasSurchargeTable = true;
    model.HasTiebackCount = generation == 1;
    return result;
}

TReadResult ReadStageLines(TProgramData& model, const QStringList& lines, int firstLineNumber) {
    EmptyAllTables(model);
    // The stage layout comes from flags that OpenDataFile or ConvertStageFiles set, not from the
    // file's extension.
    const TFileLayout layout =
        TFileLayout::ForVersionFlags(model.HasSurchargeTable, model.HasTiebackCount);
    TDataSetRecords records;
    TReadResult result;
    // The lines are joined again so that the reader numbers them from firstLineNumber, for example
    // from 41 for a stage that starts on the file's 41st line.
    auto reader = TWordReader::FromText(lines.join(QLatin1Char('\n')), firstLineNumber);
    try {
        ReadDataSet(reader, layout, records);
    } catch (const EInOutError& e) {
        result.error = StoppedMessage(reader, e);
    }
    ApplyDataSet(model, records, layout, TReadKind::StageFile);
    GrowUnwrittenTables(model);
    return result;
}

TReadResult ReadStageFile(TProgramData& model, const QString& path) {
    QStringList lines;
    try {
        lines = ReadTextLines(path);
    } catch (const EInOutError& e) {
        // A file that cannot be read at all is reported with its own message, unwrapped, and the
        // model is left untouched.
        return {e.message(), {}};
    }
    TReadResult result = ReadStageLines(model, lines);
    if (!result.Complete()) result.error = NotReadWhole(path, result.error);
    return result;
}

QString NotReadWhole(const QString& path, const QString& error) {
    // A message that names the file already (it could not be opened) is told as it stands.
    if (error.contains(path)) return error;
    return QStringLiteral("The file %1 could not be read whole.\n%2").arg(path, error);
}

QString StagePath(const QString& dataPath, int stage) {
    const qsizetype slash = dataPath.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = dataPath.lastIndexOf(QLatin1Char('.'));
    // Example: "dir/model.kv" gives "dir/model.st2" for stage 2. In "dir.v/model" the last dot
    // lies before the last slash, so nothing is cut and the result is "dir.v/model.st2"; with
    // neither character present, both indexes are -1 and the whole path is kept.
    const QString base = dot > slash ? dataPath.left(dot) : dataPath;
    return base + QStringLiteral(".st%1").arg(stage);
}

QList<QStringList> SplitStageLines(const QStringList& lines) {
    // The list starts with one entry, so stage 1 needs no marker, and i > 0 stops a marker on the
    // first line from making an empty stage. Example: A, " Stage No : 2", B gives [A] and [" Stage
    // No : 2", B].
    QList<QStringList> stages{QStringList{}};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0 && lines[i].contains(QStringLiteral(" Stage No :"))) stages.append(QStringList{});
        stages.last().append(lines[i]);
    }
    return stages;
}

void SplitDataFile(const QString& path, int stageCount) {
    const auto stages = SplitStageLines(SplitModelOptions(ReadTextLines(path)).dataSets);
    // All five possible stage files are removed first, so none left from a model with more stages
    // remains.
    for (int k = 1; k <= 5; ++k)
        QFile::remove(StagePath(path, k));
    for (int k = 1; k <= stageCount && k <= stages.size(); ++k)
        WriteTextLines(StagePath(path, k), stages[k - 1]);
    // The stages that exist are already written when the shortage throws.
    if (stages.size() < stageCount)
        throw EInOutError(QStringLiteral("The data file %1 holds %2 stage data sets, but its "
                                         "header gives %3 stages.")
                              .arg(path)
                              .arg(stages.size())
                              .arg(stageCount));
}

void JoinStageFiles(const QString& target, const QString& source, int stageCount,
                    const engine::ModelOptions& options) {
    QList<QStringList> stages;
    // Every stage file is read first, so a missing one throws before the target is overwritten.
    for (int k = 1; k <= stageCount; ++k)
        stages.append(ReadTextLines(StagePath(source, k)));
    QStringList joined;
    for (const auto& stage : stages)
        joined += stage;
    joined += ModelOptionsLines(options);
    WriteTextLines(target, joined);
    // When target and source are the same file, its stage files are already in place.
    if (QFileInfo(target).absoluteFilePath() != QFileInfo(source).absoluteFilePath())
        for (int k = 1; k <= stageCount; ++k)
            WriteTextLines(StagePath(target, k), stages[k - 1]);
}

TReadResult ConvertStageFiles(TProgramData& model) {
    const QString ext = Extension(model.DataFileName);
    const int stageCount = model.StageCount;
    TReadResult result;
    for (int k = 1; k <= stageCount; ++k) {
        model.CurrentStage = k;
        // A ".kvd" stage reads with neither the surcharge table nor the tieback count, and a
        // ".kv4d" stage with the table only; any other extension reads with the flags the model
        // already has.
        if (ext == QLatin1String("kvd")) {
            model.HasSurchargeTable = false;
            model.HasTiebackCount = false;
        } else if (ext == QLatin1String("kv4d")) {
            model.HasSurchargeTable = true;
            model.HasTiebackCount = false;
        }
        const auto stage = ReadStageFile(model, StagePath(model.DataFileName, k));
        // StageCount is set back to the count taken before the loop, whatever the stage's reading
        // left in it.
        model.StageCount = stageCount;
        if (!stage.Complete()) {
            // Writing a stage that was read only in part would replace good data.
            result.error = stage.error;
            break;
        }
        WriteStageFile(model);
    }
    // Once converted, every stage file is in the current layout, so stage 1 is reloaded with both
    // flags on.
    model.HasSurchargeTable = true;
    model.HasTiebackCount = true;
    model.CurrentStage = 1;
    const auto first = ReadStageFile(model, StagePath(model.DataFileName, 1));
    // A failure during conversion takes precedence over a failure in reloading stage 1.
    if (result.Complete()) result.error = first.error;
    return result;
}

} // namespace korvel::app
