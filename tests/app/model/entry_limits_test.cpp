// Values no soil or wall can have are refused when they are entered, with the column's message;
// the table keeps its value.
#include "tests/app/model/model_fixture.h"

#include "app/table/user_error.h"

#include <gtest/gtest.h>

namespace korvel::app::test {
namespace {

// The message a refused entry gives; empty when the entry was taken.
QString Refusal(TGridTable& table, int column, int row, const QString& text) {
    const double before = table.Column(column).GetFloat(row);
    try {
        table.Cell(column, row).SetText(text);
    } catch (const UserError& e) {
        EXPECT_EQ(table.Column(column).GetFloat(row), before) << text.toStdString();
        return e.message();
    }
    return {};
}

TEST(EntryLimits, SoilAndWallValuesOutsideTheirRangeAreRefused) {
    ModelFixture f;
    auto& t = f.tables;
    // A sand layer and a clay layer: their parameter tables are copies of the templates.
    SetRow(t.NewSoil(), 0, {4, 10});
    SetRow(t.NewSoil(), 1, {1, 20});
    TGridTable& sand = *t.NewSoil().Column(2).GetTable(0);
    TGridTable& clay = *t.NewSoil().Column(2).GetTable(1);
    ASSERT_EQ(sand.Caption(), QStringLiteral("Sand"));

    const QString between = QStringLiteral("Entry must be between 0 and 50.");
    const QString positive = QStringLiteral("Entry must be greater than 0.");
    const QString notNegative = QStringLiteral("Entry must be greater than or equal to 0.");
    const struct {
        TGridTable* table;
        int column;
        const char* text;
        QString message;
    } cases[] = {
        {&sand, 1, "95", between},         // friction angle
        {&sand, 1, "-1", between},         //
        {&sand, 1, "50", {}},              //
        {&sand, 0, "0", positive},         // unit weight
        {&sand, 0, "0.0694", {}},          //
        {&sand, 2, "-90", notNegative},    // k(py)
        {&clay, 1, "-500", notNegative},   // cohesive strength
        {&clay, 0, "-0.1", positive},      // unit weight
        {&t.TblSilt1(), 1, "51", between}, // the templates refuse as their copies do
        {&t.TblRock1(), 1, "-1", notNegative},
        {&t.TblRock2(), 3, "-2E5", notNegative},
        {&t.TiebackTable1(), 2, "-29E6", notNegative},
        {&t.PileSect(), 3, "-1E9", notNegative},
        {&t.PileSect(), 3, "0", {}},
        // A curve point's deflection towards the backfill is negative.
        {t.PYCurves2().Column(1).GetTable(0), 0, "-0.5", {}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.table, nullptr);
        EXPECT_EQ(Refusal(*c.table, c.column, 0, QString::fromLatin1(c.text)), c.message)
            << c.table->Caption().toStdString() << " column " << c.column << ": " << c.text;
    }
}

TEST(EntryLimits, ALayerBottomIsNotAboveTheBottomOfTheLayerAbove) {
    ModelFixture f;
    TGridTable& layers = f.tables.NewSoil();
    SetRow(layers, 0, {4, 10});
    SetRow(layers, 1, {4, 20});
    EXPECT_EQ(Refusal(layers, 1, 1, QStringLiteral("5")),
              QStringLiteral("Entry must be greater than or equal to 10, the value in the row "
                             "above."));
    EXPECT_EQ(Refusal(layers, 1, 0, QStringLiteral("25")),
              QStringLiteral("Entry must be less than or equal to 20, the value in the row "
                             "below."));
    EXPECT_EQ(Refusal(layers, 1, 0, QStringLiteral("-3")),
              QStringLiteral("Entry must be greater than or equal to 0."));
    EXPECT_EQ(Refusal(layers, 1, 1, QStringLiteral("10")), QString()); // a layer may be thin

    // A row added below holds no bottom yet; it does not hold back the row above it.
    layers.AppendRowGroup();
    EXPECT_EQ(Refusal(layers, 1, 1, QStringLiteral("30")), QString());
    EXPECT_EQ(Refusal(layers, 1, 2, QStringLiteral("40")), QString());
}

} // namespace
} // namespace korvel::app::test
