/*
 * Tests the chart window of curve tables and the axis helpers it uses. The chart follows values
 * typed into the grid, read from a file or pasted from the clipboard; axes reverse and take titles
 * as the table asks; and free functions choose and write the axis label format and ticks.
 * ChartTable builds a registry and a table of its own, which each test fills and installs into a
 * TableHost before opening, so the host's window factories know that registry. points() reads a
 * series back from the open form's chart for comparison.
 */
#include "app/table/grid_table_chart.h"
#include "app/table/widgets/chart_axis.h"
#include "app/table/widgets/table_chart_form.h"
#include "app/table/widgets/table_chart_view.h"
#include "widget_fixtures.h"

#include <QCategoryAxis>
#include <QClipboard>
#include <QGuiApplication>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QTemporaryDir>

namespace korvel::app {
namespace {

using testing::focusCell;
using testing::Messages;
using testing::press;
using testing::TableHost;
using testing::type;

// A chart table of its own, with as many real columns as asked.
struct ChartTable {
    // The registry is declared before the table because the table is built from it, and members
    // are initialised in declaration order.
    TGridTableRegistry registry;
    TGridTableChart table{registry};
    explicit ChartTable(int columns) {
        table.SetCaption(QStringLiteral("Curve"));
        table.SetMaxRows(17);
        // Only three captions exist, so a ChartTable may have at most three columns.
        const char* captions[] = {"Deflection", "Resistance", "Second"};
        for (int c = 0; c < columns; ++c)
            table.Add<TFloatColumnChart>(QStringList{captions[c]}, QStringLiteral("L"));
        table.SetChartVisible(true);
        // With one column both arguments are 0; the single-column test then expects the values
        // plotted against row numbers.
        table.SetChartColumns(0, columns > 1 ? 1 : 0);
        table.SetGetDataFromFile(true);
    }
    void Fill(const std::vector<std::vector<double>>& rows) {
        // Each inner vector needs at least as many values as there are columns; Cell takes the
        // column first, so Fill({{0, 10}, {1, 20}}) puts 20 in Cell(1, 1).
        table.SetRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < table.RowCount(); ++r) {
            for (int c = 0; c < table.ColumnCount(); ++c)
                table.Cell(c, r).SetFloat(
                    rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
    }
};

// Series 0 is drawn from the second chart column, series 1 from a third column when there is one.
QList<QPointF> points(const TTableChartForm& form, int series) {
    return form.Chart()->Series(series)->points();
}

// Column 1 of the p-y curve table holds a sub-table per row; this opens the first row's curve,
// which shows two rows.
TEST(TableChartForm, ChartFollowsTheTableTypedIntoTheGrid) {
    TableHost host;
    TGridTable* curve = host.tables.PYCurves2().Column(1).GetTable(0);
    ASSERT_NE(curve, nullptr);
    auto& form = dynamic_cast<TTableChartForm&>(host.Open(*curve));
    ASSERT_NE(form.Chart(), nullptr);
    EXPECT_EQ(form.RowsInView(), 2);
    focusCell(form, 0, 0);
    // Enter walks down a column before moving to the next, so -0.5 and 0.5 fill the first column
    // and 300 and -300 the second.
    for (const char* entry : {"-0.5", "0.5", "300", "-300"}) {
        type(QString::fromLatin1(entry));
        press(Qt::Key_Return);
    }
    EXPECT_EQ(points(form, 0), (QList<QPointF>{{-0.5, 300}, {0.5, -300}}));
    EXPECT_EQ(form.Chart()->AxisX()->titleText(), QStringLiteral("Lateral Deflection, y (*)"));
    EXPECT_EQ(form.Chart()->AxisY()->titleText(), QStringLiteral("Soil Resistance, p"));
    // With only two columns the second series and the legend stay hidden.
    EXPECT_FALSE(form.Chart()->Series(1)->isVisible());
    EXPECT_FALSE(form.Chart()->chart()->legend()->isVisible());
}

TEST(TableChartForm, AxesTurnAsTheTableAsks) {
    TableHost host;
    ChartTable curve(2);
    // Only the Y axis is asked to be inverted, so the X axis must stay forward.
    curve.table.SetInvertedYAxis(true);
    curve.Fill({{0, 10}, {1, 20}});
    host.Install(curve.registry);
    auto& form = dynamic_cast<TTableChartForm&>(host.Open(curve.table));
    EXPECT_FALSE(form.Chart()->AxisX()->isReverse());
    EXPECT_TRUE(form.Chart()->AxisY()->isReverse());
}

TEST(TableChartForm, ThirdColumnIsASecondSeriesWithALegend) {
    TableHost host;
    ChartTable curve(3);
    curve.Fill({{0, 10, 5}, {1, 20, 6}});
    host.Install(curve.registry);
    auto& form = dynamic_cast<TTableChartForm&>(host.Open(curve.table));
    EXPECT_EQ(points(form, 1), (QList<QPointF>{{0, 5}, {1, 6}}));
    EXPECT_TRUE(form.Chart()->Series(1)->isVisible());
    EXPECT_TRUE(form.Chart()->chart()->legend()->isVisible());
    EXPECT_EQ(form.Chart()->Series(0)->name(), QStringLiteral("Resistance"));
    EXPECT_EQ(form.Chart()->Series(1)->name(), QStringLiteral("Second"));
}

// With a single column, x is the 1-based row number: values 7, 9, 8 become (1, 7), (2, 9), (3, 8).
TEST(TableChartForm, SingleColumnIsPlottedAgainstRowNumbers) {
    TableHost host;
    ChartTable curve(1);
    curve.Fill({{7}, {9}, {8}});
    host.Install(curve.registry);
    auto& form = dynamic_cast<TTableChartForm&>(host.Open(curve.table));
    EXPECT_EQ(points(form, 0), (QList<QPointF>{{1, 7}, {2, 9}, {3, 8}}));
    EXPECT_EQ(form.Chart()->AxisX()->titleText(), QStringLiteral("N"));
}

// A constant 50 gets an axis from 45 to 55, and the plotted middle point is moved to 50.05 while
// the cell stays 50.
TEST(TableChartForm, ConstantCurveGetsABandAroundItsValue) {
    TableHost host;
    ChartTable curve(2);
    curve.Fill({{0, 50}, {1, 50}, {2, 50}});
    host.Install(curve.registry);
    auto& form = dynamic_cast<TTableChartForm&>(host.Open(curve.table));
    EXPECT_DOUBLE_EQ(form.Chart()->AxisY()->min(), 45);
    EXPECT_DOUBLE_EQ(form.Chart()->AxisY()->max(), 55);
    EXPECT_DOUBLE_EQ(points(form, 0)[1].y(), 50 * 1.001);
    EXPECT_EQ(curve.table.Cell(1, 1).GetFloat(), 50); // the table keeps its value
}

TEST(TableChartForm, ReadingAFileFillsRowsAndDeletesTheRest) {
    TableHost host;
    Messages messages;
    ChartTable curve(2);
    curve.Fill({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    host.Install(curve.registry);
    auto& form = dynamic_cast<TTableChartForm&>(host.Open(curve.table));
    auto* read = testing::button(form, "ReadValuesFromFile");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curve.txt"));
    form.FileName()->setText(path);
    // Before the file exists, the read button is disabled for the typed path.
    EXPECT_FALSE(read->isEnabled()); // no such file yet

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header line of words is passed over; two numbers split by a comma or a space each make a
    // row, so five rows become two.
    file.write("Deflection Resistance\r\n0.1, 250\r\n0.2 300\r\n");
    file.close();
    // Clearing first makes the next setText a real change, so the form checks the path again now
    // that the file exists.
    form.FileName()->clear();
    form.FileName()->setText(path);
    ASSERT_TRUE(read->isEnabled());
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_EQ(curve.table.RowCount(), 2);
    EXPECT_EQ(points(form, 0), (QList<QPointF>{{0.1, 250}, {0.2, 300}}));
    EXPECT_EQ(form.Grid().rowCount(), 2);
    EXPECT_EQ(form.Grid().item(1, 1)->text(), QStringLiteral("300"));
    EXPECT_TRUE(curve.table.IsChanged());
    EXPECT_TRUE(messages.shown.isEmpty());

    // A file without a single line of two numbers leaves the table as it was.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // No line has exactly two numbers ("1 2 3" has three), so nothing is read.
    file.write("words only\n1 2 3\n");
    file.close();
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_EQ(curve.table.RowCount(), 2);
    EXPECT_EQ(messages.last(), QStringLiteral("No line of the file holds 2 numbers."));
}

TEST(TableChartForm, PastesLinesFromTheClipboard) {
    TableHost host;
    Messages messages;
    ChartTable curve(2);
    curve.Fill({{1, 1}, {2, 2}, {3, 3}});
    host.Install(curve.registry);
    auto& form = dynamic_cast<TTableChartForm&>(host.Open(curve.table));
    auto* paste = testing::button(form, "PasteValuesFromClipboard");

    // An empty clipboard only gives a message; the three rows stay.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(paste, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("There is no text on the Clipboard"));
    EXPECT_EQ(curve.table.RowCount(), 3);

    // Lines ended by a carriage return alone, as some programs copy them.
    QGuiApplication::clipboard()->setText(QStringLiteral("-1\t-10\r0\t0\r1\t10\r2\t15"));
    QTest::mouseClick(paste, Qt::LeftButton);
    EXPECT_EQ(points(form, 0), (QList<QPointF>{{-1, -10}, {0, 0}, {1, 10}, {2, 15}}));
}

TEST(TableChartForm, ViewEditOpensTheFileWithTheUsersEditor) {
    TableHost host;
    Messages messages;
    ChartTable curve(2);
    host.Install(curve.registry);
    auto& form = dynamic_cast<TTableChartForm&>(host.Open(curve.table));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("values.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    form.FileName()->setText(path);
    auto* view = testing::button(form, "ViewEditFile");
    QTest::mouseClick(view, Qt::LeftButton);
    // The host's opener records each path it is given and returns openerWorks, so false here
    // stands for a failed start.
    EXPECT_EQ(host.opened, QStringList{path});
    EXPECT_TRUE(messages.shown.isEmpty());

    host.openerWorks = false;
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("An error occurred in running the Word Processor"));
}

struct LabelCase {
    double value;
    AxisLabelFormat format;
    const char* text;
};

class AxisLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(AxisLabel, IsWrittenInItsFormat) {
    EXPECT_EQ(FormatAxisLabel(GetParam().value, GetParam().format),
              QString::fromLatin1(GetParam().text));
}

// Fixed groups thousands and keeps three decimals, and -0.0001 becomes "0" with no sign;
// Scientific keeps one decimal, so -9.9996e-5 rounds up to "-1.0E-4"; Whole rounds 12.5 to 13.
INSTANTIATE_TEST_SUITE_P(
    Formats, AxisLabel,
    ::testing::Values(LabelCase{1234.5678, AxisLabelFormat::Fixed, "1,234.568"},
                      LabelCase{-0.5, AxisLabelFormat::Fixed, "-0.5"},
                      LabelCase{-0.0001, AxisLabelFormat::Fixed, "0"},
                      LabelCase{1e6, AxisLabelFormat::Fixed, "1,000,000"},
                      LabelCase{150000, AxisLabelFormat::Scientific, "1.5E5"},
                      LabelCase{0.0002, AxisLabelFormat::Scientific, "2.0E-4"},
                      LabelCase{0, AxisLabelFormat::Scientific, "0"},
                      LabelCase{-9.9996e-5, AxisLabelFormat::Scientific, "-1.0E-4"},
                      LabelCase{12.5, AxisLabelFormat::Whole, "13"}));

// A span of exactly 100000 stays Fixed and one more switches; a span of 0 to 0 stays Fixed, while
// small spans under one thousandth go Scientific.
TEST(AxisLabelFormat, SwitchesToScientificForLargeAndTinyRanges) {
    EXPECT_EQ(ChooseLabelFormat(0, 100000), AxisLabelFormat::Fixed);
    EXPECT_EQ(ChooseLabelFormat(0, 100001), AxisLabelFormat::Scientific);
    EXPECT_EQ(ChooseLabelFormat(-200000, 0), AxisLabelFormat::Scientific);
    EXPECT_EQ(ChooseLabelFormat(0.0001, 0.0009), AxisLabelFormat::Scientific);
    EXPECT_EQ(ChooseLabelFormat(0, 0.0009), AxisLabelFormat::Scientific);
    EXPECT_EQ(ChooseLabelFormat(0, 0), AxisLabelFormat::Fixed);
}

// -0.3 to 9.3 is covered in steps of 2 from -2 to 10; a zero-width range is widened to lie on both
// sides of its value.
TEST(AxisTicks, CoverTheDataWithRoundSteps) {
    const AxisTicks ticks = NiceTicks(-0.3, 9.3);
    EXPECT_EQ(ticks.values, (std::vector<double>{-2, 0, 2, 4, 6, 8, 10}));
    const AxisTicks single = NiceTicks(5, 5);
    EXPECT_LT(single.minimum, 5);
    EXPECT_GT(single.maximum, 5);
}

} // namespace
} // namespace korvel::app
