/*
 * Builds plot data text in the block layout the reader parses: a block starts with its
 * earth-pressure row count and rows. Next comes a line with the units and the curve count, then
 * each curve's depth, point count and points. A tail line of block count, node count and units
 * ends the block, followed by the node rows. plotText joins blocks end to end, and depthBlock and
 * curve make values that the tests can predict by hand.
 */
#include "tests/graphs/plot_text.h"

#include <cstdio>

namespace korvel::test {
namespace {

std::string number(double v) {
    char buffer[40];
    // Each number starts with a space, so numbers joined without separators stay apart; 1.5 is
    // written as a space followed by 1.5000000000E+00.
    std::snprintf(buffer, sizeof buffer, " %.10E", v);
    return buffer;
}

} // namespace

std::string plotBlockText(const PlotFileBlock& b) {
    std::string s = " " + std::to_string(b.pressure.size()) + "\r\n";
    for (const auto& r : b.pressure)
        s += number(r[0]) + number(r[1]) + number(r[2]) + number(r[3]) + "\r\n";
    s += " " + std::to_string(b.units) + " " + std::to_string(b.curves.size()) + "\r\n";
    for (const PlotFileCurve& c : b.curves) {
        s += number(c.depth) + " " + std::to_string(c.points.size()) + "\r\n";
        for (const auto& p : c.points)
            s += number(p[0]) + number(p[1]) + "\r\n";
    }
    s += " " + std::to_string(b.blocks) + " " + std::to_string(b.rows.size()) + " " +
         std::to_string(b.units) + "\r\n";
    for (const auto& r : b.rows)
        s += number(r[0]) + number(r[1]) + number(r[2]) + number(r[3]) + number(r[4]) + "\r\n";
    return s;
}

QString plotText(const std::vector<PlotFileBlock>& blocks) {
    std::string s;
    for (const PlotFileBlock& b : blocks)
        s += plotBlockText(b);
    return QString::fromStdString(s);
}

PlotFileBlock depthBlock(int nodes, double scale, int blocks, int units) {
    PlotFileBlock b;
    b.units = units;
    b.blocks = blocks;
    for (int j = 0; j < nodes; ++j)
        b.rows.push_back({12.0 * j, scale * j, 1000 * scale * j, 100 * scale * j, -1.0 * j});
    return b;
}

PlotFileCurve curve(double depth, int n) {
    PlotFileCurve c{depth, {}};
    for (int k = 0; k < n; ++k)
        c.points.push_back({k - n / 2.0, 10 * (k - n / 2.0)});
    return c;
}

} // namespace korvel::test
