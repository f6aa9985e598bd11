/*
 * Implements `korvel plot`. readOptions checks the arguments into PlotOptions, and help and usage
 * errors are answered before any file is read. A DrawingSession supplies a display-less
 * application for the whole command. loadGraphInput reads the plot data file, plus its data file
 * where there is one, into graph sets. The chosen graph is checked for curves, narrowed to one
 * block when --stage is given, given its layer and wall switches, and saved by SaveGraphPicture.
 * Each failing step writes a message naming the file and returns kExitFailed. Without
 * KORVEL_WITH_GRAPHS only a failure message remains.
 */
#include "cli/plot_command.h"

#include "cli/commands.h"

#ifdef KORVEL_WITH_GRAPHS
#include "app/graphs/graph_picture.h"
#include "app/graphs/plot_style.h"
#include "app/table/user_error.h"
#include "cli/command_line.h"
#include "cli/graph_input.h"

#include <QRegularExpression>
#endif

namespace korvel::cli {
namespace {

#ifdef KORVEL_WITH_GRAPHS

// The default picture size is the one the help gives: 1000x700.
constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 700;
constexpr int kMinSide = 100; // the graph needs an inch each way at 96 dpi
constexpr int kMaxSide = 20000;

std::string plotHelp() {
    return "Usage: korvel plot [OPTIONS] FILE --graph NAME --out PICTURE\n"
           "\n"
           "Draws one result graph of an analysed model as a picture, exactly as the graph\n"
           "window of the program draws it (fonts, grid, colours, markers, legend). FILE is a\n"
           "data file whose plot data file (.kv5p) lies beside it (run `korvel run FILE`\n"
           "first), or a .kv5p file; its data file beside it, when there is one, gives the unit\n"
           "system, the long-term option and the soil layers (without it the units come from\n"
           "the plot file and the lines are named by stage).\n"
           "\n"
           "Options:\n"
           "  -g, --graph NAME   the graph to draw (below)\n"
           "  -o, --out PICTURE  the picture to write: .png, .svg, .pdf or .bmp; an existing\n"
           "                     file is replaced only once the new one is complete\n"
           "  -s, --stage N      draw the lines of block N only: stage N of a staged model, or\n"
           "                     1 short-term and 2 long-term; for the p-y graph the curves\n"
           "                     of block N (by default the curves of the last block)\n"
           "  --size WxH         the picture's size in pixels at 96 dpi (default 1000x700;\n"
           "                     100 to 20000 each way)\n"
           "  --layers           show the soil layer column (the dms graph)\n"
           "  --wall             show the wall in the layer column (implies --layers)\n"
           "  -h, --help         show this help\n"
           "\n"
           "Graphs:\n" +
           graphNamesHelp(false) +
           "\n"
           "Exit status: 0 when the picture was written; 1 when FILE could not be read, the\n"
           "graph has no curves or the picture could not be written; 2 for a usage error.\n";
}

// --graph is required by readOptions, so the default PY is only a starting value. stage is checked
// to be at least 1 when given.
struct PlotOptions {
    std::string file;
    app::GraphKind graph = app::GraphKind::PY;
    std::string out;
    int stage = 0; // 0: every block
    QSize size{kDefaultWidth, kDefaultHeight};
    bool layers = false;
    bool wall = false;
};

// The pattern takes 'x' or 'X' with one to six digits each side, so toInt cannot overflow before
// the bounds check. "1600x1200" passes; "50x50" matches but fails the 100 minimum; a seven-digit
// side does not match at all.
bool parseSize(const QString& text, QSize& size) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,6})[xX](\\d{1,6})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return false;
    size = {match.captured(1).toInt(), match.captured(2).toInt()};
    return size.width() >= kMinSide && size.width() <= kMaxSide && size.height() >= kMinSide &&
           size.height() <= kMaxSide;
}

// An empty text, or the usage error.
std::string readOptions(const std::vector<std::string>& args, PlotOptions& o, bool& help) {
    QCommandLineParser parser;
    const QCommandLineOption graph({"g", "graph"}, {}, "NAME");
    const QCommandLineOption out({"o", "out"}, {}, "PICTURE");
    const QCommandLineOption stage({"s", "stage"}, {}, "N");
    const QCommandLineOption size("size", {}, "WxH");
    const QCommandLineOption layers("layers");
    const QCommandLineOption wall("wall");
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    parser.addOptions({graph, out, stage, size, layers, wall, helpOption});
    std::string error;
    if (!parseCommandLine(parser, args, error)) return error;
    help = parser.isSet(helpOption);
    if (help) return {};
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) return "one data file or plot data file is needed";
    // The paths are kept as local 8-bit std::string for loadGraphInput and the messages, then
    // turned back with fromLocal8Bit when the picture is saved.
    o.file = files[0].toLocal8Bit().toStdString();
    if (!parser.isSet(graph)) return "the graph to draw is needed (--graph NAME)";
    if (!app::GraphFromCommandName(parser.value(graph), o.graph))
        return "unknown graph '" + parser.value(graph).toStdString() + "'";
    if (!parser.isSet(out)) return "the picture to write is needed (--out PICTURE)";
    o.out = parser.value(out).toLocal8Bit().toStdString();
    // The extension is checked on the QString as given; the message shows the converted path.
    if (!app::IsPictureFileName(parser.value(out)))
        return "the picture must be a .png, .svg, .pdf or .bmp file, not '" + o.out + "'";
    if (parser.isSet(stage)) {
        bool ok = false;
        o.stage = parser.value(stage).toInt(&ok);
        if (!ok || o.stage < 1)
            return "the stage must be a whole number from 1, not '" +
                   parser.value(stage).toStdString() + "'";
    }
    if (parser.isSet(size) && !parseSize(parser.value(size), o.size))
        return "the size must be WIDTHxHEIGHT in pixels, each from 100 to 20000, not '" +
               parser.value(size).toStdString() + "'";
    o.wall = parser.isSet(wall);
    // --wall implies --layers, as the help states.
    o.layers = o.wall || parser.isSet(layers);
    return {};
}

