#pragma once

#include "app/graphs/graph_set.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPolygon>

#include <vector>

// Colours, markers and fonts of the graphs, and which lines a window lists.
namespace korvel::app {

inline constexpr int kPaletteSize = 17;
QColor LineColour(int index); // the palette entry index mod 17

// Every line active, then lines after the twentieth inactive when the graph limits them, as a
// new window starts.
void ActivateLines(TGraphPlot& graph);
// The indices of the active lines of Lines, in order: the legend's entries.
std::vector<int> ActiveLines(const TGraphPlot& graph);
// The palette entry of line i: the number of active lines before it.
int ColourIndex(const TGraphPlot& graph, int line);

// The outline of the marker of line i at a pixel: shape (i mod 10) + 1, radius dpi / 32.
QPolygon MarkerShape(int line, QPoint at, int dpiX, int dpiY);

// The graphs' typeface ("Times New Roman", drawn by its metric twin Liberation Serif) at a
// height in pixels.
QFont GraphFont(int pixelHeight, bool bold = false);

} // namespace korvel::app
