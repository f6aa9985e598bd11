/*
 * Writes graphs into an xlsx workbook with libxlsxwriter. A Legend sheet lists each graph with a
 * link to its data sheet. Each graph k then gets a Page_k data sheet and a Plot_k chart sheet,
 * whose scatter series refer to the data sheet's columns. WriteWorkbook has WorkbookWriter fill
 * and close a temporary file beside the target, then renames it over the target. Every library
 * error becomes a UserError naming the path.
 */
#include "app/graphs/workbook_export.h"

#include "app/graphs/axis_text.h"
#include "app/table/user_error.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace korvel::app {
namespace {

// The spaces pad each header so its length sets the column width.
const char* const kLegendHeader[] = {
    "     N    ", "                             Plot Name                             ",
    "  Sheet Name  ", "  Chart Name  ", "          Status          "};

// Numbers shown in a General cell take up to this many characters.
constexpr int kNumberWidth = 12;

// Column widths from the longest text written to each column, as an autofit would set them.
class ColumnWidths {
  public:
    // Keeps the widest text per column; Apply adds one character to it.
    void Note(lxw_col_t col, int chars) { widths_[col] = std::max(widths_[col], chars); }
    void Apply(lxw_worksheet* sheet) const {
        for (const auto& [col, chars] : widths_)
            worksheet_set_column(sheet, col, col, chars + 1, nullptr);
    }

  private:
    std::map<lxw_col_t, int> widths_;
};

class WorkbookWriter {
  public:
    explicit WorkbookWriter(const QString& path, const QString& tempPath)
        : path_(path), book_(workbook_new(tempPath.toLocal8Bit().constData())) {
        if (!book_) Fail(QStringLiteral("The workbook could not be started."));
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
        format_set_align(bold_, LXW_ALIGN_VERTICAL_CENTER);
    }
    // Closes the workbook when Close was not reached, e.g. after Write threw; errors here are
    // dropped.
    ~WorkbookWriter() {
        if (book_) workbook_close(book_);
    }

    void Write(const std::vector<const TGraphPlot*>& graphs);
    void Close();

  private:
    [[noreturn]] void Fail(const QString& reason) const {
        throw UserError(QStringLiteral("Cannot write file %1:\n%2").arg(path_, reason));
    }
    void Check(lxw_error error) const {
        if (error != LXW_NO_ERROR) Fail(QString::fromUtf8(lxw_strerror(error)));
    }
    void Text(lxw_worksheet* sheet, ColumnWidths& widths, int row, int col, const QString& text,
              lxw_format* format = nullptr) {
        Check(worksheet_write_string(sheet, row, col, text.toUtf8().constData(), format));
        widths.Note(col, text.size());
    }
    void Link(lxw_worksheet* sheet, ColumnWidths& widths, int row, int col, const QString& target,
              const QString& text) {
        // The internal: prefix makes the link go to a cell of this workbook.
        const QByteArray url = (QStringLiteral("internal:") + target).toUtf8();
        Check(worksheet_write_url_opt(sheet, row, col, url.constData(), nullptr,
                                      text.toUtf8().constData(), nullptr));
        widths.Note(col, text.size());
    }
    void WriteLegendSheet(const std::vector<const TGraphPlot*>& graphs);
    void WriteDataSheet(const TGraphPlot& graph, int k);
    void WriteChartSheet(const TGraphPlot& graph, int k);

