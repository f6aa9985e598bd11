/*
 * Reads an analysed model back for its report: it first checks that the report (kv5o) and plot
 * data file (kv5p) beside the data file exist and are not older than it. It then reads the data
 * file into the first stage model, and reads any further stages from the file's stage line sets in
 * the first stage's layout. Last it reads the report summary and the plot blocks into one
 * TReportSource. The stages must be read before the plot file, because PlotModelOf takes Model(),
 * which is the first stage. Every failure is thrown as a UserError that names the file concerned.
 */
#include "app/report/report_source.h"

#include "app/graphs/plot_reader.h"
#include "app/model/data_file.h"
#include "app/model/text_file.h"
#include "app/table/user_error.h"

#include <QDir>
#include <QFileInfo>

namespace korvel::app {
namespace {

// The file of the same complete base name in the same folder with the suffix: "/w/wall.kv5" and
// "kv5o" give "/w/wall.kv5o". Only the last suffix is replaced, so "a.b.kv5" gives "a.b.kv5o".
QString Beside(const QString& dataPath, const char* suffix) {
    const QFileInfo info(dataPath);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + QLatin1String(suffix));
}

// An output older than the data file belongs to an earlier model. Equal times count as
// current: a run follows its save within the file system's time resolution.
QString OutputReason(const QFileInfo& data, const QString& path, const QString& what) {
    const QFileInfo output(path);
    const QString name = output.fileName();
    if (!output.isFile()) return QStringLiteral("there is no %1 %2 beside it").arg(what, name);
    if (output.lastModified() < data.lastModified())
        return QStringLiteral("its %1 %2 is older than the data file").arg(what, name);
    return {};
}

TSourceModel NewModel() {
    TSourceModel m;
    m.tables = std::make_unique<TInputTables>();
    m.model = std::make_unique<TProgramData>(*m.tables);
    return m;
}

void ReadModels(TReportSource& source) {
    const QString& path = source.dataPath;
    TSourceModel first = NewModel();
    const TReadResult read = OpenDataFile(*first.model, path, GenerationOfPath(path));
    if (!read.Complete()) throw UserError(QStringLiteral("%1: %2").arg(path, read.error));
    const int stages = first.model->StageCount;
    source.stages.push_back(std::move(first));
    // An unstaged model ends here with the one model read from the whole file.
    if (stages <= 1) return;
    const QList<QStringList> sets =
        SplitStageLines(SplitModelOptions(ReadTextLines(path)).dataSets);
    int lineNumber = 1 + static_cast<int>(sets.front().size());
    // Stage k is read from set k-1; if the file has fewer sets than stages, only the stages that
    // have a set are read.
    for (int k = 2; k <= stages && k <= sets.size(); ++k) {
        TSourceModel stage = NewModel();
        // A stage is read in the layout of the file, as the program reads its stage files.
        stage.model->HasSurchargeTable = source.Model().HasSurchargeTable;
        stage.model->HasTiebackCount = source.Model().HasTiebackCount;
        const TReadResult r = ReadStageLines(*stage.model, sets[k - 1], lineNumber);
        if (!r.Complete()) throw UserError(QStringLiteral("%1: %2").arg(path, r.error));
        // These are set after the read, so every stage carries the first model's title, stage
        // count and options, and its own number k.
        stage.model->Title = source.Model().Title;
        stage.model->StageCount = stages;
        stage.model->CurrentStage = k;
        stage.model->Options = source.Model().Options;
        lineNumber += static_cast<int>(sets[k - 1].size());
        source.stages.push_back(std::move(stage));
    }
}

} // namespace

QString OutdatedResultsReason(const QString& dataPath) {
    const QFileInfo data(dataPath);
    if (!data.isFile()) return QStringLiteral("there is no data file %1").arg(dataPath);
    for (const auto& [suffix, what] : {std::pair{"kv5o", QStringLiteral("report")},
                                       std::pair{"kv5p", QStringLiteral("plot data file")}}) {
        const QString reason = OutputReason(data, Beside(dataPath, suffix), what);
        if (!reason.isEmpty()) return reason;
    }
    return {};
}

std::unique_ptr<TReportSource> ReadReportSource(const QString& dataPath) {
    if (const QString reason = OutdatedResultsReason(dataPath); !reason.isEmpty())
        throw UserError(QStringLiteral("%1: %2").arg(dataPath, reason));
    auto source = std::make_unique<TReportSource>();
    source->dataPath = dataPath;
    source->reportPath = Beside(dataPath, "kv5o");
    source->plotPath = Beside(dataPath, "kv5p");
    // The report's modification time stands as the time of the analysis.
    source->analysed = QFileInfo(source->reportPath).lastModified();
    ReadModels(*source);

    source->summary = ReadReportFile(source->reportPath);
    // The report is usable when at least one problem has results; otherwise the message quotes the
    // error stop when there is one.
    bool results = false;
    for (const TReportProblem& p : source->summary.problems)
        results = results || p.HasResults();
    if (!results) {
        const QString why = source->summary.errorStop.isEmpty()
                                ? QStringLiteral("the report holds no results table")
                                : QStringLiteral("the analysis ended at an error stop before "
                                                 "any results:\n") +
                                      source->summary.errorStop;
        throw UserError(QStringLiteral("%1: %2").arg(source->reportPath, why));
    }

    const TPlotReadResult plot =
        ReadPlotFile(source->graphs, source->plotPath, PlotModelOf(source->Model()));
    // A plot file read only in part is accepted while at least one block was read; `blocks`
    // records how many.
    if (!plot.Complete && plot.Blocks == 0)
        throw UserError(QStringLiteral("%1: %2").arg(source->plotPath, plot.Error));
    source->blocks = plot.Blocks;
    return source;
}

} // namespace korvel::app
