/*
 * Paints a graph plot onto any QPainter from a layout that is already computed. The steps are a
 * white background, then titles, each panel's grid with tick labels, the curves with optional
 * markers, the output legend, the soil-layer column and the panel frames. They run in that order
 * so that later items cover earlier ones. TGraphRenderer holds the graph g_ and the view view_,
 * and turns data into pixels through view_.Map for each panel. Sizes come from the layout's text
 * height H and the device DPI, so the same code serves windows, pictures and printers.
 */
#include "app/graphs/graph_renderer.h"

#include "app/graphs/axis_text.h"
#include "app/graphs/plot_style.h"
#include "app/graphs/soil_patterns.h"
#include "app/table/general_format.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

// The digit count passed to formatGeneralText for every tick label.
constexpr int kLabelDigits = 4;

int TextHeight(QPainter& p) {
    return p.fontMetrics().height();
}

// Text whose top edge is centred at (cx, top).
void TextCentred(QPainter& p, const QString& text, int cx, int top) {
    const QFontMetrics fm = p.fontMetrics();
    // The label is shifted left by half its advance. Its baseline sits one ascent below `top`, so
    // the text's top edge lies at `top`.
    p.drawText(QPoint(cx - fm.horizontalAdvance(text) / 2, top + fm.ascent()), text);
}

// Text reading upward, its top side at x = left, centred on cy.
void TextUpward(QPainter& p, const QString& text, int left, int cy) {
    const QFontMetrics fm = p.fontMetrics();
    p.save();
    p.translate(left, cy);
    p.rotate(-90);
    // After rotating by -90 degrees, the text's x axis points up the screen. Centring on x = 0
    // puts the middle of the string at cy, and the ascent offset makes the glyphs extend rightward
    // from `left`.
    p.drawText(QPoint(-fm.horizontalAdvance(text) / 2, fm.ascent()), text);
    p.restore();
}

QRect ClipRect(const TBox& b) {
    // This is one pixel wider and taller than the box, so the clip covers the same pixels as the
    // frame that drawRect later draws with a one-pixel pen.
    return QRect(b.L, b.T, b.Width() + 1, b.Height() + 1);
}

// The name a window shows for line i.
QString ShownName(const TGraphPlot& g, int i) {
    return g.LegendName(i);
}

struct PanelTitles {
    const QString* x;
    const QString* xUnits;
    const QString* y;
    const QString* yUnits;
};

// Panels 1 and 2 use the second and third caption sets. Panel 0, and any other index, uses the
// first set.
PanelTitles TitlesOf(const TGraphPlot& g, int panel) {
    switch (panel) {
    case 1:
        return {&g.XCaption2, &g.XUnits2, &g.YCaption2, &g.YUnits2};
    case 2:
        return {&g.XCaption3, &g.XUnits3, &g.YCaption3, &g.YUnits3};
    default:
        return {&g.XCaption, &g.XUnits, &g.YCaption, &g.YUnits};
    }
}

// The labels along one axis: a label centred at `at`, `width` long, is taken when it keeps a
// gap to the last label taken.
class LabelRow {
  public:
    explicit LabelRow(int gap) : gap_(gap) {}
    // A label occupies [low, high) and is rejected when it overlaps the last taken label widened
    // by `gap` on both sides. For example, with gap 6 and a last label at 100..140, a label at 150
    // that is 20 wide spans 140..160 and is rejected, because 140 < 146. Only the last taken label
    // is compared.
    bool Take(int at, int width) {
        const int low = at - width / 2, high = low + width;
        if (taken_ && low < high_ + gap_ && high > low_ - gap_) return false;
        taken_ = true;
        low_ = low;
        high_ = high;
        return true;
    }

  private:
    int gap_;
    bool taken_ = false;
    int low_ = 0, high_ = 0;
};

// This is the distance left of a panel at which its y title stands in multi-panel graphs. For
// example, with H = 16 and 96 DPI, it is 32 + 12 + 2 = 46 pixels.
int TitleMargin(const TPlotLayout& l) {
    return 2 * l.H + l.Device.DpiX / 8 + l.H / 8;
}

} // namespace

