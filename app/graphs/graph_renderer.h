#pragma once

#include "app/graphs/plot_layout.h"
#include "app/graphs/plot_view.h"

#include <QRect>

class QPainter;

// Paints a graph set onto any device: a window, a printer page, an image or a vector picture.
namespace korvel::app {

struct TPaintMode {
    // Drawing for output (printer or picture): the legend is drawn onto the canvas.
    bool Output = false;
    // A printer: the soil patterns in their printer version.
    bool Printer = false;
};

class TGraphRenderer {
  public:
    TGraphRenderer(const TGraphPlot& graph, const TPlotView& view) : g_(graph), view_(view) {}

    void Paint(QPainter& painter, const TPlotLayout& layout, TPaintMode mode) const;

    // The box of the legend drawn for output, at the view's legend position (or, while it has
    // none, at the plot's bottom right), kept inside the client.
    QRect OutputLegendBox(QPainter& painter, const TPlotLayout& layout) const;

  private:
    void PaintTitles(QPainter& p, const TPlotLayout& l) const;
    void PaintGrid(QPainter& p, const TPlotLayout& l, int panel) const;
    void PaintCurves(QPainter& p, const TPlotLayout& l, int panel) const;
    void PaintOutputLegend(QPainter& p, const TPlotLayout& l) const;
    void PaintLayers(QPainter& p, const TPlotLayout& l, TPaintMode mode) const;
    void PaintFrames(QPainter& p, const TPlotLayout& l) const;

    const TGraphPlot& g_;
    const TPlotView& view_;
};

} // namespace korvel::app
