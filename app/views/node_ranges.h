#pragma once

#include "app/table/grid_table.h"

#include <vector>

// The nodes that the rows of the concentrated-load and spring tables act on.
namespace korvel::app {

// The nodes of one row, or of a row linearly interpolated to the next one: `first` to `last`,
// with the value at each node between `startValues` and `endValues`.
struct TNodeRange {
    int first = 0;
    int last = 0;
    int row = 0;     // the row that starts the range
    int nextRow = 0; // the row whose values hold at `last` (the same row when constant)
    int from = 0;    // the nodes drawn: the range clipped to the wall
    int to = 0;
    // The value of column `column` at `node`, interpolated across the range.
    double ValueAt(const TGridTable& table, int column, int node) const;
};

// A row covers its start node to its end node. With interpolation choice 2 its range ends at
// the end node of the next row, which is then not taken on its own. An end before the start
// covers the start node only. Nodes are kept within 0..lastNode, so a stray row cannot ask for
// millions of symbols; a range wholly outside the wall is dropped.
std::vector<TNodeRange> NodeRanges(const TGridTable& table, int interpolationColumn,
                                   int startColumn, int endColumn, int lastNode);

} // namespace korvel::app
