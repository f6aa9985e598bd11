/*
 * Checks the byte form of column definitions written by WriteColumns and read back by ReadColumns.
 * A set of every column kind, each with non-default settings, must read back to identical bytes
 * and properties. A failed read must name what it was reading and leave the table's columns and
 * rows unchanged. Older layouts, where a class number selects a different field set, must still
 * load. The hand-built streams show the record order: a column count, then for each column its
 * class number, caption list and two booleans, followed by class-specific fields.
 */
#include "app/table/grid_table_chart.h"
#include "app/table/value_stream.h"
#include "table_fixtures.h"

namespace korvel::app {
namespace {

using testing::errorOf;

// Each column gets a setting that differs from a fresh column (hidden, group-wide, limits,
// default, width), so a round trip that dropped any of them would show below.
void defineEveryColumnKind(TGridTable& table) {
    table.Add<TEnumColumn>(QStringList{"Soil ", "Type"}, QStringList{"Clay", "Sand"});
    auto& node = table.Add<TIntColumn>(QStringList{"Node"}, 1, -5, 500);
    node.SetVisible(false);
    auto& depth = table.Add<TFloatColumn>(QStringList{"Depth"}, QStringLiteral("L2"), 2.5);
    depth.SetGroupWide(true);
    table.Add<TTableColumn>(QStringList{"Edit"}, QList<int>{18, -1});
    table.Add<TStringColumn>(QStringList{"Name"}, QStringLiteral("x"), 1.25);
}

TEST(ColumnStream, DefinitionsRoundTripThroughBytes) {
    TGridTableRegistry registry;
    TGridTableChart source(registry);
    defineEveryColumnKind(source);
    source.SetChartVisible(true);
    // Chart settings are written with the columns; they read back as XColumn 4 and Y2Column 3.
    source.SetChartColumns(4, 2, 1, 3);
    TValueStream written;
    source.WriteColumns(written);

    // Reading from raw bytes rather than the written stream object shows the reader needs only the
    // serialized data.
    TValueStream read = TValueStream::FromBytes(written.ToBytes());
    TGridTableChart copy(registry);
    copy.ReadColumns(read);
    // AtEnd shows ReadColumns consumed exactly what was written, and a second write equal to the
    // first shows nothing was lost or replaced by a default.
    EXPECT_TRUE(read.AtEnd());
    TValueStream again;
    copy.WriteColumns(again);
    EXPECT_EQ(again.ToBytes(), written.ToBytes());

    ASSERT_EQ(copy.ColumnCount(), 5);
    EXPECT_EQ(copy.Column(0).Captions(), (QStringList{"Soil ", "Type"}));
    EXPECT_FALSE(copy.Column(1).Visible());
    EXPECT_TRUE(copy.Column(2).GroupWide());
    // These static_casts rely on each column coming back with the class it was written with.
    const auto& node = static_cast<const TIntColumn&>(copy.Column(1));
    EXPECT_EQ(node.Minimum(), -5);
    EXPECT_EQ(node.Maximum(), 500);
    EXPECT_EQ(static_cast<const TFloatColumn&>(copy.Column(2)).Default(), 2.5);
    EXPECT_EQ(static_cast<const TStringColumn&>(copy.Column(4)).WidthInches(), 1.25);
    EXPECT_TRUE(copy.ChartVisible());
    EXPECT_EQ(copy.XColumn(), 4);
    EXPECT_EQ(copy.Y2Column(), 3);
}

// Builds a one-column stream with only the fields every column shares, so a class that needs more
// fields runs out of data.
TValueStream columnsWithClass(int classId) {
    TValueStream stream;
    stream.WriteInteger(1);
    stream.WriteInteger(classId);
    stream.WriteTextList({"A"});
    stream.WriteBoolean(true);
    stream.WriteBoolean(false);
    return stream;
}

TEST(ColumnStream, ReadingFailuresNameTheColumnAndKeepTheTable) {
    TGridTableRegistry registry;
    TGridTable table(registry);
    table.Add<TFloatColumn>(QStringList{"kept"}, QString());
    table.SetRowCount(2);

    // Class 9 is not a defined column class; the message puts the column index before the reason.
    TValueStream unknownClass = columnsWithClass(9);
    EXPECT_EQ(
        errorOf([&] { table.ReadColumns(unknownClass); }),
        QStringLiteral("Error occurred when creating column 0: Error Column Class not defined"));

    TValueStream truncated = columnsWithClass(1); // an int column without its limits
    // The stream reader's own message follows the column prefix.
    EXPECT_EQ(errorOf([&] { table.ReadColumns(truncated); }),
              QStringLiteral("Error occurred when creating column 0: "
                             "Stream read error: expected a 32-bit integer"));

    // A text where the count belongs fails before any column is read, with a message of its own.
    TValueStream noCount;
    noCount.WriteText(QStringLiteral("3"));
    EXPECT_EQ(errorOf([&] { table.ReadColumns(noCount); }),
              QStringLiteral("Error reading column count"));

    // After all three failures the original float column and its two rows remain, so a failed read
    // replaces nothing.
    ASSERT_EQ(table.ColumnCount(), 1);
    EXPECT_EQ(table.Column(0).CaptionLine(0), QStringLiteral("kept"));
    EXPECT_EQ(table.RowCount(), 2);

    // Zero columns and one boolean are too little for the chart parameters that follow the columns
    // in a chart table's stream.
    TGridTableChart chart(registry);
    TValueStream noChartParameters;
    noChartParameters.WriteInteger(0);
    noChartParameters.WriteBoolean(true);
    EXPECT_EQ(errorOf([&] { chart.ReadColumns(noChartParameters); }),
              QStringLiteral("Error reading graphic parameters"));

    // FromBytes itself throws UserError on bytes it cannot parse.
    EXPECT_THROW(TValueStream::FromBytes(QByteArray("\0\0\0\2\7", 5)), UserError);
}

// Older layouts: class 0 is a choice column, class 2 a float column ending at its units pattern,
// class 3 a table column with a single integer.
TEST(ColumnStream, OlderFormsAreAccepted) {
    TGridTableRegistry registry;
    TValueStream stream;
    stream.WriteInteger(3);
    stream.WriteInteger(0); // choices
    stream.WriteTextList({"Type"});
    stream.WriteBoolean(true);
    stream.WriteBoolean(false);
    stream.WriteTextList({"Clay", "Sand", "Rock"});
    stream.WriteInteger(2); // float: units pattern without marker and default
    stream.WriteTextList({"Depth"});
    stream.WriteBoolean(true);
    stream.WriteBoolean(false);
    stream.WriteBoolean(false);
    stream.WriteText(QStringLiteral("L2"));
    stream.WriteInteger(3); // table column: one integer
    stream.WriteTextList({"Edit"});
    stream.WriteBoolean(true);
    stream.WriteBoolean(false);
    stream.WriteInteger(7);

    // Without the hardwired setting the table column's template list gets one identifier reference
    // per choice, three here.
    TGridTable byChoice(registry);
    byChoice.ReadColumns(stream);
    EXPECT_EQ(static_cast<TFloatColumn&>(byChoice.Column(1)).UnitsPattern(), QStringLiteral("L2"));
    using Kind = TGridTableList::Reference::Kind;
    const auto& templates = static_cast<TTableColumn&>(byChoice.Column(2)).Templates();
    ASSERT_EQ(templates.size(), 3u); // choice k refers to identifier k
    EXPECT_EQ(templates[2], (TGridTableList::Reference{Kind::Identifier, 3}));

    // Rewind replays the same bytes, so the two tables differ only in SetHardwiredButton, set
    // before reading.
    stream.Rewind();
    TGridTable hardwired(registry);
    hardwired.SetHardwiredButton(true);
    hardwired.ReadColumns(stream);
    const auto& positions = static_cast<TTableColumn&>(hardwired.Column(2)).Templates();
    ASSERT_EQ(positions.size(), 3u); // registry position 7 for every choice
    EXPECT_EQ(positions[0], (TGridTableList::Reference{Kind::Position, 7}));
    EXPECT_EQ(positions[2], (TGridTableList::Reference{Kind::Position, 7}));
}

} // namespace
} // namespace korvel::app
