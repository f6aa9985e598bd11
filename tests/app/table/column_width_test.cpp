/*
 * Checks how a column's display width comes from a text-measuring function and the pixels per
 * inch: the widest caption line with two trailing blanks, or a per-class minimum in inches when
 * that is larger, while a string column uses its stored width. Float columns with a units pattern
 * show the unit of the table's current unit system in a caption line.
 */
#include "table_fixtures.h"

namespace korvel::app {
namespace {

// 10 pixels per character at 96 pixels per inch.
int textWidth(const QString& text) {
    return 10 * static_cast<int>(text.size());
}
constexpr int kInch = 96;

TEST(ColumnWidth, WidestCaptionLineOrTheClassMinimum) {
    TGridTableRegistry registry;
    TGridTable table(registry);
    auto& choice = table.Add<TEnumColumn>(QStringList{"Case"}, QStringList{"A"});
    auto& node = table.Add<TIntColumn>(QStringList{"N", "Nodal Number"}, 0, 0, 9);
    auto& depth = table.Add<TFloatColumn>(QStringList{"Depth", "at Bottom"}, QStringLiteral("L2"));
    auto& plain = table.Add<TFloatColumn>(QStringList{"k"}, QString());
    auto& sub = table.Add<TTableColumn>(QStringList{"Edit"}, QList<int>{-1});
    auto& name = table.Add<TStringColumn>(QStringList{"Name"}, QString(), 2.5);

    EXPECT_EQ(choice.ColumnWidth(textWidth, kInch), 144); // 1.5 inch
    EXPECT_EQ(node.ColumnWidth(textWidth, kInch), 140);   // "Nodal Number  "
    EXPECT_EQ(depth.DisplayCaptionLine(1), QStringLiteral("at Bottom (ft)  "));
    EXPECT_EQ(depth.ColumnWidth(textWidth, kInch), 180); // the units line plus two blanks
    EXPECT_EQ(plain.DisplayCaptionLine(0), QStringLiteral("k"));
    EXPECT_EQ(plain.ColumnWidth(textWidth, kInch), 48); // 0.5 inch
    EXPECT_EQ(sub.ColumnWidth(textWidth, kInch), 192);  // 2 inches
    EXPECT_EQ(name.ColumnWidth(textWidth, kInch), 240); // the stored 2.5 inches
    // Unit system 2 shows metres where the default showed feet, and the caption line follows at
    // once.
    table.SetUnits(2);
    EXPECT_EQ(depth.DisplayCaptionLine(1), QStringLiteral("at Bottom (m)  "));
}

} // namespace
} // namespace korvel::app
