/*
 * Checks TGridTableRegistry, which keeps its tables in a list by position and gives each an
 * identifier unique within the registry. Setting an identifier another table holds swaps the two,
 * negative values are ignored, new tables skip taken identifiers, and a table leaves the registry
 * when it is destroyed. TGridTableList stores references by identifier or position and resolves
 * them on each call, so a later holder of an identifier is found. Separate registries keep plain
 * and chart tables apart, and each class has a process-wide default registry.
 */
#include "app/table/grid_table_chart.h"
#include "table_fixtures.h"

namespace korvel::app {
namespace {

TEST(Registry, TakingAUsedIdentifierSwapsAndNegativeIsIgnored) {
    TGridTableRegistry registry;
    TGridTable a(registry), b(registry);
    // Identifiers come from a counter starting at 0.
    EXPECT_EQ(a.Identifier(), 0);
    EXPECT_EQ(b.Identifier(), 1);
    a.SetIdentifier(15);
    b.SetIdentifier(15);
    EXPECT_EQ(b.Identifier(), 15);
    EXPECT_EQ(a.Identifier(), 1); // b's previous identifier
    a.SetIdentifier(-4);
    EXPECT_EQ(a.Identifier(), 1);
    EXPECT_EQ(registry.Find(15), &b);
    EXPECT_EQ(registry.Find(7), nullptr);
}

TEST(Registry, NewTablesNeverShareAnIdentifier) {
    TGridTableRegistry registry;
    TGridTable first(registry);
    first.SetIdentifier(1);
    TGridTable second(registry); // the counter's 1 is taken: skipped
    EXPECT_EQ(first.Identifier(), 1);
    EXPECT_NE(second.Identifier(), 1);
    EXPECT_EQ(registry.Count(), 2);
    {
        TGridTable temporary(registry);
        // Positions follow construction order, so the third table is at 2.
        EXPECT_EQ(registry.PositionOf(&temporary), 2);
    }
    EXPECT_EQ(registry.Count(), 2); // left on destruction
}

TEST(Registry, ListsResolveIdentifiersWhenUsed) {
    TGridTableRegistry registry;
    TGridTable oldTemplate(registry);
    oldTemplate.SetIdentifier(18);
    TGridTableList list(registry);
    // Positions and identifiers mix in one list; -1 resolves to nothing.
    list.AddIdentifier(18);
    list.AddPosition(0);
    list.AddIdentifier(-1);
    list.AddIdentifier(40);
    list.AddPosition(12);
    EXPECT_EQ(list.Resolve(0), &oldTemplate);
    EXPECT_EQ(list.Resolve(1), &oldTemplate);
    EXPECT_EQ(list.Resolve(2), nullptr);
    EXPECT_EQ(list.Resolve(3), nullptr); // no table has 40
    EXPECT_EQ(list.Resolve(4), nullptr); // beyond the registry
    EXPECT_EQ(list.Resolve(9), nullptr);
    // Identifier entries report their stored value even when unresolved (40), while position
    // entries report the identifier of the table there, or -1 when none is.
    EXPECT_EQ(list.Identifiers(), (QList<int>{18, 18, -1, 40, -1}));

    TGridTable replacement(registry);
    replacement.SetIdentifier(18); // takes over the identifier
    EXPECT_EQ(list.Resolve(0), &replacement);
    // Resize sets the number of entries.
    list.Resize(2);
    EXPECT_EQ(list.Count(), 2);
}

TEST(Registry, ChartTablesHaveTheirOwnIdentifiers) {
    TGridTableRegistry plain, chart;
    TGridTable soilLayer(plain);
    soilLayer.SetIdentifier(0);
    TGridTableChart rows(chart);
    rows.SetIdentifier(0);
    EXPECT_EQ(soilLayer.Identifier(), 0); // no swap across families
    EXPECT_EQ(plain.Find(0), &soilLayer);
    EXPECT_EQ(chart.Find(0), &rows);

    // A chart table column finds its template among chart tables, as a chart sub-table.
    rows.SetCaption(QStringLiteral("Moment and EI data"));
    // Caption, chart columns and the data-from-file flag are set so the copy made from this
    // template can be checked for them.
    rows.SetChartColumns(0, 1);
    rows.SetGetDataFromFile(true);
    rows.Add<TFloatColumnChart>(QStringList{"Bending moment"}, QStringLiteral("F-L"));
    TGridTableChart curves(chart);
    // Template identifier 0 is looked up in the chart registry, where rows holds it, not in plain.
    curves.Add<TTableColumnChart>(QStringList{""}, QList<int>{0});
    curves.SetRowCount(1);
    // qobject_cast confirms the row's sub-table is a TGridTableChart; it is registered third,
    // after rows and curves.
    auto* sub = qobject_cast<TGridTableChart*>(curves.Column(0).GetTable(0));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Caption(), QStringLiteral("Moment and EI data"));
    EXPECT_TRUE(sub->GetDataFromFile());
    EXPECT_EQ(chart.PositionOf(sub), 2);
}

TEST(Registry, TheProcessWideRegistriesAreTheDefaults) {
    TGridTable plain;
    TGridTableChart chart;
    EXPECT_EQ(&plain.Registry(), &TGridTableRegistry::Plain());
    EXPECT_EQ(&chart.Registry(), &TGridTableRegistry::Chart());
    // Each default registry holds only its own kind, so the chart table is absent from the plain
    // one.
    EXPECT_GE(TGridTableRegistry::Plain().PositionOf(&plain), 0);
    EXPECT_EQ(TGridTableRegistry::Plain().PositionOf(&chart), -1);
}

} // namespace
} // namespace korvel::app
