/*
 * Turns table rows into node ranges and interpolates values along them. NodeRanges joins a row
 * marked for interpolation with the next row and clips the nodes to the wall. ValueAt then blends
 * the two rows linearly.
 */
#include "app/views/node_ranges.h"

#include <algorithm>

namespace korvel::app {
namespace {

constexpr int kInterpolateToNext = 2;

} // namespace

double TNodeRange::ValueAt(const TGridTable& table, int column, int node) const {
    const double a = table.Cell(column, row).GetFloat();
    // A single row, or a range of one node, returns the start value and avoids dividing by zero.
    if (nextRow == row || last == first) return a;
    const double b = table.Cell(column, nextRow).GetFloat();
    // For example, first 2, last 6, a 10 and b 30 give 20 at node 4.
    return a + (b - a) * (node - first) / static_cast<double>(last - first);
}

std::vector<TNodeRange> NodeRanges(const TGridTable& table, int interpolationColumn,
                                   int startColumn, int endColumn, int lastNode) {
    std::vector<TNodeRange> ranges;
    for (int r = 0; r < table.RowCount(); ++r) {
        TNodeRange range;
        range.row = range.nextRow = r;
        range.first = table.Cell(startColumn, r).GetInteger();
        const bool linked = table.Cell(interpolationColumn, r).GetInteger() == kInterpolateToNext &&
                            r + 1 < table.RowCount();
        if (linked) range.nextRow = r + 1;
        // An end before the start collapses the range to the start node.
        range.last = std::max(range.first, table.Cell(endColumn, range.nextRow).GetInteger());
        // The next row has been consumed and is not taken on its own.
        if (linked) ++r;
        if (range.first > lastNode || range.last < 0) continue;
        // Interpolated values keep their ends; only the drawn nodes are clipped to the wall.
        range.from = std::max(range.first, 0);
        range.to = std::min(range.last, lastNode);
        ranges.push_back(range);
    }
    return ranges;
}

} // namespace korvel::app
