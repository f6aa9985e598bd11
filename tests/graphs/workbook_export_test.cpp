// The workbook export, read back from the written .xlsx file.
#include "app/graphs/workbook_export.h"
#include "app/table/user_error.h"
#include "tests/graphs/zip_reader.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>

namespace korvel::test {
namespace {

using app::TGraphPlot;

// The parts of a written workbook that the tests look at.
class Workbook {
  public:
    // Reads every member of the .xlsx into files_, keyed by its path in the archive, then collects
    // the shared strings in order, so a t="s" cell's index is a position in strings_. Only strings
    // held in a single <t> element are matched.
    explicit Workbook(const std::filesystem::path& path) : files_(readZip(path.string())) {
        const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
        const std::string& shared = files_["xl/sharedStrings.xml"];
        for (std::sregex_iterator i(shared.begin(), shared.end(), si), e; i != e; ++i)
            strings_.push_back((*i)[1]);
    }

    // Sheet names in the workbook's order.
    std::vector<std::string> SheetNames() {
        std::vector<std::string> names;
        const std::regex sheet("<sheet name=\"([^\"]*)\"");
        const std::string& book = files_["xl/workbook.xml"];
        for (std::sregex_iterator i(book.begin(), book.end(), sheet), e; i != e; ++i)
            names.push_back((*i)[1]);
        return names;
    }

    // The XML of a sheet by name (a worksheet or a chart sheet's chart).
    std::string Sheet(const std::string& name) {
        // The sheet's r:id in workbook.xml leads through xl/_rels/workbook.xml.rels to a target
        // that is relative to xl/.
        const std::string target = Target("xl/workbook.xml", name);
        return files_["xl/" + target];
    }
    std::string Chart(const std::string& name) {
        const std::string sheet = "xl/" + Target("xl/workbook.xml", name);
        // The first relationship target of the sheet is its drawing, and the first of the drawing
        // is the chart; each target is resolved against the folder of the part that names it.
        const std::string drawing =
            Resolve(sheet, Only(files_[Rels(sheet)], "Target=\"([^\"]*)\""));
        return files_[Resolve(drawing, Only(files_[Rels(drawing)], "Target=\"([^\"]*)\""))];
    }

    // A cell's text: the shared string of a text cell, the value of a number ("" when empty).
    std::string Cell(const std::string& sheet, const std::string& ref) {
        // The quote after ref keeps B3 from matching B30, and an optional formula may stand before
        // the value.
        const std::smatch m =
            Match(sheet, "<c r=\"" + ref + "\"([^>]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v>");
        if (m.empty()) return {};
        if (std::string(m[1]).find("t=\"s\"") != std::string::npos)
            return strings_.at(std::stoul(m[2]));
        return m[2];
    }
    bool IsNumber(const std::string& sheet, const std::string& ref) {
        // A number cell has its value right after the attributes and no t= attribute, since an
        // untyped cell is numeric in the format.
        const std::smatch m = Match(sheet, "<c r=\"" + ref + "\"([^>]*)><v>");
        return !m.empty() && std::string(m[1]).find("t=\"") == std::string::npos;
    }
    std::string Style(const std::string& sheet, const std::string& ref) {
        // The pattern needs s to follow r directly; a cell without it gives an empty style.
        return Only(sheet, "<c r=\"" + ref + "\" s=\"([0-9]+)\"");
    }
    // Returns a reference, so the map inserts a missing member as an empty string.
    std::string& File(const std::string& name) { return files_[name]; }

    static std::string Only(const std::string& text, const std::string& pattern) {
        // Yields the first capture of the first match, or an empty string when nothing matches, so
        // an unresolved name flows on as an empty path instead of throwing.
        const std::smatch m = Match(text, pattern);
        return m.empty() ? std::string() : std::string(m[1]);
    }

