/*
 * Paints a TSideView on any QPainter device and sends it to a printer or a PDF file. PaintSideView
 * builds a TSideViewMapping for the area. If the mapping is drawable, it paints layers, wall,
 * symbols and unit sketches in that order through one TCanvas, so later parts draw over earlier
 * ones. Pen widths and symbol sizes scale with k, the device's logical DPI over 96. Printing and
 * PDF output both go through PaintPage, and any failure there becomes a UserError.
 */
#include "app/views/side_view_painter.h"

#include "app/table/user_error.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <cmath>

namespace korvel::app {
namespace {

constexpr double kDegree = 0.0174533;

// Painting state: the mapping, the client size and the device's pixel scale.
struct TCanvas {
    QPainter& p;
    const TSideViewMapping& map;
    int w, h;
    double k; // device pixels per screen pixel
    QColor ink;

    // A pen at least one device pixel wide: width 2 gives 2 pixels at 96 dpi (k = 1) and 6.25 at
    // 300 dpi (k = 3.125). Flat caps end lines exactly at their end points.
    void Pen(double width) {
        p.setPen(QPen(ink, std::max(1.0, width * k), Qt::SolidLine, Qt::FlatCap));
    }
    void Line(double x0, double y0, double x1, double y1) {
        p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
    }
};

void PaintGround(TCanvas& c, const TSideView& v) {
    const int top = c.map.Y(v.top);
    c.Pen(1);
    c.Line(0, top, c.w / 2.0, top);
    // A sloped backfill rises from mid-width back to a quarter width: with w = 800 and a 30° slope
    // the line climbs 200 × tan 30° ≈ 115 pixels. Level ground instead gets five short hatch
    // strokes starting at 120 k.
    if (v.slope > 0) {
        const double run = c.w / 4.0;
        c.Line(c.w / 2.0, top, c.w / 4.0, top - run * std::tan(v.slope * kDegree));
        return;
    }
    for (int i = 1; i <= 5; ++i)
        c.Line((20 * i + 100) * c.k, top, (20 * i + 115) * c.k, top + 5 * c.k);
}

void PaintLayers(TCanvas& c, const TSideView& v) {
    if (!v.showLayers || v.layers.empty()) return;
    const QFontMetrics metrics(c.p.font());
    for (std::size_t i = 0; i < v.layers.size(); ++i) {
        const TSideLayer& layer = v.layers[i];
        const int bottom = c.map.Y(layer.bottom);
        c.Pen(1);
        // A layer bottom above the excavation level stops at the wall at mid-width; a deeper one
        // runs across the whole width.
        c.Line(0, bottom, layer.bottom > v.excavation ? c.w : c.w / 2.0, bottom);
        // The ground surface is drawn only with the first layer, so with layers hidden or absent
        // PaintWall's top line is the only ground shown.
        if (i == 0) PaintGround(c, v);
        // Name and parameters hang inside the layer, one ascent plus 2 pixels below its top line.
        const int y = c.map.Y(layer.top) + metrics.ascent() + 2;
        c.p.setPen(c.ink);
        c.p.drawText(QPointF(4 * c.k, y), layer.name);
        c.p.drawText(QPointF(4 * c.k, y + metrics.lineSpacing()), layer.parameters);
    }
}

void PaintWall(TCanvas& c, const TSideView& v) {
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(c.ink);
    for (const auto& outline : v.outlines) {
        QPolygonF polygon;
        for (const QPointF& corner : outline)
            polygon << QPointF(c.map.X(corner.x()), c.map.Y(corner.y()));
        c.p.drawPolygon(polygon);
    }
    // Cleared so the ellipses and rectangles of the unit sketches are not filled with ink.
    c.p.setBrush(Qt::NoBrush);
    c.Pen(1);
    const int top = c.map.Y(v.top);
    const int excavation = c.map.Y(v.excavation);
    c.Line(0, top, c.w / 2.0, top);
    c.Line(c.w / 2.0, excavation, c.w, excavation);
}

// Two barbs 6 k long run back along the shaft, spread 3 k to either side of it. A zero-length
// shaft has no direction and gets no head.
void PaintHead(TCanvas& c, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    const double s = 6 * c.k;
    c.Line(tip.x(), tip.y(), tip.x() - s * u.x() + s / 2 * n.x(),
           tip.y() - s * u.y() + s / 2 * n.y());
    c.Line(tip.x(), tip.y(), tip.x() - s * u.x() - s / 2 * n.x(),
           tip.y() - s * u.y() - s / 2 * n.y());
}

void PaintSymbols(TCanvas& c, const TSideView& v) {
    const double W = c.w;
    c.Pen(2);
    for (double depth : v.restraints) {
        const int y = c.map.Y(depth);
        c.Line(0.5 * W, y, 0.52 * W, y);
        c.Line(0.5 * W, y, 0.52 * W, y - 0.01 * W);
        c.Line(0.5 * W, y, 0.52 * W, y + 0.01 * W);
    }
    for (double depth : v.externalCurves) {
        const int y = c.map.Y(depth);
        c.Line(0.5 * W, y, 0.45 * W, y);
        c.Line(0.43 * W, y, 0.38 * W, y);
        c.Line(0.38 * W, y, 0.40 * W, y - 0.01 * W);
        c.Line(0.38 * W, y, 0.40 * W, y + 0.01 * W);
    }
    // Tiebacks at their scale and angle into the backfill, the anchor as a heavier end.
    const double unit = c.map.PixelsPerUnit();
    for (const TSideTieback& t : v.tiebacks) {
        const QPointF head(c.map.X(0), c.map.Y(t.y));
        // Tiebacks point left into the backfill and, with y growing downward, down by their angle.
        // At 15° the end lies 0.97 of the scaled length left of the head and 0.26 of it below,
        // with an anchor an eighth as long beyond it.
        const QPointF dir(-std::cos(t.angle * kDegree), std::sin(t.angle * kDegree));
        const QPointF end = head + dir * (t.length * unit);
        c.Pen(2);
        c.Line(head.x(), head.y(), end.x(), end.y());
        c.Pen(6);
        const QPointF anchor = end + dir * (t.length * unit / 8);
        c.Line(end.x(), end.y(), anchor.x(), anchor.y());
    }
    c.Pen(2);
    for (const TSideLoad& load : v.loads) {
        const double y = c.map.Y(load.y);
        // Positive loads point right from 0.44 W and negative ones left from 0.56 W, each stopping
        // half a percent of W short of the wall line.
        const double face = load.positive ? 0.495 * W : 0.505 * W;
        const double tail = load.positive ? 0.44 * W : 0.56 * W;
        c.Line(tail, y, face, y);
        PaintHead(c, {face, y}, {tail, y});
    }
    c.Pen(5);
    for (double depth : v.springs) {
        const int y = c.map.Y(depth);
        c.Line(0.5 * W, y, 0.6 * W, y);
    }
}

// Five units as circles of diameter Wp at spacing Wa seen from above, and the same units seen
// from the excavation, in the free space above the excavation level.
void PaintUnitSketches(TCanvas& c, const TSideView& v) {
    // Written as a negation so that a NaN width also skips the sketches.
    if (!(v.wa > 0 && v.wp > 0)) return;
    const double span = 5 * std::max(v.wa, v.wp);
    // Five units fill 28 % of the width: with wa = 3, wp = 2 and w = 800, u ≈ 14.9, so circles of
    // about 30 pixels sit 45 pixels apart starting from x0 = 528.
    const double u = 0.28 * c.w / span; // pixels per unit of width
    const double x0 = 0.66 * c.w;
    const QFontMetrics metrics(c.p.font());
    double y = c.map.Y(v.top) + metrics.lineSpacing() + 4 * c.k;
    c.p.setPen(c.ink);
    c.p.drawText(QPointF(x0, y), QStringLiteral("top view"));
    y += 8 * c.k + v.wp * u / 2;
    c.Pen(1);
    for (int i = 0; i < 5; ++i)
        c.p.drawEllipse(QPointF(x0 + (i + 0.5) * v.wa * u, y), v.wp * u / 2, v.wp * u / 2);
    y += v.wp * u / 2 + metrics.lineSpacing() + 8 * c.k;
    c.p.drawText(QPointF(x0, y), QStringLiteral("side view"));
    y += 6 * c.k;
    const double height = 3 * metrics.lineSpacing();
    for (int i = 0; i < 5; ++i)
        c.p.drawRect(QRectF(x0 + (i + 0.5) * v.wa * u - v.wp * u / 2, y, v.wp * u, height));
}

} // namespace

void PaintSideView(QPainter& painter, const TSideView& view, const QRect& area,
                   const TSideViewColors& colors) {
    // save and restore keep the origin shift, clip, pens, brush and antialiasing from reaching the
    // caller's painter.
    painter.save();
    painter.fillRect(area, colors.background);
    // The parts then draw in area-relative pixels from (0, 0) to (w, h).
    painter.translate(area.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), area.size()));
    const TSideViewMapping map(view.world, area.width(), area.height());
    if (map.Drawable()) {
        const double k = painter.device()->logicalDpiY() / 96.0;
        TCanvas canvas{painter, map, area.width(), area.height(), k, colors.ink};
        painter.setRenderHint(QPainter::Antialiasing, true);
        PaintLayers(canvas, view);
        PaintWall(canvas, view);
        PaintSymbols(canvas, view);
        PaintUnitSketches(canvas, view);
    }
    painter.restore();
}

