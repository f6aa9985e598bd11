/*
 * Checks row handling in TGridTable. Setting the row count grows every column together with its
 * default values and treats negative counts as zero. Rows are inserted and deleted by whole row
 * groups, cell handles follow their row, and group-wide columns write every row of a group. The
 * tests also cover the minimum-row rule, visible-column indexing, the signals and window notices
 * sent on changes, and Show, which needs visible columns and a window factory from the registry.
 */
#include "table_fixtures.h"

#include <QPointer>

namespace korvel::app {
namespace {

using testing::errorOf;
using testing::RecordingWindow;
using testing::SoilTables;

// One column of each value kind with distinct defaults (0, 1, first choice, 0.0, "none"), so new
// rows can be checked cell by cell.
struct NodeTable {
    TGridTableRegistry registry;
    TGridTable table{registry};
    NodeTable() {
        table.Add<TIntColumn>(QStringList{"From Node No. (Start)"}, 0, 0, 2147483600);
        table.Add<TIntColumn>(QStringList{"To Node No. (End)"}, 1, 0, 2147483647);
        table.Add<TEnumColumn>(QStringList{"Constant or Interpolate?"},
                               QStringList{"Use Constant", "Linear Interpolate"});
        table.Add<TFloatColumn>(QStringList{"Flexural Stiffness (EI)"}, QStringLiteral("F-L^2"));
        table.Add<TStringColumn>(QStringList{"Note"}, QStringLiteral("none"), 1.0);
    }
};

TEST(GridTableRows, NewRowsTakeColumnDefaultsAndCountsNeverGoNegative) {
    NodeTable t;
    t.table.SetRowCount(2);
    ASSERT_EQ(t.table.RowCount(), 2);
    for (int c = 0; c < t.table.ColumnCount(); ++c)
        EXPECT_EQ(t.table.Column(c).RowCount(), 2);
    EXPECT_EQ(t.table.Cell(0, 1).GetInteger(), 0);
    EXPECT_EQ(t.table.Cell(1, 1).GetInteger(), 1);
    EXPECT_EQ(t.table.Cell(2, 1).GetInteger(), 1); // choices start at 1
    EXPECT_EQ(t.table.Cell(3, 1).GetFloat(), 0.0);
    EXPECT_EQ(t.table.Cell(4, 1).GetText(), QStringLiteral("none"));
    t.table.SetRowCount(-3);
    EXPECT_EQ(t.table.RowCount(), 0);
    EXPECT_EQ(t.table.Column(3).RowCount(), 0);
}

TEST(GridTableRows, DroppedRowsDestroyTheirSubTables) {
    SoilTables soil;
    soil.layers.SetRowCount(3);
    // QPointer becomes null when its table is deleted, so shrinking to 2 rows is seen to destroy
    // row 2's parameter table and drop it from the registry.
    QPointer<TGridTable> last = soil.parameters(2);
    ASSERT_FALSE(last.isNull());
    const int registered = soil.registry.Count();
    soil.layers.SetRowCount(2);
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(soil.registry.Count(), registered - 1);
}

// Values 10, 20, ... in the float column, one per row.
void fillRows(TGridTable& table, int rows) {
    table.SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        table.Cell(3, r).SetFloat(10.0 * (r + 1));
}

// Reads column 3, the float column, of every row.
std::vector<double> floats(const TGridTable& table) {
    std::vector<double> values;
    for (int r = 0; r < table.RowCount(); ++r)
        values.push_back(table.Cell(3, r).GetFloat());
    return values;
}

TEST(GridTableRows, InsertAndDeleteWorkOnWholeRowGroups) {
    NodeTable t;
    t.table.SetRowGroup(2);
    fillRows(t.table, 4);
    t.table.InsertRowGroup(3); // the group holding row 3 starts at row 2
    // Two default rows go in ahead of the group at row 2, so 30 and 40 move to rows 4 and 5.
    EXPECT_EQ(floats(t.table), (std::vector<double>{10, 20, 0, 0, 30, 40}));
    // Row 1 lies in the first group, so rows 0 and 1 go together.
    t.table.DeleteRowGroup(1);
    EXPECT_EQ(floats(t.table), (std::vector<double>{0, 0, 30, 40}));
    t.table.AppendRowGroup();
    EXPECT_EQ(floats(t.table), (std::vector<double>{0, 0, 30, 40, 0, 0}));
    t.table.InsertRowGroup(6); // at the end: appends
    EXPECT_EQ(t.table.RowCount(), 8);
    // With 8 rows, 8 is out of range for delete, though insert accepts the row count itself and
    // appends; both failures leave the row count at 8.
    EXPECT_EQ(errorOf([&] { t.table.DeleteRowGroup(8); }), QStringLiteral("Index out of bounds"));
    EXPECT_EQ(errorOf([&] { t.table.InsertRowGroup(-1); }), QStringLiteral("Index out of bounds"));
    EXPECT_EQ(t.table.RowCount(), 8);
}

TEST(GridTableRows, CellHandlesFollowTheirRowAcrossInsertAndDelete) {
    NodeTable t;
    fillRows(t.table, 3);
    // The reference is kept across row changes; its Row() is updated in place as rows move.
    TData& third = t.table.Cell(3, 2);
    t.table.InsertRowGroup(0);
    EXPECT_EQ(third.Row(), 3);
    EXPECT_EQ(third.GetFloat(), 30.0);
    t.table.DeleteRowGroup(1);
    EXPECT_EQ(third.Row(), 2);
    // Text set through the handle is evaluated, 7*6 giving 42, and lands in the handle's current
    // row 2.
    third.SetText(QStringLiteral("7*6"));
    EXPECT_EQ(t.table.Cell(3, 2).GetFloat(), 42.0);
}

TEST(GridTableRows, GroupWideColumnsWriteTheWholeGroup) {
    NodeTable t;
    t.table.SetRowGroup(2);
    t.table.SetRowCount(4);
    t.table.Column(3).SetGroupWide(true);
    // Row 3 shares a group with row 2, so both take 5 while rows 0 and 1 keep 0.
    t.table.Cell(3, 3).SetFloat(5.0);
    EXPECT_EQ(floats(t.table), (std::vector<double>{0, 0, 5, 5}));
}

TEST(GridTableRows, RowLimitsRejectZeroExceptWhileLoading) {
    NodeTable t;
    // Zero is rejected with a message and the minimum stays 1; with loading on, a non-positive
    // value is ignored without error.
    EXPECT_EQ(errorOf([&] { t.table.SetMinRows(0); }),
              QStringLiteral("Value must be greater than 0"));
    EXPECT_EQ(t.table.MinRows(), 1);
    t.table.SetLoading(true);
    t.table.SetMinRows(-2);
    EXPECT_EQ(t.table.MinRows(), 1);
}

TEST(GridTableRows, VisibleColumnsSkipHiddenOnes) {
    NodeTable t;
    t.table.Column(1).SetVisible(false);
    // With column 1 hidden, visible index 1 maps to column 2 and only indices 0 to 3 are valid.
    EXPECT_EQ(t.table.VisibleColumnCount(), 4);
    EXPECT_EQ(&t.table.VisibleColumn(1), &t.table.Column(2));
    EXPECT_EQ(errorOf([&] { t.table.VisibleColumn(4); }), QStringLiteral("Index out of bounds"));
    EXPECT_EQ(errorOf([&] { t.table.VisibleColumn(-1); }), QStringLiteral("Index out of bounds"));
}

TEST(GridTableRows, WindowFollowsValuesRowsAndCloses) {
    NodeTable t;
    t.table.SetRowCount(1);
    // The window's events list holds, in order, the notices the table sends it.
    RecordingWindow window(t.table);
    t.table.Cell(3, 0).SetText(QStringLiteral("2"));
    t.table.Cell(3, 0).SetText(QStringLiteral("2")); // unchanged: no notice
    t.table.AppendRowGroup();
    // One cell notice for the changed value and one layout notice for the added row group.
    EXPECT_EQ(window.events, (std::vector<std::string>{"cell 3,0", "layout"}));
    // HideWindow closes the window, and the table then reports none open.
    t.table.HideWindow();
    EXPECT_TRUE(window.closed);
    EXPECT_FALSE(t.table.IsWindowOpen());
}

TEST(GridTableRows, SignalsReportChangedCellsAndLayout) {
    SoilTables soil;
    soil.layers.SetRowCount(1);
    std::vector<std::string> seen;
    // cellChanged passes the column first, then the row.
    QObject::connect(&soil.layers, &TGridTable::cellChanged, [&](int column, int row) {
        seen.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
    });
    QObject::connect(&soil.layers, &TGridTable::layoutChanged, [&] { seen.push_back("layout"); });
    soil.layers.Cell(0, 0).SetInteger(3); // the parameter table is replaced too
    soil.layers.SetUnits(2);
    // Choosing a soil type in column 0 reports column 2, whose text names the parameter table,
    // before column 0 itself; the units change is a layout notice.
    EXPECT_EQ(seen, (std::vector<std::string>{"cell 2,0", "cell 0,0", "layout"}));
}

TEST(GridTableRows, ShowNeedsVisibleColumnsAndAWindowFactory) {
    NodeTable t;
    EXPECT_FALSE(t.table.Show()); // no factory installed
    RecordingWindow* created = nullptr;
    int creations = 0;
    // The factory is called when a table needs a window and returns a new one bound to that table.
    t.registry.SetWindowFactory([&](TGridTable& table) {
        ++creations;
        created = new RecordingWindow(table);
        return created;
    });
    EXPECT_TRUE(t.table.Show());
    // ShowModal reuses the window Show made, so the factory ran only once.
    EXPECT_TRUE(t.table.ShowModal());
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(t.table.RowCount(), t.table.MinRows()); // opened with its minimum rows
    EXPECT_EQ(created->events, (std::vector<std::string>{"show", "show modal"}));
    t.table.HideWindow();
    delete created;

    // A table without columns is not shown, and the factory is not called for it.
    TGridTable empty(t.registry);
    EXPECT_FALSE(empty.Show());
    EXPECT_EQ(creations, 1);
}

} // namespace
} // namespace korvel::app
