// Reading plot data files into the graph sets.
#include "app/graphs/plot_reader.h"
#include "tests/graphs/plot_text.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

using app::GraphKind;
using app::TGraphSets;
using app::TPlotModel;

TPlotModel englishModel() {
    TPlotModel m;
    m.UnitSystem = 1;
    // The second value of each pair comes back unchanged as the depth of that layer's line (4.5
    // here), while the names and x positions the reader gives the two layers are checked in
    // LayerAndWallLinesComeFromTheModel.
    m.Layers = {{2, 4.5}, {7, 20}};
    m.IncrementCount = 10;
    m.IncrementLength = 24; // wall bottom at 240 in = 20 ft
    m.FreeHeight = 60;      // excavation at 5 ft
    return m;
}

// A single English block: two pressure rows, p-y curves of 17 and 12 points, five nodes.
PlotFileBlock englishBlock() {
    // depthBlock(5, 0.5, 1) gives node j a depth of 12j in, deflection 0.5j, moment 500j and shear
    // 50j; for j = 3 the English reading yields 3 ft, 1.5, 1.5 and 0.15, so moment and shear are
    // divided by 1000 and deflection is kept.
    PlotFileBlock b = depthBlock(5, 0.5, 1);
    b.pressure = {{0, 100, 100, 0}, {120, 200, 150, 50}};
    b.curves = {curve(120.5, 17), curve(240, 12)};
    return b;
}

TEST(PlotReader, OneEnglishBlockFillsEveryGraphWithItsConversions) {
    TGraphSets g;
    const auto result = app::ReadPlotText(g, plotText({englishBlock()}), englishModel());
    ASSERT_TRUE(result.Complete) << result.Error.toStdString();
    // MaxPressureRows reports the longest earth-pressure table read, two rows here.
    EXPECT_EQ(result.MaxPressureRows, 2);

    // Depth graphs: one line of five nodes, depths in feet, moment and shear in kips.
    ASSERT_EQ(g.pltDef().Lines.Count(), 1);
    ASSERT_EQ(g.pltDef().Lines.PointCount(), 5);
    // With a single block, each depth line is named by its graph's own prefix and the number 1,
    // not by stage or term as in TwoBlocksAreNamedByStageOrByTermOfAnalysis.
    EXPECT_EQ(g.pltDef().DisplayName(0), "Load #1");
    EXPECT_EQ(g.pltDMS().DisplayName(0), "Curve #1");
    EXPECT_DOUBLE_EQ(g.pltDef().Lines[0].Points[3].Y, 3.0);
    EXPECT_DOUBLE_EQ(g.pltDef().Lines[0].Points[3].X, 1.5);
    EXPECT_DOUBLE_EQ(g.pltMom().Lines[0].Points[3].X, 1.5);
    EXPECT_DOUBLE_EQ(g.pltShear().Lines[0].Points[3].X, 0.15);
    // The reaction -j passes through unconverted: node 3 gives -3.0, and only its depth is turned
    // into feet.
    EXPECT_DOUBLE_EQ(g.pltSoil().Lines[0].Points[3].X, -3.0);
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(g.pltDMS().Panel(panel).PointCount(), 5);
    // Lines2 is the moment panel of the combined graph: node 4's moment of 2000 becomes 2.0.
    EXPECT_DOUBLE_EQ(g.pltDMS().Lines2[0].Points[4].X, 2.0);
    EXPECT_TRUE(g.pltDMS().ShowThree);

    // Earth pressure: depth to feet in both graphs; the combined graph's three parts.
    EXPECT_DOUBLE_EQ(g.pltLD().Lines[0].Points[1].Y, 10.0);
    EXPECT_DOUBLE_EQ(g.pltLD().Lines[0].Points[1].X, 200.0);
    const auto& combined = g.PltCombine().Lines;
    ASSERT_EQ(combined.Count(), 3);
    EXPECT_EQ(combined[0].Name, "Total Earth Pressure");
    // The soils line's name ends in a space, and the comparison is exact.
    EXPECT_EQ(combined[1].Name, "from Soils ");
    EXPECT_EQ(combined[2].Name, "from Surcharge Loads");
    EXPECT_DOUBLE_EQ(combined[1].Points[1].X, 150.0);
    EXPECT_DOUBLE_EQ(combined[2].Points[1].X, 50.0);
    EXPECT_DOUBLE_EQ(combined[2].Points[1].Y, 10.0);

    // p-y curves of 17 and 12 points: the shorter one repeats its last point.
    const auto& py = g.pltPY().Lines;
    ASSERT_EQ(py.Count(), 2);
    // The 12-point curve is padded to the 17 points of the longer one, so every line of the graph
    // has the same count.
    ASSERT_EQ(py.PointCount(), 17);
    ASSERT_EQ(py[1].Points.size(), 17u);
    for (int k = 12; k < 17; ++k) {
        EXPECT_DOUBLE_EQ(py[1].Points[k].X, py[1].Points[11].X);
        EXPECT_DOUBLE_EQ(py[1].Points[k].Y, py[1].Points[11].Y);
    }
    // A p-y line is named from the curve's depth as read, 120.5, with no conversion to feet.
    EXPECT_EQ(g.pltPY().DisplayName(0), "Depth 120.5");

    EXPECT_EQ(g.pltDef().YCaption, "Depth (ft)");
    EXPECT_EQ(g.pltMom().XCaption, "Bending Moment (in-kips)");
    EXPECT_EQ(g.pltShear().XCaption, "Shear (kips)");
    EXPECT_EQ(g.pltLD().YCaption, "Depth (ft)");
    EXPECT_EQ(g.pltDMS().XCaption2, "Bending Moment (in-kips)");
    EXPECT_EQ(g.pltDMS().YCaption3, "Depth (ft)");
    EXPECT_EQ(g.pltDMS().XUnits, "L");
    // Every graph takes the unit system 1 from the file.
    for (GraphKind kind : app::kAllGraphs)
        EXPECT_EQ(g.Get(kind).Units(), 1);
}

