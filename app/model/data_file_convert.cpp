#include "app/model/data_file_convert.h"

#include "app/model/data_file.h"
#include "app/model/text_file.h"
#include "app/table/word_reader.h"

namespace korvel::app {
namespace {

void ThrowIncomplete(const TReadResult& result) {
    if (!result.Complete()) throw EInOutError(result.error);
    if (!result.warnings.isEmpty()) throw EInOutError(result.warnings.join(QLatin1Char('\n')));
}

} // namespace

QStringList ConvertedDataFileLines(TInputTables& tables, const QString& path, int generation) {
    TProgramData model(tables);
    ThrowIncomplete(OpenDataFile(model, path, generation));
    if (model.StageCount < 2) return DataFileLines(model);

    // Each stage data set is read in the file's own layout and written in the current one,
    // in memory: the conversion leaves no stage files behind.
    const int stageCount = model.StageCount;
    const auto stages = SplitStageLines(ReadTextLines(path));
    if (stages.size() < stageCount)
        throw EInOutError(QStringLiteral("The data file holds %1 stage data sets, but its "
                                         "header gives %2 stages.")
                              .arg(stages.size())
                              .arg(stageCount));
    const bool tiebackCount = model.HasTiebackCount;
    const bool surchargeTable = generation <= 2;
    QStringList lines;
    for (int k = 1; k <= stageCount; ++k) {
        model.HasSurchargeTable = surchargeTable;
        model.HasTiebackCount = tiebackCount;
        model.CurrentStage = k;
        ThrowIncomplete(ReadStageLines(model, stages[k - 1]));
        model.StageCount = stageCount;
        lines += StageFileLines(model);
    }
    return lines;
}

void ConvertDataFile(const QString& oldPath, const QString& newPath, int generation) {
    TInputTables tables;
    WriteTextLines(newPath, ConvertedDataFileLines(tables, oldPath, generation));
}

} // namespace korvel::app
