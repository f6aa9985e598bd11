#pragma once

#include "app/graphs/plot_layout.h"

#include <array>

// What a graph window shows of its graph set: the ranges of its panels and where its legend
// sits. Fixed when the window is made; zooming changes the first panel's range.
namespace korvel::app {

class TPlotView {
  public:
    // The automatic ranges of the graph's panels, as the full and the current ranges.
    explicit TPlotView(const TGraphPlot& graph);

    const TPanelRange& Range(int panel) const { return range_[static_cast<size_t>(panel)]; }
    const TPanelRange& FullRange(int panel) const { return full_[static_cast<size_t>(panel)]; }
    TPanelMap Map(const TPlotLayout& layout, int panel, bool xOnTop) const {
        return {layout.Panels[static_cast<size_t>(panel)], Range(panel), xOnTop};
    }

    // Zooms in on the pixel rectangle from `from` to `to` of the first panel; nothing changes
    // when the two share an x or a y. Each range is at least a twentieth of the full range.
    void ZoomIn(const TPanelMap& map, QPoint from, QPoint to);
    // Zooms out about a pixel of the first panel: twice the current range, at most the full.
    void ZoomOut(const TPanelMap& map, QPoint at);

    // The legend's top-left corner as fractions of the client's width and height; negative
    // until placed (a picture then puts its legend at the plot's bottom right).
    double LegendLeft = -1;
    double LegendTop = -1;

  private:
    std::array<TPanelRange, 3> range_;
    std::array<TPanelRange, 3> full_;
};

// The zoomed range from a..b (either order) within the full range: at least full / 20 wide,
// about the middle of a..b, moved inside the full range.
TRange ZoomedRange(double a, double b, const TRange& full);
// The range 2r wide about x, r the current width limited to half the full width, moved inside.
TRange ZoomedOutRange(double x, const TRange& current, const TRange& full);

} // namespace korvel::app
