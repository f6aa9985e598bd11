#pragma once

#include "app/graphs/graph_scale.h"
#include "app/graphs/graph_set.h"

#include <QPoint>
#include <QPointF>

#include <array>

// Where the parts of a graph go on a device: plot rectangle, panels, layer column.
namespace korvel::app {

// A rectangle by its edges in device pixels; a plot rectangle's curves reach R and B.
struct TBox {
    int L = 0, T = 0, R = 0, B = 0;
    int Width() const { return R - L; }
    int Height() const { return B - T; }
    bool Contains(QPoint p) const { return p.x() >= L && p.x() <= R && p.y() >= T && p.y() <= B; }
};

enum class TDeviceKind {
    Screen,  // a window
    Picture, // an image or vector picture: the layer column is half as wide
    Printer, // a page: the client is the page inside its margins
};

struct TPlotDevice {
    TBox Client;
    int DpiX = 96;
    int DpiY = 96;
    TDeviceKind Kind = TDeviceKind::Screen;
};

// The base text height of the canvas in pixels at a resolution (10 points).
int CanvasFontHeight(int dpiY);

struct TPlotLayout {
    TPlotDevice Device;
    int H = 0;                  // text height: the canvas font scaled by SizeFont / 10
    TBox Plot;                  // the single-panel plot rectangle
    std::array<TBox, 3> Panels; // Panels[0] is Plot for a single panel
    int PanelCount = 1;
    bool HasLayerColumn = false;
    TBox LayerColumn;
    // Too small a client (below an inch either way) shows only its white background.
    bool TooSmall() const {
        return Device.Client.Width() < Device.DpiX || Device.Client.Height() < Device.DpiY;
    }
};

TPlotLayout LayoutPlot(const TGraphPlot& graph, const TPlotDevice& device);

// The mapping between data and pixels of one panel.
class TPanelMap {
  public:
    TPanelMap(const TBox& box, const TPanelRange& range, bool xOnTop)
        : box_(box), range_(range), xOnTop_(xOnTop) {}
    int PixelX(double x) const;
    int PixelY(double y) const;
    QPoint Pixel(double x, double y) const { return {PixelX(x), PixelY(y)}; }
    // Data coordinates of a pixel; (0, 0) for a pixel left or right of the panel.
    QPointF Data(QPoint pixel) const;
    const TBox& Box() const { return box_; }

  private:
    TBox box_;
    TPanelRange range_;
    bool xOnTop_;
};

} // namespace korvel::app
