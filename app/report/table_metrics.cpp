/*
 * Sets a report table at a font size. For each column it measures the natural width (the widest
 * line) and the least width (the widest word). FitWidths fits those widths into the width
 * available, and the wrapped heading and row heights are then measured at the widths found.
 * MeasureTable tries sizes from kTablePoints down to kSmallestTablePoints in half-point steps, and
 * takes the first at which the least widths fit. If none fits, the table is set at the smallest
 * size with its words broken anywhere.
 */
#include "app/report/table_metrics.h"

#include "app/report/report_fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <numeric>

namespace korvel::app {
namespace {

double Sum(const QList<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0);
}

// The box is 1e9 tall, so only the width limits the text. The width is at least 1, so a zero or
// negative width still gives a height.
double WrappedHeight(const QFontMetricsF& f, const QString& text, double width, int flags) {
    return f.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e9), flags, text).height();
}

class TMeasure {
  public:
    TMeasure(const TDocTable& t, double width, QPaintDevice& device)
        : t_(t), width_(width), device_(device) {}

    TTableMetrics At(double points, int flags, bool breakWords) const {
        TTableMetrics m;
        m.font = ReportFont(points);
        m.bold = ReportFont(points, true);
        m.flags = flags;
        // 1.2 mm in device pixels: at 300 dpi, about 14.2.
        m.pad = 1.2 * device_.logicalDpiX() / 25.4;
        const QFontMetricsF fm(m.font, &device_), fb(m.bold, &device_);
        const int columns = static_cast<int>(t_.headings.size());
        QList<double> natural(columns, 0), least(columns, 0);
        // The natural width is the widest trimmed line, and the least width is the widest single
        // word; each is measured in the cell's own font.
        const auto measure = [&](int c, const QString& text, const QFontMetricsF& f) {
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                natural[c] = std::max(natural[c], f.horizontalAdvance(line.trimmed()));
                for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    least[c] = std::max(least[c], f.horizontalAdvance(word));
            }
        };
        for (int c = 0; c < columns; ++c)
            measure(c, t_.headings[c], fb);
        for (qsizetype r = 0; r < t_.rows.size(); ++r)
            for (int c = 0; c < columns && c < t_.rows[r].size(); ++c)
                measure(c, t_.rows[r][c], Bold(r, c) ? fb : fm);
        for (int c = 0; c < columns; ++c) {
            // Each width gains the padding on both sides and one more pixel. When words may be
            // broken, the least width is that padding alone, so any column can shrink to it.
            natural[c] += 2 * m.pad + 1;
            least[c] = breakWords ? 2 * m.pad + 1 : least[c] + 2 * m.pad + 1;
        }
        m.widths = FitWidths(natural, least, width_);
        // Empty widths mean the table does not fit at this size. No heights are measured, and the
        // caller tries a smaller size.
        if (m.widths.isEmpty()) return m;
        const auto height = [&](const QFontMetricsF& f, const QString& text, double w) {
            // Text wraps within the column less its padding, and each cell's height adds one pad.
            return WrappedHeight(f, text.trimmed(), w - 2 * m.pad, m.flags) + m.pad;
        };
        for (int c = 0; c < columns; ++c)
            m.headerHeight = std::max(m.headerHeight, height(fb, t_.headings[c], m.widths[c]));
        for (qsizetype r = 0; r < t_.rows.size(); ++r) {
            // A row is at least one line of the body font high, even when its cells are empty.
            double h = fm.height() + m.pad;
            for (int c = 0; c < columns && c < t_.rows[r].size(); ++c)
                h = std::max(h, height(Bold(r, c) ? fb : fm, t_.rows[r][c], m.widths[c]));
            m.rowHeights << h;
        }
        return m;
    }

  private:
    bool Bold(qsizetype r, int c) const { return t_.bold.contains({static_cast<int>(r), c}); }

    const TDocTable& t_;
    double width_;
    QPaintDevice& device_;
};

} // namespace

double TTableMetrics::Width() const {
    return Sum(widths);
}

// The natural widths come back when they fit, and nothing when even the least widths do not.
// Otherwise a bisection finds the largest cap, and each column becomes its natural width clipped
// to the cap but at least its least width. With natural {50, 200, 100}, least {30, 60, 40} and
// width 250, the cap found is 100, giving {50, 100, 100}.
QList<double> FitWidths(const QList<double>& natural, const QList<double>& least, double width) {
    if (Sum(natural) <= width) return natural;
    if (Sum(least) > width) return {};
    const auto capped = [&](double cap) {
        QList<double> w;
        for (qsizetype i = 0; i < natural.size(); ++i)
            w << std::max(least[i], std::min(natural[i], cap));
        return w;
    };
    // The largest cap on the widths that still fits.
    double low = 0, high = *std::max_element(natural.begin(), natural.end());
    // Sixty halvings narrow the cap to well under a pixel. `low` always fits, since a cap of 0
    // gives the least widths, so the result is never wider than `width`.
    for (int k = 0; k < 60; ++k) {
        const double mid = (low + high) / 2;
        (Sum(capped(mid)) > width ? high : low) = mid;
    }
    return capped(low);
}

TTableMetrics MeasureTable(const TDocTable& table, double width, QPaintDevice& device) {
    const TMeasure measure(table, width, device);
    // The first size, from the largest down, at which the longest words fit wins.
    for (double points = kTablePoints; points >= kSmallestTablePoints; points -= 0.5) {
        TTableMetrics m = measure.At(points, Qt::TextWordWrap, false);
        if (!m.widths.isEmpty()) return m;
    }
    return measure.At(kSmallestTablePoints, Qt::TextWrapAnywhere, true);
}

} // namespace korvel::app
