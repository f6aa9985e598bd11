// `korvel plot` and `korvel export` on analysed examples, and pictures saved by the renderer.
#include "app/graphs/graph_picture.h"
#include "app/graphs/plot_reader.h"
#include "app/model/data_file.h"
#include "app/model/input_tables.h"
#include "app/model/program_data.h"
#include "app/table/user_error.h"
#include "cli/commands.h"
#include "cli/graph_input.h"
#include "tests/graphs/zip_reader.h"
#include "tests/support/engine_run.h"
#include "tests/support/korvel_command.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace korvel::test {
namespace {

namespace fs = std::filesystem;

// Runs the command line with these arguments and returns its Outcome. The cases below expect
// status 0 on success, 1 when a file or its data is refused, and 2 when the arguments themselves
// are wrong. Any message goes to err.
Outcome korvel(const std::vector<std::string>& args) {
    return runKorvel(args);
}

// The engine's outputs of a bundled example beside its data file "input.kv5d".
EngineRun analysed(const std::string& example) {
    return runEngineOnText(sourceFile("examples/" + example));
}

// Joins a name onto the run's folder without checking that it exists, so tests can build both
// output paths and paths meant to fail, such as "no/x.png" in a folder that is absent.
std::string path(const EngineRun& run, const std::string& name) {
    return (run.dir->path() / name).string();
}

// The largest |moment| of the report's results tables (rows of eight numbers after each
// "STA I" heading, up to the first other line), in the report's units.
double reportMaxMoment(const std::string& report) {
    // Starts at 0, so a report with no results table gives 0, which the caller rejects with
    // ASSERT_GT rather than comparing against an empty graph.
    double largest = 0;
    bool inTable = false, seenRows = false;
    for (const std::string& line : splitLines(report)) {
        // Each heading opens a table and clears seenRows, so the unit and caption lines between a
        // heading and its first row are skipped instead of closing the table.
        if (line.find("STA I") != std::string::npos) {
            inTable = true;
            seenRows = false;
            continue;
        }
        if (!inTable) continue;
        std::istringstream in(line);
        std::vector<double> v;
        // Reads numbers until an extraction fails, either at the end of the line or at the first
        // word that is not a number.
        for (double x; in >> x;)
            v.push_back(x);
        // A row counts only with exactly eight numbers and nothing after them: eof is set only
        // when the read ran off the end of the line, not when text stopped it. The fifth number,
        // v[4], is taken as the moment.
        if (v.size() == 8 && in.eof()) {
            largest = std::max(largest, std::abs(v[4]));
            seenRows = true;
        } else if (seenRows) {
            // The first line that is not a row, once rows have been seen, ends the table until the
            // next heading.
            inTable = false;
        }
    }
    return largest;
}

// The moment graph's extreme is the report's largest moment, in the graph's units.
TEST(GraphCommands, MomentGraphAgreesWithTheReport) {
    struct Case {
        const char* example;
        // Example: 12000 lb-in in the report divided by 1000 gives 12 in-kip, which is compared
        // with the graph.
        double toGraph; // report units per graph unit: lb-in per in-kip, or 1 in SI
    };
    for (const Case& c :
         {Case{"cantilever-sheet-pile-sand.kv5d", 1000}, Case{"three-stage-excavation.kv5d", 1}}) {
        const EngineRun run = analysed(c.example);
        app::TInputTables tables;
        app::TProgramData model(tables);
        ASSERT_TRUE(app::OpenDataFile(model, QString::fromStdString(path(run, "input.kv5d")), 1)
                        .Complete());
        app::TGraphSets graphs;
        const auto read = app::ReadPlotFile(graphs, QString::fromStdString(path(run, "input.kv5p")),
                                            app::PlotModelOf(model));
        ASSERT_TRUE(read.Complete) << read.Error.toStdString();
        double extreme = 0;
        // Moment is plotted along X against depth on Y, so the extreme is the largest |X| over
        // every line of the moment graph.
        for (const auto& line : graphs.pltMom().Lines)
            for (const auto& p : line.Points)
                extreme = std::max(extreme, std::abs(p.X));
        const double report = reportMaxMoment(run.report) / c.toGraph;
        ASSERT_GT(report, 0) << c.example;
        // A tolerance of 0.6% of the report value allows for the report's rounding; for 12 in-kip
        // the graph may differ by up to 0.072.
        EXPECT_NEAR(extreme, report, 0.006 * report) << c.example; // 3 digits in the report
        // Both examples are expected to fill every graph kind, not only the moment graph.
        for (app::GraphKind kind : app::kAllGraphs)
            EXPECT_TRUE(graphs.Available(kind)) << c.example << " " << static_cast<int>(kind);
    }
}

TEST(GraphCommands, PlotDrawsEveryGraphAsPictures) {
    const EngineRun run = analysed("three-stage-excavation.kv5d");
    const std::string data = path(run, "input.kv5d");
    for (const char* graph :
         {"py", "deflection", "moment", "shear", "reaction", "dms", "pressure", "combined"}) {
        const std::string out = path(run, std::string(graph) + ".png");
        const Outcome o = korvel({"plot", data, "--graph", graph, "--out", out});
        ASSERT_EQ(o.status, 0) << graph << ": " << o.err;
        const QImage image(QString::fromStdString(out));
        // With no --size, every picture comes out at 1000 by 700 pixels, whatever the graph.
        EXPECT_EQ(image.size(), QSize(1000, 700)) << graph;
    }
    // Size, stage, layers; vector pictures.
    const Outcome sized = korvel({"plot", data, "-g", "dms", "--stage", "2", "--size", "640x480",
                                  "--wall", "-o", path(run, "dms.png")});
    ASSERT_EQ(sized.status, 0) << sized.err;
    EXPECT_EQ(QImage(QString::fromStdString(path(run, "dms.png"))).size(), QSize(640, 480));
    ASSERT_EQ(korvel({"plot", data, "-g", "moment", "-o", path(run, "m.svg")}).status, 0);
    EXPECT_NE(readFile(path(run, "m.svg")).find("<svg"), std::string::npos);
    ASSERT_EQ(korvel({"plot", data, "-g", "py", "-s", "1", "-o", path(run, "p.pdf")}).status, 0);
    EXPECT_EQ(readFile(path(run, "p.pdf")).substr(0, 5), "%PDF-");

    // A plot data file without its data file: units from the file, no layer column.
    fs::rename(path(run, "input.kv5d"), path(run, "kept.kv5d"));
    // The plot file is now given directly, with no data file beside it. The graph still draws, but
    // --layers needs the data file, so it fails with status 1.
    const std::string plot = path(run, "input.kv5p");
    EXPECT_EQ(korvel({"plot", plot, "-g", "dms", "-o", path(run, "alone.png")}).status, 0);
    const Outcome layers =
        korvel({"plot", plot, "-g", "dms", "--layers", "-o", path(run, "l.png")});
    EXPECT_EQ(layers.status, 1);
    EXPECT_NE(layers.err.find("layer"), std::string::npos);
}

// The layer column of a staged model shows the stage drawn: its excavation level.
TEST(GraphCommands, StageChoosesTheWallGeometryOfAStagedModel) {
    const EngineRun run = analysed("three-stage-excavation.kv5d");
    struct Case {
        int stage;
        double excavation; // m
    };
    // Stage 0 is accepted by loadGraphInput, although --stage 0 is refused on the command line in
    // the next test. Each stage is expected to place the last layer line at that stage's
    // excavation depth.
    for (const Case& c : {Case{0, 3.0}, Case{2, 6.0}, Case{3, 8.5}}) {
        cli::GraphInput input;
        std::string error;
        ASSERT_TRUE(cli::loadGraphInput(path(run, "input.kv5d"), c.stage, input, error)) << error;
        const auto& layers = input.graphs.pltDMS().LayerLines;
        ASSERT_GE(layers.Count(), 2);
        // The last layer line's first point carries the excavation level in its Y.
        EXPECT_DOUBLE_EQ(layers[layers.Count() - 1].Points[0].Y, c.excavation) << c.stage;
        // The block count comes from the model and stays 3 whichever stage is drawn.
        EXPECT_EQ(input.blocks, 3);
    }
}

TEST(GraphCommands, PlotRefusesBadInputWithAClearMessage) {
    const EngineRun run = analysed("cantilever-sheet-pile-sand.kv5d");
    const std::string data = path(run, "input.kv5d");
    const std::string out = path(run, "x.png");
    // A data file holding only a title and no plot file beside it leads to a message that points
    // to "korvel run".
    writeFile(run.dir->path() / "lonely.kv5d", "Title\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"plot", data, "--out", out}, 2, "--graph"},
        {{"plot", data, "--graph", "bending", "--out", out}, 2, "unknown graph 'bending'"},
        {{"plot", data, "--graph", "moment"}, 2, "--out"},
        {{"plot", data, "-g", "moment", "-o", path(run, "x.jpg")}, 2, ".png, .svg, .pdf or .bmp"},
        {{"plot", data, "-g", "moment", "-o", out, "--size", "50x50"}, 2, "100 to 20000"},
        {{"plot", data, "-g", "moment", "-o", out, "--stage", "0"}, 2, "stage"},
        {{"plot", data, "-g", "moment", "-o", out, "--colour"}, 2, "colour"},
        {{"plot", "-g", "moment", "-o", out}, 2, "one data file"},
        {{"plot", path(run, "none.kv5d"), "-g", "moment", "-o", out}, 1, "no such file"},
        {{"plot", path(run, "lonely.kv5d"), "-g", "moment", "-o", out}, 1, "korvel run"},
        {{"plot", data, "-g", "moment", "-o", out, "--stage", "2"}, 1, "1 block, not 2"},
        {{"plot", data, "-g", "moment", "-o", path(run, "no/x.png")}, 1, "Cannot write file"},
    };
    for (const Case& c : cases) {
        const Outcome o = korvel(c.args);
        EXPECT_EQ(o.status, c.status) << c.message << ": " << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // Every case must fail before writing: x.png never appears. The "no/x.png" case writes
        // elsewhere and still leaves it absent.
        EXPECT_FALSE(fs::exists(out)) << c.message;
    }
    const Outcome help = korvel({"plot", "--help"});
    EXPECT_EQ(help.status, 0);
    // Help lists each short graph name and also the long title of the combined pressure graph.
    for (const char* name : {"py", "deflection", "moment", "shear", "reaction", "dms", "pressure",
                             "combined", "Earth Pressure Combined"})
        EXPECT_NE(help.out.find(name), std::string::npos) << name;
    EXPECT_NE(korvel({"--help"}).out.find("plot"), std::string::npos);
}

// A damaged plot file is refused with the reader's message, and no picture appears.
TEST(GraphCommands, DamagedPlotFileFails) {
    const EngineRun run = analysed("cantilever-sheet-pile-sand.kv5d");
    // Only the plot file is replaced, with a single line that the reader refuses. The data file
    // stays intact, so the failure comes from reading the plot file alone.
    writeFile(run.dir->path() / "input.kv5p", " 900000000\r\n");
    const Outcome o =
        korvel({"plot", path(run, "input.kv5d"), "-g", "moment", "-o", path(run, "m.png")});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("damaged"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(path(run, "m.png")));
}

TEST(GraphCommands, ExportWritesTheGraphsThatHaveCurves) {
    const EngineRun run = analysed("short-and-long-term-clay.kv5d");
    const std::string data = path(run, "input.kv5d");
    const std::string book = path(run, "all.xlsx");
    const Outcome all = korvel({"export", data, "--xlsx", book});
    ASSERT_EQ(all.status, 0) << all.err;
    auto files = readZip(book);
    const std::string& workbook = files["xl/workbook.xml"];
    // The presence of one sheet and the absence of another show that graphs without curves in this
    // example are left out of the workbook.
    EXPECT_NE(workbook.find("<sheet name=\"Plot_7\""), std::string::npos);
    EXPECT_EQ(workbook.find("<sheet name=\"Page_8\""), std::string::npos);
    EXPECT_NE(files["xl/sharedStrings.xml"].find("Short-Term"), std::string::npos);
    EXPECT_NE(files["xl/sharedStrings.xml"].find("Long-Term"), std::string::npos);

    // Chosen graphs keep the dialog's order.
    const std::string two = path(run, "two.xlsx");
    // The graphs are asked for as moment then py, but the strings order below shows p-y first: the
    // export keeps its own order, not the order given on the command line.
    ASSERT_EQ(korvel({"export", data, "-x", two, "--graphs", "moment,py"}).status, 0);
    files = readZip(two);
    const std::string& strings = files["xl/sharedStrings.xml"];
    ASSERT_NE(strings.find("p-y Curves"), std::string::npos);
    EXPECT_LT(strings.find("p-y Curves"), strings.find("Moment vs Depth"));
    // With two graphs chosen, the workbook has fewer sheets, so no Page_3 sheet exists.
    EXPECT_EQ(files["xl/workbook.xml"].find("Page_3"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"export", data}, 2, "--xlsx"},
        {{"export", data, "-x", path(run, "b.xls")}, 2, ".xlsx"},
        {{"export", data, "-x", book, "-g", "dms"}, 2, "'dms' is not a graph of the export"},
        {{"export", data, "-x", path(run, "no/b.xlsx")}, 1, "Cannot write file"},
    };
    for (const Case& c : cases) {
        const Outcome o = korvel(c.args);
        EXPECT_EQ(o.status, c.status) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    EXPECT_NE(korvel({"export", "--help"}).out.find("combined"), std::string::npos);
}

// The report beside the plot file says the solution did not converge: pictures and workbooks
// of the solution's graphs say so in their title and legend; the p-y curves do not depend on it.
TEST(GraphCommands, PicturesAndWorkbooksSayWhatDidNotConverge) {
    std::string model = sourceFile("examples/cantilever-sheet-pile-sand.kv5d");
    const std::string control = "75 4\t12\t1E-5";
    // Only the first match of the control line is changed, its second value going from 12 to 0.1.
    // If the example no longer held that text, find would return npos and replace would throw
    // std::out_of_range.
    model.replace(model.find(control), control.size(), "75 4\t0.1\t1E-5");
    const EngineRun run = runEngineOnText(model);
    const std::string data = path(run, "input.kv5d");

    const Outcome plotted = korvel({"plot", data, "-g", "deflection", "-o", path(run, "d.svg")});
    ASSERT_EQ(plotted.status, 0) << plotted.err;
    // The plot command also prints the title it drew, in parentheses, on stdout.
    EXPECT_NE(plotted.out.find("(Deflection vs Depth (not converged))"), std::string::npos)
        << plotted.out;
    const std::string svg = readFile(path(run, "d.svg"));
    EXPECT_NE(svg.find("Deflection vs Depth (not converged)"), std::string::npos) << "title";
    EXPECT_NE(svg.find("Load #1 (not converged)"), std::string::npos) << "legend";
    ASSERT_EQ(korvel({"plot", data, "-g", "py", "-o", path(run, "p.svg")}).status, 0);
    // The p-y graph is drawn from the same run but carries no mark.
    EXPECT_EQ(readFile(path(run, "p.svg")).find("not converged"), std::string::npos);

    const std::string book = path(run, "b.xlsx");
    ASSERT_EQ(korvel({"export", data, "-x", book, "-g", "py,deflection"}).status, 0);
    auto files = readZip(book);
    const std::string& strings = files["xl/sharedStrings.xml"];
    // Shared strings are stored between XML tags, so searching with the angle brackets matches the
    // whole cell text and not merely a substring of it.
    EXPECT_NE(strings.find(">Deflection vs Depth (not converged)<"), std::string::npos);
    EXPECT_NE(strings.find(">Load #1 (not converged)<"), std::string::npos);
    EXPECT_NE(strings.find(">p-y Curves<"), std::string::npos);

    // The same data file analysed with its own allowable deflection: nothing is marked.
    const EngineRun good = analysed("cantilever-sheet-pile-sand.kv5d");
    const Outcome clean =
        korvel({"plot", path(good, "input.kv5d"), "-g", "deflection", "-o", path(good, "d.svg")});
    ASSERT_EQ(clean.status, 0) << clean.err;
    EXPECT_EQ(readFile(path(good, "d.svg")).find("not converged"), std::string::npos);
}

// An analysis without earth pressures or p-y curves has no such graphs to export or draw.
TEST(GraphCommands, GraphsWithoutCurvesAreRefused) {
    TempDir dir;
    writeFile(dir / "bare.kv5p", " 0\r\n 2 0\r\n 1 3 2\r\n 0 0.01 0 0 0\r\n 1 0.005 2 1 0\r\n"
                                 " 2 0 0 0 0\r\n");
    const std::string plot = (dir / "bare.kv5p").string();
    // The hand-written plot file has deflection, shear, moment and reaction data but no p-y or
    // pressure curves, so asking for py explicitly is a data error (status 1).
    const Outcome o = korvel({"export", plot, "-x", (dir / "b.xlsx").string(), "-g", "py"});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("'py' has no curves"), std::string::npos) << o.err;
    const Outcome p = korvel({"plot", plot, "-g", "pressure", "-o", (dir / "p.png").string()});
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.err.find("no curves"), std::string::npos) << p.err;
    // What does have curves is exported.
    const Outcome rest = korvel({"export", plot, "-x", (dir / "b.xlsx").string()});
    EXPECT_EQ(rest.status, 0) << rest.err;
    // Without -g the export picks only the graphs that have curves and lists them on stdout in
    // this order.
    EXPECT_NE(rest.out.find("deflection, shear, moment, reaction"), std::string::npos) << rest.out;
}

