#pragma once

#include <QChartView>
#include <QWidget>

class QCategoryAxis;
class QLineSeries;

// The chart of a chart table: the y column against the x column (a red line), a third column
// against the same x (a green line with square points, with a legend), or a single column against
// its row numbers; and the drawing box that shows rows as numbered line segments.
namespace korvel::app {

class TGridTableChart;

class TTableChartView : public QChartView {
    Q_OBJECT

  public:
    explicit TTableChartView(QWidget* parent = nullptr);

    // Redraws the chart from the table.
    void Plot(const TGridTableChart& table);

    QLineSeries* Series(int index) const; // 0 or 1
    QCategoryAxis* AxisX() const { return axisX_; }
    QCategoryAxis* AxisY() const { return axisY_; }

  private:
    QLineSeries* first_;
    QLineSeries* second_;
    QCategoryAxis* axisX_;
    QCategoryAxis* axisY_;
};

class TSegmentBox : public QWidget {
    Q_OBJECT

  public:
    explicit TSegmentBox(QWidget* parent = nullptr);
    void Plot(const TGridTableChart& table);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Segment {
        QPointF from, to, labelAt;
    };
    std::vector<Segment> segments_;
};

// The numeric value of a cell of an integer, choice or real column (0 for other columns).
double ChartValue(const TGridTableChart& table, int column, int row);

} // namespace korvel::app
