#pragma once

#include <string>
#include <utility>
#include <vector>

// Line charts of a quantity against depth, drawn as SVG for the chapter: depth runs down the
// vertical axis, as on a drawing of the wall.
namespace korvel::verification {

struct Series {
    std::string label;                             // plain text
    std::vector<std::pair<double, double>> points; // (value, depth)
    bool markers = false; // markers at the points (the engine's stations) or a line
};

struct Chart {
    std::string title;      // plain text
    std::string valueLabel; // horizontal axis, plain text with its unit
    std::string depthLabel; // vertical axis, plain text with its unit
    std::vector<Series> series;
};

std::string svgChart(const Chart& chart);

} // namespace korvel::verification
