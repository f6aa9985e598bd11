/*
 * Keeps the full and the current range of each of three panels. Zooming changes only panel 0's
 * current range, using the panel map to turn pixels into data values.
 */
#include "app/graphs/plot_view.h"

#include <algorithm>

namespace korvel::app {

TPlotView::TPlotView(const TGraphPlot& graph) {
    for (int p = 0; p < 3; ++p)
        full_[static_cast<size_t>(p)] = AutoRange(graph.Panel(p));
    range_ = full_;
}

// E.g. full 0..100 with a = 40, b = 41: width 1 < 5, so it becomes 38..43; with a = b = 1 it
// becomes -1.5..3.5 and is then moved to 0..5.
TRange ZoomedRange(double a, double b, const TRange& full) {
    TRange r{std::min(a, b), std::max(a, b)};
    const double least = full.Width() / 20;
    if (r.Width() < least) {
        const double middle = (r.Min + r.Max) / 2;
        r = {middle - least / 2, middle + least / 2};
        if (r.Min < full.Min) r = {full.Min, full.Min + least};
        if (r.Max > full.Max) r = {full.Max - least, full.Max};
    }
    return r;
}

TRange ZoomedOutRange(double x, const TRange& current, const TRange& full) {
    // E.g. full 0..100 and current width 30: r = 30 and x = 10 is clamped to 30, giving 0..60.
    const double r = std::min(current.Width(), full.Width() / 2);
    x = std::clamp(x, full.Min + r, full.Max - r);
    return {x - r, x + r};
}

void TPlotView::ZoomIn(const TPanelMap& map, QPoint from, QPoint to) {
    // A drag with no width or no height leaves the view unchanged.
    if (from.x() == to.x() || from.y() == to.y()) return;
    const TBox& box = map.Box();
    // Only the end of the drag is clamped into the panel box.
    to = {std::clamp(to.x(), box.L, box.R), std::clamp(to.y(), box.T, box.B)};
    const QPointF a = map.Data(from);
    const QPointF b = map.Data(to);
    TPanelRange& r = range_[0];
    r.X = ZoomedRange(a.x(), b.x(), full_[0].X);
    r.Y = ZoomedRange(a.y(), b.y(), full_[0].Y);
}

void TPlotView::ZoomOut(const TPanelMap& map, QPoint at) {
    const QPointF p = map.Data(at);
    TPanelRange& r = range_[0];
    r.X = ZoomedOutRange(p.x(), r.X, full_[0].X);
    r.Y = ZoomedOutRange(p.y(), r.Y, full_[0].Y);
}

} // namespace korvel::app
