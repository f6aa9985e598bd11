/*
 * Tests the numeric entry field, its units label and the combo variant. An entry is validated
 * against minimum and maximum limits and an integer rule, and may be an expression or hex. A
 * failed check clamps the field or keeps its text, shows a message and holds on to focus. Values
 * are shown with the shortest text that reads back as the same double. The field's label combines
 * a caption with a unit pattern, and fieldUnitsLabel swaps force and length tokens for one unit
 * system's names. Messages records the shown messages, and type and press send keystrokes.
 */
#include "app/table/widgets/data_combo.h"
#include "app/table/widgets/data_edit.h"
#include "app/table/widgets/field_units.h"
#include "widget_fixtures.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvel::app {
namespace {

using testing::Messages;
using testing::press;
using testing::settle;
using testing::type;

// A window with two numeric fields; the first has the focus.
struct Fields {
    QWidget window;
    // The widgets are children of the window, which deletes them.
    QLabel* label = new QLabel(&window);
    TDataEdit* field = new TDataEdit(&window);
    TDataEdit* other = new TDataEdit(&window);
    Fields() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(field);
        layout->addWidget(other);
        // Links the label so it follows the field's caption, units and enabled state.
        field->SetEditLabel(label);
        window.show();
        window.activateWindow();
        // Waits for activation so the focus set next takes effect in an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::OtherFocusReason);
        // The selection lets the first typed key replace the current text.
        field->selectAll();
    }
};

struct EntryCase {
    bool integerOnly;
    const char* typed;
    const char* shown;   // the field's text afterwards
    // Besides being compared with the last message, emptiness decides the expected IsValid result.
    const char* message; // empty when the entry is valid
};

class DataEditEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DataEditEntry, EnterValidatesAgainstTheLimitsAndTheIntegerRule) {
    Messages messages;
    Fields f;
    f.field->SetIntegerOnly(GetParam().integerOnly);
    f.field->SetMaxVal(300);
    f.field->SetMinVal(1);
    // Changing the limits can move the value, so the text is selected again before typing.
    f.field->selectAll();
    type(QString::fromLatin1(GetParam().typed));
    press(Qt::Key_Return);
    EXPECT_EQ(f.field->text(), QString::fromLatin1(GetParam().shown));
    EXPECT_EQ(messages.last(), QString::fromLatin1(GetParam().message));
    EXPECT_EQ(f.field->IsValid(), QString::fromLatin1(GetParam().message).isEmpty());
    EXPECT_TRUE(f.field->hasFocus());
    // After Enter the field keeps focus and the whole text is selected.
    EXPECT_EQ(f.field->selectedText(), f.field->text()); // ready to be typed over
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataEditEntry,
    ::testing::Values(EntryCase{true, "500", "300", "Entry must be less than or equal to 300"},
                      EntryCase{true, "-5", "1", "Entry must be greater than or equal to 1"},
                      EntryCase{true, "2.5", "2.5", "Entry must be an integer."},
                      EntryCase{true, "abc", "abc", "Entry must be a valid integer."},
                      EntryCase{
                          false, "abc", "abc",
                          "Entry could not be evaluated:\ninvalid character(s) in expression"},
                      EntryCase{false, "12*3", "36", ""}, EntryCase{false, "2.5", "2.5", ""},
                      EntryCase{true, "$1F", "31", ""}));

TEST(DataEdit, OperatorAfterEnterContinuesTheValue) {
    Fields f;
    type(QStringLiteral("40"));
    press(Qt::Key_Return);
    // After Enter an operator key appends to the selected value instead of replacing it, so "40"
    // then "*2" gives "40*2", which evaluates to 80.
    type(QStringLiteral("*2"));
    EXPECT_EQ(f.field->text(), QStringLiteral("40*2"));
    press(Qt::Key_Return);
    EXPECT_EQ(f.field->text(), QStringLiteral("80"));
    // Any other key replaces the selected value.
    type(QStringLiteral("7"));
    EXPECT_EQ(f.field->text(), QStringLiteral("7"));
}

TEST(DataEdit, LeavingAnInvalidFieldBringsTheFocusBack) {
    Messages messages;
    Fields f;
    f.field->SetMaxVal(45);
    type(QStringLiteral("50"));
    // Moving focus away triggers validation. The field is clamped to 45, reports the limit and
    // takes the focus back.
    f.other->setFocus(Qt::TabFocusReason);
    // Lets the queued validation and focus change run.
    settle();
    EXPECT_EQ(messages.shown, QStringList{"Entry must be less than or equal to 45"});
    EXPECT_EQ(f.field->text(), QStringLiteral("45"));
    EXPECT_TRUE(f.field->hasFocus());
}

TEST(DataEdit, LimitsMoveTheValueIntoTheirRange) {
    Fields f;
    f.field->SetNumber(0);
    // Setting a limit moves a current value that lies outside it: 0 rises to 1 and 250 drops to
    // 200.
    f.field->SetMinVal(1); // a new model's 0 increments show as 1
    EXPECT_EQ(f.field->text(), QStringLiteral("1"));
    f.field->SetNumber(250);
    f.field->SetMaxVal(200);
    EXPECT_EQ(f.field->text(), QStringLiteral("200"));
    // A maximum below the minimum is raised to the minimum.
    f.field->SetMaxVal(0); // below the minimum: raised to it
    EXPECT_EQ(f.field->MaxVal(), 1);
    f.field->SetIntegerOnly(true);
    f.field->SetMinVal(-1e12);
    // Integer mode holds the minimum within the 32-bit range.
    EXPECT_EQ(f.field->MinVal(), -2147483648.0);
    f.field->SetHex(true);
    f.field->SetNumber(1);
    // Hex display is "$" followed by four digits.
    EXPECT_EQ(f.field->text(), QStringLiteral("$0001"));
}

