#include "cli/export_command.h"

#include "cli/commands.h"

#ifdef KORVEL_WITH_GRAPHS
#include "app/graphs/workbook_export.h"
#include "app/table/user_error.h"
#include "cli/command_line.h"
#include "cli/graph_input.h"

#include <QFileInfo>

#include <algorithm>
#endif

namespace korvel::cli {
namespace {

#ifdef KORVEL_WITH_GRAPHS

std::string exportHelp() {
    return "Usage: korvel export [OPTIONS] FILE --xlsx BOOK\n"
           "\n"
           "Writes the numbers of the result graphs of an analysed model to a workbook, as the\n"
           "program's \"Export to Excel\" does: a sheet \"Legend\" listing the graphs, and for\n"
           "graph k a sheet \"Page_k\" with its lines' points (numbers, full precision) and a\n"
           "chart sheet \"Plot_k\" (scatter with lines and markers, depth downward). FILE is a\n"
           "data file whose plot data file (.kv5p) lies beside it, or a .kv5p file (see\n"
           "`korvel plot --help`).\n"
           "\n"
           "Options:\n"
           "  -x, --xlsx BOOK     the workbook to write (.xlsx); an existing file is replaced\n"
           "                      only once the new one is complete\n"
           "  -g, --graphs LIST   the graphs to export, by name, separated by commas; by\n"
           "                      default every graph that has curves (those the Graphics\n"
           "                      menu enables). The workbook keeps the order below.\n"
           "  -h, --help          show this help\n"
           "\n"
           "Graphs:\n" +
           graphNamesHelp(true) +
           "\n"
           "Exit status: 0 when the workbook was written; 1 when FILE could not be read, a\n"
           "chosen graph has no curves or the workbook could not be written; 2 for a usage\n"
           "error.\n";
}

struct ExportOptions {
    std::string file;
    std::string book;
    std::vector<app::GraphKind> graphs; // empty: every graph with curves
};

std::string readOptions(const std::vector<std::string>& args, ExportOptions& o, bool& help) {
    QCommandLineParser parser;
    const QCommandLineOption xlsx({"x", "xlsx"}, {}, "BOOK");
    const QCommandLineOption graphs({"g", "graphs"}, {}, "LIST");
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    parser.addOptions({xlsx, graphs, helpOption});
    std::string error;
    if (!parseCommandLine(parser, args, error)) return error;
    help = parser.isSet(helpOption);
    if (help) return {};
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) return "one data file or plot data file is needed";
    o.file = files[0].toLocal8Bit().toStdString();
    if (!parser.isSet(xlsx)) return "the workbook to write is needed (--xlsx BOOK)";
    o.book = parser.value(xlsx).toLocal8Bit().toStdString();
    if (QFileInfo(parser.value(xlsx)).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive))
        return "the workbook must be an .xlsx file, not '" + o.book + "'";
    if (parser.isSet(graphs)) {
        for (const QString& name : parser.value(graphs).split(QLatin1Char(','))) {
            app::GraphKind kind;
            const QString n = name.trimmed();
            const auto& exported = app::kExportGraphs;
            if (!app::GraphFromCommandName(n, kind) ||
                std::find(exported.begin(), exported.end(), kind) == exported.end())
                return "'" + n.toStdString() + "' is not a graph of the export";
            if (std::find(o.graphs.begin(), o.graphs.end(), kind) == o.graphs.end())
                o.graphs.push_back(kind);
        }
    }
    return {};
}

#endif

} // namespace

int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
#ifdef KORVEL_WITH_GRAPHS
    ExportOptions o;
    bool help = false;
    const std::string usage = readOptions(args, o, help);
    if (const auto status = answerUsageOrHelp("export", usage, help, exportHelp(), out, err))
        return *status;
    DrawingSession session;
    GraphInput input;
    std::string error;
    if (!loadGraphInput(o.file, 0, input, error)) {
        err << "korvel export: " << error << '\n';
        return kExitFailed;
    }
    std::vector<const app::TGraphPlot*> chosen;
    std::string names;
    for (app::GraphKind kind : app::kExportGraphs) {
        const bool asked = std::find(o.graphs.begin(), o.graphs.end(), kind) != o.graphs.end();
        if (!o.graphs.empty() && !asked) continue;
        if (!input.graphs.Available(kind)) {
            if (!asked) continue;
            err << "korvel export: " << o.file << ": the graph '" << app::GraphCommandName(kind)
                << "' has no curves in this analysis\n";
            return kExitFailed;
        }
        chosen.push_back(&input.graphs.Get(kind));
        names += std::string(names.empty() ? "" : ", ") + app::GraphCommandName(kind);
    }
    if (chosen.empty()) {
        err << "korvel export: " << o.file << ": the analysis has no graph with curves\n";
        return kExitFailed;
    }
    try {
        app::WriteWorkbook(QString::fromLocal8Bit(o.book.c_str()), chosen);
    } catch (const app::UserError& e) {
        err << "korvel export: " << e.message().toStdString() << '\n';
        return kExitFailed;
    }
    out << o.file << " -> " << o.book << " (" << names << ")\n";
    return kExitOk;
#else
    (void)args;
    (void)out;
    err << "korvel export: this build has no graphs (configure with -DKORVEL_APP=ON)\n";
    return kExitFailed;
#endif
}

} // namespace korvel::cli