  private:
    static std::smatch Match(const std::string& text, const std::string& pattern) {
        std::smatch m;
        // The pattern is compiled on every call, and the match points into text, so callers read
        // its groups while text is still alive.
        std::regex_search(text, m, std::regex(pattern));
        return m;
    }
    static std::string Rels(const std::string& part) {
        const size_t slash = part.rfind('/');
        // Relationships sit in a _rels folder beside their part: xl/workbook.xml gives
        // xl/_rels/workbook.xml.rels.
        return part.substr(0, slash) + "/_rels" + part.substr(slash) + ".rels";
    }
    static std::string Resolve(const std::string& from, const std::string& target) {
        std::string folder = from.substr(0, from.rfind('/'));
        std::string t = target;
        // Each leading ../ climbs one folder: from xl/chartsheets/sheet1.xml, the target
        // ../drawings/drawing1.xml becomes xl/drawings/drawing1.xml.
        while (t.rfind("../", 0) == 0) {
            folder = folder.substr(0, folder.rfind('/'));
            t = t.substr(3);
        }
        return folder + "/" + t;
    }
    std::string Target(const std::string& part, const std::string& name) {
        // The patterns expect the attributes in the order name, sheetId, r:id on the sheet and Id,
        // Type, Target on the relationship.
        const std::string id =
            Only(files_[part], "<sheet name=\"" + name + "\" sheetId=\"[0-9]+\" r:id=\"([^\"]*)\"");
        return Only(files_[Rels(part)], "Id=\"" + id + "\" Type=\"[^\"]*\" Target=\"([^\"]*)\"");
    }

