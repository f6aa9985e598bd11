#pragma once

#include "app/graphs/graph_set.h"

// Axis ranges and grid steps of a graph panel.
namespace korvel::app {

struct TRange {
    double Min = 0;
    double Max = 0;
    double Width() const { return Max - Min; }
};

struct TPanelRange {
    TRange X, Y;
};

// The automatic range of a list: every point of every line, and 0, rounded outward to a step
// of a power of ten (a tenth of it when the span's mantissa is below 3); an empty span
// becomes -0.01 .. 0.01 around its value.
TPanelRange AutoRange(const TLineList& lines);
// One direction of it: the span min..max rounded outward.
TRange RoundedRange(double min, double max);

// The major grid step for `count` intervals over the span: 1, 2, 5 or 10 times a power of ten
// (0 for a span that has no step).
double MajorStep(double span, int count);

// Tick indices k (tick at k * step) from the first at or above min to the last at or below max;
// none for a step that is not positive.
struct TTicks {
    long long First = 0;
    long long Last = -1;
};
TTicks TickIndices(const TRange& range, double step);

} // namespace korvel::app
