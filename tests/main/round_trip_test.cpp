// Everything typed into the dialogs and table windows reaches the data file and comes back
// from it equal to the file's eight significant digits.
#include "app/main/dialogs/display_units.h"
#include "app/table/float_column.h"
#include "app/table/user_error.h"
#include "tests/main/data_windows_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <string>
#include <vector>

namespace korvel::test {
namespace {

using app::TColumn;
using app::TGridTable;
using app::TTableForm;

// A value taken from the model, labelled by where it stands so that mismatches can be named.
struct Value {
    std::string where;
    double value;
};
using Values = std::vector<Value>;

// Every value of a table and of its rows' sub-tables, labelled by where it stands.
void collect(const TGridTable& table, const std::string& where, Values& out) {
    // The row count is recorded first, so a table that comes back with a different number of rows
    // shows up as a mismatch.
    out.push_back({where + " rows", static_cast<double>(table.RowCount())});
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 0; c < table.ColumnCount(); ++c) {
            const TColumn& column = table.Column(c);
            const std::string at = where + " [" + std::to_string(r) + "," + std::to_string(c) + "]";
            // Float, integer and enum cells are recorded as doubles. Table cells are walked
            // recursively with the cell's label as prefix. Other column classes are skipped.
            switch (column.ClassId()) {
            case app::ColumnClass::Float:
                out.push_back({at, column.GetFloat(r)});
                break;
            case app::ColumnClass::Int:
            case app::ColumnClass::Enum:
                out.push_back({at, static_cast<double>(column.GetInteger(r))});
                break;
            case app::ColumnClass::Table:
                // A row without a sub-table adds nothing.
                if (const TGridTable* sub = column.GetTable(r)) collect(*sub, at, out);
                break;
            default:
                break;
            }
        }
    }
}

// The tolerance is relative: 6e-8 of the original value. For 12.345678912 it is about 7.4e-7,
// which covers the 8.8e-8 lost when rounding to 12.345679. A zero value gets zero tolerance and
// must come back exactly.
void expectSameToEightDigits(const Values& before, const Values& after) {
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].where, after[i].where);
        const double tolerance = 6e-8 * std::fabs(before[i].value);
        EXPECT_NEAR(after[i].value, before[i].value, tolerance) << before[i].where;
    }
}

class RoundTrip : public DataWindows {
  protected:
    // Entries of ten significant digits: signs, small and large magnitudes.
    QString next() {
        // The exponent cycles with period 7 and the multiplier with period 8, so successive
        // entries rarely repeat.
        static const int exponents[] = {0, 1, -2, 3, -5, 6, 2};
        const int k = counter_++;
        // For k = 4: 1.4938271564 × 10^-5. Since 4 % 3 == 1 the value is negated, and 'g' with 10
        // digits gives "-1.4938271564e-05".
        const double magnitude = (1.0 + 0.1234567891 * (k % 8)) * std::pow(10.0, exponents[k % 7]);
        return QString::number(k % 3 == 1 ? -magnitude : magnitude, 'g', 10);
    }

    // An entry the column takes: one it would refuse (a negative strength, a friction angle
    // above 50) is given as its magnitude, within 50 when need be.
    static QString taken(const app::TFloatColumn& column, int row, const QString& entry) {
        // CheckEntry throws UserError to refuse a value. Candidates are tried in order and the
        // first one accepted is returned. For -73.2 the value and 73.2 are refused, and 23.2 is
        // used. If all are refused, the entry is returned unchanged.
        const double value = entry.toDouble();
        for (const double candidate :
             {value, std::fabs(value), std::fmod(std::fabs(value), 50.0)}) {
            try {
                column.CheckEntry(row, candidate);
                return QString::number(candidate, 'g', 10);
            } catch (const app::UserError&) {
            }
        }
        return entry;
    }

    // Fills the real cells of every row with new entries (integer cells from `whole`).
    void fill(TTableForm& window, const std::function<QString(int row, int column)>& whole = {}) {
        // g indexes grid columns, and VisibleColumn maps each one to its table column.
        TGridTable& table = *window.Table();
        for (int r = 0; r < table.RowCount(); ++r) {
            for (int g = 0; g < window.Grid().columnCount(); ++g) {
                const TColumn& column = table.VisibleColumn(g);
                // Float cells get a fresh entry and integer cells get whole(r, g). Cells of any
                // other class are left as they are.
                if (column.ClassId() == app::ColumnClass::Float)
                    typeCell(window, r, g,
                             taken(static_cast<const app::TFloatColumn&>(column), r, next()));
                else if (column.ClassId() == app::ColumnClass::Int)
                    typeCell(window, r, g, whole(r, g));
            }
        }
    }

