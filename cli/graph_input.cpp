#include "cli/graph_input.h"

#ifdef KORVEL_WITH_GRAPHS

#include "app/graphs/graph_convergence.h"
#include "app/graphs/plot_reader.h"
#include "app/model/data_file.h"
#include "app/model/input_tables.h"
#include "app/model/program_data.h"
#include "app/model/text_file.h"
#include "app/table/user_error.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace korvel::cli {
namespace {

QString withSuffix(const QFileInfo& info, const char* suffix) {
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + QLatin1String(suffix));
}

QString dataFileBeside(const QFileInfo& plot) {
    for (const char* suffix : {"kv5d", "kv4d", "kvd"}) {
        const QString path = withSuffix(plot, suffix);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

QtMessageHandler previousHandler = nullptr;

// Drawing without a display needs no runtime folder; Qt's note that there is none would only
// puzzle the user of a batch run.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The model a plot is drawn with: the data file, in its stage `stage` when it is staged.
bool readPlotModel(const QString& dataPath, int stage, app::TPlotModel& model, std::string& error) {
    app::TInputTables tables;
    app::TProgramData data(tables);
    app::TReadResult read = app::OpenDataFile(data, dataPath, app::GenerationOfPath(dataPath));
    if (read.Complete() && stage > 1 && data.StageCount > 1) {
        const QList<QStringList> stages =
            app::SplitStageLines(app::SplitModelOptions(app::ReadTextLines(dataPath)).dataSets);
        if (stage <= stages.size()) read = app::ReadStageLines(data, stages[stage - 1]);
    }
    if (!read.Complete()) {
        error = dataPath.toStdString() + ": " + read.error.toStdString();
        return false;
    }
    model = app::PlotModelOf(data);
    return true;
}

} // namespace

bool loadGraphInput(const std::string& file, int stage, GraphInput& input, std::string& error) {
    const QFileInfo info(QString::fromLocal8Bit(file.c_str()));
    if (!info.isFile()) {
        error = file + ": no such file";
        return false;
    }
    if (info.suffix().compare(QLatin1String("kv5p"), Qt::CaseInsensitive) == 0) {
        input.plotPath = info.filePath();
        input.dataPath = dataFileBeside(info);
    } else {
        input.dataPath = info.filePath();
        input.plotPath = withSuffix(info, "kv5p");
        if (!QFileInfo(input.plotPath).isFile()) {
            error = file + ": there is no plot data file " + input.plotPath.toStdString() +
                    " beside it; analyse it first with `korvel run " + file + "`";
            return false;
        }
    }

    app::TPlotModel model;
    model.Known = false;
    try {
        if (!input.dataPath.isEmpty() && !readPlotModel(input.dataPath, stage, model, error))
            return false;
    } catch (const app::UserError& e) {
        error = e.message().toStdString();
        return false;
    }
    const app::TPlotReadResult result =
        app::ReadPlotFile(input.graphs, input.plotPath, model, stage > 0 ? stage - 1 : -1);
    if (!result.Complete) {
        error = input.plotPath.toStdString() + ": " + result.Error.toStdString();
        return false;
    }
    input.blocks = result.Blocks;
    // The report beside the plot file says which problems did not converge.
    app::MarkConvergenceFromReport(input.graphs, withSuffix(QFileInfo(input.plotPath), "kv5o"));
    return true;
}

DrawingSession::DrawingSession() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietHandler);
    static int argc = 1;
    static char name[] = "korvel";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

DrawingSession::~DrawingSession() {
    if (!app_) return;
    app_.reset();
    qInstallMessageHandler(previousHandler);
}

std::string graphNamesHelp(bool exportOnly) {
    app::TGraphSets graphs;
    std::string text;
    const auto add = [&](app::GraphKind kind) {
        std::string name = app::GraphCommandName(kind);
        name.resize(12, ' ');
        text += "  " + name + graphs.Get(kind).Caption.toStdString() + '\n';
    };
    if (exportOnly)
        for (app::GraphKind kind : app::kExportGraphs)
            add(kind);
    else
        for (app::GraphKind kind : app::kAllGraphs)
            add(kind);
    return text;
}

} // namespace korvel::cli

#endif
