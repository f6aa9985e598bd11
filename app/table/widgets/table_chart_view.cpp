/*
 * Draws a chart table in one of two ways. TTableChartView is a Qt Charts view with two line series
 * that share two category axes, whose labels are placed on the tick values. Its Plot rebuilds both
 * series from the table, fits the axis ranges to the data, and sets titles, axis reversal and the
 * legend. TSegmentBox records one segment and one label position per row in Plot and draws them,
 * scaled to its own rectangle, in paintEvent. Both read cells through ChartValue, which returns 0
 * for out-of-range indices and for non-numeric columns.
 */
#include "app/table/widgets/table_chart_view.h"

#include "app/table/float_column.h"
#include "app/table/grid_table_chart.h"
#include "app/table/int_column.h"
#include "app/table/widgets/chart_axis.h"

#include <QCategoryAxis>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

const QColor kFirstColour(Qt::red);
const QColor kSecondColour(0, 128, 0);

// A 9×9 solid square, used as the marker image of each second-series point to match
// setMarkerSize(9).
QImage squareMarker(const QColor& colour) {
    QImage image(9, 9, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Puts labels at the tick values; an axis keeps labels unique, so labels that print alike are
// told apart by invisible marks.
void setTicks(QCategoryAxis& axis, const AxisTicks& ticks, AxisLabelFormat format) {
    // All old categories are removed first, so a replot never mixes two sets of ticks.
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    // The start value is the lower bound of the first category; each appended category ends at its
    // tick value.
    axis.setStartValue(ticks.minimum);
    for (const double value : ticks.values) {
        QString label = FormatAxisLabel(value, format);
        // Appends zero-width spaces until the label is new. If two ticks both print as "1", the
        // second becomes "1" followed by one zero-width space.
        while (axis.categoriesLabels().contains(label))
            label += QChar(0x200B);
        axis.append(label, value);
    }
    axis.setRange(ticks.minimum, ticks.maximum);
}

AxisTicks ticksWithin(double low, double high) {
    // Ticks that lie outside low..high by more than 1e-12 are dropped, and the range is pinned to
    // exactly low..high, so the band is not widened to round values.
    AxisTicks ticks = NiceTicks(low, high);
    std::erase_if(ticks.values, [&](double v) { return v < low - 1e-12 || v > high + 1e-12; });
    ticks.minimum = low;
    ticks.maximum = high;
    return ticks;
}

} // namespace

double ChartValue(const TGridTableChart& table, int column, int row) {
    // Out-of-range indices, such as a negative XColumn, give 0 instead of failing.
    if (column < 0 || column >= table.ColumnCount() || row < 0 || row >= table.RowCount()) return 0;
    const TColumn& c = table.Column(column);
    // Real columns are recognised by type. Integer and choice columns are recognised by class id
    // and read as whole numbers.
    if (dynamic_cast<const TFloatColumn*>(&c)) return c.GetFloat(row);
    if (c.ClassId() == ColumnClass::Int || c.ClassId() == ColumnClass::Enum)
        return c.GetInteger(row);
    return 0;
}

// QChartView takes the chart given here. The series and axes are created without parents and pass
// to the chart when they are added to it.
TTableChartView::TTableChartView(QWidget* parent)
    // The view is given its chart from the start: a chart replaced later is not freed by it.
    : QChartView(new QChart(), parent), first_(new QLineSeries()), second_(new QLineSeries()),
      axisX_(new QCategoryAxis()), axisY_(new QCategoryAxis()) {
    setObjectName(QStringLiteral("Chart"));
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    // Room on the right for the last bottom label, which is centred on the axis end.
    chart->setMargins(QMargins(4, 4, 28, 4));
    QPen pen(kFirstColour);
    pen.setWidth(2);
    first_->setPen(pen);
    second_->setPen(QPen(kSecondColour));
    second_->setLightMarker(squareMarker(kSecondColour));
    second_->setMarkerSize(9);
    chart->addSeries(first_);
    chart->addSeries(second_);
    // Labels sit on tick values rather than between category bounds, which is what setTicks relies
    // on.
    for (QCategoryAxis* axis : {axisX_, axisY_})
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    // Both series share the same two axes, so the third column is drawn on the y column's scale.
    for (QLineSeries* series : {first_, second_}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
}

QLineSeries* TTableChartView::Series(int index) const {
    return index == 0 ? first_ : second_;
}

void TTableChartView::Plot(const TGridTableChart& table) {
    const int rows = table.RowCount();
    // One column plots against row numbers. Three or more columns add column 2 as a second series.
    // With exactly two columns, only the first series gets points.
    const bool single = table.ColumnCount() == 1;
    const bool twoSeries = table.ColumnCount() >= 3;
    const int xColumn = table.XColumn();
    const int yColumn = single ? 0 : table.YColumn();
    QList<QPointF> firstPoints;
    QList<QPointF> secondPoints;
    for (int r = 0; r < rows; ++r) {
        // Row r is plotted at x = r + 1, so the first row sits at 1.
        const double x = single ? r + 1 : ChartValue(table, xColumn, r);
        firstPoints.append({x, ChartValue(table, yColumn, r)});
        if (twoSeries) secondPoints.append({x, ChartValue(table, 2, r)});
    }

    // Ranges start at the first point, or stay 0..0 for an empty table. Second-series points widen
    // them as well.
    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    if (!firstPoints.isEmpty()) {
        xLow = xHigh = firstPoints.front().x();
        yLow = yHigh = firstPoints.front().y();
    }
    for (const QList<QPointF>* points : {&firstPoints, &secondPoints}) {
        for (const QPointF& p : *points) {
            xLow = std::min(xLow, p.x());
            xHigh = std::max(xHigh, p.x());
            yLow = std::min(yLow, p.y());
            yHigh = std::max(yHigh, p.y());
        }
    }
    AxisTicks yTicks;
    // Only a single flat curve of at least two rows gets the band. A value of 5 gives 4.5..5.5; -5
    // gives -5.5..-4.5 through the min/max; 0 gives -1..1.
    if (rows > 1 && !twoSeries && yLow == yHigh) {
        // A constant curve gets a visible band around its value.
        const double v = yLow;
        yTicks = v == 0 ? ticksWithin(-1, 1)
                        : ticksWithin(std::min(0.9 * v, 1.1 * v), std::max(0.9 * v, 1.1 * v));
        // rows > 1 guarantees that index 1 exists. The factor 1.001 leaves a zero value unchanged.
        firstPoints[1].setY(firstPoints[1].y() * 1.001);
    } else {
        yTicks = NiceTicks(yLow, yHigh);
    }
    const AxisTicks xTicks = NiceTicks(xLow, xHigh);
    // replace swaps in the whole point list in one call.
    first_->replace(firstPoints);
    second_->replace(secondPoints);
    second_->setVisible(twoSeries);

    // Row numbers always print as whole numbers; the other axes choose a format from their range.
    setTicks(*axisX_, xTicks,
             single ? AxisLabelFormat::Whole : ChooseLabelFormat(xTicks.minimum, xTicks.maximum));
    setTicks(*axisY_, yTicks, ChooseLabelFormat(yTicks.minimum, yTicks.maximum));
    // Titles use the first caption line. An x or y column that is out of range leaves its title
    // empty.
    axisX_->setTitleText(single ? QStringLiteral("N")
                                : (xColumn >= 0 && xColumn < table.ColumnCount()
                                       ? table.Column(xColumn).CaptionLine(0)
                                       : QString()));
    axisY_->setTitleText(yColumn >= 0 && yColumn < table.ColumnCount()
                             ? table.Column(yColumn).CaptionLine(0)
                             : QString());
    axisX_->setReverse(table.InvertedXAxis());
    axisY_->setReverse(table.InvertedYAxis());

    // The legend appears only with two series, and only then are the series named, after the
    // captions of columns 1 and 2.
    chart()->legend()->setVisible(twoSeries);
    if (twoSeries) {
        first_->setName(table.Column(1).CaptionLine(0));
        second_->setName(table.Column(2).CaptionLine(0));
    }
}

TSegmentBox::TSegmentBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SegmentBox"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TSegmentBox::Plot(const TGridTableChart& table) {
    // Each row gives a segment from (column 0, column 1) to (column 2, column 3). Its number is
    // placed halfway between the points named by XColumn/YColumn and X2Column/Y2Column.
    segments_.clear();
    for (int r = 0; r < table.RowCount(); ++r) {
        const QPointF from(ChartValue(table, 0, r), ChartValue(table, 1, r));
        const QPointF to(ChartValue(table, 2, r), ChartValue(table, 3, r));
        const QPointF a(ChartValue(table, table.XColumn(), r),
                        ChartValue(table, table.YColumn(), r));
        const QPointF b(ChartValue(table, table.X2Column(), r),
                        ChartValue(table, table.Y2Column(), r));
        segments_.push_back({from, to, (a + b) / 2});
    }
    // update only schedules a repaint; drawing happens in paintEvent.
    update();
}

void TSegmentBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With no rows, nothing is drawn beyond the background that autofill paints from the Base
    // palette role.
    if (segments_.empty()) return;
    // The extent starts at the first segment's start and grows to hold every segment. Label
    // positions are not included, so a number can fall outside it.
    QRectF extent(segments_.front().from, QSizeF(0, 0));
    for (const Segment& s : segments_)
        extent = extent.united(QRectF(s.from, s.to).normalized());
    constexpr int kMargin = 20;
    const QRectF box = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // A zero width or height uses scale 1, so a purely vertical or horizontal set never divides by
    // zero. The two scales are independent. For example, extent 0..10 by 0..5 in a 300×200 widget,
    // with 20-pixel margins, gives sx = 26 and sy = 32.
    const double sx = extent.width() > 0 ? box.width() / extent.width() : 1;
    const double sy = extent.height() > 0 ? box.height() / extent.height() : 1;
    // y grows downwards as on screen, so a larger y value is drawn lower.
    auto map = [&](QPointF p) {
        return QPointF(box.left() + (p.x() - extent.left()) * sx,
                       box.top() + (p.y() - extent.top()) * sy);
    };
    painter.setPen(QPen(kFirstColour, 2));
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const Segment& s = segments_[i];
        painter.drawLine(map(s.from), map(s.to));
        // Numbers are drawn in the text colour, counting from 1, and then the red pen is restored
        // for the next segment.
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(map(s.labelAt), QString::number(i + 1));
        painter.setPen(QPen(kFirstColour, 2));
    }
}

} // namespace korvel::app
