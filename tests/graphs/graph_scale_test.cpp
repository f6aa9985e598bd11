// Automatic ranges, grid steps, zooming and the layout rules of the graphs.
#include "app/graphs/plot_layout.h"
#include "app/graphs/plot_style.h"
#include "app/graphs/plot_view.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

using app::TGraphPlot;
using app::TRange;

TGraphPlot graphOf(std::initializer_list<std::pair<double, double>> points, int lines = 1) {
    TGraphPlot g;
    g.Lines.SetLineCount(lines);
    for (int i = 0; i < lines; ++i)
        for (const auto& [x, y] : points)
            g.Lines[i].Points.push_back({x, y});
    return g;
}

TEST(GraphScale, RangesContainZeroAndRoundOutwardToTheirStep) {
    struct Case {
        double min, max;
        double low, high;
    };
    // The step is a power of ten, a tenth of it when the span's mantissa is below 3.
    const Case cases[] = {
        {0, 0, -0.01, 0.01},   // no span at all
        {0.3, 2.9, 0, 2.9},    // step 0.1: 2.9 is on the step already
        {-2.9, -0.3, -2.9, 0}, // the same below zero
        {0, 1234, 0, 1300},    // step 100
        {0, 5.2, 0, 6},        // step 1 (mantissa above 3)
        {0, 0.35, 0, 0.4},     // step 0.1
        {-12.5, 143.7, -20, 150}, {0.0001, 0.00025, 0, 0.00025}, // step 0.00001
    };
    for (const Case& c : cases) {
        const TRange r = app::RoundedRange(std::min(c.min, 0.0), std::max(c.max, 0.0));
        EXPECT_NEAR(r.Min, c.low, 1e-12) << c.min << ".." << c.max;
        EXPECT_NEAR(r.Max, c.high, 1e-12) << c.min << ".." << c.max;
    }
    // A whole panel: every point of every line, drawn or not, widens it.
    TGraphPlot g = graphOf({{0.3, 5}, {2.9, 12}}, 2);
    g.Lines[1].Drawn = false;
    g.Lines[1].Points.push_back({-1.2, 40});
    const app::TPanelRange range = app::AutoRange(g.Lines);
    EXPECT_NEAR(range.X.Min, -2, 1e-12);
    EXPECT_NEAR(range.X.Max, 3, 1e-12);
    EXPECT_NEAR(range.Y.Min, 0, 1e-12);
    EXPECT_NEAR(range.Y.Max, 40, 1e-12);
    const app::TPanelRange empty = app::AutoRange(app::TLineList{});
    EXPECT_NEAR(empty.Y.Min, -0.01, 1e-15);
    EXPECT_NEAR(empty.Y.Max, 0.01, 1e-15);
}