TEST(PlotReader, LayerAndWallLinesComeFromTheModel) {
    TGraphSets g;
    ASSERT_TRUE(app::ReadPlotText(g, plotText({englishBlock()}), englishModel()).Complete);
    const auto& layers = g.pltDMS().LayerLines;
    // One line per model layer, then the two wall lines that WallLineCount counts.
    ASSERT_EQ(layers.Count(), 4);
    EXPECT_EQ(g.pltDMS().WallLineCount, 2);
    EXPECT_EQ(layers[0].Name, " CLAY ");
    EXPECT_DOUBLE_EQ(layers[0].Points[0].X, 1);
    EXPECT_DOUBLE_EQ(layers[0].Points[0].Y, 4.5);
    EXPECT_EQ(layers[1].Name, "WEAK ROCK");
    EXPECT_DOUBLE_EQ(layers[1].Points[0].X, 10);
    EXPECT_EQ(layers[2].Name, "PILE");
    EXPECT_DOUBLE_EQ(layers[2].Points[0].Y, 20.0); // 10 increments of 24 in
    EXPECT_EQ(layers[3].Name, "PILE");
    // FreeHeight 60 in divided by 12 puts the excavation line at 5 ft.
    EXPECT_DOUBLE_EQ(layers[3].Points[0].Y, 5.0);
}