    std::map<std::string, std::string> files_;
    std::vector<std::string> strings_;
};

// Without SetUnits, the export writes the unit codes L and F/L as in and lbs/in; the first X value
// has 13 significant digits to show that numbers keep full precision.
TGraphPlot pyGraph() {
    TGraphPlot g;
    g.Caption = "p-y Curves";
    g.CurveName = "Depth ";
    g.XCaption = "y";
    g.XUnits = "L";
    g.YCaption = "p";
    g.YUnits = "F/L";
    g.XOnTop = false;
    g.Lines.SetLineCount(2);
    g.Lines[0].Parameter = 120.5;
    g.Lines[1].Parameter = 240;
    g.Lines[0].Points = {{-0.1234567890123, 5}, {0, 0}, {0.5, -20}};
    g.Lines[1].Points = {{-1, 50}, {0, 0}, {1, -70.25}};
    return g;
}

// A depth graph (depth downward) of n lines of 4 points, in SI units.
TGraphPlot depthGraph(int n) {
    TGraphPlot g;
    g.Caption = "Moment vs Depth";
    g.CurveName = "Load #";
    g.XCaption = "Bending Moment (m-kN)";
    g.YCaption = "Depth (m)";
    g.SetUnits(2);
    g.Lines.SetLineCount(n);
    // Point j of line i is (10i + j, 0.5j), so line index 12 ends at (123, 1.5), which the next
    // test finds in Y9 and Z9.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 4; ++j)
            g.Lines[i].Points.push_back({10.0 * i + j, 0.5 * j});
    return g;
}

// Compared exactly, including the spaces that pad each header.
const char* const kHeader[] = {
    "     N    ", "                             Plot Name                             ",
    "  Sheet Name  ", "  Chart Name  ", "          Status          "};

TEST(WorkbookExport, OnlyThePyGraph) {
    TempDir dir;
    const TGraphPlot g = pyGraph();
    app::WriteWorkbook(QString::fromStdString((dir / "py.xlsx").string()), {&g});
    Workbook book(dir / "py.xlsx");
    EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"Legend", "Page_1", "Plot_1"}));

    // The legend sheet: the header in row 2, bold, and one row for the graph.
    const std::string legend = book.Sheet("Legend");
    const char* header[] = {"B2", "C2", "D2", "E2", "F2"};
    for (int c = 0; c < 5; ++c) {
        // The five header texts share B2's style, and styles.xml must hold a bold font.
        EXPECT_EQ(book.Cell(legend, header[c]), kHeader[c]);
        EXPECT_EQ(book.Style(legend, header[c]), book.Style(legend, "B2"));
    }
    const std::string bold = book.Style(legend, "B2");
    ASSERT_FALSE(bold.empty());
    EXPECT_NE(book.File("xl/styles.xml").find("<b/>"), std::string::npos);
    // The graph number is stored as a number, not as text.
    EXPECT_TRUE(book.IsNumber(legend, "B3"));
    EXPECT_EQ(book.Cell(legend, "B3"), "1");
    EXPECT_EQ(book.Cell(legend, "C3"), "p-y Curves");
    EXPECT_EQ(book.Cell(legend, "D3"), "Page_1");
    EXPECT_EQ(book.Cell(legend, "E3"), "Plot_1");
    EXPECT_EQ(book.Cell(legend, "F3"), "Complete");
    // One graph makes one legend row, so row 4 stays empty.
    EXPECT_EQ(book.Cell(legend, "B4"), "");
    EXPECT_NE(legend.find("<hyperlink ref=\"D3\" location=\"Page_1!A1\""), std::string::npos);
    // Widths set from the texts: the plot-name column as wide as its header.
    EXPECT_NE(legend.find("<col min=\"3\" max=\"3\" width=\"68"), std::string::npos);

    // The data sheet: captions, titles with units, names, and the points as numbers.
    const std::string data = book.Sheet("Page_1");
    EXPECT_EQ(book.Cell(data, "A1"), "p-y Curves");
    // Rows 2 and 3 pair an axis letter with its caption and units.
    EXPECT_EQ(book.Cell(data, "A2"), "X");
    EXPECT_EQ(book.Cell(data, "B2"), "y (in)");
    EXPECT_EQ(book.Cell(data, "A3"), "Y");
    EXPECT_EQ(book.Cell(data, "B3"), "p (lbs/in)");
    EXPECT_EQ(book.Cell(data, "G1"), "Go to Legend Page");
    EXPECT_NE(data.find("<hyperlink ref=\"G1\" location=\"Legend!A1\""), std::string::npos);
    EXPECT_EQ(book.Cell(data, "A4"), "Depth 120.5");
    EXPECT_EQ(book.Cell(data, "C4"), "Depth 240");
    EXPECT_EQ(book.Cell(data, "A5"), "X");
    EXPECT_EQ(book.Cell(data, "D5"), "Y");
    EXPECT_TRUE(book.IsNumber(data, "A6"));
    EXPECT_DOUBLE_EQ(std::stod(book.Cell(data, "A6")), -0.1234567890123);
    EXPECT_DOUBLE_EQ(std::stod(book.Cell(data, "D8")), -70.25);
    EXPECT_EQ(book.Cell(data, "A9"), "");

    // The chart: scatter with lines and markers, one series a line, depth not reversed.
    const std::string chart = book.Chart("Plot_1");
    EXPECT_NE(chart.find("<c:scatterStyle val=\"lineMarker\"/>"), std::string::npos);
    EXPECT_NE(chart.find("<c:autoTitleDeleted val=\"1\"/>"), std::string::npos);
    // Each series gives its name before its X range; three points span rows 6 to 8.
    EXPECT_NE(
        chart.find(
            "<c:tx><c:v>Depth 120.5</c:v></c:tx><c:xVal><c:numRef><c:f>Page_1!$A$6:$A$8</c:f>"),
        std::string::npos);
    EXPECT_NE(chart.find("<c:yVal><c:numRef><c:f>Page_1!$D$6:$D$8</c:f>"), std::string::npos);
    // No axis is reversed for this graph, unlike the depth graph in the next test.
    EXPECT_EQ(chart.find("maxMin"), std::string::npos);
    EXPECT_NE(chart.find("<a:t>y (in)</a:t>"), std::string::npos);
    EXPECT_NE(chart.find("<a:t>p (lbs/in)</a:t>"), std::string::npos);
    std::string rest = chart;
    int gridlines = 0;
    // Each search restarts one character past the last find; a count of two means both axes draw
    // major gridlines.
    for (size_t at = rest.find("<c:majorGridlines/>"); at != std::string::npos;
         at = rest.find("<c:majorGridlines/>", at + 1))
        ++gridlines;
    EXPECT_EQ(gridlines, 2);
}