TEST(GraphPicture, ImagesKeepTheirColoursAndSizeAndFailuresNameTheFile) {
    TempDir dir;
    app::TGraphPlot g;
    // Two crossing diagonals give the picture some drawn content in more than one colour.
    g.Lines.SetLineCount(2);
    g.Lines[0].Points = {{0, 0}, {1, 1}};
    g.Lines[1].Points = {{0, 1}, {1, 0}};
    const app::TPlotView view(g);
    const auto save = [&](const std::string& name, app::TColourDepth colours) {
        const QString file = QString::fromStdString((dir / name).string());
        app::SaveGraphPicture(g, view, file, {{432, 288}, 96, colours});
        return QImage(file);
    };
    const QImage sixteen = save("g.bmp", app::TColourDepth::Colours16);
    EXPECT_EQ(sixteen.size(), QSize(432, 288));
    // A 16-colour picture is stored with a palette of at most 8 bits per pixel, while black and
    // white is stored at 1 bit and true colour at 24 or more.
    EXPECT_LE(sixteen.depth(), 8);
    EXPECT_EQ(save("bw.bmp", app::TColourDepth::BlackAndWhite).depth(), 1);
    EXPECT_GE(save("true.png", app::TColourDepth::TrueColour).depth(), 24);

    EXPECT_THROW(app::SaveGraphPicture(g, view, QString::fromStdString((dir / "x.gif").string()),
                                       {{432, 288}, 96, app::TColourDepth::TrueColour}),
                 app::UserError);
    try {
        app::SaveGraphPicture(g, view, QString::fromStdString((dir / "no" / "g.png").string()),
                              {{432, 288}, 96, app::TColourDepth::TrueColour});
        FAIL();
    } catch (const app::UserError& e) {
        // A folder that does not exist makes the save fail, and the message must name the path
        // that was asked for.
        EXPECT_NE(e.message().indexOf("no/g.png"), -1) << e.what();
    }
    EXPECT_FALSE(fs::exists(dir / "x.gif"));

    // Soil patterns reach vector pictures too (as images: SVG has no pattern brushes).
    g.LayerLines.SetLineCount(3);
    g.LayerLines.SetPointCount(1);
    g.LayerLines[0].Points[0] = {7, 0.5};
    g.LayerLines[1].Points[0] = {0, 1};
    g.LayerLines[2].Points[0] = {0, 0.3};
    g.WallLineCount = 1;
    g.ShowLayers = true;
    const std::string svg = (dir / "layers.svg").string();
    app::SaveGraphPicture(g, app::TPlotView(g), QString::fromStdString(svg),
                          {{432, 288}, 96, app::TColourDepth::TrueColour});
    // Layer patterns are drawn as embedded images, so the SVG contains an "<image" element.
    EXPECT_NE(readFile(svg).find("<image"), std::string::npos);
}

} // namespace
} // namespace korvel::test