TEST(PlotReader, SiFileIsTakenWithoutConversion) {
    TPlotModel model = englishModel();
    // Both the model and the block are SI (2), and IncrementLength 0.5 puts the wall bottom at 10
    // × 0.5 = 5.0, checked below with no division by 12.
    model.UnitSystem = 2;
    model.IncrementLength = 0.5;
    PlotFileBlock b = englishBlock();
    b.units = 2;
    TGraphSets g;
    ASSERT_TRUE(app::ReadPlotText(g, plotText({b}), model).Complete);
    // Node 3's depth of 36 and moment of 1500 come back unchanged: no factor is applied in SI.
    EXPECT_DOUBLE_EQ(g.pltDef().Lines[0].Points[3].Y, 36.0);
    EXPECT_DOUBLE_EQ(g.pltMom().Lines[0].Points[3].X, 1500.0);
    EXPECT_DOUBLE_EQ(g.pltShear().Lines[0].Points[3].X, 150.0);
    EXPECT_DOUBLE_EQ(g.pltLD().Lines[0].Points[1].Y, 120.0);
    EXPECT_DOUBLE_EQ(g.PltCombine().Lines[0].Points[1].Y, 120.0);
    EXPECT_DOUBLE_EQ(g.pltDMS().LayerLines[2].Points[0].Y, 5.0);
    EXPECT_EQ(g.pltDef().YCaption, "Depth (m)");
    EXPECT_EQ(g.pltMom().XCaption, "Bending Moment (m-kN)");
    EXPECT_EQ(g.pltShear().XCaption, "Shear (kN)");
    EXPECT_EQ(g.pltSoil().YCaption, "Depth (m)");
    EXPECT_EQ(g.pltDMS().XCaption3, "Shear (kN)");
    EXPECT_EQ(g.pltPY().Units(), 2);
}

TEST(PlotReader, TwoBlocksAreNamedByStageOrByTermOfAnalysis) {
    // Both tails declare two blocks; the second block's scale of 2 gives it a moment of 1000 × 2 ×
    // 2 = 4000 at node 2, read as 4.0.
    const QString text = plotText({depthBlock(4, 1, 2), depthBlock(4, 2, 2)});
    struct Case {
        bool longTerm;
        const char* first;
        const char* second;
    };
    for (const Case& c :
         {Case{false, "Stage: 1", "Stage: 2"}, Case{true, "Short-Term", "Long-Term"}}) {
        TPlotModel model = englishModel();
        // Only LongTermAnalysis differs between the two cases; the file text is the same.
        model.LongTermAnalysis = c.longTerm;
        TGraphSets g;
        ASSERT_TRUE(app::ReadPlotText(g, text, model).Complete);
        for (GraphKind kind : {GraphKind::Deflection, GraphKind::Moment, GraphKind::Shear,
                               GraphKind::Reaction, GraphKind::DMS}) {
            ASSERT_EQ(g.Get(kind).Lines.Count(), 2);
            EXPECT_EQ(g.Get(kind).DisplayName(0), c.first);
            EXPECT_EQ(g.Get(kind).DisplayName(1), c.second);
        }
        EXPECT_DOUBLE_EQ(g.pltMom().Lines[1].Points[2].X, 4.0);
        // Neither block has earth-pressure rows, yet the pressure graph still gets one line per
        // block.
        EXPECT_EQ(g.pltLD().Lines.Count(), 2);
    }
}

