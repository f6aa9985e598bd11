/*
 * Places a graph's parts on a device and converts between data and pixels. LayoutPlot derives the
 * text height from the vertical resolution and the graph's font size. It applies page margins for
 * printers and screen margins for everything else, pictures included. It then cuts off a layer
 * column and splits the plot into three panels when asked, and TPanelMap maps each panel's range
 * onto its box.
 */
#include "app/graphs/plot_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace korvel::app {
namespace {

// Pixels far outside any device, for points far outside the range (a zoomed view).
int ToPixel(double v) {
    // Clamping keeps lround and the int cast in range when a zoomed view puts points far off the
    // device.
    constexpr double kFar = 1e7;
    return static_cast<int>(std::lround(std::clamp(v, -kFar, kFar)));
}

// The margin that holds an axis title and its tick labels.
int TitleMargin(int h, int dpi) {
    // Two text lines plus an eighth of an inch and an eighth of a line; at H 13 and 96 dpi that is
    // 26 + 12 + 1 = 39 pixels.
    return 2 * h + dpi / 8 + h / 8;
}

void LayoutScreen(const TGraphPlot& g, TPlotLayout& l) {
    const TBox& c = l.Device.Client;
    const int h = l.H, dx = l.Device.DpiX, dy = l.Device.DpiY;
    TBox& p = l.Plot;
    p.L = c.L + TitleMargin(h, dx);
    p.R = c.R - dx / 4 - h / 2;
    if (g.XOnTop) {
        p.T = c.T + TitleMargin(h, dy);
        p.B = c.B - dy / 4 - h / 2;
    } else {
        p.T = c.T + h / 2 + dy / 4;
        p.B = c.B - TitleMargin(h, dy);
    }
    if (!g.ShownTitle().isEmpty()) {
        if (g.TitleOnTop)
            p.T += h / 8 + h;
        else
            p.B -= h;
    }
}

void LayoutPage(const TGraphPlot& g, TPlotLayout& l) {
    const TBox& c = l.Device.Client;
    const int h = l.H, dy = l.Device.DpiY;
    TBox& p = l.Plot;
    p.L = c.L + TitleMargin(h, l.Device.DpiX);
    p.R = c.R;
    if (g.XOnTop) {
        p.T = c.T + TitleMargin(h, dy);
        p.B = c.B;
    } else {
        p.T = c.T;
        p.B = c.B - TitleMargin(h, dy);
    }
    if (!g.ShownTitle().isEmpty()) {
        if (g.TitleOnTop)
            p.T += dy / 4;
        else
            p.B -= dy / 2;
    }
}

} // namespace

int CanvasFontHeight(int dpiY) {
    return static_cast<int>(std::lround(10.0 * dpiY / 72.0));
}

TPlotLayout LayoutPlot(const TGraphPlot& g, const TPlotDevice& device) {
    TPlotLayout l;
    l.Device = device;
    // At 96 dpi the base height is round(960 / 72) = 13, and SizeFont 15 gives 13 * 15 / 10 = 19.
    l.H = std::abs(CanvasFontHeight(device.DpiY) * g.SizeFont / 10);
    if (device.Kind == TDeviceKind::Printer)
        LayoutPage(g, l);
    else
        LayoutScreen(g, l);

    const int dx = device.DpiX;
    if (g.ShowLayers) {
        const int oldRight = l.Plot.R;
        l.Plot.R -= device.Kind == TDeviceKind::Picture ? dx / 2 : dx;
        l.HasLayerColumn = true;
        l.LayerColumn = {l.Plot.R + dx / 5, l.Plot.T, oldRight, l.Plot.B};
    }
    l.Panels = {l.Plot, l.Plot, l.Plot};
    // The two gaps total 4H + dx/2, so three equal panels fill the plot; with plot width 600, H 13
    // and dx 96, each panel is 166 wide with gaps of 50, and Panels[2] keeps Plot.R, so it takes
    // the rounding remainder.
    if (g.ShowThree) {
        l.PanelCount = 3;
        const int gap = 2 * l.H + dx / 4;
        const int width = (l.Plot.R - l.Plot.L - 4 * l.H - dx / 2) / 3;
        l.Panels[0].R = l.Plot.L + width;
        l.Panels[1].L = l.Panels[0].R + gap;
        l.Panels[1].R = l.Panels[1].L + width;
        l.Panels[2].L = l.Panels[1].R + gap;
    }
    return l;
}

int TPanelMap::PixelX(double x) const {
    const double f = (x - range_.X.Min) / range_.X.Width();
    return ToPixel(f * box_.Width()) + box_.L;
}

int TPanelMap::PixelY(double y) const {
    const double f = (y - range_.Y.Min) / range_.Y.Width();
    const int c = ToPixel(f * box_.Height());
    return xOnTop_ ? box_.T + c : box_.B - c;
}

QPointF TPanelMap::Data(QPoint pixel) const {
    // Only the horizontal position is checked; a pixel above or below the panel yields data
    // outside the range.
    if (pixel.x() < box_.L || pixel.x() > box_.R || box_.Width() <= 0 || box_.Height() <= 0)
        return {0, 0};
    const double fx = double(pixel.x() - box_.L) / box_.Width();
    const double c = xOnTop_ ? pixel.y() - box_.T : box_.B - pixel.y();
    return {range_.X.Min + fx * range_.X.Width(),
            range_.Y.Min + c / box_.Height() * range_.Y.Width()};
}

} // namespace korvel::app