void TGraphRenderer::Paint(QPainter& p, const TPlotLayout& l, TPaintMode mode) const {
    const TBox& c = l.Device.Client;
    // save/restore keeps the pen, brush and font changes made here from reaching the caller's
    // painter.
    p.save();
    p.fillRect(QRect(c.L, c.T, c.Width(), c.Height()), Qt::white);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    // A layout that is too small gets only the white background.
    if (!l.TooSmall()) {
        PaintTitles(p, l);
        for (int panel = 0; panel < l.PanelCount; ++panel)
            PaintGrid(p, l, panel);
        for (int panel = 0; panel < l.PanelCount; ++panel)
            PaintCurves(p, l, panel);
        if (mode.Output) PaintOutputLegend(p, l);
        if (l.HasLayerColumn) PaintLayers(p, l, mode);
        PaintFrames(p, l);
    }
    p.restore();
}

void TGraphRenderer::PaintTitles(QPainter& p, const TPlotLayout& l) const {
    const TBox& c = l.Device.Client;
    const int h = l.H, dy = l.Device.DpiY;
    const QString title = g_.ShownTitle();
    const bool titled = !title.isEmpty();
    p.setPen(Qt::black);
    p.setFont(GraphFont(h, true));
    const int th = TextHeight(p);
    if (titled) TextCentred(p, title, (c.L + c.R) / 2, g_.TitleOnTop ? c.T : c.B - th);

    if (l.PanelCount == 1) {
        const QString x = AxisTitle(g_.XCaption, g_.XUnits, g_.Units());
        int top = g_.XOnTop ? c.T : c.B - th;
        // When the graph title shares the edge with the x title, the x title moves one text line
        // plus H/8 inward. For example, with H = 16 it moves 18 pixels.
        if (titled && g_.TitleOnTop == g_.XOnTop) top += g_.XOnTop ? h / 8 + h : -(h / 8 + h);
        TextCentred(p, x, (c.L + c.R) / 2, top);
        TextUpward(p, AxisTitle(g_.YCaption, g_.YUnits, g_.Units()), c.L, (c.T + c.B) / 2);
        return;
    }
    for (int panel = 0; panel < l.PanelCount; ++panel) {
        const TBox& b = l.Panels[static_cast<size_t>(panel)];
        const PanelTitles t = TitlesOf(g_, panel);
        // In multi-panel graphs, each panel's x title is inset dy/16 from the edge. It moves a
        // further quarter inch inward when the graph title is on the same edge.
        int top = g_.XOnTop ? c.T + dy / 16 : c.B - dy / 16 - th;
        if (titled && g_.TitleOnTop == g_.XOnTop) top += g_.XOnTop ? dy / 4 : -dy / 4;
        TextCentred(p, AxisTitle(*t.x, *t.xUnits, g_.Units()), (b.L + b.R) / 2, top);
        TextUpward(p, AxisTitle(*t.y, *t.yUnits, g_.Units()), b.L - TitleMargin(l),
                   (b.T + b.B) / 2);
    }
}