TEST(PlotReader, LinesOfUnequalLengthEndInCopiesOfTheirLastPoint) {
    // The first two blocks have 41 nodes and the third has 35, so the third block's lines end in
    // six copies of its node 34.
    PlotFileBlock first = depthBlock(41, 1, 3);
    first.curves = {curve(10, 5)};
    PlotFileBlock third = depthBlock(35, 3, 3);
    // Only the third block has pressure rows (three), so the first block's pressure line is padded
    // to three points at zero.
    third.pressure = {{0, 1, 1, 0}, {12, 2, 2, 0}, {24, 3, 3, 0}};
    third.curves = {curve(30, 7), curve(40, 7)};
    TGraphSets g;
    const auto result =
        app::ReadPlotText(g, plotText({first, depthBlock(41, 2, 3), third}), englishModel());
    ASSERT_TRUE(result.Complete);
    EXPECT_EQ(result.Blocks, 3);
    for (GraphKind kind : {GraphKind::Deflection, GraphKind::Moment, GraphKind::Shear,
                           GraphKind::Reaction, GraphKind::DMS}) {
        const auto& lines = g.Get(kind).Lines;
        ASSERT_EQ(lines.Count(), 3);
        for (const auto& line : lines)
            ASSERT_EQ(line.Points.size(), 41u);
        for (int j = 35; j < 41; ++j) {
            EXPECT_DOUBLE_EQ(lines[2].Points[j].X, lines[2].Points[34].X);
            EXPECT_DOUBLE_EQ(lines[2].Points[j].Y, lines[2].Points[34].Y);
        }
        // Node 40 lies at 12 × 40 = 480 in, which is 40 ft.
        EXPECT_DOUBLE_EQ(lines[1].Points[40].Y, 40.0);
    }
    EXPECT_EQ(g.pltDMS().Lines3[2].Points.size(), 41u);
    // The earth pressure of every block, padded to the longest; the p-y curves of the last.
    ASSERT_EQ(g.pltLD().Lines.Count(), 3);
    EXPECT_EQ(g.pltLD().Lines[0].Points.size(), 3u);
    EXPECT_DOUBLE_EQ(g.pltLD().Lines[0].Points[2].X, 0.0);
    EXPECT_DOUBLE_EQ(g.pltLD().Lines[2].Points[2].X, 3.0);
    // Without a chosen block, the p-y curves come from the last block read: two curves, the first
    // at depth 30.
    ASSERT_EQ(g.pltPY().Lines.Count(), 2);
    EXPECT_DOUBLE_EQ(g.pltPY().Lines[0].Parameter, 30.0);

    // A chosen block's curves instead of the last.
    TGraphSets chosen;
    // The extra argument 0 chooses the first block, whose single curve lies at depth 10.
    ASSERT_TRUE(
        app::ReadPlotText(chosen, plotText({first, depthBlock(41, 2, 3), third}), englishModel(), 0)
            .Complete);
    ASSERT_EQ(chosen.pltPY().Lines.Count(), 1);
    EXPECT_DOUBLE_EQ(chosen.pltPY().Lines[0].Parameter, 10.0);
}

// Real points are kept as read, also where both coordinates are at or below zero: user curves
// pass through the origin, and a curve may run through negative y and p.
TEST(PlotReader, PointsAtOrBelowZeroAreKeptAsRead) {
    // curve(20, 4) gives y = k - 2 for k = 0..3, so its points are (-2, -20), (-1, -10), (0, 0)
    // and (1, 10).
    PlotFileBlock b = depthBlock(3, 1, 1);
    b.curves = {curve(10, 4), curve(20, 4)};
    TGraphSets g;
    ASSERT_TRUE(app::ReadPlotText(g, plotText({b}), englishModel()).Complete);
    const auto& line = g.pltPY().Lines[1];
    EXPECT_DOUBLE_EQ(line.Points[1].X, -1.0);
    EXPECT_DOUBLE_EQ(line.Points[1].Y, -10.0);
    EXPECT_DOUBLE_EQ(line.Points[2].X, 0.0);
    EXPECT_DOUBLE_EQ(line.Points[2].Y, 0.0);
}

TEST(PlotReader, FileEndingInsideTheSecondBlockKeepsTheFirst) {
    // A row of five numbers runs past 80 characters, so removing the last 40 leaves the second
    // block's final row incomplete.
    const std::string whole =
        plotBlockText(depthBlock(6, 1, 2)) + plotBlockText(depthBlock(6, 2, 2));
    const std::string cut = whole.substr(0, whole.size() - 40);
    TGraphSets g;
    const auto result = app::ReadPlotText(g, QString::fromStdString(cut), englishModel());
    EXPECT_FALSE(result.Complete);
    EXPECT_FALSE(result.Error.isEmpty());
    // Blocks counts only blocks read whole; the first block's six nodes stay, with deflection 1 ×
    // 5 = 5.0 at node 5.
    EXPECT_EQ(result.Blocks, 1);
    ASSERT_GE(g.pltDef().Lines.Count(), 1);
    ASSERT_EQ(g.pltDef().Lines[0].Points.size(), 6u);
    EXPECT_DOUBLE_EQ(g.pltDef().Lines[0].Points[5].X, 5.0);
}

