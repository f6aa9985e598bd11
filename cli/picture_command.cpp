/*
 * Implements `korvel picture`. parseOptions checks the arguments into PictureOptions, and help and
 * usage errors are answered before anything is read. runPicture then makes sure a display-less
 * QGuiApplication exists, reads the data file into a model, and draws it. drawSide paints the side
 * view with QPainter; draw3d builds the 3-D scene, optionally bent by the deflection from the plot
 * data file, and renders it through a camera. The image is then written by writePicture. Read
 * failures and UserError both end with kExitFailed. In builds without KORVEL_WITH_VIEWS only the
 * help text and a failure message remain.
 */
#include "cli/picture_command.h"

#include "cli/commands.h"

#ifdef KORVEL_WITH_VIEWS
#include "app/graphs/plot_reader.h"
#include "app/model/data_file.h"
#include "app/model/input_tables.h"
#include "app/table/user_error.h"
#include "app/views/deflection_graph.h"
#include "app/views/offscreen_scene.h"
#include "app/views/side_view_painter.h"
#include "cli/picture_file.h"
#include "engine/driver/run.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <memory>
#endif

namespace korvel::cli {
namespace {

// The help text is shared by both builds, so `--help` works even where pictures cannot be drawn.
const char* pictureHelp() {
    return "Usage: korvel picture FILE --view side|3d [OPTIONS] --out PICTURE\n"
           "\n"
           "Draws the data file's wall as the program's views show it, into a picture for a\n"
           "calculation report: the side view of the wall profile (soil layers, ground and\n"
           "excavation lines, restraints, springs, tiebacks) or the 3-D scene (wall units, soil\n"
           "layers, water tables, loads, tiebacks, springs and restraints). The picture type\n"
           "follows the extension of PICTURE (.png, .bmp, .jpg); it is written whole or not\n"
           "at all. A staged file is drawn as its first stage.\n"
           "\n"
           "The 3-D scene needs OpenGL 2.1 (compatibility profile) through an off-screen\n"
           "surface of the display; without a display, run it under xvfb-run with Mesa.\n"
           "\n"
           "Options:\n"
           "  --view side|3d      which view to draw (required)\n"
           "  --out PICTURE       the picture file to write (required)\n"
           "  --size WxH          picture size in pixels (default 1200x900)\n"
           "  --rotate AX,AY,AZ   3-D only: the view angles about X, Y and Z in degrees, as\n"
           "                      the mouse sets them in the 3-D view (default 0,0,0)\n"
           "  --zoom Z            3-D only: the zoom factor of the view, from 0.01 to 100\n"
           "                      (default 1: the fit of the window)\n"
           "  --deformed FACTOR   3-D only: the wall bent to its computed deflection times\n"
           "                      FACTOR, read from the plot data file (.kv5p) beside FILE\n"
           "  -h, --help          show this help\n"
           "\n"
           "Exit status: 0 when the picture was written; 1 when the data or plot data file\n"
           "could not be read, no OpenGL context could be made or the picture could not be\n"
           "written; 2 for a usage error.\n";
}

#ifdef KORVEL_WITH_VIEWS

// The defaults are the ones the help gives: 1200x900 pixels, angles 0,0,0, zoom 1. factor is used
// only when deformed is set.
struct PictureOptions {
    QString file, out, view;
    int width = 1200, height = 900;
    std::array<double, 3> angles{0, 0, 0};
    double zoom = 1;
    bool deformed = false;
    double factor = 0;
};

// A finite number written with "." whatever the locale.
bool parseNumber(const QString& text, double& value) {
    // The text is trimmed and read in the C locale, so "." is the decimal point; infinities and
    // NaN are rejected by the isfinite check.
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

// Returns an empty string on success or on help, otherwise the usage message. A program name is
// put first because QCommandLineParser::parse treats the first element as the application name.
// The checks run in order: parse errors, help, exactly one file, view, out, size, rotate, zoom,
// deformed. So for a 3-D-only option with a bad value given alongside --view side, the value error
// is reported first.
QString parseOptions(const std::vector<std::string>& args, PictureOptions& o, bool& help) {
    QStringList list{QStringLiteral("korvel picture")};
    for (const std::string& a : args)
        list << QString::fromLocal8Bit(a.c_str());
    QCommandLineParser parser;
    const QCommandLineOption view(QStringLiteral("view"), {}, QStringLiteral("VIEW"));
    const QCommandLineOption out(QStringLiteral("out"), {}, QStringLiteral("PICTURE"));
    const QCommandLineOption size(QStringLiteral("size"), {}, QStringLiteral("WxH"));
    const QCommandLineOption rotate(QStringLiteral("rotate"), {}, QStringLiteral("AX,AY,AZ"));
    const QCommandLineOption deformed(QStringLiteral("deformed"), {}, QStringLiteral("FACTOR"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), {}, QStringLiteral("Z"));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, {});
    parser.addOptions({view, out, size, rotate, deformed, zoom, helpOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), {});
    if (!parser.parse(list)) return parser.errorText();
    // Help ends the checks here, so `korvel picture -h` works without a file or any other option.
    if ((help = parser.isSet(helpOption))) return {};
    if (parser.positionalArguments().size() != 1) return QStringLiteral("one data file is needed");
    o.file = parser.positionalArguments().front();
    o.view = parser.value(view);
    if (o.view != QLatin1String("side") && o.view != QLatin1String("3d"))
        return QStringLiteral("--view must be side or 3d");
    o.out = parser.value(out);
    if (o.out.isEmpty()) return QStringLiteral("--out names the picture to write");
    if (parser.isSet(size)) {
        // The size is split on lowercase 'x' only. "800x600" gives 800 and 600, while "800X600" is
        // one part, leaves okW false and fails.
        const QStringList wh = parser.value(size).split(QLatin1Char('x'));
        bool okW = false, okH = false;
        if (wh.size() == 2) {
            o.width = wh[0].toInt(&okW);
            o.height = wh[1].toInt(&okH);
        }
        if (!okW || !okH || o.width < 16 || o.height < 16 || o.width > 8192 || o.height > 8192)
            return QStringLiteral("--size must be WxH with each from 16 to 8192 pixels");
    }
    const bool threeD = o.view == QLatin1String("3d");
    if (parser.isSet(rotate)) {
        const QStringList parts = parser.value(rotate).split(QLatin1Char(','));
        bool ok = parts.size() == 3;
        for (int i = 0; ok && i < 3; ++i)
            ok = parseNumber(parts[i], o.angles[i]);
        if (!ok) return QStringLiteral("--rotate must be three angles in degrees: AX,AY,AZ");
        if (!threeD) return QStringLiteral("--rotate applies to the 3-D view only");
    }
    if (parser.isSet(zoom)) {
        // The zoom bounds come from TViewCamera's constants, the same limits the 3-D view's camera
        // uses.
        if (!parseNumber(parser.value(zoom), o.zoom) || o.zoom < app::TViewCamera::kMinZoom ||
            o.zoom > app::TViewCamera::kMaxZoom)
            return QStringLiteral("--zoom must be a number from 0.01 to 100");
        if (!threeD) return QStringLiteral("--zoom applies to the 3-D view only");
    }
    if (parser.isSet(deformed)) {
        if (!parseNumber(parser.value(deformed), o.factor))
            return QStringLiteral("--deformed needs a number, the deformation factor");
        if (!threeD) return QStringLiteral("--deformed applies to the 3-D view only");
        // Only finiteness is checked, so a zero or negative deformation factor is accepted.
        o.deformed = true;
    }
    return {};
}

// The painter covers the whole image rectangle; Format_RGB32 has no alpha channel.
QImage drawSide(const app::TProgramData& model, const PictureOptions& o) {
    const app::TSideView view = app::BuildSideView(model);
    QImage image(o.width, o.height, QImage::Format_RGB32);
    QPainter painter(&image);
    app::PaintSideView(painter, view, image.rect());
    return image;
}

// The plot data file's path is derived from the data file's path by engine::requestBeside. A
// missing plot file, an incomplete read, or fewer than two deflection points throws UserError,
// which runPicture reports. Without --deformed the deflection stays empty and the switches keep
// their defaults.
QImage draw3d(const app::TProgramData& model, const PictureOptions& o) {
    app::TSceneSwitches switches;
    std::vector<app::TDeflectionPoint> deflection;
    if (o.deformed) {
        const QString plot =
            QString::fromStdString(engine::requestBeside(o.file.toStdString(), {}).plot.string());
        if (!QFileInfo::exists(plot))
            throw app::UserError(QStringLiteral("%1: there is no plot data file; run the "
                                                "analysis first (korvel run)")
                                     .arg(plot));
        // The program's reader fills the graph sets; the deformed shape reads their deflection.
        app::TGraphSets graphs;
        const app::TPlotReadResult read = app::ReadPlotFile(graphs, plot, app::PlotModelOf(model));
        if (!read.Complete) throw app::UserError(plot + QStringLiteral(": ") + read.Error);
        // At least two points are needed to shape the wall, so a shorter deflection is refused
        // rather than drawn.
        deflection = app::DeflectionOf(graphs.pltDef());
        if (deflection.size() < 2)
            throw app::UserError(plot + QStringLiteral(": the deflection graph is empty"));
        switches.deformed = true;
        switches.factor = o.factor;
    }
    const app::TScene scene = app::BuildScene(model, switches, deflection);
    app::TViewCamera camera;
    // The camera is set from the scene's dimensions first, then the picture size, the angles and
    // the zoom.
    camera.SetScene(scene.dims);
    camera.SetViewport(o.width, o.height);
    camera.SetAngles(o.angles);
    camera.SetZoom(o.zoom);
    return app::RenderSceneImage(scene, camera, switches.axes);
}

// QT_QPA_PLATFORM is set only when it is empty, so a platform the caller chose, such as xcb under
// xvfb-run, is kept. argc and argv are static because QGuiApplication keeps references to them
// while it lives. An application is created only when the process has none.
int runPicture(const PictureOptions& o, std::ostream& out, std::ostream& err) {
    // Pictures need no window: draw off-screen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static int argc = 1;
    static char name[] = "korvel";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> application;
    if (!QGuiApplication::instance()) application = std::make_unique<QGuiApplication>(argc, argv);

    app::TInputTables tables;
    app::TProgramData model(tables);
    // GenerationOfPath picks the file generation to read from the path; an incomplete read is
    // reported with the file's name and fails.
    const app::TReadResult read = app::OpenDataFile(model, o.file, app::GenerationOfPath(o.file));
    if (!read.Complete()) {
        err << "korvel picture: " << o.file.toStdString() << ": " << read.error.toStdString()
            << '\n';
        return kExitFailed;
    }
    try {
        const QImage image =
            o.view == QLatin1String("side") ? drawSide(model, o) : draw3d(model, o);
        writePicture(image, o.out);
    } catch (const app::UserError& e) {
        err << "korvel picture: " << e.message().toStdString() << '\n';
        return kExitFailed;
    }
    // On success, the "FILE -> PICTURE" line goes to standard output.
    out << o.file.toStdString() << " -> " << o.out.toStdString() << '\n';
    return kExitOk;
}

#endif

} // namespace

// With views, the options are parsed and answerUsageOrHelp returns 0 for help or 2 for a usage
// error before anything is drawn. Without views, the arguments are scanned by hand for -h or
// --help; any other call fails with 1, not the usage status.
int pictureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
#ifdef KORVEL_WITH_VIEWS
    PictureOptions options;
    bool help = false;
    const QString error = parseOptions(args, options, help);
    if (const auto status =
            answerUsageOrHelp("picture", error.toStdString(), help, pictureHelp(), out, err))
        return *status;
    return runPicture(options, out, err);
#else
    for (const std::string& a : args)
        if (a == "-h" || a == "--help") {
            out << pictureHelp();
            return kExitOk;
        }
    err << "korvel picture: this build has no views (configure with -DKORVEL_APP=ON)\n";
    return kExitFailed;
#endif
}

} // namespace korvel::cli