void TGraphRenderer::PaintGrid(QPainter& p, const TPlotLayout& l, int panel) const {
    const TBox& b = l.Panels[static_cast<size_t>(panel)];
    // Major grid intervals must be at least 6H apart with one panel, or 4H apart with several. A
    // zero H is caught before the division below.
    const int spacing = (l.PanelCount == 1 ? 6 : 4) * l.H;
    if (spacing <= 0) return;
    const int nx = std::abs(b.Width()) / spacing;
    const int ny = std::abs(b.Height()) / spacing;
    // A panel too small for even one major interval gets no grid or labels at all.
    if (nx == 0 || ny == 0) return;
    const TPanelRange& range = view_.Range(panel);
    const TPanelMap map = view_.Map(l, panel, g_.XOnTop);
    const int dx = l.Device.DpiX, dy = l.Device.DpiY;
    const QPen solid(Qt::black, 1, Qt::SolidLine);
    const QPen dotted(Qt::black, 1, Qt::DotLine);
    p.setFont(GraphFont(l.H));
    const int th = TextHeight(p);

    // Labels that would run into the previous one are left out; their grid lines stay.
    LabelRow xLabels(th / 2), yLabels(th / 2);
    // The ticks are whole multiples k of the minor step, which is one fifth of the major step.
    // Every fifth tick (k % 5 == 0) gets a dotted grid line across the panel and a label. For
    // example, a major step of 10 gives short ticks every 2 and labels at 0, 10, 20.
    const double minorX = MajorStep(range.X.Width(), nx) / 5;
    const TTicks tx = TickIndices(range.X, minorX);
    for (long long k = tx.First; k <= tx.Last; ++k) {
        const int px = map.PixelX(k * minorX);
        // Ticks that map outside the panel are skipped. TickIndices may return indices just beyond
        // the range.
        if (px < b.L || px > b.R) continue;
        p.setPen(solid);
        // The short tick, one sixteenth of an inch long, runs inward from the axis edge that
        // carries the x labels.
        if (g_.XOnTop)
            p.drawLine(px, b.T, px, b.T + dy / 16);
        else
            p.drawLine(px, b.B, px, b.B - dy / 16);
        if (k % 5 != 0) continue;
        p.setPen(dotted);
        p.drawLine(px, b.T, px, b.B);
        p.setPen(solid);
        const QString label = formatGeneralText(k * minorX, kLabelDigits);
        if (xLabels.Take(px, p.fontMetrics().horizontalAdvance(label)))
            TextCentred(p, label, px, g_.XOnTop ? b.T - th - dy / 32 : b.B + dy / 16);
    }

    const double minorY = MajorStep(range.Y.Width(), ny) / 5;
    const TTicks ty = TickIndices(range.Y, minorY);
    for (long long k = ty.First; k <= ty.Last; ++k) {
        const int py = map.PixelY(k * minorY);
        // Y ticks outside the panel are skipped in the same way.
        if (py < b.T || py > b.B) continue;
        p.setPen(solid);
        p.drawLine(b.L, py, b.L + dx / 16, py);
        if (k % 5 != 0) continue;
        p.setPen(dotted);
        p.drawLine(b.L, py, b.R, py);
        p.setPen(solid);
        const QString label = formatGeneralText(k * minorY, kLabelDigits);
        if (yLabels.Take(py, p.fontMetrics().horizontalAdvance(label)))
            TextUpward(p, label, b.L - th - dx / 32, py);
    }
}

