#pragma once

#include "app/report/document.h"

#include <QFont>
#include <QList>

class QPaintDevice;

// How a table of the report is set on a page: its font, its column widths and the height of
// its heading and of each row, its text wrapped within the columns.
namespace korvel::app {

struct TTableMetrics {
    QFont font, bold;
    int flags = 0; // the wrapping of the cells' text (Qt::TextFlag)
    double pad = 0;
    QList<double> widths;
    double headerHeight = 0;
    QList<double> rowHeights;
    double Width() const;
};

// The column widths for a width: the natural widths when they fit; otherwise the widest
// columns are narrowed, none below its least width. Empty when even the least widths do not
// fit.
QList<double> FitWidths(const QList<double>& natural, const QList<double>& least, double width);

// The table set in `width` device pixels on the device: at the largest size from 8 points
// down to 6 at which its longest words fit, their lines wrapped between words; at 6 points,
// when they still do not, with its words broken where they must be. The table is never wider
// than `width`.
TTableMetrics MeasureTable(const TDocTable& table, double width, QPaintDevice& device);

} // namespace korvel::app
