/*
 * Turns a data file of any generation into lines of the current layout by loading it into a
 * temporary model over the caller's tables and writing that model back in memory; only
 * ConvertDataFile writes to disk. A staged file is cut into stage data sets, and each set is read
 * with the file's layout flags and written in the current layout. ReadBackDifference checks a
 * written file twice: once as text, and once after a round trip through this same conversion as a
 * current-generation file.
 */
#include "app/model/data_file_convert.h"

#include "app/model/data_file.h"
#include "app/model/text_file.h"
#include "app/table/word_reader.h"

#include <algorithm>

namespace korvel::app {
namespace {

// `where` names the stage of a staged file in the message ("Stage 2: ").
void ThrowIncomplete(const TReadResult& result, const QString& where = {}) {
    // Warnings count as failures too, so a conversion never passes on data that the model changed
    // while reading it.
    if (!result.Complete()) throw EInOutError(where + result.error);
    if (!result.warnings.isEmpty())
        throw EInOutError(where + result.warnings.join(QLatin1Char('\n')));
}

} // namespace

QStringList ConvertedDataFileLines(TInputTables& tables, const QString& path, int generation) {
    return ConvertedDataFileLines(tables, path, generation, {});
}

QStringList ConvertedDataFileLines(TInputTables& tables, const QString& path, int generation,
                                   const std::function<void(TProgramData&)>& edit) {
    TProgramData model(tables);
    // OpenDataFile supplies the stage count and the version flags; for a staged file the tables
    // are then refilled stage by stage.
    ThrowIncomplete(OpenDataFile(model, path, generation));
    if (model.StageCount < 2) {
        if (edit) edit(model);
        return DataFileLines(model);
    }

    // Each stage data set is read in the file's own layout and written in the current one,
    // in memory: the conversion leaves no stage files behind.
    const int stageCount = model.StageCount;
    const auto stages = SplitStageLines(SplitModelOptions(ReadTextLines(path)).dataSets);
    if (stages.size() < stageCount)
        throw EInOutError(QStringLiteral("The data file holds %1 stage data sets, but its "
                                         "header gives %2 stages.")
                              .arg(stages.size())
                              .arg(stageCount));
    const bool tiebackCount = model.HasTiebackCount;
    // This matches TFileLayout::ForGeneration, where only generations 1 and 2 carry the surcharge
    // table; the tieback flag comes from OpenDataFile, which sets it for generation 1 only.
    const bool surchargeTable = generation <= 2;
    QStringList lines;
    int firstLine = 1;
    for (int k = 1; k <= stageCount; ++k) {
        // The flags are set again for every stage, so nothing a reading or edit leaves in them
        // changes the next stage's layout.
        model.HasSurchargeTable = surchargeTable;
        model.HasTiebackCount = tiebackCount;
        model.CurrentStage = k;
        ThrowIncomplete(ReadStageLines(model, stages[k - 1], firstLine),
                        QStringLiteral("Stage %1: ").arg(k));
        firstLine += static_cast<int>(stages[k - 1].size());
        model.StageCount = stageCount;
        if (edit) edit(model);
        lines += StageFileLines(model);
    }
    return lines + ModelOptionsLines(model.Options);
}

namespace {

// The first line where `got` differs from `wanted`; empty when they are equal. `what` names
// `got` ("the file as written").
QString FirstDifferingLine(const QStringList& got, const QStringList& wanted, const QString& what) {
    const qsizetype common = std::min(got.size(), wanted.size());
    for (qsizetype k = 0; k < common; ++k)
        if (got[k] != wanted[k])
            return QStringLiteral("line %1 of %2 reads \"%3\" instead of \"%4\"")
                .arg(k + 1)
                .arg(what, got[k], wanted[k]);
    // After a common prefix only the lengths differ, which gives, for example, "the file as
    // written has 3 lines instead of 4".
    if (got.size() != wanted.size())
        return QStringLiteral("%1 has %2 lines instead of %3")
            .arg(what)
            .arg(got.size())
            .arg(wanted.size());
    return {};
}

} // namespace

QString ReadBackDifference(const QString& writtenPath, const QStringList& lines) {
    try {
        const QString text = FirstDifferingLine(ReadTextLines(writtenPath), lines,
                                                QStringLiteral("the file as written"));
        if (!text.isEmpty()) return text;
        TInputTables tables;
        // The round trip reads the file as generation 1, the current layout; a difference here
        // means the file would not load as it was written.
        return FirstDifferingLine(ConvertedDataFileLines(tables, writtenPath, 1), lines,
                                  QStringLiteral("the model read back from it"));
    } catch (const EInOutError& e) {
        return QStringLiteral("the file as written cannot be read back: %1").arg(e.message());
    }
}

void ConvertDataFile(const QString& oldPath, const QString& newPath, int generation) {
    TInputTables tables;
    WriteTextLines(newPath, ConvertedDataFileLines(tables, oldPath, generation));
}

} // namespace korvel::app
