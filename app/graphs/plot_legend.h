#pragma once

#include "app/graphs/graph_set.h"

#include <QStringList>
#include <QWidget>

#include <vector>

// The legend of a graph window: one entry per active line in the line's colour, " *" marking
// the drawn lines. It can be dragged within its window; a double click shows or hides a line.
namespace korvel::app {

class TPlotLegend : public QWidget {
    Q_OBJECT

  public:
    TPlotLegend(TGraphPlot& graph, QWidget* parent);

    // Takes the entries from the graph's active lines (names through its onGetCaption) and
    // sizes itself to them and to the graph's font size.
    void Rebuild();
    const std::vector<int>& Entries() const { return entries_; }
    QString EntryName(int entry) const { return names_.value(entry); }
    int ItemHeight() const { return itemHeight_; }
    int EntryAt(QPoint pos) const;
    // Moves the legend back inside its parent, never to negative coordinates.
    void KeepInside();
    // Moves its top-left corner (kept inside the parent).
    void MoveTo(QPoint topLeft);

  signals:
    // A double click showed or hid a line.
    void drawnChanged();
    // The user dragged the legend.
    void moved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QString EntryText(int entry) const;
    int FontPixels() const;

    TGraphPlot& graph_;
    std::vector<int> entries_; // line indices
    QStringList names_;
    int itemHeight_ = 16;
    bool dragging_ = false;
    QPoint grab_;
};

} // namespace korvel::app
