#include "table_fixtures.h"

namespace korvel::app {
namespace {

using testing::errorOf;

// Top and bottom depths of consecutive rows, linked.
struct DepthTable {
    TGridTableRegistry registry;
    TGridTable table{registry};
    DepthTable() {
        auto& top = table.Add<TFloatColumn>(QStringList{"Top"}, QStringLiteral("L2"), -1.0);
        top.SetTopDepth(true);
        table.Add<TFloatColumn>(QStringList{"Bottom"}, QStringLiteral("L2"), -1.0);
    }
    std::vector<double> column(int c) const {
        std::vector<double> values;
        for (int r = 0; r < table.RowCount(); ++r)
            values.push_back(table.Cell(c, r).GetFloat());
        return values;
    }
};

TEST(DepthLinks, TopAndBottomOfNeighbouringRowsMoveTogether) {
    DepthTable d;
    d.table.SetRowCount(3);
    d.table.Cell(1, 0).SetFloat(5); // bottom of row 0 is the top of row 1
    d.table.Cell(0, 2).SetFloat(9); // top of row 2 is the bottom of row 1
    EXPECT_EQ(d.column(0), (std::vector<double>{-1, 5, 9}));
    EXPECT_EQ(d.column(1), (std::vector<double>{5, 9, -1}));

    d.table.InsertRowGroup(1); // the new row spans the gap
    EXPECT_EQ(d.column(0), (std::vector<double>{-1, 5, 5, 9}));
    EXPECT_EQ(d.column(1), (std::vector<double>{5, 5, 9, -1}));
    d.table.Cell(1, 1).SetFloat(7);
    d.table.DeleteRowGroup(2); // the row below takes the bottom of the row above
    EXPECT_EQ(d.column(0), (std::vector<double>{-1, 5, 7}));
    EXPECT_EQ(d.column(1), (std::vector<double>{5, 7, -1}));
}

TEST(DepthLinks, ATopDepthColumnNeedsAFloatColumnAfterIt) {
    TGridTableRegistry registry;
    TGridTable table(registry);
    table.Add<TFloatColumn>(QStringList{"Top"}, QString()).SetTopDepth(true);
    table.Add<TIntColumn>(QStringList{"Node"}, 0, 0, 9);
    EXPECT_EQ(
        errorOf([&] { table.SetRowCount(1); }),
        QStringLiteral("If column if a topdepth then the next column must be a float column"));
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.Column(0).RowCount(), 0);
}

} // namespace
} // namespace korvel::app
