/*
 * Gives lines their colour from a fixed palette, their marker outline and the graphs' font, and
 * decides which lines are active. ColourIndex counts only the active lines before a line, so
 * colours run in order over the lines ActiveLines lists in the legend.
 */
#include "app/graphs/plot_style.h"

#include <QFontDatabase>

#include <array>
#include <cmath>
#include <numbers>

namespace korvel::app {
namespace {

constexpr std::array<QRgb, kPaletteSize> kPalette = {
    0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x800000, 0x000080, 0xFF00FF, 0x808000,
    0x008080, 0x808080, 0x00FF00, 0x808080, 0xC0C0C0, 0xC0C0C0, 0xFFFF00, 0x00FFFF};

constexpr int kActiveLimit = 20;

const QString kGraphFamily = QStringLiteral("Times New Roman");

// Liberation Serif has the metrics of Times New Roman; with it installed the text lays out the
// same on every machine.
void RegisterFamily() {
    // The function-local static runs the lambda only once, so the substitution is added on the
    // first call alone.
    static const bool once = [] {
        QFont::insertSubstitution(kGraphFamily, QStringLiteral("Liberation Serif"));
        return true;
    }();
    (void)once;
}

} // namespace

QColor LineColour(int index) {
    // The double modulo keeps negative indices in range: -1 gives (-1 % 17 + 17) % 17 = 16.
    return QColor::fromRgb(
        kPalette[static_cast<size_t>(((index % kPaletteSize) + kPaletteSize) % kPaletteSize)]);
}

void ActivateLines(TGraphPlot& graph) {
    for (int i = 0; i < graph.Lines.Count(); ++i)
        graph.Lines[i].Active = !(graph.LimitActive && i >= kActiveLimit);
}

std::vector<int> ActiveLines(const TGraphPlot& graph) {
    std::vector<int> lines;
    for (int i = 0; i < graph.Lines.Count(); ++i)
        if (graph.Lines[i].Active) lines.push_back(i);
    return lines;
}

int ColourIndex(const TGraphPlot& graph, int line) {
    int before = 0;
    for (int i = 0; i < line && i < graph.Lines.Count(); ++i)
        if (graph.Lines[i].Active) ++before;
    return before;
}

QPolygon MarkerShape(int line, QPoint at, int dpiX, int dpiY) {
    using std::numbers::pi;
    // m runs 1 to 10, and m = 3 draws a triangle with its apex up, the opposite of m = 1.
    const int m = (line % 10) + 1;
    double start = 0, step = 0;
    int last = 0;
    if (m == 1) { // a triangle, apex down
        start = pi;
        step = 2 * pi / 3;
        last = 3;
    } else if (m == 2) { // an upright square
        start = pi / 4;
        step = pi / 2;
        last = 4;
    } else { // a regular m-gon, a vertex at the top
        step = 2 * pi / m;
        last = m;
    }
    QPolygon shape;
    // Running j up to last repeats the first vertex, which closes the outline.
    for (int j = 0; j <= last; ++j) {
        const double theta = start + j * step;
        // The angle is measured from the top, clockwise; the radius is dpi / 32, e.g. 3 pixels at
        // 96 dpi.
        shape << QPoint(at.x() + static_cast<int>(std::lround(std::sin(theta) * dpiX / 32)),
                        at.y() - static_cast<int>(std::lround(std::cos(theta) * dpiY / 32)));
    }
    return shape;
}

QFont GraphFont(int pixelHeight, bool bold) {
    RegisterFamily();
    QFont font(kGraphFamily);
    // Heights of zero or less become 1.
    font.setPixelSize(std::max(pixelHeight, 1));
    font.setBold(bold);
    return font;
}

} // namespace korvel::app
