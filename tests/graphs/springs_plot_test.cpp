// The earth-pressure springs' part after the last block of a plot data file: the earth-pressure
// graph shows both sides' limits and the pressure at the solution, in force per area; a file
// without the part is read as before.
#include "app/graphs/plot_reader.h"
#include "tests/graphs/plot_text.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

app::TPlotModel englishModel() {
    app::TPlotModel m;
    m.UnitSystem = 1;
    m.Layers = {{4, 30}};
    m.IncrementCount = 10;
    m.IncrementLength = 24;
    m.FreeHeight = 60;
    return m;
}

PlotFileBlock block(int blocks) {
    PlotFileBlock b = depthBlock(5, 0.5, blocks);
    b.pressure = {{0, 100, 100, 0}, {120, 200, 150, 50}};
    b.curves = {curve(120.5, 6)};
    return b;
}

// Two blocks of two stations: depth, then active, at rest, passive and at the solution of the
// backfill side and of the excavation side.
const char* const kSpringsPart =
    " EARTH-PRESSURE SPRINGS\r\n 2\r\n"
    " 2 12\r\n 0 0 0 0 0 0 0 0 0\r\n 120 1 2 9 1 0 0 0 0\r\n"
    " 2 12\r\n 0 0 0 0 0 0 0 0 0\r\n 120 4 6 36 5 0.1 0.2 0.3 0.25\r\n";

TEST(SpringsPlot, TheEarthPressureGraphShowsBothSidesOfTheChosenBlock) {
    const QString text = plotText({block(2), block(2)}) + QString::fromLatin1(kSpringsPart);
    app::TGraphSets g;
    const auto result = app::ReadPlotText(g, text, englishModel());
    ASSERT_TRUE(result.Complete) << result.Error.toStdString();
    const app::TGraphPlot& pressure = g.pltLD();
    ASSERT_EQ(pressure.Lines.Count(), 8);
    ASSERT_EQ(pressure.Lines.PointCount(), 2);
    EXPECT_EQ(pressure.Lines[0].Name, QStringLiteral("Active, backfill side"));
    EXPECT_EQ(pressure.Lines[7].Name, QStringLiteral("At the solution, excavation side"));
    // The last block; depths in feet; the excavation side to the left.
    EXPECT_DOUBLE_EQ(pressure.Lines[2].Points[1].X, 36);
    EXPECT_DOUBLE_EQ(pressure.Lines[2].Points[1].Y, 10);
    EXPECT_DOUBLE_EQ(pressure.Lines[7].Points[1].X, -0.25);
    EXPECT_EQ(pressure.XCaption, QStringLiteral("Earth pressure"));
    EXPECT_EQ(pressure.XUnits, QStringLiteral("F/L^2"));

    // The first block when it is chosen (korvel plot --stage 1).
    app::TGraphSets first;
    ASSERT_TRUE(app::ReadPlotText(first, text, englishModel(), 0).Complete);
    EXPECT_DOUBLE_EQ(first.pltLD().Lines[2].Points[1].X, 9);

    // The same graph sets reading a file without the part: the earth-pressure rows again.
    ASSERT_TRUE(app::ReadPlotText(g, plotText({block(1)}), englishModel()).Complete);
    ASSERT_EQ(g.pltLD().Lines.Count(), 1);
    EXPECT_DOUBLE_EQ(g.pltLD().Lines[0].Points[1].X, 200);
    EXPECT_EQ(g.pltLD().XCaption, QStringLiteral("Distributed load"));
    EXPECT_EQ(g.pltLD().XUnits, QStringLiteral("F/L"));
}

} // namespace
} // namespace korvel::test
