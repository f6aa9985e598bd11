// The renderer on images: curves, grid, frame, titles, legend and layer column land where the
// layout and the mapping put them.
#include "app/graphs/graph_renderer.h"
#include "app/graphs/plot_style.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

using app::TGraphPlot;

// Two lines on 0..10 both ways: a diagonal (black) and an upright line at x = 5 (blue).
TGraphPlot twoLines() {
    TGraphPlot g;
    g.Markers = 0;
    g.XCaption = "Deflection";
    g.XUnits = "L";
    g.YCaption = "Depth (ft)";
    g.Lines.SetLineCount(2);
    g.Lines[0].Points = {{0, 0}, {10, 10}};
    g.Lines[1].Points = {{5, 0}, {5, 10}};
    return g;
}

struct Picture {
    QImage image;
    app::TPlotLayout layout;
};

Picture paint(const TGraphPlot& g, const app::TPlotView& view, QSize size = {1000, 700}) {
    Picture p{QImage(size, QImage::Format_RGB32), {}};
    p.image.fill(Qt::red); // anything the renderer leaves unpainted shows
    p.layout = app::LayoutPlot(
        g, {{0, 0, size.width(), size.height()}, 96, 96, app::TDeviceKind::Picture});
    QPainter painter(&p.image);
    app::TGraphRenderer(g, view).Paint(painter, p.layout, {true, false});
    return p;
}

bool isWhite(QRgb c) {
    return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240;
}
bool isDark(QRgb c) {
    return qGray(c) < 100;
}
// Some pixel of the 3 x 3 block about `at` is dark (antialiased lines spread over two).
bool darkNear(const QImage& image, QPoint at) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(image.pixel(at + QPoint(dx, dy))) < 128) return true;
    return false;
}
bool isBlue(QRgb c) {
    return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90;
}