    // Adds rows with the window's button until the table has `rows`.
    static void grow(TTableForm& window, int rows) {
        // AddRow is clicked until the table has enough rows. A table that already has that many
        // gets no clicks.
        while (window.Table()->RowCount() < rows)
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("AddRow")),
                              Qt::LeftButton);
    }

    TTableForm& open(const char* action, TGridTable& table) {
        trigger(action);
        return windowOf(table);
    }

    // FeetShown and PerSquareFootShown convert these fields for the model's unit system, so they
    // are compared in that form.
    Values snapshot() {
        auto& m = model();
        const int u = m.UnitSystem;
        Values values = {
            {"IncrementCount", static_cast<double>(m.IncrementCount)},
            {"IncrementLength", m.IncrementLength},
            {"MaxDeflection", m.MaxDeflection},
            {"ClosureTolerance", m.ClosureTolerance},
            {"FreeHeight", app::FeetShown(m.FreeHeight, u)},
            {"WidthActive", m.WidthActive},
            {"WidthPY", m.WidthPY},
            {"WaterDepthBackfill", app::FeetShown(m.WaterDepthBackfill, u)},
            {"WaterDepthExcavation", app::FeetShown(m.WaterDepthExcavation, u)},
            {"ActivePressureFactor", m.ActivePressureFactor},
            {"BackfillSlope", m.BackfillSlope},
            {"UniformSurcharge", app::PerSquareFootShown(m.UniformSurcharge, u)},
        };
        // tables_ sets both which tables are collected and their order, so the before and after
        // lists line up.
        for (const char* table : tables_) {
            for (TGridTable* t : m.Tables().AllTables()) {
                if (t->Caption() == QLatin1String(table)) collect(*t, table, values);
            }
        }
        return values;
    }

    // Saves, opens the file again and compares.
    void saveAndReopen(const QString& file) {
        // The snapshot is taken before saving, so it compares what was typed with what the file
        // gives back.
        const Values before = snapshot();
        trigger("actFileSave");
        EXPECT_TRUE(prompts().informs.isEmpty()) << prompts().informs.join(u' ').toStdString();
        prompts().openNames.push_back(file);
        trigger("actFileOpen");
        EXPECT_EQ(prompts().informs.size(), 1); // "Data file: ..., has been read by KORVEL 2015"
        prompts().informs.clear();
        expectSameToEightDigits(before, snapshot());
    }

    std::vector<const char*> tables_;
    int counter_ = 0;
};