TEST(PlotReader, TextWhereANumberBelongsFails) {
    TGraphSets g;
    // The count of 1 makes the reader expect four numbers on the next line; the asterisks stand
    // where the third one belongs.
    const auto result = app::ReadPlotText(g, " 1\r\n 0.0 1.0 ********** 0.0\r\n", englishModel());
    EXPECT_FALSE(result.Complete);
    EXPECT_TRUE(result.Error.contains("floating point")) << result.Error.toStdString();
}

// A damaged count is refused before anything is sized by it.
TEST(PlotReader, CountsBeyondTheEnginesLimitsAreRefused) {
    // rest continues a block after its pressure count: units 1 with no curves, a tail of one block
    // with two nodes, then the two node rows.
    const std::string rest = " 1 0\r\n 1 2 1\r\n 0 0 0 0 0\r\n 12 1 1 1 1\r\n";
    struct Case {
        std::string text;
        const char* what;
    };
    // Each case damages one count, in the order the reader meets them, and 64 curves already
    // counts as damaged; the last case puts the huge block count in a second block, after a whole
    // first one.
    const Case cases[] = {
        {" 2000000000\r\n" + rest, "earth-pressure rows"},
        {" 0\r\n 1 64\r\n", "p-y curves"},
        {" 0\r\n 1 1\r\n 10.0 2000000000\r\n", "points of a p-y curve"},
        {" 0\r\n 1 0\r\n 1 2000000000 1\r\n", "nodes"},
        {" 0\r\n 1 0\r\n 2000000000 2 1\r\n", "blocks"},
        {plotBlockText(depthBlock(2, 1, 2)) + " 0\r\n 1 0\r\n 2000000000 2 1\r\n", "blocks"},
    };
    for (const Case& c : cases) {
        TGraphSets g;
        const auto result = app::ReadPlotText(g, QString::fromStdString(c.text), englishModel());
        EXPECT_FALSE(result.Complete) << c.what;
        // The message must call the file damaged and name the count at fault.
        EXPECT_TRUE(result.Error.contains("damaged")) << result.Error.toStdString();
        EXPECT_TRUE(result.Error.contains(QLatin1String(c.what))) << result.Error.toStdString();
    }
}

TEST(PlotReader, MissingFileIsAFailureWithTheSystemsReason) {
    TGraphSets g;
    const auto result = app::ReadPlotFile(g, "/nonexistent/wall.kv5p", englishModel());
    EXPECT_FALSE(result.Complete);
    EXPECT_TRUE(result.Error.contains("/nonexistent/wall.kv5p"));
}

// A new read empties the curves of the previous one but keeps the window settings.
TEST(PlotReader, SecondReadReplacesTheCurvesAndKeepsTheSettings) {
    TGraphSets g;
    ASSERT_TRUE(
        app::ReadPlotText(g, plotText({depthBlock(4, 1, 2), depthBlock(4, 1, 2)}), englishModel())
            .Complete);
    // These settings are changed by hand between the reads; they must survive the second read,
    // while the two lines of the first read give way to englishBlock's one.
    g.pltMom().Title = "Wall A";
    g.pltMom().Markers = 5;
    ASSERT_TRUE(app::ReadPlotText(g, plotText({englishBlock()}), englishModel()).Complete);
    EXPECT_EQ(g.pltMom().Lines.Count(), 1);
    EXPECT_EQ(g.pltMom().Lines.PointCount(), 5);
    EXPECT_EQ(g.pltMom().Title, "Wall A");
    EXPECT_EQ(g.pltMom().Markers, 5);
}

} // namespace
} // namespace korvel::test