// Keeps line `index` of a list only.
void KeepLine(app::TLineList& lines, int index, const QString& name) {
    app::TLine kept = lines[index];
    kept.Name = name;
    lines.SetLineCount(1);
    lines[0] = kept;
}

// Narrows the graph to one block; false with a message when the graph has no such block.
bool KeepBlock(app::TGraphPlot& graph, app::GraphKind kind, int stage, int blocks,
               std::string& error) {
    // With blocks 2 and stage 3, this gives "the plot data file has 2 blocks, not 3"; the plural
    // is dropped for a single block.
    if (stage > blocks) {
        error = "the plot data file has " + std::to_string(blocks) + " block" +
                (blocks == 1 ? "" : "s") + ", not " + std::to_string(stage);
        return false;
    }
    // For p-y, loadGraphInput already kept only the chosen block's curves, so there is nothing
    // left to narrow.
    if (kind == app::GraphKind::PY) return true; // the reader kept that block's curves
    if (kind == app::GraphKind::Combined) {
        if (stage == 1) return true;
        error = "the combined earth-pressure graph holds the first block only";
        return false;
    }
    // Other graphs hold one line per block, so block N is line N-1.
    const int index = stage - 1;
    if (index >= graph.Lines.Count()) {
        error = "the graph has no line for block " + std::to_string(stage);
        return false;
    }
    // The display name is read before narrowing, while `index` still points at the line in the
    // full list.
    const QString name = graph.DisplayName(index);
    KeepLine(graph.Lines, index, name);
    // The dms graph keeps its three line lists in step, each narrowed to the same block and name.
    if (kind == app::GraphKind::DMS) {
        KeepLine(graph.Lines2, index, name);
        KeepLine(graph.Lines3, index, name);
    }
    return true;
}

#endif

} // namespace

int plotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
#ifdef KORVEL_WITH_GRAPHS
    PlotOptions o;
    bool help = false;
    const std::string usage = readOptions(args, o, help);
    if (const auto status = answerUsageOrHelp("plot", usage, help, plotHelp(), out, err))
        return *status;
    // The session lives until the command returns, covering both the loading and the saving of the
    // picture.
    DrawingSession session;
    GraphInput input;
    std::string error;
    if (!loadGraphInput(o.file, o.stage, input, error)) {
        err << "korvel plot: " << error << '\n';
        return kExitFailed;
    }
    // The reference is taken before the availability check because the error message uses the
    // graph's caption.
    app::TGraphPlot& graph = input.graphs.Get(o.graph);
    if (!input.graphs.Available(o.graph)) {
        err << "korvel plot: " << o.file << ": the graph '" << app::GraphCommandName(o.graph)
            << "' (" << graph.Caption.toStdString() << ") has no curves in this analysis\n";
        return kExitFailed;
    }
    // KeepBlock runs only when a stage was given; 0 leaves every block's lines in place.
    if (o.stage > 0 && !KeepBlock(graph, o.graph, o.stage, input.blocks, error)) {
        err << "korvel plot: " << o.file << ": " << error << '\n';
        return kExitFailed;
    }
    // The layer column comes only with the dms graph and its data file, so asking for it where it
    // has no lines is an error rather than an empty column.
    if (o.layers && graph.LayerLines.Count() == 0) {
        err << "korvel plot: " << o.file
            << ": there is no soil layer column to show: it belongs to the dms graph and its "
               "layers come from the data file\n";
        return kExitFailed;
    }
    graph.ShowLayers = o.layers;
    // --wall without wall lines is silently reduced to showing the layers only.
    graph.ShowWall = o.wall && graph.WallLineCount > 0;
    app::ActivateLines(graph);
    // The view is built after the switches are set and the lines activated.
    const app::TPlotView view(graph);
    try {
        // The size is in pixels at 96 dpi, matching the help's statement about size, with
        // true-colour depth.
        app::SaveGraphPicture(graph, view, QString::fromLocal8Bit(o.out.c_str()),
                              {o.size, 96, app::TColourDepth::TrueColour});
    } catch (const app::UserError& e) {
        err << "korvel plot: " << e.message().toStdString() << '\n';
        return kExitFailed;
    }
    // On success, the line names both paths and the graph's caption text.
    out << o.file << " -> " << o.out << " (" << graph.CaptionText().toStdString() << ")\n";
    return kExitOk;
#else
    (void)args;
    (void)out;
    err << "korvel plot: this build has no graphs (configure with -DKORVEL_APP=ON)\n";
    return kExitFailed;
#endif
}

} // namespace korvel::cli
