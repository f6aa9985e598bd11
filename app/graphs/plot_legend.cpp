/*
 * A movable legend over the canvas that lists the active lines in their line colours and marks the
 * drawn ones. Rebuild snapshots the active line indices and their names and sizes the widget.
 * Painting, hit testing and toggling all index that snapshot, so Rebuild must run again after the
 * lines or names change. Dragging emits moved, and a double-click flips a line's Drawn flag and
 * emits drawnChanged.
 */
#include "app/graphs/plot_legend.h"

#include "app/graphs/plot_style.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

constexpr int kTextLeft = 4;
const QString kDrawnMark = QStringLiteral(" *");

} // namespace

TPlotLegend::TPlotLegend(TGraphPlot& graph, QWidget* parent) : QWidget(parent), graph_(graph) {
    setObjectName(QStringLiteral("legend"));
    setCursor(Qt::SizeAllCursor);
    setToolTip(QStringLiteral("Drag to move; double-click a line to show or hide it"));
    Rebuild();
}

int TPlotLegend::FontPixels() const {
    // The legend's size in points, scaled with the graph's font size.
    const double points = graph_.LegendFont * graph_.SizeFont / 10.0;
    // LegendFont 8 with SizeFont 15 gives 12 points, which is 16 pixels at 96 dpi; the floor of 1
    // keeps row heights nonzero.
    return std::max(1, static_cast<int>(std::lround(points * logicalDpiY() / 72.0)));
}

QString TPlotLegend::EntryText(int entry) const {
    const int line = entries_[static_cast<size_t>(entry)];
    // The snapshot can outlast a change to the lines, so an index past the end shows the name
    // without the mark.
    const bool drawn = line < graph_.Lines.Count() && graph_.Lines[line].Drawn;
    return names_.value(entry) + (drawn ? kDrawnMark : QString());
}

void TPlotLegend::Rebuild() {
    entries_ = ActiveLines(graph_);
    names_.clear();
    for (int line : entries_) {
        names_ << graph_.LegendName(line);
    }
    setFont(GraphFont(FontPixels()));
    itemHeight_ = FontPixels() * 3 / 2;
    const QFontMetrics fm(font());
    int widest = 0;
    // Measuring every name with the mark keeps the width the same when a line's Drawn flag is
    // toggled.
    for (const QString& name : names_)
        widest = std::max(widest, fm.horizontalAdvance(name + kDrawnMark));
    resize(widest + logicalDpiX() / 4, static_cast<int>(entries_.size()) * itemHeight_ + 3);
    KeepInside();
    update();
}

int TPlotLegend::EntryAt(QPoint pos) const {
    // Rows start at y = 1; with itemHeight 24, y = 25 is entry 1, while y = 0 or a y past the last
    // row gives -1.
    const int entry = (pos.y() - 1) / std::max(itemHeight_, 1);
    return pos.y() >= 1 && entry < static_cast<int>(entries_.size()) ? entry : -1;
}

void TPlotLegend::KeepInside() {
    MoveTo(pos());
}

void TPlotLegend::MoveTo(QPoint topLeft) {
    const QWidget* p = parentWidget();
    if (!p) return;
    // A legend wider or taller than its parent is pinned at 0 on that axis.
    const int x = std::max(0, std::min(topLeft.x(), p->width() - width()));
    const int y = std::max(0, std::min(topLeft.y(), p->height() - height()));
    move(x, y);
}

void TPlotLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Widen to the widest entry while drawing (names may have changed).
    int widest = 0;
    for (int k = 0; k < static_cast<int>(entries_.size()); ++k) {
        const int line = entries_[static_cast<size_t>(k)];
        p.setPen(LineColour(ColourIndex(graph_, line)));
        const QRect row(kTextLeft, 1 + k * itemHeight_, width() - kTextLeft, itemHeight_);
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, EntryText(k));
        widest = std::max(widest, p.fontMetrics().horizontalAdvance(EntryText(k)));
    }
    // The widget only grows here; only Rebuild sets a smaller size.
    if (widest + logicalDpiX() / 8 > width()) {
        resize(widest + logicalDpiX() / 8, height());
        KeepInside();
    }
}

void TPlotLegend::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    // grab_ is the offset inside the legend, so dragging keeps that point under the pointer.
    grab_ = event->position().toPoint();
}

void TPlotLegend::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    MoveTo(mapToParent(event->position().toPoint()) - grab_);
    emit moved();
}

void TPlotLegend::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

void TPlotLegend::mouseDoubleClickEvent(QMouseEvent* event) {
    const int entry = EntryAt(event->position().toPoint());
    if (entry < 0) return;
    const int line = entries_[static_cast<size_t>(entry)];
    if (line >= graph_.Lines.Count()) return;
    graph_.Lines[line].Drawn = !graph_.Lines[line].Drawn;
    update();
    emit drawnChanged();
}

} // namespace korvel::app
