#include "table_fixtures.h"

#include <cmath>
#include <limits>

namespace korvel::app {
namespace {

using testing::errorOf;
using testing::RecordingWindow;

// One column of each kind: int (0..2147483600), choice, float, text, table.
struct EntryTable {
    TGridTableRegistry registry;
    TGridTable table{registry};
    EntryTable() {
        table.Add<TIntColumn>(QStringList{"Nodal No."}, 0, 0, 2147483600);
        table.Add<TEnumColumn>(QStringList{"Case"}, QStringList{"Deflection", "Slope"});
        table.Add<TFloatColumn>(QStringList{"Deflection"}, QStringLiteral("L"));
        table.Add<TStringColumn>(QStringList{"Name"}, QString(), 1.0);
        table.Add<TTableColumn>(QStringList{"Points"}, QList<int>{-1});
        table.SetRowCount(1);
    }
};

struct EntryCase {
    int column;
    const char* entry;
    const char* storedText; // nullptr: the entry fails with `message`
    const char* message;
};

void checkEntries(TGridTable& table, const std::vector<EntryCase>& cases) {
    for (const auto& c : cases) {
        TData& cell = table.Cell(c.column, 0);
        const QString before = cell.GetText();
        const QString entry = QString::fromLatin1(c.entry);
        if (c.storedText) {
            cell.SetText(entry);
            EXPECT_EQ(cell.GetText(), QLatin1String(c.storedText)) << c.column << " " << c.entry;
        } else {
            EXPECT_EQ(errorOf([&] { cell.SetText(entry); }), QLatin1String(c.message))
                << c.column << " " << c.entry;
            EXPECT_EQ(cell.GetText(), before) << "a failing entry stored something";
        }
    }
}

TEST(CellEntry, ClosedTableStoresRoundedIntegersAndValidatesNumbers) {
    EntryTable t;
    checkEntries(t.table,
                 {
                     {2, "12*3", "36", nullptr},
                     {2, "1/3", "0.33333333", nullptr}, // shown with 8 digits
                     {2, "-5", "-5", nullptr},          // floats have no range check
                     {2, "", nullptr, "Entry cannot be blank."},
                     {2, "  ", nullptr, "Entry cannot be blank."},
                     {2, "abc", nullptr, "abc is not a valid number."},
                     {2, "1/0", nullptr, "1/0 is not a valid number."},
                     {0, "2.5", "2", nullptr}, // rounded to even, unchecked
                     {0, "-7", "-7", nullptr}, // outside the limits, unchecked
                     {0, "3E9", nullptr, "Entry must be between -2147483648 and 2147483647."},
                     {0, "abc", nullptr, "abc is not a valid number."},
                     {1, "2", "2", nullptr},
                     {1, "99", "99", nullptr}, // not checked against the choices
                     {1, "2.5", nullptr, "Value must be an integer."},
                     {1, "3E9", nullptr, "Value must be an integer."},
                     {1, "", nullptr, "Entry cannot be blank."},
                     {3, " as is ", " as is ", nullptr},
                     {3, "", "", nullptr},
                 });
}

TEST(CellEntry, OpenWindowChecksIntegerColumnsAgainstTheirLimits) {
    EntryTable t;
    RecordingWindow window(t.table);
    checkEntries(t.table, {
                              {0, "7", "7", nullptr},
                              {0, "2147483600", "2147483600", nullptr},
                              {0, "2.5", nullptr, "Entry must be an integer."},
                              {0, "3.00000000001", "3", nullptr}, // within 1e-10 of a whole number
                              {0, "-1", nullptr, "Entry must be between 0 and 2147483600."},
                              {0, "2147483601", nullptr, "Entry must be between 0 and 2147483600."},
                          });
}

TEST(CellEntry, AccessOfTheWrongKindFails) {
    EntryTable t;
    const QString wrong = QStringLiteral("Data of wrong type");
    EXPECT_EQ(errorOf([&] { t.table.Cell(0, 0).GetFloat(); }), wrong);
    EXPECT_EQ(errorOf([&] { t.table.Cell(2, 0).SetInteger(1); }), wrong);
    EXPECT_EQ(errorOf([&] { t.table.Cell(3, 0).GetInteger(); }), wrong);
    EXPECT_EQ(errorOf([&] { t.table.Cell(1, 0).GetTable(); }), wrong);
    EXPECT_EQ(errorOf([&] { t.table.Cell(4, 0).SetFloat(1.0); }), wrong);
    EXPECT_EQ(errorOf([&] { t.table.Cell(2, 1); }), QStringLiteral("Index out of bounds"));
    EXPECT_EQ(errorOf([&] { t.table.Cell(5, 0); }), QStringLiteral("Index out of bounds"));
}

TEST(CellEntry, NonFiniteValuesNeverEnterAFloatCell) {
    EntryTable t;
    t.table.Cell(2, 0).SetFloat(4.0);
    for (double bad :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(errorOf([&] { t.table.Cell(2, 0).SetFloat(bad); }),
                  QStringLiteral("Entry must be a finite number."));
    }
    EXPECT_EQ(t.table.Cell(2, 0).GetFloat(), 4.0);
}

} // namespace
} // namespace korvel::app
