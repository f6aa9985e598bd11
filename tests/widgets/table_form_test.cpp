/*
 * Tests the grid window of the program's input tables, driven by keys and clicks as a user would.
 * Typed expressions are stored as their values; bad entries are refused with the column's message
 * and keep the focus and the window open; Enter walks down each column; row buttons follow the row
 * limits and row groups; the window grows and snaps to whole rows; a choice column replaces its
 * row's parameter table; and sub-table windows are titled by their row numbers. Each test makes a
 * TableHost, opens a table and checks both the grid and the stored cells.
 */
#include "app/table/float_column.h"
#include "widget_fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace korvel::app {
namespace {

using testing::clickCell;
using testing::focusCell;
using testing::Messages;
using testing::press;
using testing::settle;
using testing::TableHost;
using testing::type;

// Enter after the entry wraps to the first cell because the pile section table opens with one row
// and column 3 is its last.
TEST(TableForm, TypedExpressionIsStoredAndShownAsItsValue) {
    TableHost host;
    TGridTable& table = host.tables.PileSect();
    TTableForm& form = host.Open(table);
    focusCell(form, 0, 3); // "Flexural Stiffness (EI)"
    type(QStringLiteral("12*3"));
    press(Qt::Key_Return);
    // The cell holds the result of the expression, not its text.
    EXPECT_EQ(table.Cell(3, 0).GetFloat(), 36.0);
    EXPECT_EQ(form.Grid().item(0, 3)->text(), QStringLiteral("36"));
    EXPECT_TRUE(table.IsChanged());
    // Enter from the last row of the last column goes to the first data cell.
    EXPECT_EQ(form.Grid().currentRow(), 0);
    EXPECT_EQ(form.Grid().currentColumn(), 0);
}

struct RefusedEntry {
    const char* text;
    const char* message;
};

class RefusedIntegerEntry : public ::testing::TestWithParam<RefusedEntry> {};

// Clicking another cell tries to leave the edited one; a refused entry keeps the column, its typed
// text and the stored 0.
TEST_P(RefusedIntegerEntry, ShowsTheColumnsMessageAndKeepsTheCell) {
    TableHost host;
    Messages messages;
    TGridTable& table = host.tables.PileSect();
    TTableForm& form = host.Open(table);
    focusCell(form, 0, 0); // "From Node No. (Start)", 0 to 2147483600
    type(QString::fromLatin1(GetParam().text));
    clickCell(form, 0, 1);
    EXPECT_EQ(messages.last(), QString::fromLatin1(GetParam().message));
    EXPECT_EQ(form.Grid().currentColumn(), 0);
    EXPECT_EQ(form.Grid().item(0, 0)->text(), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(table.Cell(0, 0).GetInteger(), 0);
    // Escape gives the stored value back; the cell may then be left.
    press(Qt::Key_Escape);
    EXPECT_EQ(form.Grid().item(0, 0)->text(), QStringLiteral("0"));
    clickCell(form, 0, 1);
    EXPECT_EQ(form.Grid().currentColumn(), 1);
}

// One case of each message: no number, a fraction, below 0, above 2147483600, and a division by
// zero read as no number.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedIntegerEntry,
    ::testing::Values(RefusedEntry{"abc", "abc is not a valid number."},
                      RefusedEntry{"2.5", "Entry must be an integer."},
                      RefusedEntry{"-1", "Entry must be between 0 and 2147483600."},
                      RefusedEntry{"1e10", "Entry must be between 0 and 2147483600."},
                      RefusedEntry{"1/0", "1/0 is not a valid number."}));

// The window will not close while "x1" is in the cell.
TEST(TableForm, WindowRefusesToCloseWhileAnEntryIsInvalid) {
    TableHost host;
    Messages messages;
    TGridTable& table = host.tables.PileSect();
    TTableForm& form = host.Open(table);
    focusCell(form, 0, 1);
    type(QStringLiteral("x1"));
    EXPECT_FALSE(form.CommitEdits());
    EXPECT_FALSE(form.Container()->close());
    EXPECT_EQ(messages.last(), QStringLiteral("x1 is not a valid number."));
    EXPECT_TRUE(table.IsWindowOpen());

    // With a valid text put straight into the item, closing stores 7; settle runs the deferred
    // deletion before the window is checked as gone.
    form.Grid().item(0, 1)->setText(QStringLiteral("7"));
    EXPECT_TRUE(form.Container()->close());
    settle();
    EXPECT_FALSE(table.IsWindowOpen());
    EXPECT_EQ(table.Cell(1, 0).GetInteger(), 7);
}

// CommitEdits stores an entry whose editor is still open.
TEST(TableForm, EntryStillBeingTypedIsStoredWhenAskedOrWhenTheGridIsLeft) {
    TableHost host;
    TGridTable& table = host.tables.PileSect();
    TTableForm& form = host.Open(table);
    focusCell(form, 0, 3);
    type(QStringLiteral("2e6"));
    ASSERT_TRUE(form.Grid().IsEditing());
    EXPECT_TRUE(form.CommitEdits());
    EXPECT_EQ(table.Cell(3, 0).GetFloat(), 2e6);

    // Focus going to another control of the main window stores the entry too.
    QLineEdit elsewhere;
    auto* sub = host.area.addSubWindow(&elsewhere);
    focusCell(form, 0, 1);
    type(QStringLiteral("4+4"));
    sub->show();
    host.area.setActiveSubWindow(sub);
    elsewhere.setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // Moving the focus to another MDI sub-window stores "4+4" as 8.
    EXPECT_EQ(table.Cell(1, 0).GetInteger(), 8);
    sub->setWidget(nullptr);
}

// With two rows and the start at row 0 of column 1, Enter goes to (1, 1), (0, 2), (1, 2), (0, 3);
// from the last row of the last column it goes back to (0, 0).
TEST(TableForm, EnterWalksDownEachColumnThenToTheNextColumn) {
    TableHost host;
    TGridTable& table = host.tables.BoundCond();
    table.SetRowCount(2);
    TTableForm& form = host.Open(table);
    const int columns = form.Grid().columnCount();
    focusCell(form, 0, 1);
    const std::pair<int, int> expected[] = {{1, 1}, {0, 2}, {1, 2}, {0, 3}};
    for (const auto& [row, column] : expected) {
        press(Qt::Key_Return);
        EXPECT_EQ(form.Grid().currentRow(), row);
        EXPECT_EQ(form.Grid().currentColumn(), column);
    }
    focusCell(form, 1, columns - 1);
    press(Qt::Key_Return);
    EXPECT_EQ(form.Grid().currentRow(), 0);
    EXPECT_EQ(form.Grid().currentColumn(), 0);
}

// Starting at the minimum of one row, delete is disabled; nine adds reach the maximum of 10, which
// disables add and insert.
TEST(TableForm, RowButtonsFollowTheRowLimits) {
    TableHost host;
    TGridTable& sections = host.tables.PileSect(); // 1 to 10 rows
    TTableForm& form = host.Open(sections);
    QPushButton* add = testing::button(form, "AddRow");
    QPushButton* remove = testing::button(form, "DeleteRow");
    EXPECT_TRUE(add->isVisible());
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    for (int i = 1; i < 10; ++i)
        QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(sections.RowCount(), 10);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(testing::button(form, "InsertRow")->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    // A soil parameter table has two rows, no more and no fewer: no row buttons.
    TGridTable* clay = host.tables.NewSoil().Column(2).GetTable(0);
    ASSERT_NE(clay, nullptr);
    TTableForm& parameters = host.Open(*clay);
    EXPECT_FALSE(testing::button(parameters, "AddRow")->isVisible());
    EXPECT_FALSE(testing::button(parameters, "DeleteRow")->isVisible());
}

// Each added row up to ten grows the window; the eleventh keeps its size and scrolls so that row
// 10 is shown and current.
TEST(TableForm, WindowGrowsToTenRowsThenScrollsToTheNewRow) {
    TableHost host;
    TGridTable& loads = host.tables.BoundCond(); // up to 20 rows
    TTableForm& form = host.Open(loads);
    QPushButton* add = testing::button(form, "AddRow");
    int height = form.Container()->height();
    for (int rows = 2; rows <= 10; ++rows) {
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_GT(form.Container()->height(), height) << rows << " rows";
        height = form.Container()->height();
        EXPECT_EQ(form.RowsInView(), rows);
    }
    const QSize size = form.Container()->size();
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(loads.RowCount(), 11);
    EXPECT_EQ(form.Container()->size(), size);
    EXPECT_EQ(form.RowsInView(), 10);
    TTableGrid& grid = form.Grid();
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(
        grid.viewport()->rect().contains(grid.visualRect(grid.model()->index(10, 1)).bottomLeft()));
    EXPECT_EQ(grid.currentRow(), 10);
}

// From eight rows in view, shrinking by 2⅓ rows leaves 5⅔, and releasing the border snaps down to
// 5 whole rows.
TEST(TableForm, DraggedBorderSnapsToWholeRows) {
    TableHost host;
    TGridTable& loads = host.tables.BoundCond();
    loads.SetRowCount(8);
    TTableForm& form = host.Open(loads);
    QWidget* window = form.Container();
    const int rowHeight = form.Grid().rowHeight(0);
    window->resize(window->width(), window->height() - 2 * rowHeight - rowHeight / 3);
    QTest::mouseRelease(window, Qt::LeftButton, {},
                        QPoint(window->width() - 2, window->height() - 2));
    EXPECT_EQ(form.RowsInView(), 5);
    // Nothing is left below the picture but the margin: the window ends on a whole row.
    const QSize snapped = window->size();
    // Growing by one pixel less than a row snaps back to the same size.
    window->resize(snapped.width(), snapped.height() + rowHeight - 1);
    QTest::mouseRelease(window, Qt::LeftButton, {},
                        QPoint(window->width() - 2, window->height() - 2));
    EXPECT_EQ(window->size(), snapped);
}

// A table whose rows come in groups of two, with each row's number in its value.
struct GroupedTable {
    TGridTableRegistry registry;
    TGridTable table{registry};
    GroupedTable() {
        table.SetCaption(QStringLiteral("Pairs"));
        table.SetRowGroup(2);
        table.SetMaxRows(20);
        table.Add<TFloatColumn>(QStringList{"Value"}, QString(), -1.0);
        table.SetRowCount(6);
        for (int r = 0; r < 6; ++r)
            table.Cell(0, r).SetFloat(r);
    }
    std::vector<double> values() const {
        std::vector<double> v;
        for (int r = 0; r < table.RowCount(); ++r)
            v.push_back(table.Cell(0, r).GetFloat());
        return v;
    }
};

TEST(TableForm, InsertAndDeleteWorkOnTheGroupOfTheCurrentRow) {
    TableHost host;
    GroupedTable pairs;
    host.Install(pairs.registry);
    TTableForm& form = host.Open(pairs.table);
    // The row header shows the group number: rows 2 and 3 form group 2.
    EXPECT_EQ(form.Grid().verticalHeaderItem(3)->text(), QStringLiteral("2"));

    // Insert at row 3 adds a whole group of two -1 rows before its group, at rows 2 and 3, and
    // moves to row 2.
    focusCell(form, 3, 0);
    QTest::mouseClick(testing::button(form, "InsertRow"), Qt::LeftButton);
    EXPECT_EQ(pairs.values(), (std::vector<double>{0, 1, -1, -1, 2, 3, 4, 5}));
    EXPECT_EQ(form.Grid().currentRow(), 2);

    // After the insert, row 5 holds 3; its group, the rows holding 2 and 3, is deleted.
    focusCell(form, 5, 0);
    QTest::mouseClick(testing::button(form, "DeleteRow"), Qt::LeftButton);
    EXPECT_EQ(pairs.values(), (std::vector<double>{0, 1, -1, -1, 4, 5}));
    EXPECT_TRUE(pairs.table.IsChanged());
}

TEST(TableForm, AnotherSoilTypeReplacesTheLayersParameterTable) {
    TableHost host;
    TGridTable& layers = host.tables.NewSoil();
    TTableForm& form = host.Open(layers);
    // The parameters button reads the row number and the caption of that row's parameter table.
    auto* parametersButton = form.Grid().cellWidget(0, 2)->findChild<QPushButton*>();
    ASSERT_NE(parametersButton, nullptr);
    EXPECT_EQ(parametersButton->text(), QStringLiteral("1: Clay"));

    QTest::mouseClick(parametersButton, Qt::LeftButton);
    TGridTable* clay = layers.Column(2).GetTable(0);
    ASSERT_TRUE(clay->IsWindowOpen());
    QPointer<TTableForm> clayWindow = dynamic_cast<TTableForm*>(clay->Window());
    EXPECT_EQ(clayWindow->windowTitle(), QStringLiteral("Clay 1"));
    // 110 shows at the later check that the new table does not take the old one's values.
    clay->Cell(0, 0).SetFloat(110);

    // The soil type by keyboard: F4 opens the list, Down three times picks "Sand".
    focusCell(form, 0, 0);
    press(Qt::Key_F4);
    auto* choices = form.Grid().cellWidget(0, 0)->findChild<QComboBox*>();
    ASSERT_TRUE(choices->view()->isVisible());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(choices->view(), Qt::Key_Down);
    QTest::keyClick(choices->view(), Qt::Key_Return);
    settle();

    // Choosing another soil type stores it, puts a new "Sand" table in column 2 and closes the old
    // window, which the QPointer sees deleted.
    EXPECT_EQ(layers.Cell(0, 0).GetInteger(), 4);
    TGridTable* sand = layers.Column(2).GetTable(0);
    EXPECT_EQ(sand->Caption(), QStringLiteral("Sand"));
    EXPECT_EQ(sand->Cell(0, 0).GetFloat(), 0.0);
    EXPECT_TRUE(clayWindow.isNull());
    EXPECT_EQ(parametersButton->text(), QStringLiteral("1: Sand"));
    EXPECT_TRUE(layers.IsChanged());

    // A digit typed on the choice cell picks that choice.
    focusCell(form, 0, 0);
    type(QStringLiteral("6"));
    EXPECT_EQ(layers.Column(2).GetTable(0)->Caption(), QStringLiteral("Strong Rock"));
}

// Space on the focused button cell opens only that row's curve window, titled with its row number
// 2.
TEST(TableForm, RowsOfSubTablesOpenTheirOwnWindowsTitledByTheirNumbers) {
    TableHost host;
    TGridTable& curves = host.tables.PYCurves2();
    TTableForm& form = host.Open(curves);
    focusCell(form, 1, 1); // the "Curve Sets" button of the second row
    press(Qt::Key_Space);
    TGridTable* second = curves.Column(1).GetTable(1);
    ASSERT_TRUE(second->IsWindowOpen());
    auto* window = dynamic_cast<QWidget*>(second->Window());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("External p-y Curve 2"));
    EXPECT_FALSE(curves.Column(1).GetTable(0)->IsWindowOpen());

    // Inserting a row above renumbers the curve and retitles its window.
    focusCell(form, 0, 0);
    QTest::mouseClick(testing::button(form, "InsertRow"), Qt::LeftButton);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("External p-y Curve 3"));
}

} // namespace
} // namespace korvel::app
