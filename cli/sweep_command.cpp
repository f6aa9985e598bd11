/*
 * Implements `korvel sweep`: readOptions turns the words into SweepOptions, runSweep plans the
 * study from the data file and the tip range, runs it with the stop flag as its cancel signal,
 * writes the optional CSV file and picture, then prints the tables or the JSON document. Without
 * KORVEL_WITH_STUDY, only the help text is served and every other call fails. The exit statuses
 * come in a fixed order: a read failure ends early with kExitFailed, a range that does not fit the
 * wall ends with kExitUsage, and a requested stop replaces the final status with 128 plus its
 * signal.
 */
#include "cli/sweep_command.h"

#include "cli/commands.h"
#include "cli/run_options.h"

#ifdef KORVEL_WITH_STUDY
#include "app/graphs/graph_picture.h"
#include "app/study/embedment_graph.h"
#include "app/table/user_error.h"
#include "cli/graph_input.h"
#include "cli/stop_request.h"
#include "cli/sweep_output.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSaveFile>

#include <thread>
#endif

namespace korvel::cli {
namespace {

// Built in both configurations, so `--help` answers even in a build without the study; the
// model-option list is appended from modelOptionsHelp().
std::string sweepHelp() {
    return std::string(
               "Usage: korvel sweep FILE --tip FROM:TO:STEP [OPTIONS]\n"
               "\n"
               "The embedment study: analyses the data file again for each wall length FROM,\n"
               "FROM + STEP, ... up to TO and prints, per analysis problem (each stage, the\n"
               "short- and the long-term set), a table of the wall length, the embedment below\n"
               "the excavation level, whether the solution converged, the deflection at the top\n"
               "and at the tip, the largest moment, the force of every tieback and F, the factor\n"
               "on soil strength at which the wall as built is just in limit equilibrium; then\n"
               "the embedment that limit equilibrium requires for F = 1 and for the model's\n"
               "target factor.\n"
               "\n"
               "Wall lengths and embedments are in feet for English models and in metres for SI\n"
               "models (as the program shows depths); deflections, moments and forces in the\n"
               "units of `korvel run` (in, lb-in, lb or m, kN-m, kN), moments and tieback forces\n"
               "as the report gives them. Each length must be a whole number of the file's\n"
               "increments: the increment length stays, the number of increments changes. The\n"
               "last wall-stiffness row is extended (or cut) to the new tip, and a deflection or\n"
               "slope specified at the tip moves with it; loads, springs, restraints and\n"
               "tiebacks elsewhere stay at their nodes and depths. Every stage and the long-term\n"
               "set are analysed at each length.\n"
               "\n"
               "The data file is only read: each length is written and analysed in a private\n"
               "temporary folder, removed afterwards. A length whose analysis does not converge\n"
               "or ends at an error stop is a row that says so.\n"
               "\n"
               "Options:\n"
               "  --tip FROM:TO:STEP  the wall lengths (required); at most 100 lengths, each\n"
               "                      below the excavation level of every stage\n"
               "  -j, --jobs N        analyse up to N lengths at a time (default: the number\n"
               "                      of cores)\n"
               "  --csv FILE          also write the rows as CSV (one per problem and length)\n"
               "  --json              print the study as one JSON document instead of tables\n"
               "  --picture FILE      draw the tip deflection, the largest moment and F against\n"
               "                      the embedment, with the target factor and the embedment it\n"
               "                      requires marked, into a .png or .svg picture\n"
               "  --option NAME=VALUE set a model option for the study only (repeatable); the\n"
               "                      names are those of `korvel run --help`\n"
               "  -h, --help          show this help\n"
               "\n"
               "Exit status: 0 when the study was made (lengths that failed are rows of it); 1\n"
               "when the data file could not be read or the CSV file or the picture could not\n"
               "be written; 2 for a usage error or a range that does not fit the wall.\n"
               "\n"
               "Model options:\n") +
           modelOptionsHelp();
}

#ifdef KORVEL_WITH_STUDY

// jobs stays 0 when -j was not given and runSweep replaces it with defaultJobs(); an empty csv or
// picture means that output was not asked for; modelOptions holds assignments already accepted by
// checkModelOption, in the order given.
struct SweepOptions {
    QString file;
    app::TTipRange range;
    unsigned jobs = 0;
    QString csv;
    QString picture;
    bool json = false;
    std::vector<std::string> modelOptions;
};

// The suffix is what follows the last dot and is compared in lower case, so "plot.PNG" and
// "a.tar.svg" pass while "plot" and an empty name fail.
bool isSweepPicture(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("svg");
}

// An empty text, or the usage error.
QString readOptions(const std::vector<std::string>& args, SweepOptions& o, bool& help) {
    // QCommandLineParser takes the first word as the program name, so "korvel sweep" is put in
    // front of the arguments; each argument is decoded from the local 8-bit encoding.
    QStringList words{QStringLiteral("korvel sweep")};
    for (const std::string& a : args)
        words << QString::fromLocal8Bit(a.c_str());
    QCommandLineParser parser;
    const QCommandLineOption tip(QStringLiteral("tip"), {}, QStringLiteral("FROM:TO:STEP"));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")}, {},
                                  QStringLiteral("N"));
    const QCommandLineOption csv(QStringLiteral("csv"), {}, QStringLiteral("FILE"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption picture(QStringLiteral("picture"), {}, QStringLiteral("FILE"));
    const QCommandLineOption option(QStringLiteral("option"), {}, QStringLiteral("NAME=VALUE"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({tip, jobs, csv, json, picture, option, helpOption});
    // parse() reports an error as text instead of ending the process, which lets the caller answer
    // it as a usage error.
    if (!parser.parse(words)) return parser.errorText();
    // Help is checked before the data file and --tip, so `korvel sweep --help` needs neither; the
    // assignment also tells the caller that help was asked for.
    if ((help = parser.isSet(helpOption))) return {};
    if (parser.positionalArguments().size() != 1) return QStringLiteral("one data file is needed");
    o.file = parser.positionalArguments().front();
    if (!parser.isSet(tip))
        return QStringLiteral("the wall lengths are needed (--tip FROM:TO:STEP)");
    // ParseTipRange fills o.range or returns the reason the FROM:TO:STEP text is refused.
    if (const QString e = app::ParseTipRange(parser.value(tip), o.range); !e.isEmpty()) return e;
    if (parser.isSet(jobs)) {
        bool ok = false;
        // toUInt fails on a sign or on text, and the range test refuses the rest: "0" and "2000"
        // are errors, "8" gives 8 jobs.
        const uint n = parser.value(jobs).toUInt(&ok);
        if (!ok || n < 1 || n > 1024)
            return QStringLiteral("the number of jobs must be a whole number from 1 to 1024, "
                                  "not '%1'")
                .arg(parser.value(jobs));
        o.jobs = n;
    }
    o.csv = parser.value(csv);
    // An explicit empty name is refused; the picture needs no such test, because an empty name has
    // no suffix and fails isSweepPicture.
    if (parser.isSet(csv) && o.csv.isEmpty()) return QStringLiteral("--csv needs a file name");
    o.json = parser.isSet(json);
    o.picture = parser.value(picture);
    if (parser.isSet(picture) && !isSweepPicture(o.picture))
        return QStringLiteral("the picture must be a .png or .svg file, not '%1'").arg(o.picture);
    // Each assignment is checked as it is read, and the first one refused ends the parse with its
    // message.
    for (const QString& assignment : parser.values(option)) {
        const std::string text = assignment.toStdString();
        if (const std::string e = checkModelOption(text); !e.empty())
            return QString::fromStdString(e);
        o.modelOptions.push_back(text);
    }
    return {};
}

// QSaveFile writes beside the target and replaces it only on commit, so an existing CSV file is
// kept when opening, a short write or the commit fails; the UserError thrown is caught by
// runSweep.
void writeCsv(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw app::UserError(
            QStringLiteral("Cannot write file %1:\n%2").arg(path, file.errorString()));
}

// The session object lives until SaveGraphPicture returns; the picture is requested at 1200 by 800
// pixels.
void drawPicture(const app::TStudyResult& study, const QString& path) {
    DrawingSession session;
    app::TGraphPlot graph;
    app::BuildEmbedmentGraph(study, graph);
    const app::TPlotView view(graph);
    app::TPictureRequest request;
    request.Pixels = {1200, 800};
    app::SaveGraphPicture(graph, view, path, request);
}

// hardware_concurrency() returns 0 when the core count cannot be told; one job is used then.
unsigned defaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

// The data file is read and the range checked before any analysis, so a bad file or range costs no
// run.
int runSweep(const SweepOptions& o, std::ostream& out, std::ostream& err) {
    app::TPlanned planned;
    try {
        planned = app::PlanStudy(o.file, o.range);
    } catch (const app::UserError& e) {
        err << "korvel sweep: " << o.file.toStdString() << ": " << e.message().toStdString()
            << '\n';
        return kExitFailed;
    }
    // A planned range that does not fit the wall, such as a length not below the excavation level
    // of every stage, is a usage error (status 2), as the help text says.
    if (!planned.rangeError.isEmpty()) {
        err << "korvel sweep: " << planned.rangeError.toStdString() << '\n';
        return kExitUsage;
    }
    app::TStudyRunOptions run;
    run.modelOptions = o.modelOptions;
    run.jobs = o.jobs == 0 ? defaultJobs() : o.jobs;
    // RunStudy watches the stop flag; a study stopped this way comes back with its cancelled mark
    // set and the lengths done so far.
    run.cancel = &stopRequested();
    run.version = version();
    app::TStudyResult study;
    try {
        study = app::RunStudy(planned.plan, run);
    } catch (const app::UserError& e) {
        err << "korvel sweep: " << o.file.toStdString() << ": " << e.message().toStdString()
            << '\n';
        return kExitFailed;
    }
    // The CSV file and the picture are written before the standard output; a failure there sets
    // status 1 but the tables or JSON are still printed.
    int status = kExitOk;
    try {
        if (!o.csv.isEmpty()) writeCsv(o.csv, sweepCsv(study));
        if (!o.picture.isEmpty()) drawPicture(study, o.picture);
    } catch (const app::UserError& e) {
        err << "korvel sweep: " << e.message().toStdString() << '\n';
        status = kExitFailed;
    }
    // A requested stop overrides any other status, e.g. SIGINT (2) gives 130; it is computed
    // before the JSON, so the document's exitStatus matches the process's.
    if (const int signal = stopSignal()) status = 128 + signal;
    if (o.json)
        out << sweepJson(study, version(), status).toStdString();
    else
        writeSweepTables(out, study);
    return status;
}

#endif

} // namespace

// answerUsageOrHelp yields a status only when there is a usage error or help to answer; otherwise
// the study runs.
int sweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
#ifdef KORVEL_WITH_STUDY
    SweepOptions options;
    bool help = false;
    const QString error = readOptions(args, options, help);
    if (const auto status =
            answerUsageOrHelp("sweep", error.toStdString(), help, sweepHelp(), out, err))
        return *status;
    return runSweep(options, out, err);
#else
    // No parser is built here, so the help words are looked for by hand; any other call reports
    // the missing study and fails.
    for (const std::string& a : args)
        if (a == "-h" || a == "--help") {
            out << sweepHelp();
            return kExitOk;
        }
    err << "korvel sweep: this build has no embedment study (configure with -DKORVEL_APP=ON)\n";
    return kExitFailed;
#endif
}

} // namespace korvel::cli
