/*
 * Checks sub-tables: a table column makes one for each row by copying a template table found by
 * identifier. In the SoilTables fixture the soil type chosen in column 0 selects the template, and
 * column 2's text shows the row number and the sub-table's caption. The tests cover copying,
 * replacement when the choice changes, numbers that follow row inserts and deletes, nested number
 * paths in window captions, the nesting limit for a template that contains itself, change marks,
 * window closing, and rows whose object comes from OnInitRow instead of a template.
 */
#include "table_fixtures.h"

#include <QPointer>

namespace korvel::app {
namespace {

using testing::RecordingWindow;
using testing::SoilTables;

TEST(SubTables, EachRowGetsACopyOfItsSoilTypesTemplate) {
    SoilTables soil;
    // Comments set on the template must reach each copy.
    soil.clay.SetComments(QStringLiteral("clay notes"));
    soil.layers.SetRowCount(2);
    TGridTable* first = soil.parameters(0);
    ASSERT_NE(first, nullptr);
    // The row gets its own copy, owned by the layers table, not the template.
    EXPECT_NE(first, &soil.clay);
    EXPECT_EQ(first->Owner(), &soil.layers);
    EXPECT_EQ(first->Caption(), QStringLiteral("Clay"));
    EXPECT_EQ(first->Comments(), QStringLiteral("clay notes"));
    EXPECT_EQ(first->RowCount(), 2); // MinRows of the template
    EXPECT_EQ(first->MaxRows(), 2);
    ASSERT_EQ(first->ColumnCount(), 2);
    EXPECT_EQ(static_cast<TFloatColumn&>(first->Column(0)).UnitsPattern(),
              QStringLiteral("F/L2^3"));
    // Column 2 shows the 1-based row number and the caption, "2: Clay" for row 1.
    EXPECT_EQ(soil.layers.Cell(2, 1).GetText(), QStringLiteral("2: Clay"));
    EXPECT_EQ(soil.clay.RowCount(), 0); // the template itself is untouched
}

TEST(SubTables, ChangingTheSoilTypeReplacesTheParameterTable) {
    SoilTables soil;
    soil.layers.SetRowCount(2);
    // Entered before the change, so the new table can be seen to start from defaults.
    soil.parameters(1)->Cell(0, 0).SetFloat(110.0);
    QPointer<TGridTable> clay = soil.parameters(1);
    RecordingWindow window(soil.layers);

    // The text 3 selects sand, so the clay table is deleted and a fresh sand copy takes its place.
    soil.layers.Cell(0, 1).SetText(QStringLiteral("3")); // sand
    EXPECT_TRUE(clay.isNull());
    TGridTable* sand = soil.parameters(1);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->Caption(), QStringLiteral("Sand"));
    EXPECT_EQ(sand->RowCount(), 2);
    EXPECT_EQ(sand->Cell(0, 0).GetFloat(), 0.0);
    // Number is the 1-based row position, 2 for row 1.
    EXPECT_EQ(sand->Number(), 2);
    EXPECT_EQ(soil.layers.Cell(2, 1).GetText(), QStringLiteral("2: Sand"));
    // Column 2 is reported before column 0.
    EXPECT_EQ(window.events, (std::vector<std::string>{"cell 2,1", "cell 0,1"}));

    // The same soil type again keeps the table and what was entered in it.
    sand->Cell(0, 0).SetFloat(120.0);
    soil.layers.Cell(0, 1).SetInteger(3);
    EXPECT_EQ(soil.parameters(1), sand);
    EXPECT_EQ(sand->Cell(0, 0).GetFloat(), 120.0);

