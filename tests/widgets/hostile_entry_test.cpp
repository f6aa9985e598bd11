// Whatever a user types into a cell or a numeric field is either taken as a finite number or
// refused with a message; nothing brings the program down or stores a non-number.
#include "app/table/widgets/data_edit.h"
#include "widget_fixtures.h"

#include <cmath>

namespace korvel::app {
namespace {

using testing::focusCell;
using testing::Messages;
using testing::press;
using testing::TableHost;
using testing::type;

const char* const kEntries[] = {
    " ",
    "1e400",
    "-1e400",
    "1/0",
    "0/0",
    "ln0",
    "sqrt(-1)",
    "1e308*10",
    "171!",
    "170!",
    "$FFFFFFFFFFFFFFFFFFFFFF",
    "((((",
    "))))",
    "()",
    "2^2^2^2^2^2",
    "--5",
    "-",
    "%",
    "!",
    "=",
    "&|",
    "1e-400",
    "9999999999999999999999",
    "pi*e",
    "sin",
    "1,5",
    "1.5.5",
    "e",
    "$",
    "2147483648",
    "-2147483649",
    "0x10",
    "1e",
    "arccos(2)",
    "tan(pi/2)",
};

class HostileEntry : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileEntry, IsTakenAsAFiniteNumberOrRefused) {
    TableHost host;
    Messages messages;
    TGridTable& table = host.tables.PileSect();
    TTableForm& form = host.Open(table);
    const QString entry = QString::fromLatin1(GetParam());
    for (const int column : {0, 3}) { // an integer and a real column
        messages.shown.clear();
        focusCell(form, 0, column);
        type(entry);
        press(Qt::Key_Return);
        const bool refused = !messages.shown.isEmpty();
        if (refused) {
            press(Qt::Key_Escape);
        } else if (column == 3) {
            EXPECT_TRUE(std::isfinite(table.Cell(3, 0).GetFloat())) << GetParam();
        }
        EXPECT_TRUE(form.CommitEdits()) << GetParam();
    }

    QWidget window;
    auto* field = new TDataEdit(&window);
    field->SetIntegerOnly(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->selectAll();
    type(entry);
    if (!field->Validate()) {
        EXPECT_FALSE(messages.shown.isEmpty());
        field->SetNumber(0);
    }
    EXPECT_TRUE(std::isfinite(field->GetNumber())) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Entries, HostileEntry, ::testing::ValuesIn(kEntries));

} // namespace
} // namespace korvel::app
