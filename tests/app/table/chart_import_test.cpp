/*
 * Checks how a chart table imports pasted text as rows. Each line is split into numbers. A line
 * becomes the next row only when its count of numbers equals the column count, and the rows left
 * over after the import are dropped. The import returns how many rows it filled, stops at the
 * table's maximum row count, and leaves the rows as they were when no line matches.
 */
#include "app/table/grid_table_chart.h"
#include "table_fixtures.h"

namespace korvel::app {
namespace {

// Two float columns for a curve; rows() reads each row back as an (x, y) pair so a whole table can
// be compared at once.
struct CurveTable {
    TGridTableRegistry registry;
    TGridTableChart table{registry};
    CurveTable() {
        table.Add<TFloatColumnChart>(QStringList{"Lateral Deflection, y (*)"}, QStringLiteral("L"));
        table.Add<TFloatColumnChart>(QStringList{"Soil Resistance, p"}, QStringLiteral("F/L"));
    }
    std::vector<std::pair<double, double>> rows() const {
        std::vector<std::pair<double, double>> values;
        for (int r = 0; r < table.RowCount(); ++r) {
            values.emplace_back(table.Cell(0, r).GetFloat(), table.Cell(1, r).GetFloat());
        }
        return values;
    }
};

TEST(ChartImport, LinesOfMatchingNumberCountBecomeRowsAndTheRestAreDeleted) {
    CurveTable curve;
    curve.table.SetRowCount(5);
    // The header line has no numbers and "1 2 3" has three, so only "0.1, 250" and "0.2 300 text"
    // count; the five existing rows shrink to these two.
    const int filled = curve.table.ImportRows(
        QStringLiteral("Deflection Resistance\r\n0.1, 250\r\n\t 0.2 300 text\r\n1 2 3\r\n"));
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(curve.rows(), (std::vector<std::pair<double, double>>{{0.1, 250}, {0.2, 300}}));
}

TEST(ChartImport, StopsAtMaxRowsAndKeepsRowsWhenNothingMatches) {
    CurveTable curve;
    curve.table.SetMaxRows(2);
    curve.table.SetRowCount(1);
    EXPECT_EQ(curve.table.ImportRows(QStringLiteral("1 10\n2 20\n3 30\n")), 2);
    EXPECT_EQ(curve.rows(), (std::vector<std::pair<double, double>>{{1, 10}, {2, 20}}));
    // A line of words and a lone 5 both fail the two-number match, so 0 is returned and the
    // earlier two rows stay.
    EXPECT_EQ(curve.table.ImportRows(QStringLiteral("no numbers here\n5\n")), 0);
    EXPECT_EQ(curve.table.RowCount(), 2);
    EXPECT_EQ(curve.table.ImportRows(QStringLiteral("1e-3 -4.5E2")), 1);
    EXPECT_EQ(curve.rows(), (std::vector<std::pair<double, double>>{{0.001, -450}}));
}

} // namespace
} // namespace korvel::app