void TGraphRenderer::PaintCurves(QPainter& p, const TPlotLayout& l, int panel) const {
    const TBox& b = l.Panels[static_cast<size_t>(panel)];
    const TLineList& lines = g_.Panel(panel);
    const TPanelMap map = view_.Map(l, panel, g_.XOnTop);
    const int dx = l.Device.DpiX, dy = l.Device.DpiY;
    // The pen width grows with resolution: (round(dpi/300) + 1) × WidthLine. That gives 1× at 96
    // DPI and 3× at 600 DPI.
    const int width = (static_cast<int>(std::lround(dx / 300.0)) + 1) * g_.WidthLine;
    p.save();
    p.setClipRect(ClipRect(b));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < lines.Count(); ++i) {
        // The panels of one graph show the same lines: the first panel's flags rule all three.
        const TLine& flags = i < g_.Lines.Count() ? g_.Lines[i] : lines[i];
        if (!flags.Active || !flags.Drawn) continue;
        const auto& points = lines[i].Points;
        int n = static_cast<int>(points.size());
        // In three-panel graphs with more than one line, the last point of each line is left out.
        if (l.PanelCount == 3 && lines.Count() > 1) n = std::max(n - 1, 0);
        p.setPen(QPen(LineColour(ColourIndex(g_, i)), width, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        QPolygonF polyline;
        for (int j = 0; j < n; ++j) {
            const QPoint px =
                map.Pixel(points[static_cast<size_t>(j)].X, points[static_cast<size_t>(j)].Y);
            // Adding half a pixel centres each point in its pixel, which keeps antialiased
            // one-pixel lines sharp.
            polyline << QPointF(px.x() + 0.5, px.y() + 0.5);
        }
        p.drawPolyline(polyline);
        // A marker is drawn on every Markers-th point. For example, a value of 3 marks points 0,
        // 3, 6 and so on. Zero or less means no markers.
        if (g_.Markers <= 0) continue;
        for (int j = 0; j < n; j += g_.Markers) {
            const QPoint at =
                map.Pixel(points[static_cast<size_t>(j)].X, points[static_cast<size_t>(j)].Y);
            p.drawPolyline(QPolygonF(MarkerShape(i, at, dx, dy)).translated(0.5, 0.5));
        }
    }
    p.restore();
}

// Only lines that are both active and drawn count. The width is the widest name plus 3/16 inch for
// the swatch and padding. The height is one row (1/32 inch gap plus text height) per line, plus a
// final gap.
QRect TGraphRenderer::OutputLegendBox(QPainter& p, const TPlotLayout& l) const {
    const TBox& c = l.Device.Client;
    p.setFont(GraphFont(l.H));
    const QFontMetrics fm = p.fontMetrics();
    int n = 0, widest = 0;
    for (int i : ActiveLines(g_)) {
        if (!g_.Lines[i].Drawn) continue;
        ++n;
        widest = std::max(widest, fm.horizontalAdvance(ShownName(g_, i)));
    }
    const int dx = l.Device.DpiX, dy = l.Device.DpiY;
    const int w = widest + 3 * dx / 16;
    const int h = n * (dy / 32 + fm.height()) + dy / 32;
    int x = 0, y = 0;
    // A stored position is a fraction of the client area. If either fraction is negative, the box
    // goes to the plot's right edge, at the top or the bottom.
    if (view_.LegendLeft >= 0 && view_.LegendTop >= 0) {
        x = c.L + static_cast<int>(std::lround(c.Width() * view_.LegendLeft));
        y = c.T + static_cast<int>(std::lround(c.Height() * view_.LegendTop));
    } else {
        x = l.Plot.R - w;
        y = g_.LegendAtTop ? l.Plot.T : l.Plot.B - h;
    }
    // The box is clamped inside the client area. For example, a box 100 wide in a client ending at
    // 500 cannot start right of 400.
    x = std::max(c.L, std::min(x, c.R - w));
    y = std::max(c.T, std::min(y, c.B - h));
    // With no lines to show, the box is null and the legend is skipped.
    return n == 0 ? QRect() : QRect(x, y, w, h);
}

void TGraphRenderer::PaintOutputLegend(QPainter& p, const TPlotLayout& l) const {
    if (!g_.ShowLegend) return;
    const QRect box = OutputLegendBox(p, l);
    if (box.isNull()) return;
    const int dx = l.Device.DpiX, dy = l.Device.DpiY;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    const int th = TextHeight(p);
    const int width = (static_cast<int>(std::lround(dx / 300.0)) + 1) * g_.WidthLine;
    int top = box.top() + dy / 32;
    for (int i : ActiveLines(g_)) {
        if (!g_.Lines[i].Drawn) continue;
        const QColor colour = LineColour(ColourIndex(g_, i));
        const int middle = top + th / 2;
        // Antialiasing is on for the swatch and marker, and off for the name text.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawLine(box.left() + dx / 32, middle, box.left() + 3 * dx / 32, middle);
        if (g_.Markers > 0) p.drawPolyline(MarkerShape(i, {box.left() + dx / 16, middle}, dx, dy));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawText(QPoint(box.left() + dx / 8, top + p.fontMetrics().ascent()), ShownName(g_, i));
        top += dy / 32 + th;
    }
}

void TGraphRenderer::PaintLayers(QPainter& p, const TPlotLayout& l, TPaintMode mode) const {
    const TLineList& layers = g_.LayerLines;
    // Only the first WallLineCount entries are soil layers. Each layer's first point holds the
    // soil code in X and the layer's bottom depth in Y.
    const int count = std::min(g_.WallLineCount, layers.Count());
    const TBox& col = l.LayerColumn;
    const TPanelMap map = view_.Map(l, 0, g_.XOnTop);
    // Depths are clamped to the column, so layers that run past the visible range stop at its
    // edges.
    const auto y = [&](double depth) { return std::clamp(map.PixelY(depth), col.T, col.B); };
    const int xL = col.L, xR = col.R, w = col.Width();
    // Printer tiles are scaled by DPI/96, but never below 1. Other devices use the tiles at their
    // own size.
    const double scale = mode.Printer ? std::max(1.0, l.Device.DpiX / 96.0) : 1.0;
    p.save();
    p.setClipRect(ClipRect(col));
    p.setPen(QPen(Qt::black, 1));
    const auto fill = [&](int code, int left, int right, int top, int bottom) {
        // Empty or inverted areas are skipped, for example a layer whose band is clamped to
        // nothing.
        if (bottom <= top || right <= left) return;
        const QRect area(left, top, right - left, bottom - top);
        const QImage tile = SoilTile(code, scale);
        if (!tile.isNull()) p.drawTiledPixmap(area, QPixmap::fromImage(tile));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area);
    };
    // A wall needs two more entries after the layers: entry count holds the wall's bottom depth,
    // and entry count + 1 holds the excavation depth.
    const bool wall = g_.ShowWall && layers.Count() >= count + 2;
    const double excavation = wall ? layers[count + 1].Points[0].Y : 0;
    // The first layer starts at depth 0, and each later layer starts at the previous layer's
    // bottom.
    double top = 0;
    for (int i = 0; i < count; ++i) {
        if (layers[i].Points.empty()) continue;
        const int code = static_cast<int>(layers[i].Points[0].X);
        const double bottom = layers[i].Points[0].Y;
        if (!wall) {
            fill(code, xL, xR - 1, y(top), y(bottom));
        } else if (bottom <= excavation) {
            fill(code, xL, xL + 2 * w / 5, y(top), y(bottom));
        } else if (top < excavation) {
            // A layer that straddles the excavation fills the left side fully and the right side
            // only from the excavation depth down.
            fill(code, xL, xL + 2 * w / 5, y(top), y(bottom));
            fill(code, xL + 3 * w / 5, xR, y(excavation), y(bottom));
        } else {
            fill(code, xL, xR, y(top), y(bottom));
        }
        top = bottom;
    }
    if (wall) {
        p.setBrush(QColor(0x80, 0x80, 0x80));
        const int bottom = y(layers[count].Points[0].Y);
        // The wall is drawn as a grey bar over the middle fifth of the column, from its top down
        // to the wall's bottom depth.
        p.drawRect(xL + 2 * w / 5, col.T, 3 * w / 5 - 2 * w / 5, bottom - col.T);
    } else {
        // Each layer's name, black on a white box in its middle; a name wider than the
        // column is drawn smaller, down to a legible size.
        const int least = std::max(7, l.H * 6 / 10);
        top = 0;
        for (int i = 0; i < count; ++i) {
            if (layers[i].Points.empty()) continue;
            const double bottom = layers[i].Points[0].Y;
            const int t = y(top), b = y(bottom);
            // top advances before any of the skips below, so a layer whose name is left out still
            // starts the next layer at the right depth.
            top = bottom;
            const QString name = layers[i].Name.trimmed();
            p.setFont(GraphFont(l.H));
            int width = p.fontMetrics().horizontalAdvance(name);
            // The font is scaled so the name fits the column less 4 pixels. For example, with H =
            // 20, w = 54 and a width of 100, the size becomes 20·50/100 = 10. The width > 0 test
            // guards the division.
            if (width > w - 4 && width > 0) {
                p.setFont(GraphFont(l.H * (w - 4) / width));
                if (p.font().pixelSize() < least) continue;
                width = p.fontMetrics().horizontalAdvance(name);
            }
            const int th = p.fontMetrics().height();
            // A band shorter than one text line gets no name.
            if (b - t < th) continue;
            const QRect box((xL + xR) / 2 - width / 2 - 1, (t + b) / 2 - th / 2, width + 2, th);
            p.fillRect(box, Qt::white);
            p.drawText(box, Qt::AlignCenter, name);
        }
    }
    p.restore();
}

void TGraphRenderer::PaintFrames(QPainter& p, const TPlotLayout& l) const {
    // The frames are drawn last and without antialiasing, so they form crisp one-pixel borders on
    // top of curves that were clipped at the same edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    for (int panel = 0; panel < l.PanelCount; ++panel) {
        const TBox& b = l.Panels[static_cast<size_t>(panel)];
        p.drawRect(b.L, b.T, b.Width(), b.Height());
    }
}

} // namespace korvel::app