    QString path_;
    lxw_workbook* book_;
    lxw_format* bold_ = nullptr;
};

void WorkbookWriter::WriteLegendSheet(const std::vector<const TGraphPlot*>& graphs) {
    lxw_worksheet* sheet = workbook_add_worksheet(book_, "Legend");
    if (!sheet) Fail(QStringLiteral("The sheet \"Legend\" could not be added."));
    ColumnWidths widths;
    // Headers sit in row 1, columns 1 to 5, and graph k in row k + 1; row 0 and column 0 stay
    // empty.
    for (int c = 0; c < 5; ++c)
        Text(sheet, widths, 1, c + 1, QString::fromLatin1(kLegendHeader[c]), bold_);
    for (size_t i = 0; i < graphs.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const int row = k + 1;
        Check(worksheet_write_number(sheet, row, 1, k, nullptr));
        Text(sheet, widths, row, 2, graphs[i]->CaptionText());
        Link(sheet, widths, row, 3, QStringLiteral("Page_%1!A1").arg(k),
             QStringLiteral("Page_%1").arg(k));
        Text(sheet, widths, row, 4, QStringLiteral("Plot_%1").arg(k));
        Text(sheet, widths, row, 5, QStringLiteral("Complete"));
    }
    widths.Apply(sheet);
}

// Layout: the caption in row 0 with a link back at column 6; axis titles in rows 1 and 2; line
// names in row 3; X and Y headers in row 4; points from row 5. Line t uses columns 2t and 2t + 1.
void WorkbookWriter::WriteDataSheet(const TGraphPlot& g, int k) {
    const QString name = QStringLiteral("Page_%1").arg(k);
    lxw_worksheet* sheet = workbook_add_worksheet(book_, name.toUtf8().constData());
    if (!sheet) Fail(QStringLiteral("The sheet \"%1\" could not be added.").arg(name));
    ColumnWidths widths;
    Link(sheet, widths, 0, 6, QStringLiteral("Legend!A1"), QStringLiteral("Go to Legend Page"));
    Text(sheet, widths, 0, 0, g.CaptionText());
    Text(sheet, widths, 1, 0, QStringLiteral("X"));
    Text(sheet, widths, 1, 1, AxisTitle(g.XCaption, g.XUnits, g.Units()));
    Text(sheet, widths, 2, 0, QStringLiteral("Y"));
    Text(sheet, widths, 2, 1, AxisTitle(g.YCaption, g.YUnits, g.Units()));
    const int points = g.Lines.PointCount();
    for (int t = 0; t < g.Lines.Count(); ++t) {
        const lxw_col_t x = static_cast<lxw_col_t>(2 * t), y = x + 1;
        Text(sheet, widths, 3, x, g.LegendName(t));
        Text(sheet, widths, 4, x, QStringLiteral("X"));
        Text(sheet, widths, 4, y, QStringLiteral("Y"));
        const auto& line = g.Lines[t].Points;
        // Writes no more points than both PointCount and the line hold.
        for (int j = 0; j < points && j < static_cast<int>(line.size()); ++j) {
            Check(worksheet_write_number(sheet, 5 + j, x, line[static_cast<size_t>(j)].X, nullptr));
            Check(worksheet_write_number(sheet, 5 + j, y, line[static_cast<size_t>(j)].Y, nullptr));
        }
        // Numbers do not pass through Text, so their width is noted here.
        widths.Note(x, kNumberWidth);
        widths.Note(y, kNumberWidth);
    }
    widths.Apply(sheet);
}

void WorkbookWriter::WriteChartSheet(const TGraphPlot& g, int k) {
    const QString data = QStringLiteral("Page_%1").arg(k);
    lxw_chart* chart = workbook_add_chart(book_, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
    if (!chart) Fail(QStringLiteral("The chart of \"%1\" could not be added.").arg(g.Caption));
    // The 1-based last data row: 10 points fill sheet rows 6 to 15 (0-based rows 5 to 14); with no
    // points no series is added.
    const int last = 5 + g.Lines.PointCount();
    for (int t = 1; t <= g.Lines.Count() && last >= 6; ++t) {
        // Line t - 1's 0-based columns as 1-based letters, e.g. t = 1 gives A and B; the loop
        // stops when the letters run past ZZ.
        const QString xs = ColumnLetters(2 * t - 1), ys = ColumnLetters(2 * t);
        if (xs.isEmpty() || ys.isEmpty()) break;
        const auto range = [&](const QString& col) {
            // E.g. =Page_2!$A$6:$A$15.
            return QStringLiteral("=%1!$%2$6:$%2$%3").arg(data, col).arg(last).toUtf8();
        };
        lxw_chart_series* series =
            chart_add_series(chart, range(xs).constData(), range(ys).constData());
        if (!series) Fail(QStringLiteral("A series of \"%1\" could not be added.").arg(g.Caption));
        chart_series_set_name(series, g.LegendName(t - 1).toUtf8().constData());
    }
    chart_title_off(chart);
    chart_axis_set_name(chart->x_axis,
                        AxisTitle(g.XCaption, g.XUnits, g.Units()).toUtf8().constData());
    chart_axis_set_name(chart->y_axis,
                        AxisTitle(g.YCaption, g.YUnits, g.Units()).toUtf8().constData());
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
    if (g.XOnTop) chart_axis_set_reverse(chart->y_axis); // depth grows downward
    const QString name = QStringLiteral("Plot_%1").arg(k);
    lxw_chartsheet* sheet = workbook_add_chartsheet(book_, name.toUtf8().constData());
    if (!sheet) Fail(QStringLiteral("The sheet \"%1\" could not be added.").arg(name));
    Check(chartsheet_set_chart(sheet, chart));
}

void WorkbookWriter::Write(const std::vector<const TGraphPlot*>& graphs) {
    WriteLegendSheet(graphs);
    for (size_t i = 0; i < graphs.size(); ++i) {
        WriteDataSheet(*graphs[i], static_cast<int>(i) + 1);
        WriteChartSheet(*graphs[i], static_cast<int>(i) + 1);
    }
}

// book_ is cleared first, so the destructor never closes the workbook a second time, even when
// this close fails.
void WorkbookWriter::Close() {
    lxw_workbook* book = book_;
    book_ = nullptr;
    Check(workbook_close(book));
}

} // namespace

// 1-based: 27 gives A then (26 % 26) + 1 = 1, "AA"; 702 gives 701 / 26 = 26 and 701 % 26 + 1 = 26,
// "ZZ"; anything outside 1..702 gives an empty string.
QString ColumnLetters(int i) {
    const auto letter = [](int n) { return QChar(u'A' + n - 1); };
    if (i >= 1 && i <= 26) return QString(letter(i));
    if (i >= 27 && i <= 702) return QString(letter((i - 1) / 26)) + letter((i - 1) % 26 + 1);
    return {};
}

void WriteWorkbook(const QString& path, const std::vector<const TGraphPlot*>& graphs) {
    const QFileInfo target(path);
    // The workbook is written beside the target and renamed over it once complete.
    QTemporaryFile temp(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temp.open())
        throw UserError(QStringLiteral("Cannot write file %1:\n%2").arg(path, temp.errorString()));
    // Closed so the library can open the path itself.
    temp.close();
    // A new file gets the permissions any new file of the user gets, not the temporary's.
    const mode_t mask = umask(0);
    umask(mask);
    ::chmod(QFile::encodeName(temp.fileName()).constData(), 0666 & ~mask);
    {
        // The writer goes out of scope before the rename; any throw here leaves the temporary to
        // be auto-removed.
        WorkbookWriter writer(path, temp.fileName());
        writer.Write(graphs);
        writer.Close();
    }
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0)
        throw UserError(QStringLiteral("Cannot write file %1:\n%2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // After the rename the temporary's name no longer names a file, so auto-removal is turned off.
    temp.setAutoRemove(false);
}

} // namespace korvel::app