// Each option is switched on first so that its dialogs and tables take entries.
TEST_F(RoundTrip, EveryDialogAndTableEntryComesBackFromTheFile) {
    const QString file = openExample("cantilever-sheet-pile-sand.kv5d");
    for (const char* option :
         {"actApplyLoads", "actApplyRestraints", "actApplySprings", "actApplyTiebacks",
          "actApplySurcharge", "actApplyPYModification", "actApplyExternalPY", "actApplyMomentEI"})
        trigger(option);
    auto& t = model().Tables();

    trigger("actDataTitle");
    // Selecting all and typing replaces the title. The new title has a comma, parentheses, a slash
    // and an ampersand.
    auto* title = active()->findChild<QLineEdit*>(QStringLiteral("Title"));
    title->setFocus();
    title->selectAll();
    type(QStringLiteral("Round trip: 1 wall, 2 pairs (a/b) & more"));

    trigger("actDataWallProperties");
    // Each entry has ten significant digits, more than the eight the file keeps.
    const std::pair<const char*, const char*> properties[] = {
        {"IncrementLength", "1.6234567891"},
        {"MaxDeflection", "12.345678912"},
        {"ClosureTolerance", "1.2345678912E-5"},
        {"FreeHeight", "10.123456789"}};
    for (const auto& [name, text] : properties)
        enter(*active()->findChild<TDataEdit*>(QLatin1String(name)), QLatin1String(text));
    trigger("actDataWallConfiguration");
    const std::pair<const char*, const char*> configuration[] = {
        {"WidthActive", "12.345678912"},
        {"WaterDepthBackfill", "30.987654321"},
        {"WidthPY", "11.111111111"},
        {"WaterDepthExcavation", "31.234567891"},
        {"ActivePressureFactor", "1.2345678912"},
        {"BackfillSlope", "-12.345678912"},
        {"UniformSurcharge", "123.45678912"}};
    for (const auto& [name, text] : configuration)
        enter(*active()->findChild<TDataEdit*>(QLatin1String(name)), QLatin1String(text));

    // Gives integer cells 10 × row + column, so row 2, column 1 gets "21".
    const auto node = [](int row, int column) { return QString::number(10 * row + column); };

    trigger("actDataWallProperties");
    QTest::mouseClick(active()->findChild<QPushButton*>(QStringLiteral("EnterSectionData")),
                      Qt::LeftButton);
    TTableForm& sections = windowOf(t.PileSect());
    grow(sections, 2);
    fill(sections, node);
    keyOnControl(sections, 0, 2, Qt::Key_2); // interpolate; the last row stays constant

    for (const auto& [action, table] : {std::pair{"actDataRestraints", &t.SoilLayer()},
                                        std::pair{"actDataPYModification", &t.PYMod()}}) {
        TTableForm& window = open(action, *table);
        grow(window, 3);
        fill(window, node);
        // Only the soil layer window has its row-1 control keyed.
        if (table == &t.SoilLayer()) keyOnControl(window, 1, 0, Qt::Key_2);
    }

    // A dialog's button opens its table.
    const auto fromDialog = [this](const char* action, TGridTable& table) -> TTableForm& {
        trigger(action);
        QTest::mouseClick(active()->findChild<QPushButton*>(QStringLiteral("EditTable")),
                          Qt::LeftButton);
        return windowOf(table);
    };
    for (TGridTable* table : {&t.BoundCond(), &t.SoilStrength()}) {
        TTableForm& window = fromDialog(
            table == &t.BoundCond() ? "actDataConcentratedLoads" : "actDataSprings", *table);
        grow(window, 2);
        fill(window, node);
        keyOnControl(window, 0, 0, Qt::Key_2);
    }
    TTableForm& tiebacks = fromDialog("actDataTiebacks", t.TiebackTable1());
    grow(tiebacks, 2);
    // The tiebacks are filled with no integer supplier; only their float cells are typed.
    fill(tiebacks);
    TTableForm& surcharges = fromDialog("actDataSurcharge", t.SurchargeTable());
    grow(surcharges, 3);
    fill(surcharges);
    keyOnControl(surcharges, 1, 0, Qt::Key_2);
    keyOnControl(surcharges, 2, 0, Qt::Key_3);

    // One layer of each kind of parameter table, each table filled in its own window.
    TTableForm& layers = open("actDataSoilLayers", t.NewSoil());
    grow(layers, 5);
    // Keys 1, 4, 5, 6 and 7 pick the layer type in column 0. Column 1 gets 5(r+1) + 0.123456789,
    // so r = 2 gives 15.123456789.
    const Qt::Key types[] = {Qt::Key_1, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7};
    for (int r = 0; r < 5; ++r) {
        keyOnControl(layers, r, 0, types[r]);
        typeCell(layers, r, 1, QString::number(5 * (r + 1) + 0.123456789, 'g', 10));
        // Space on column 2 opens the row's parameter table, which is filled and closed before the
        // next row.
        keyOnControl(layers, r, 2, Qt::Key_Space);
        TTableForm& parameters = windowOf(*t.NewSoil().Column(2).GetTable(r));
        fill(parameters);
        parameters.Container()->close();
    }

    // The curve tables open as windows of their own over the main window.
    for (const auto& [action, table] : {std::pair{"actDataExternalPY", &t.PYCurves2()},
                                        std::pair{"actDataMomentEI", &t.MEICurves2()}}) {
        TTableForm& sets = open(action, *table);
        // These windows are expected to be modal.
        EXPECT_TRUE(sets.IsModal());
        grow(sets, 2);
        fill(sets, [](int row, int column) { return QString::number(20 * row + column); });
        for (int r = 0; r < 2; ++r) {
            // The curve sub-table is in column 1 for p-y sets and column 2 for moment-EI sets.
            keyOnControl(sets, r, table == &t.PYCurves2() ? 1 : 2, Qt::Key_Space);
            TTableForm& curve =
                windowOf(*table->Column(table == &t.PYCurves2() ? 1 : 2).GetTable(r));
            grow(curve, 3);
            fill(curve);
            curve.Container()->close();
        }
        sets.Container()->close();
    }

    tables_ = {"Wall Stiffness",
               "Specify Deflection and Slope on Wall",
               "p-y Modification Factors",
               "Concentrated Loads on Wall",
               "Lateral Spring and Rotation Spring",
               "Tieback (ground anchor) Table",
               "Surcharge Loads",
               "Soil Layers",
               "Sets of Ext. p-y Curves",
               "Nonlinear Moment vs EI Curves"};
    // CommitEdits is expected to push all pending entries into the model before it is checked and
    // saved.
    ASSERT_TRUE(form().CommitEdits());
    EXPECT_EQ(model().Title, QStringLiteral("Round trip: 1 wall, 2 pairs (a/b) & more"));
    // The stored free height is expected to be exactly the entry multiplied by 12.
    EXPECT_EQ(model().FreeHeight, 10.123456789 * 12);
    saveAndReopen(file);
    EXPECT_EQ(model().Title, QStringLiteral("Round trip: 1 wall, 2 pairs (a/b) & more"));
    EXPECT_EQ(t.SurchargeTable().Cell(0, 2).GetInteger(), 3);
    // Row 4 was keyed with 7, and after reopening its parameter table has the caption "Weak Rock".
    EXPECT_EQ(t.NewSoil().Column(2).GetTable(4)->Caption(), QStringLiteral("Weak Rock"));
    // Each curve was grown to 3 rows, and the second set still has 3 after reopening.
    EXPECT_EQ(t.PYCurves2().Column(1).GetTable(1)->RowCount(), 3);

    // A distributed earth pressure is written only while the user specifies the pressure.
    trigger("actPressureUser");
    TTableForm& pressure = open("actDataDistributed", t.DistLoad());
    grow(pressure, 4);
    fill(pressure);
    // Only the distributed loads are compared in this round, together with the scalar fields.
    tables_ = {"Distributed Loads"};
    saveAndReopen(file);
}

} // namespace
} // namespace korvel::test