TEST(GraphScale, GridStepsFollowTheOneTwoFiveTable) {
    struct Case {
        double span;
        int count;
        double major;
    };
    const Case cases[] = {
        {10, 10, 1},  {19.9, 10, 1}, {20, 10, 2},     {49, 10, 2},    {50, 10, 5},    {89, 10, 5},
        {90, 10, 10}, {100, 10, 10}, {0.3, 10, 0.02}, {2.9, 11, 0.2}, {1000, 8, 100}, {0, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(app::MajorStep(c.span, c.count), c.major, 1e-12) << c.span << "/" << c.count;

    // Ticks at whole multiples of the minor step inside the range, counted from zero.
    const app::TTicks t = app::TickIndices({-0.35, 1.0}, 0.1);
    EXPECT_EQ(t.First, -3);
    EXPECT_EQ(t.Last, 10);
    const app::TTicks none = app::TickIndices({0, 1}, 0);
    EXPECT_GT(none.First, none.Last);
}

TEST(GraphZoom, RubberBandAndRightClickStayWithinTheirLimits) {
    // A graph 1000 units wide and high, on a plot 500 pixels square.
    const TGraphPlot g = graphOf({{0, 0}, {1000, 1000}});
    app::TPlotView view(g);
    const app::TBox box{100, 100, 600, 600};
    const auto map = [&] { return app::TPanelMap(box, view.Range(0), true); };

    view.ZoomIn(map(), {300, 300}, {302, 400}); // 2 pixels wide: 4 units
    EXPECT_NEAR(view.Range(0).X.Width(), 50, 1e-9);
    EXPECT_NEAR(view.Range(0).X.Min, 400 + 2 - 25, 1e-9); // about the band's middle
    EXPECT_NEAR(view.Range(0).Y.Width(), 200, 1e-9);

    app::TPlotView edge(g);
    edge.ZoomIn(app::TPanelMap(box, edge.Range(0), true), {100, 100}, {101, 101});
    EXPECT_NEAR(edge.Range(0).X.Min, 0, 1e-9); // moved inside the full range
    EXPECT_NEAR(edge.Range(0).X.Max, 50, 1e-9);

    app::TPlotView same(g);
    same.ZoomIn(app::TPanelMap(box, same.Range(0), true), {300, 300}, {300, 500});
    EXPECT_NEAR(same.Range(0).X.Width(), 1000, 1e-9); // a band without width does nothing

    // Right click: twice the range about the point, never beyond the full range.
    view.ZoomOut(map(), {350, 350});
    EXPECT_NEAR(view.Range(0).X.Width(), 100, 1e-9);
    for (int i = 0; i < 6; ++i)
        view.ZoomOut(map(), {110, 590});
    EXPECT_NEAR(view.Range(0).X.Min, 0, 1e-9);
    EXPECT_NEAR(view.Range(0).X.Max, 1000, 1e-9);
    EXPECT_NEAR(view.Range(0).Y.Max, 1000, 1e-9);
}

TEST(GraphLayout, TitlesLayerColumnAndPanelsTakeTheirRoom) {
    TGraphPlot g = graphOf({{0, 0}, {1, 1}});
    app::TPlotDevice device{{0, 0, 1000, 700}, 96, 96, app::TDeviceKind::Screen};
    const app::TPlotLayout plain = app::LayoutPlot(g, device);
    const int h = plain.H;
    EXPECT_EQ(h, app::CanvasFontHeight(96));
    EXPECT_EQ(plain.Plot.L, 2 * h + 12 + h / 8);
    EXPECT_EQ(plain.Plot.R, 1000 - 24 - h / 2);
    EXPECT_EQ(plain.Plot.T, 2 * h + 12 + h / 8);
    EXPECT_EQ(plain.Plot.B, 700 - 24 - h / 2);

    g.Title = "Wall A";
    g.TitleOnTop = false;
    EXPECT_EQ(app::LayoutPlot(g, device).Plot.B, plain.Plot.B - h);
    g.TitleOnTop = true;
    EXPECT_EQ(app::LayoutPlot(g, device).Plot.T, plain.Plot.T + h / 8 + h);
    g.Title.clear();

    g.SizeFont = 20;
    EXPECT_EQ(app::LayoutPlot(g, device).H, 2 * h);
    g.SizeFont = 10;

    g.ShowLayers = true;
    const app::TPlotLayout layers = app::LayoutPlot(g, device);
    EXPECT_EQ(layers.Plot.R, plain.Plot.R - 96);
    EXPECT_EQ(layers.LayerColumn.L, layers.Plot.R + 96 / 5);
    EXPECT_EQ(layers.LayerColumn.R, plain.Plot.R);
    device.Kind = app::TDeviceKind::Picture;
    EXPECT_EQ(app::LayoutPlot(g, device).Plot.R, plain.Plot.R - 48);
    g.ShowLayers = false;

    g.ShowThree = true;
    const app::TPlotLayout three = app::LayoutPlot(g, device);
    ASSERT_EQ(three.PanelCount, 3);
    const int p = (plain.Plot.R - plain.Plot.L - 4 * h - 48) / 3;
    EXPECT_EQ(three.Panels[0].R - three.Panels[0].L, p);
    EXPECT_EQ(three.Panels[1].L, three.Panels[0].R + 2 * h + 24);
    EXPECT_EQ(three.Panels[2].R, plain.Plot.R);

    // X axis at the bottom for the p-y graph.
    g.ShowThree = false;
    g.XOnTop = false;
    const app::TPlotLayout below = app::LayoutPlot(g, device);
    EXPECT_EQ(below.Plot.T, h / 2 + 24);
    EXPECT_EQ(below.Plot.B, 700 - (2 * h + 12 + h / 8));

    // A page: the client inside the margins, the plot to its right and bottom edges.
    device = {{96, 96, 96 * 7, 96 * 10}, 96, 96, app::TDeviceKind::Printer};
    g.XOnTop = true;
    g.Title = "Wall A";
    const app::TPlotLayout page = app::LayoutPlot(g, device);
    EXPECT_EQ(page.Plot.R, 96 * 7);
    EXPECT_EQ(page.Plot.B, 96 * 10);
    EXPECT_EQ(page.Plot.T, 96 + 2 * h + 12 + h / 8 + 24);
}

TEST(GraphStyle, ActiveLinesMarkersAndPalette) {
    TGraphPlot g = graphOf({{0, 0}, {1, 1}}, 25);
    app::ActivateLines(g);
    const auto active = app::ActiveLines(g);
    ASSERT_EQ(active.size(), 20u);
    EXPECT_EQ(active.back(), 19);
    for (int i = 20; i < 25; ++i)
        EXPECT_FALSE(g.Lines[i].Active);
    g.LimitActive = false;
    app::ActivateLines(g);
    EXPECT_EQ(app::ActiveLines(g).size(), 25u);

    // Colours count the active lines before a line, drawn or not.
    g.Lines[1].Active = false;
    g.Lines[2].Drawn = false;
    EXPECT_EQ(app::ColourIndex(g, 3), 2);
    EXPECT_EQ(app::LineColour(app::ColourIndex(g, 3)), QColor(0xFF, 0, 0));
    EXPECT_EQ(app::LineColour(17), app::LineColour(0));

    // Shapes repeat every ten lines; the first is a triangle with its apex down.
    const QPoint at(100, 100);
    EXPECT_EQ(app::MarkerShape(10, at, 96, 96), app::MarkerShape(0, at, 96, 96));
    EXPECT_EQ(app::MarkerShape(14, at, 96, 96), app::MarkerShape(4, at, 96, 96));
    EXPECT_NE(app::MarkerShape(1, at, 96, 96), app::MarkerShape(0, at, 96, 96));
    const QPolygon triangle = app::MarkerShape(0, at, 96, 96);
    ASSERT_EQ(triangle.size(), 4);
    EXPECT_EQ(triangle[0], QPoint(100, 103));
    EXPECT_EQ(triangle[3], triangle[0]);
    EXPECT_EQ(app::MarkerShape(1, at, 96, 96).size(), 5);           // a closed square
    EXPECT_EQ(app::MarkerShape(7, at, 96, 96).size(), 9);           // an octagon
    EXPECT_EQ(app::MarkerShape(7, at, 96, 96)[0], QPoint(100, 97)); // vertex at the top
}

} // namespace
} // namespace korvel::test