    // A choice without a template leaves the row without a table.
    soil.layers.Cell(0, 1).SetInteger(7);
    EXPECT_EQ(soil.parameters(1), nullptr);
    EXPECT_EQ(soil.layers.Cell(2, 1).GetText(), QStringLiteral("2: "));
}

TEST(SubTables, NumbersAndCaptionsFollowInsertAndDelete) {
    SoilTables soil;
    soil.layers.SetRowCount(2);
    TGridTable* second = soil.parameters(1);
    // WindowCaption joins the caption and the row number.
    EXPECT_EQ(second->WindowCaption(), QStringLiteral("Clay 2"));
    RecordingWindow window(*second);
    // The insert above moves the table to row 3, and two deletes at row 0 bring it back to row 1;
    // each move sends a caption notice to its window.
    soil.layers.InsertRowGroup(0);
    EXPECT_EQ(second->Number(), 3);
    EXPECT_EQ(soil.layers.Cell(2, 2).GetText(), QStringLiteral("3: Clay"));
    soil.layers.DeleteRowGroup(0);
    soil.layers.DeleteRowGroup(0);
    EXPECT_EQ(second->WindowCaption(), QStringLiteral("Clay 1"));
    EXPECT_EQ(window.events,
              (std::vector<std::string>{"caption Clay 3", "caption Clay 2", "caption Clay 1"}));
}

TEST(SubTables, NestedNumberPathsLeaveOutZero) {
    TGridTableRegistry registry;
    TGridTable point(registry);
    point.SetIdentifier(38);
    point.SetCaption(QStringLiteral("External p-y Curve"));
    point.Add<TFloatColumn>(QStringList{"y"}, QStringLiteral("L"));
    TGridTable curve(registry);
    curve.SetIdentifier(37);
    curve.Add<TIntColumn>(QStringList{"Node # "}, 0, -10, 10);
    curve.Add<TTableColumn>(QStringList{"Curve Sets"}, QList<int>{38, 99}); // cut to 1 entry
    EXPECT_EQ(static_cast<TTableColumn&>(curve.Column(1)).TemplateCount(), 1);
    curve.SetRowCount(3);
    // Row 2 gives the number 3.
    EXPECT_EQ(curve.Column(1).GetTable(2)->WindowCaption(), QStringLiteral("External p-y Curve 3"));

    // A table owning the curve table as its own row object nests the numbers.
    TGridTable outer(registry);
    outer.Add<TTableColumn>(QStringList{"Sets"}, QList<int>{37});
    outer.SetRowCount(2);
    TGridTable* inner = outer.Column(0).GetTable(1);
    ASSERT_NE(inner, nullptr);
    // The inner curve table sits in row 1 of outer (number 2) and its sub-table in row 0 (number
    // 1), so the outer number comes first.
    EXPECT_EQ(inner->Column(1).GetTable(0)->WindowCaption(),
              QStringLiteral("External p-y Curve 2 1"));
}

TEST(SubTables, ATemplateThatContainsItselfStopsAtTheNestingLimit) {
    TGridTableRegistry registry;
    // Template 5 is the table itself, so each copy holds another copy until kMaxNesting levels
    // exist; past that GetTable returns nullptr and the loop stops.
    TGridTable tree(registry);
    tree.SetIdentifier(5);
    tree.Add<TTableColumn>(QStringList{"Child"}, QList<int>{5});
    tree.SetRowCount(1);
    int depth = 0;
    for (TGridTable* t = tree.Column(0).GetTable(0); t; t = t->Column(0).GetTable(0))
        ++depth;
    EXPECT_EQ(depth, TGridTable::kMaxNesting);
}

TEST(SubTables, ChangeMarksIncludeSubTables) {
    SoilTables soil;
    soil.layers.SetRowCount(1);
    // Creating rows and their sub-tables does not count as a change.
    EXPECT_FALSE(soil.layers.IsChanged());
    // A mark on a sub-table shows in its owner, and resetting the owner clears the sub-table as
    // well.
    soil.parameters(0)->SetChanged();
    EXPECT_TRUE(soil.layers.IsChanged());
    soil.layers.ResetChanged();
    EXPECT_FALSE(soil.parameters(0)->IsChanged());
    EXPECT_FALSE(soil.layers.IsChanged());
}

TEST(SubTables, HidingATableClosesTheWindowsOfItsSubTables) {
    SoilTables soil;
    soil.layers.SetRowCount(2);
    RecordingWindow outer(soil.layers);
    RecordingWindow inner(*soil.parameters(1));
    // Hiding the owner closes its own window and that of row 1's sub-table.
    soil.layers.HideWindow();
    EXPECT_TRUE(outer.closed);
    EXPECT_TRUE(inner.closed);
}

TEST(SubTables, DestroyingARowObjectClosesItsWindow) {
    SoilTables soil;
    soil.layers.SetRowCount(1);
    RecordingWindow window(*soil.parameters(0));
    // Choosing sand destroys the clay table, and its open window is closed with it.
    soil.layers.Cell(0, 0).SetInteger(3);
    EXPECT_TRUE(window.closed);
}

TEST(SubTables, RowsWithoutTemplateAskOnInitRow) {
    TGridTableRegistry registry;
    TGridTable table(registry);
    std::vector<int> setRows;
    // With template -1 the column asks OnInitRow for each row's object, handed over as a
    // unique_ptr.
    table.Events().OnInitRow = [](TGridTable&, int, int row) {
        auto object = std::make_unique<QObject>();
        object->setObjectName(QStringLiteral("row object %1").arg(row));
        return object;
    };
    // OnSetRow is called for each row, in row order.
    table.Events().OnSetRow = [&](TGridTable&, int, int row) { setRows.push_back(row); };
    // This handler supplies the button caption, which appears after the row number.
    table.Events().OnGetButtonCaption = [](TGridTable& t, int column, int row) {
        return t.Column(column).GetObject(row)->objectName();
    };
    table.Add<TTableColumn>(QStringList{"Objects"}, QList<int>{-1});
    table.SetRowCount(2);
    // GetTable is null because the row holds a plain QObject, not a table.
    EXPECT_EQ(table.Column(0).GetTable(0), nullptr); // an object, not a table
    EXPECT_EQ(table.Cell(0, 1).GetText(), QStringLiteral("2: row object 1"));
    EXPECT_EQ(setRows, (std::vector<int>{0, 1}));
}

} // namespace
} // namespace korvel::app