TEST(DataEdit, ShowsTheFewestDigitsThatReadBackAsTheValue) {
    Fields f;
    const std::pair<double, const char*> cases[] = {{1e-5, "1E-5"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {120.0000648, "120.0000648"},
                                                    {-2.9e11, "-290000000000"},
                                                    {1.0 / 3, "0.3333333333333333"},
                                                    {80, "80"},
                                                    {0.00012, "0.00012"},
                                                    {2.5e-7, "2.5E-7"},
                                                    {1e18, "1E18"},
                                                    {123456789012345678.0, "123456789012345680"}};
    // Each case checks both the shown text and that GetNumber returns exactly the same double. For
    // example, 123456789012345678.0 is stored as a double whose shortest exact text is
    // 123456789012345680.
    for (const auto& [value, text] : cases) {
        f.field->SetNumber(value);
        EXPECT_EQ(f.field->text(), QLatin1String(text));
        EXPECT_EQ(f.field->GetNumber(), value) << text;
    }
}

TEST(DataEdit, LabelShowsCaptionAndUnitsAndFollowsTheFieldsState) {
    Fields f;
    f.field->SetCaption(QStringLiteral("Uniform load"));
    f.field->SetUnitsString(QStringLiteral("F/L2^2"));
    f.field->SetUnits(2);
    // Units 2 turns F into kN and L2 into m.
    EXPECT_EQ(f.label->text(), QStringLiteral("Uniform load (kN/m^2)"));
    // A units value with no table of names leaves the pattern as written.
    f.field->SetUnits(9); // clamped to other units
    EXPECT_EQ(f.label->text(), QStringLiteral("Uniform load (F/L2^2)"));
    f.field->setEnabled(false);
    EXPECT_FALSE(f.label->isEnabled());
    // Without a units string the label shows only the caption, with no parentheses.
    f.field->SetUnitsString(QString());
    EXPECT_EQ(f.label->text(), QStringLiteral("Uniform load"));
}

struct UnitsCase {
    const char* pattern;
    int units;
    const char* label;
};

class FieldUnits : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(FieldUnits, ReplaceOneForceAndOneLengthTokenKind) {
    // In a pattern, units 1 gives English names, units 2 gives SI names, and other values leave it
    // unchanged. Only the first force kind and the first length kind found are replaced, so "F2/F"
    // becomes "tons/F".
    EXPECT_EQ(fieldUnitsLabel(QString::fromLatin1(GetParam().pattern), GetParam().units),
              QString::fromLatin1(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FieldUnits,
    ::testing::Values(UnitsCase{"F/L2^2", 2, "kN/m^2"}, UnitsCase{"F/L2^2", 1, "lbs/ft^2"},
                      UnitsCase{"F/L2^2", 3, "F/L2^2"}, UnitsCase{"F-L^2", 1, "lbs-in^2"},
                      UnitsCase{"F1/L1", 2, "kN/mm"}, UnitsCase{"F4", 1, "lb-sec2/in"},
                      // Only the first kind found is replaced: F2 here, not F.
                      UnitsCase{"F2/F", 1, "tons/F"}, UnitsCase{"L3/L", 2, "rad/L"},
                      UnitsCase{"deg.", 1, "deg."}));

TEST(DataCombo, NamedItemsStandForTheirValuesAndOnlyNumberKeysAreTaken) {
    Messages messages;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QLabel label;
    auto* combo = new TDataCombo(&window);
    layout->addWidget(combo);
    combo->addItems({QStringLiteral("Steel"), QStringLiteral("Concrete")});
    // Values pair with the items by index, so "Concrete" stands for 4000000.
    combo->SetValues({QStringLiteral("29000000"), QStringLiteral("4000000")});
    combo->SetMaxVal(1e9);
    combo->SetCaption(QStringLiteral("Modulus"));
    combo->SetUnitsString(QStringLiteral("F/L^2"));
    combo->SetEditLabel(&label);
    // With no units set, the label uses the English name for F/L^2.
    EXPECT_EQ(label.text(), QStringLiteral("Modulus (lbs/in^2)"));
    combo->setCurrentIndex(1);
    EXPECT_EQ(combo->GetNumber(), 4000000.0);

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus(Qt::OtherFocusReason);
    combo->setEditText(QString());
    // The 'x' is refused and the 'e' is taken as an upper-case exponent, giving "15E3". Enter
    // evaluates it to 15000.
    type(QStringLiteral("1x5e3"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("15E3"));
    press(Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), QStringLiteral("15000"));
    EXPECT_TRUE(combo->IsValid());
    combo->setEditText(QStringLiteral("-3"));
    // No minimum was set, so the default lower limit of 0 refuses -3.
    EXPECT_FALSE(combo->Validate());
    EXPECT_EQ(messages.last(), QStringLiteral("Entry must be greater than or equal to 0"));
}

} // namespace
} // namespace korvel::app