TEST(GraphRenderer, CurvesGridAndFrameAreWhereTheMappingSays) {
    const TGraphPlot g = twoLines();
    const app::TPlotView view(g);
    const Picture p = paint(g, view);
    const app::TBox& b = p.layout.Plot;
    const app::TPanelMap map = view.Map(p.layout, 0, g.XOnTop);

    // The frame: the plot rectangle's edges, both included.
    for (int y = b.T; y <= b.B; y += 37) {
        EXPECT_TRUE(isDark(p.image.pixel(b.L, y))) << y;
        EXPECT_TRUE(isDark(p.image.pixel(b.R, y))) << y;
    }
    for (int x = b.L; x <= b.R; x += 41) {
        EXPECT_TRUE(isDark(p.image.pixel(x, b.T))) << x;
        EXPECT_TRUE(isDark(p.image.pixel(x, b.B))) << x;
    }

    // The upright line at x = 5, blue, over its whole length; depth grows downward.
    for (double y : {0.5, 2.5, 7.5, 9.5})
        EXPECT_TRUE(isBlue(p.image.pixel(map.Pixel(5, y)))) << y;
    EXPECT_LT(map.PixelY(1), map.PixelY(9));
    // The diagonal, black, through (2, 2) and (8, 8).
    for (double v : {2.2, 7.8})
        EXPECT_TRUE(darkNear(p.image, map.Pixel(v, v))) << v;

    // Grid lines at the major steps (1 unit here), dotted: about every other pixel dark.
    const int gx = map.PixelX(3);
    int dark = 0, rows = 0;
    for (int y = b.T + 20; y < b.B - 20; ++y, ++rows)
        dark += isDark(p.image.pixel(gx, y)) ? 1 : 0;
    EXPECT_GT(dark, rows / 4);
    EXPECT_LT(dark, rows * 3 / 4);
    // Between grid lines and curves the plot is white, and so is the margin.
    EXPECT_TRUE(isWhite(p.image.pixel(map.Pixel(8.5, 2.5))));
    EXPECT_TRUE(isWhite(p.image.pixel(b.R + 10, (b.T + b.B) / 2)));
    // The X title over the plot's middle, the rotated Y title at the left edge.
    int titleInk = 0;
    for (int x = 450; x < 550; ++x)
        for (int y = 0; y < p.layout.H; ++y)
            titleInk += isDark(p.image.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(titleInk, 20);
    int yTitleInk = 0;
    for (int x = 0; x < p.layout.H; ++x)
        for (int y = 300; y < 400; ++y)
            yTitleInk += isDark(p.image.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(yTitleInk, 20);
    // Every pixel painted.
    for (int y = 0; y < p.image.height(); y += 7)
        for (int x = 0; x < p.image.width(); x += 7)
            ASSERT_NE(p.image.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
}

TEST(GraphRenderer, HiddenAndInactiveLinesAreNotDrawn) {
    TGraphPlot g = twoLines();
    g.Lines[1].Drawn = false;
    const app::TPlotView view(g);
    const Picture p = paint(g, view);
    const app::TPanelMap map = view.Map(p.layout, 0, g.XOnTop);
    EXPECT_TRUE(isWhite(p.image.pixel(map.Pixel(5, 2.5))));
    g.Lines[1].Drawn = true;
    g.Lines[1].Active = false;
    EXPECT_TRUE(isWhite(paint(g, view).image.pixel(map.Pixel(5, 2.5))));
}

TEST(GraphRenderer, ZoomedViewDrawsItsRangeOnly) {
    const TGraphPlot g = twoLines();
    app::TPlotView view(g);
    const Picture full = paint(g, view);
    // Zoom on x 4..6: the upright line moves to the middle.
    const app::TPanelMap map = view.Map(full.layout, 0, g.XOnTop);
    view.ZoomIn(map, map.Pixel(4, 1), map.Pixel(6, 9));
    const Picture zoomed = paint(g, view);
    const app::TBox& b = zoomed.layout.Plot;
    const app::TPanelMap zoomedMap = view.Map(zoomed.layout, 0, g.XOnTop);
    EXPECT_EQ(zoomedMap.PixelX(5), (b.L + b.R + 1) / 2);
    EXPECT_TRUE(isBlue(zoomed.image.pixel(zoomedMap.Pixel(5, 5))));
    // Curves are clipped to the plot: the diagonal, which runs on to the left of the zoomed
    // range, leaves the margin between frame and tick labels white.
    for (int y = b.T; y <= b.B; ++y)
        ASSERT_TRUE(isWhite(zoomed.image.pixel(b.L - 2, y))) << y;
}

TEST(GraphRenderer, OutputLegendListsDrawnLinesInsideTheClient) {
    TGraphPlot g = twoLines();
    g.Lines[0].Name = "Stage: 1";
    g.Lines[1].Name = "Stage: 2";
    app::TPlotView view(g);
    QImage image(1000, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    const app::TPlotLayout layout =
        app::LayoutPlot(g, {{0, 0, 1000, 700}, 96, 96, app::TDeviceKind::Picture});
    const app::TGraphRenderer renderer(g, view);
    // Unplaced: at the plot's bottom right.
    const QRect box = renderer.OutputLegendBox(painter, layout);
    EXPECT_EQ(box.right() + 1, layout.Plot.R);
    EXPECT_EQ(box.bottom() + 1, layout.Plot.B);
    EXPECT_EQ(box.height(), 2 * (3 + painter.fontMetrics().height()) + 3);
    // Placed beyond the right and bottom edges: it stops at them.
    view.LegendLeft = 0.99;
    view.LegendTop = 0.99;
    const QRect moved = renderer.OutputLegendBox(painter, layout);
    EXPECT_EQ(moved.right() + 1, 1000);
    EXPECT_EQ(moved.bottom() + 1, 700);
    // A line that is not drawn leaves the legend.
    g.Lines[1].Drawn = false;
    EXPECT_EQ(renderer.OutputLegendBox(painter, layout).height(),
              3 + painter.fontMetrics().height() + 3);
    painter.end();

    g.Lines[1].Drawn = true;
    view.LegendLeft = view.LegendTop = -1;
    const Picture p = paint(g, view);
    int blueInk = 0;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.center().y(); y <= box.bottom(); ++y)
            blueInk += isBlue(p.image.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(blueInk, 20); // "Stage: 2" written in the second line's colour
}

TEST(GraphRenderer, TooSmallAClientIsOnlyWhite) {
    const TGraphPlot g = twoLines();
    const Picture p = paint(g, app::TPlotView(g), {95, 400});
    for (int y = 0; y < p.image.height(); ++y)
        for (int x = 0; x < p.image.width(); ++x)
            ASSERT_TRUE(isWhite(p.image.pixel(x, y)));
}

// The layer column: a sand layer above the excavation at 10 and a clay layer below it, the
// wall to 20 in the middle fifth.
TEST(GraphRenderer, LayerColumnShowsLayersAndTheWall) {
    TGraphPlot g = twoLines();
    g.Lines[1].Points = {{5, 0}, {5, 20}};
    g.LayerLines.SetLineCount(4);
    g.LayerLines.SetPointCount(1);
    g.LayerLines[0].Points[0] = {7, 12};
    g.LayerLines[0].Name = " SAND ";
    g.LayerLines[1].Points[0] = {1, 20};
    g.LayerLines[1].Name = " CLAY ";
    g.LayerLines[2].Points[0] = {0, 18};
    g.LayerLines[3].Points[0] = {0, 10};
    g.WallLineCount = 2;
    g.ShowLayers = true;
    g.ShowWall = true;
    const app::TPlotView view(g);
    const Picture p = paint(g, view);
    ASSERT_TRUE(p.layout.HasLayerColumn);
    const app::TBox& c = p.layout.LayerColumn;
    const app::TPanelMap map = view.Map(p.layout, 0, g.XOnTop);
    const int w = c.Width();
    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    EXPECT_EQ(p.image.pixel(c.L + w / 2, map.PixelY(5)), grey);
    EXPECT_EQ(p.image.pixel(c.L + w / 2, map.PixelY(15)), grey);
    EXPECT_NE(p.image.pixel(c.L + w / 2, map.PixelY(19)), grey); // below the wall's tip
    // In front of the wall, above the excavation level, no soil: white throughout.
    for (int y = map.PixelY(1); y < map.PixelY(9); ++y)
        ASSERT_TRUE(isWhite(p.image.pixel(c.L + 4 * w / 5, y))) << y;
    // Behind the wall the sand pattern has ink; in front below the excavation too.
    int ink = 0;
    for (int y = map.PixelY(1); y < map.PixelY(9); ++y)
        for (int x = c.L + 2; x < c.L + 2 * w / 5 - 1; ++x)
            ink += isDark(p.image.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(ink, 10);
    ink = 0;
    for (int y = map.PixelY(10) + 2; y < map.PixelY(11.8); ++y)
        for (int x = c.L + 3 * w / 5 + 2; x < c.R - 2; ++x)
            ink += isDark(p.image.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(ink, 5);
}

TEST(GraphRenderer, TextIsDrawnInTheMetricTwinOfTimesNewRoman) {
    EXPECT_EQ(QFontInfo(app::GraphFont(13)).family(), "Liberation Serif");
    EXPECT_TRUE(QFontInfo(app::GraphFont(13, true)).bold());
}

} // namespace
} // namespace korvel::test