// Thirteen lines fill columns A to Z; series t refers to columns 2t - 1 and 2t.
TEST(WorkbookExport, ManyLinesAndSeveralGraphs) {
    TempDir dir;
    const TGraphPlot thirteen = depthGraph(13);
    const TGraphPlot fourteen = depthGraph(14);
    app::WriteWorkbook(QString::fromStdString((dir / "d.xlsx").string()), {&thirteen, &fourteen});
    Workbook book(dir / "d.xlsx");
    EXPECT_EQ(book.SheetNames(),
              (std::vector<std::string>{"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"}));
    const std::string legend = book.Sheet("Legend");
    // The second graph takes legend row 4 and links to its own data sheet.
    EXPECT_EQ(book.Cell(legend, "B4"), "2");
    EXPECT_EQ(book.Cell(legend, "D4"), "Page_2");
    EXPECT_NE(legend.find("<hyperlink ref=\"D4\" location=\"Page_2!A1\""), std::string::npos);

    const std::string data = book.Sheet("Page_1");
    EXPECT_EQ(book.Cell(data, "A4"), "Load #1");
    // Load #13 is line index 12, which takes columns 2 × 12 + 1 = 25 and 26 (Y and Z); its last
    // point (123, 1.5) is in row 9, and column AA stays empty.
    EXPECT_EQ(book.Cell(data, "Y4"), "Load #13");
    EXPECT_DOUBLE_EQ(std::stod(book.Cell(data, "Z9")), 1.5);
    EXPECT_DOUBLE_EQ(std::stod(book.Cell(data, "Y9")), 123);
    EXPECT_EQ(book.Cell(data, "AA5"), "");
    EXPECT_EQ(book.Cell(data, "B2"), "Bending Moment (m-kN)");

    const std::string chart = book.Chart("Plot_1");
    EXPECT_NE(chart.find("<c:f>Page_1!$A$6:$A$9</c:f>"), std::string::npos);
    EXPECT_NE(chart.find("<c:f>Page_1!$B$6:$B$9</c:f>"), std::string::npos);
    EXPECT_NE(
        chart.find("<c:tx><c:v>Load #13</c:v></c:tx><c:xVal><c:numRef><c:f>Page_1!$Y$6:$Y$9</c:f>"),
        std::string::npos);
    EXPECT_NE(chart.find("<c:f>Page_1!$Z$6:$Z$9</c:f>"), std::string::npos);
    EXPECT_NE(chart.find("<c:orientation val=\"maxMin\"/>"), std::string::npos); // depth downward

    const std::string second = book.Chart("Plot_2");
    // The fourteenth line (index 13) needs columns 27 and 28, AA and AB, so letters past Z are
    // checked through the second graph.
    EXPECT_NE(second.find("<c:f>Page_2!$AA$6:$AA$9</c:f>"), std::string::npos);
    EXPECT_NE(second.find("<c:f>Page_2!$AB$6:$AB$9</c:f>"), std::string::npos);
}

TEST(WorkbookExport, ColumnLetters) {
    // Letters count in bijective base 26 and stop at two: 53 = 2 × 26 + 1 is BA, and 702 = 26 × 26
    // + 26 is ZZ, while 703 and 0 give empty strings.
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"}, {52, "AZ"},
                                                 {53, "BA"}, {702, "ZZ"}, {703, ""},  {0, ""}};
    for (const auto& [i, letters] : cases)
        EXPECT_EQ(app::ColumnLetters(i), letters) << i;
}

// A workbook that cannot be put in place names the file and leaves nothing behind.
TEST(WorkbookExport, FailureNamesTheFileAndLeavesNoTrace) {
    TempDir dir;
    const TGraphPlot g = pyGraph();
    // A folder at the target path makes the write fail at the point where the workbook would be
    // put in place.
    std::filesystem::create_directory(dir / "taken.xlsx");
    const QString taken = QString::fromStdString((dir / "taken.xlsx").string());
    try {
        app::WriteWorkbook(taken, {&g});
        FAIL() << "a folder was replaced by a workbook";
    } catch (const app::UserError& e) {
        EXPECT_TRUE(e.message().startsWith("Cannot write file " + taken)) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.xlsx"));
    const QString missing = QString::fromStdString((dir / "no" / "such.xlsx").string());
    EXPECT_THROW(app::WriteWorkbook(missing, {&g}), app::UserError);
    // Only the taken.xlsx folder remains, so neither failed write left a file behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);

    // An existing workbook is replaced whole.
    writeFile(dir / "old.xlsx", "old");
    // old.xlsx holds three bytes that are not a zip; after the write it reads as a full workbook
    // of three sheets.
    app::WriteWorkbook(QString::fromStdString((dir / "old.xlsx").string()), {&g});
    EXPECT_EQ(Workbook(dir / "old.xlsx").SheetNames().size(), 3u);
}

} // namespace
} // namespace korvel::test