namespace {

const QString kPrintTitle = QStringLiteral("Soil-Pile Profile");

// The page: the view over the whole printable area on white.
bool PaintPage(QPainter& painter, QPagedPaintDevice& device, const TSideView& view) {
    // False when the painter cannot begin on the device or cannot end the page.
    if (!painter.begin(&device)) return false;
    PaintSideView(painter, view, painter.viewport(), {Qt::white, Qt::black});
    return painter.end();
}

} // namespace

void WriteSideViewPdf(const TSideView& view, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw UserError(QStringLiteral("Cannot write file %1:\n%2").arg(path, file.errorString()));
    {
        // Writer and painter end in this scope, before commit. QSaveFile replaces an existing file
        // only at commit, so cancelWriting or a throw leaves that file unchanged.
        QPdfWriter writer(&file);
        writer.setTitle(kPrintTitle);
        writer.setCreator(QStringLiteral("KORVEL"));
        writer.setPageOrientation(QPageLayout::Landscape);
        // At 300 dpi, k in PaintSideView is 300 / 96 ≈ 3.1.
        writer.setResolution(300);
        QPainter painter;
        if (!PaintPage(painter, writer, view)) {
            file.cancelWriting();
            throw UserError(
                QStringLiteral("Cannot write file %1:\nthe page could not be drawn").arg(path));
        }
    }
    if (!file.commit())
        throw UserError(QStringLiteral("Cannot write file %1:\n%2").arg(path, file.errorString()));
}

void PrintSideView(QPrinter& printer, const TSideView& view) {
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(kPrintTitle);
    QPainter painter;
    if (!PaintPage(painter, printer, view)) {
        // Names the output file when printing to a file, and the printer otherwise.
        const QString target =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw UserError(QStringLiteral("Cannot print the wall profile on %1: the printer could "
                                       "not take the page (is it ready, the file writable?).")
                            .arg(target));
    }
}

} // namespace korvel::app
