#include "cli/report_command.h"

#include "cli/commands.h"

#ifdef KORVEL_WITH_REPORT
#include "app/report/report_writer.h"
#include "app/table/user_error.h"
#include "cli/command_line.h"
#include "cli/graph_input.h"

#include <QFileInfo>
#endif

namespace korvel::cli {
namespace {

#ifdef KORVEL_WITH_REPORT

constexpr int kMaxStep = 1000;

std::string reportHelp() {
    const std::string paper = app::PaperName(app::LocalePaper()).toStdString();
    return "Usage: korvel report [OPTIONS] FILE --pdf OUT.pdf\n"
           "\n"
           "Writes the calculation report of an analysed model as one PDF, as the program's\n"
           "File > Export Calculation Report... does: the input as tables in the model's units,\n"
           "the side view of the wall, and for every stage (or the short- and long-term\n"
           "analysis) the summary of the results, the limit-equilibrium check when the report\n"
           "has one, the graphs and the results table, and the p-y curves once. A title block\n"
           "on every page names the model, the file, the date, the program and the page.\n"
           "\n"
           "FILE is a data file (.kv5d) whose report (.kv5o) and plot data file (.kv5p) lie\n"
           "beside it and are not older than it: run `korvel run FILE` first.\n"
           "\n"
           "Options:\n"
           "  --pdf OUT.pdf      the PDF to write; an existing file is replaced only once the\n"
           "                     new one is complete\n"
           "  --sections LIST    the parts to include, separated by commas (default all):\n"
           "                     inputs, view (side view), summary, check (limit-equilibrium\n"
           "                     check), graphs, py (p-y curves), table (results tables)\n"
           "  --paper a4|letter  the paper size (default the locale's, here " +
           paper +
           ")\n"
           "  --step N           the results tables show the stations whose number is a\n"
           "                     multiple of N, the last one and the rows of the largest\n"
           "                     values (default 1: every station)\n"
           "  -h, --help         show this help\n"
           "\n"
           "Exit status: 0 when the PDF was written; 1 when FILE could not be read, has no\n"
           "results of the model as it is, or the PDF could not be written; 2 for a usage\n"
           "error.\n";
}

struct ReportOptions {
    QString file;
    QString pdf;
    app::TReportOptions report;
};

std::string readOptions(const std::vector<std::string>& args, ReportOptions& o, bool& help) {
    QCommandLineParser parser;
    const QCommandLineOption pdf("pdf", {}, "OUT.pdf");
    const QCommandLineOption sections("sections", {}, "LIST");
    const QCommandLineOption paper("paper", {}, "a4|letter");
    const QCommandLineOption step("step", {}, "N");
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    parser.addOptions({pdf, sections, paper, step, helpOption});
    std::string error;
    if (!parseCommandLine(parser, args, error)) return error;
    help = parser.isSet(helpOption);
    if (help) return {};
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) return "one data file is needed";
    o.file = files[0];
    if (!parser.isSet(pdf)) return "the PDF to write is needed (--pdf OUT.pdf)";
    o.pdf = parser.value(pdf);
    if (QFileInfo(o.pdf).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return "the report must be a .pdf file, not '" + o.pdf.toStdString() + "'";
    if (parser.isSet(sections)) {
        const QString reason = app::ParseSections(parser.value(sections), o.report.sections);
        if (!reason.isEmpty()) return reason.toStdString();
    }
    o.report.paper = app::LocalePaper();
    if (parser.isSet(paper) && !app::PaperFromName(parser.value(paper), o.report.paper))
        return "the paper must be a4 or letter, not '" + parser.value(paper).toStdString() + "'";
    if (parser.isSet(step)) {
        bool ok = false;
        o.report.step = parser.value(step).toInt(&ok);
        if (!ok || o.report.step < 1 || o.report.step > kMaxStep)
            return "the step must be a whole number from 1 to " + std::to_string(kMaxStep) +
                   ", not '" + parser.value(step).toStdString() + "'";
    }
    return {};
}

int writeReport(const ReportOptions& o, std::ostream& out, std::ostream& err) {
    const std::string file = o.file.toStdString();
    if (const QString reason = app::OutdatedResultsReason(o.file); !reason.isEmpty()) {
        err << "korvel report: " << file << ": " << reason.toStdString()
            << "; run the analysis first: korvel run " << file << '\n';
        return kExitFailed;
    }
    DrawingSession session;
    try {
        const auto source = app::ReadReportSource(o.file);
        const app::TDocument document = app::BuildReportDocument(*source, o.report);
        const int pages = app::WriteReportPdf(document, o.report.paper, o.pdf);
        out << file << " -> " << o.pdf.toStdString() << " (" << pages
            << (pages == 1 ? " page" : " pages") << ")\n";
    } catch (const app::UserError& e) {
        err << "korvel report: " << e.message().toStdString() << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

#endif

} // namespace

int reportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
#ifdef KORVEL_WITH_REPORT
    ReportOptions o;
    bool help = false;
    const std::string usage = readOptions(args, o, help);
    if (const auto status = answerUsageOrHelp("report", usage, help, reportHelp(), out, err))
        return *status;
    return writeReport(o, out, err);
#else
    (void)args;
    (void)out;
    err << "korvel report: this build has no calculation report (configure with "
           "-DKORVEL_APP=ON)\n";
    return kExitFailed;
#endif
}

} // namespace korvel::cli
