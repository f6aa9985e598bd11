/*
 * Tests the model's dialogs as a user drives them inside an MDI area. Typed entries pass the field
 * checks, are converted from displayed to stored units and written into the model by CommitEdits,
 * and a dialog is reloaded from the model when it becomes active again. Invalid entries block
 * leaving or closing a dialog and show a message. Checkboxes and buttons switch model options,
 * open or close table windows, and adjust a bounded stage count. The TableHost fixture supplies
 * the model, its tables and the MDI area, and Messages records the shown messages.
 */
#include "app/main/dialogs/dlg_control_options.h"
#include "app/main/dialogs/dlg_staged.h"
#include "app/main/dialogs/dlg_table_dialogs.h"
#include "app/main/dialogs/dlg_title.h"
#include "app/main/dialogs/dlg_wall_configuration.h"
#include "app/main/dialogs/dlg_wall_properties.h"
#include "app/table/widgets/data_edit.h"
#include "widget_fixtures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace korvel::app {
namespace {

using testing::Messages;
using testing::press;
using testing::settle;
using testing::TableHost;
using testing::type;

// Shows a dialog as a child window of the host's MDI area, active.
template <class Dialog> Dialog& Show(TableHost& host, Dialog* dialog) {
    QMdiSubWindow* sub = host.area.addSubWindow(dialog);
    // The sub-window owns the dialog and deletes both when closed.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    host.area.setActiveSubWindow(sub);
    // Lets the activation events run, so a dialog that loads on activation has read the model
    // before the test checks it.
    QCoreApplication::processEvents();
    return *dialog;
}

TDataEdit& Field(QWidget& dialog, const char* name) {
    auto* field = dialog.findChild<TDataEdit*>(QString::fromLatin1(name));
    EXPECT_NE(field, nullptr) << name;
    return *field;
}

// Types into a field as a user would: click into it, clear it, type. (Typing an operator over
// the selected value would continue the value instead.)
void Enter(TDataEdit& field, const QString& text) {
    field.setFocus(Qt::MouseFocusReason);
    // Clearing with Backspace before typing keeps an operator such as "-" in "-4" from continuing
    // the old value after an Enter.
    field.selectAll();
    press(Qt::Key_Backspace);
    type(text);
}

TEST(WallProperties, NewModelShowsOneIncrementAndLabelsInTheModelsUnits) {
    TableHost host;
    auto& dialog = Show(host, new TDlgWallProperties(host.model));
    // The model starts with 0 increments, but the field's minimum of 1 shows 1, and committing
    // writes that 1 back.
    EXPECT_EQ(Field(dialog, "IncrementCount").text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("FreeHeightLabel"))->text(),
              QStringLiteral("Free Height of Wall (ft)"));
    EXPECT_TRUE(dialog.CommitEdits());
    EXPECT_EQ(host.model.IncrementCount, 1);

    host.model.SetUnitSystem(2);
    // Labels take the unit names only when the dialog is loaded again after the unit system
    // changes.
    dialog.Load();
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("IncrementLengthLabel"))->text(),
              QStringLiteral("Increment Length (m)"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("FreeHeightLabel"))->text(),
              QStringLiteral("Free Height of Wall (m)"));
}

TEST(EntryLimits, AFrictionAngleOf95AndAnIncrementLengthOfMinus4AreRefused) {
    TableHost host;
    Messages messages;
    TGridTable& layers = host.tables.NewSoil();
    layers.Column(0).SetInteger(0, 4); // sand
    TGridTable& sand = *layers.Column(2).GetTable(0);
    TTableForm& window = host.Open(sand);
    // Column 1 of the sand sub-table is the friction angle, limited to 0..50.
    testing::focusCell(window, 0, 1);
    type(QStringLiteral("95"));
    press(Qt::Key_Return);
    EXPECT_EQ(messages.shown, QStringList{"Entry must be between 0 and 50."});
    // The refused value is not stored, and the model is not marked modified.
    EXPECT_EQ(sand.Column(1).GetFloat(0), 0.0);
    EXPECT_EQ(window.Grid().currentRow(), 0) << "the cell keeps the focus";
    EXPECT_FALSE(host.model.IsModified());
    press(Qt::Key_Escape); // gives up the entry

    messages.shown.clear();
    auto& properties = Show(host, new TDlgWallProperties(host.model));
    Enter(Field(properties, "IncrementLength"), QStringLiteral("-4"));
    EXPECT_FALSE(properties.CommitEdits());
    // The lower limit is exclusive, so 0 is refused too. Unlike a value over the maximum, the text
    // is kept rather than clamped.
    EXPECT_EQ(messages.shown, QStringList{"Entry must be greater than 0"});
    EXPECT_EQ(host.model.IncrementLength, 0.0);
    EXPECT_EQ(Field(properties, "IncrementLength").text(), QStringLiteral("-4"))
        << "kept for the user to correct";
    Enter(Field(properties, "IncrementLength"), QStringLiteral("0"));
    EXPECT_FALSE(properties.CommitEdits());
    Enter(Field(properties, "IncrementLength"), QStringLiteral("3"));
    EXPECT_TRUE(properties.CommitEdits());
    EXPECT_EQ(host.model.IncrementLength, 3.0);
}

TEST(WallConfiguration, EnglishDepthsAreShownInFeetAndStoredInInches) {
    TableHost host;
    auto& configuration = Show(host, new TDlgWallConfiguration(host.model));
    Enter(Field(configuration, "FreeHeight"), QStringLiteral("10"));
    Enter(Field(configuration, "WaterDepthBackfill"), QStringLiteral("2.5"));
    Enter(Field(configuration, "UniformSurcharge"), QStringLiteral("144"));
    Enter(Field(configuration, "WidthActive"), QStringLiteral("24"));
    EXPECT_TRUE(configuration.CommitEdits());
    // English lengths are entered in feet and stored in inches: 10 ft is 120 and 2.5 ft is 30. A
    // surcharge of 144 lbs/ft^2 becomes 144 / 144 = 1 lbs/in^2. Widths are entered in inches and
    // stored as entered.
    EXPECT_EQ(host.model.FreeHeight, 120.0);
    EXPECT_EQ(host.model.WaterDepthBackfill, 30.0);
    EXPECT_EQ(host.model.UniformSurcharge, 1.0);
    EXPECT_EQ(host.model.WidthActive, 24.0);
    EXPECT_TRUE(host.model.IsModified());

    auto& properties = Show(host, new TDlgWallProperties(host.model));
    // A second dialog shows the stored 120 in feet again.
    EXPECT_EQ(Field(properties, "FreeHeight").text(), QStringLiteral("10"));
}

TEST(WallConfiguration, SiValuesAreStoredAsShown) {
    TableHost host;
    host.model.SetUnitSystem(2);
    auto& configuration = Show(host, new TDlgWallConfiguration(host.model));
    EXPECT_EQ(configuration.findChild<QLabel*>(QStringLiteral("UniformSurchargeLabel"))->text(),
              QStringLiteral("Uniform Distributed Load at the top of backfill side  (kN/m^2)"));
    Enter(Field(configuration, "FreeHeight"), QStringLiteral("3"));
    Enter(Field(configuration, "UniformSurcharge"), QStringLiteral("10"));
    EXPECT_TRUE(configuration.CommitEdits());
    EXPECT_EQ(host.model.FreeHeight, 3.0);
    EXPECT_EQ(host.model.UniformSurcharge, 10.0);
}

TEST(WallConfiguration, ValuesTheUserLeavesAloneAreNotRoundedOnTheirWayBack) {
    TableHost host;
    // In feet this is 10.0000054. Committing must keep the exact stored doubles of fields the user
    // did not touch.
    host.model.FreeHeight = 120.0000648; // after a trip to SI and back
    host.model.UniformSurcharge = 0.1 / 3;
    auto& configuration = Show(host, new TDlgWallConfiguration(host.model));
    Enter(Field(configuration, "WidthPY"), QStringLiteral("12"));
    EXPECT_TRUE(configuration.CommitEdits());
    EXPECT_EQ(host.model.FreeHeight, 120.0000648);
    EXPECT_EQ(host.model.UniformSurcharge, 0.1 / 3);
    EXPECT_EQ(host.model.WidthPY, 12.0);
}

TEST(WallConfiguration, SlopeBeyondItsLimitIsRefusedAndSetToTheLimit) {
    TableHost host;
    Messages messages;
    auto& configuration = Show(host, new TDlgWallConfiguration(host.model));
    TDataEdit& slope = Field(configuration, "BackfillSlope");
    Enter(slope, QStringLiteral("50"));
    EXPECT_FALSE(configuration.CommitEdits());
    // A value above the maximum is clamped to 45 in the field, and the model keeps its old 0.
    EXPECT_EQ(messages.shown, QStringList{"Entry must be less than or equal to 45"});
    EXPECT_EQ(slope.text(), QStringLiteral("45"));
    EXPECT_EQ(host.model.BackfillSlope, 0.0);
    // The limit shown is a valid entry: the next attempt stores it.
    EXPECT_TRUE(configuration.CommitEdits());
    EXPECT_EQ(host.model.BackfillSlope, 45.0);
    // A window with an invalid entry does not close.
    Enter(slope, QStringLiteral("-50"));
    // Closing the sub-window fails while the entry is invalid, and the lower limit of -45 is
    // reported.
    EXPECT_FALSE(configuration.parentWidget()->close());
    EXPECT_EQ(messages.last(), QStringLiteral("Entry must be greater than or equal to -45"));
}

TEST(WallConfiguration, PressureFieldsFollowTheEarthPressureOption) {
    TableHost host;
    auto& configuration = Show(host, new TDlgWallConfiguration(host.model));
    const char* const pressureFields[] = {"ActivePressureFactor", "BackfillSlope",
                                          "UniformSurcharge"};
    for (const char* name : pressureFields)
        EXPECT_TRUE(Field(configuration, name).isEnabled()) << name;
    // Earth pressure option 1 disables the three pressure fields and their labels. The change
    // shows only after UpdateEnabling, and option 3 enables the surcharge again.
    host.model.SelectEarthPressure(1);
    configuration.UpdateEnabling();
    for (const char* name : pressureFields) {
        EXPECT_FALSE(Field(configuration, name).isEnabled()) << name;
        EXPECT_FALSE(Field(configuration, name).EditLabel()->isEnabled()) << name;
    }
    EXPECT_TRUE(Field(configuration, "FreeHeight").isEnabled());
    host.model.SelectEarthPressure(3);
    configuration.UpdateEnabling();
    EXPECT_TRUE(Field(configuration, "UniformSurcharge").isEnabled());
}

TEST(Dialogs, LeavingADialogWithAnInvalidEntryBringsItBack) {
    TableHost host;
    Messages messages;
    auto& properties = Show(host, new TDlgWallProperties(host.model));
    auto* sub = qobject_cast<QMdiSubWindow*>(properties.parentWidget());
    Enter(Field(properties, "IncrementCount"), QStringLiteral("2.5"));
    auto& title = Show(host, new TDlgTitle(host.model));
    // Activating another dialog validates the one being left. The invalid entry shows a message
    // and makes the first dialog active again without storing anything.
    settle();
    EXPECT_EQ(messages.shown.value(0), QStringLiteral("Entry must be an integer."));
    EXPECT_EQ(host.area.activeSubWindow(), sub);
    EXPECT_EQ(host.model.IncrementCount, 0);

    // Another visit reads the model again: a value changed elsewhere is shown.
    Enter(Field(properties, "IncrementCount"), QStringLiteral("40"));
    // Leaving with a valid entry stores it. Coming back reloads the model, so the 60 set directly
    // appears.
    host.area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(title.parentWidget()));
    EXPECT_EQ(host.model.IncrementCount, 40);
    host.model.IncrementCount = 60;
    host.area.setActiveSubWindow(sub);
    EXPECT_EQ(Field(properties, "IncrementCount").text(), QStringLiteral("60"));
}

TEST(Dialogs, EnterSectionDataOpensTheWallStiffnessTable) {
    TableHost host;
    auto& properties = Show(host, new TDlgWallProperties(host.model));
    QTest::mouseClick(testing::button(properties, "EnterSectionData"), Qt::LeftButton);
    EXPECT_TRUE(host.tables.PileSect().IsWindowOpen());
}

TEST(Title, OneLineOfAtMostEightyCharactersThatADataFileCanHold) {
    TableHost host;
    Messages messages;
    auto& dialog = Show(host, new TDlgTitle(host.model));
    QLineEdit* title = dialog.TitleEdit();
    EXPECT_EQ(title->text(), QStringLiteral("New Wall"));
    title->setFocus(Qt::MouseFocusReason);
    title->selectAll();
    type(QStringLiteral("Quay wall"));
    press(Qt::Key_Return);
    // Characters beyond the keyboard's ASCII keys, as an input method delivers them: the euro
    // sign is not Latin-1 and is refused with a message, not dropped unseen.
    for (const QChar c : QString::fromUtf8("\u20ac \u00e9")) {
        // A key event with no key code but with text, as an input method sends it.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(title, &key);
    }
    // Only the euro sign is refused with a message, and "é", being Latin-1, is taken.
    EXPECT_EQ(messages.shown, QStringList{QString::fromUtf8(
                                  "The title cannot take the character \"\u20ac\": a data file "
                                  "holds Latin-1 text only.")});
    // A pasted text with such a character is refused whole, the caret where it was.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u0141\u00f3d\u017a"));
    title->paste();
    // The paste adds one message and leaves the text and caret unchanged.
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(title->cursorPosition(), title->text().size());
    type(QString(90, u'x'));
    // "Quay wall é" is 11 characters, so only 80 - 11 = 69 of the 90 typed x's fit.
    EXPECT_EQ(title->text(), QString::fromUtf8("Quay wall \u00e9") + QString(69, u'x'));
    EXPECT_TRUE(dialog.CommitEdits());
    EXPECT_EQ(host.model.Title, title->text());
    EXPECT_TRUE(host.model.IsModified());
}

TEST(TableSwitchDialogs, CheckBoxSwitchesTheOptionAndClosesTheTableWindow) {
    TableHost host;
    auto& dialog = Show(host, MakeConcentratedLoadsDialog(host.model));
    auto* apply = dialog.findChild<QCheckBox*>(QStringLiteral("Apply"));
    QPushButton* edit = testing::button(dialog, "EditTable");
    EXPECT_FALSE(apply->isChecked());
    EXPECT_FALSE(edit->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    // The checkbox writes the option at once. Only while it is on can the table be edited.
    EXPECT_TRUE(host.model.ApplyConcentratedLoads);
    ASSERT_TRUE(edit->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(host.tables.BoundCond().IsWindowOpen());
    QTest::mouseClick(apply, Qt::LeftButton);
    // Closing the table window happens through queued events, which must run first.
    settle();
    EXPECT_FALSE(host.model.ApplyConcentratedLoads);
    EXPECT_FALSE(host.tables.BoundCond().IsWindowOpen());
    EXPECT_FALSE(edit->isEnabled());
}

TEST(TablePictureDialogs, ShowTheirPictureAndOpenTheirTable) {
    TableHost host;
    auto& surcharge = Show(host, MakeSurchargeDialog(host.model));
    EXPECT_EQ(surcharge.windowTitle(), QStringLiteral("Additional Surcharge"));
    // A picture was loaded into the label.
    EXPECT_FALSE(surcharge.findChild<QLabel*>(QStringLiteral("Picture"))->pixmap().isNull());
    QTest::mouseClick(testing::button(surcharge, "EditTable"), Qt::LeftButton);
    EXPECT_TRUE(host.tables.SurchargeTable().IsWindowOpen());
}

// The staged construction dialog with the stage counts it applied.
struct StagedDialog {
    // Members initialise in declaration order. The host and the applied list must exist before
    // Show builds the dialog, and the check and count lookups need the dialog.
    TableHost host;
    std::vector<int> applied;
    TDlgStaged& dialog =
        Show(host, new TDlgStaged(host.model, [this](int n) { applied.push_back(n); }));
    QCheckBox* check = dialog.findChild<QCheckBox*>(QStringLiteral("ConductStaged"));
    TDataEdit& count = Field(dialog, "StageCount");
};

TEST(StagedConstruction, CheckBoxAndArrowsKeepTheCountBetweenTwoAndFive) {
    StagedDialog s;
    EXPECT_FALSE(s.check->isChecked());
    EXPECT_EQ(s.count.text(), QStringLiteral("1"));
    EXPECT_FALSE(s.count.isEnabled());
    QTest::mouseClick(s.check, Qt::LeftButton);
    // Checking starts the count at 2, the lowest it allows, and enables the field.
    EXPECT_EQ(s.count.text(), QStringLiteral("2"));
    EXPECT_TRUE(s.count.isEnabled());
    auto* up = s.dialog.findChild<QToolButton*>(QStringLiteral("StageUp"));
    auto* down = s.dialog.findChild<QToolButton*>(QStringLiteral("StageDown"));
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(s.count.text(), QStringLiteral("2"));
    // Five steps up from 2 stop at 5.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(s.count.text(), QStringLiteral("5"));
    s.count.setFocus(Qt::OtherFocusReason);
    // The Down arrow key in the field also steps the count down.
    press(Qt::Key_Down);
    EXPECT_EQ(s.count.text(), QStringLiteral("4"));
    QTest::mouseClick(s.check, Qt::LeftButton);
    // Unchecking resets the count to 1 and disables the arrows.
    EXPECT_EQ(s.count.text(), QStringLiteral("1"));
    EXPECT_FALSE(up->isEnabled());
    // Only OK applies a count, so nothing is recorded here.
    EXPECT_TRUE(s.applied.empty());
}

TEST(StagedConstruction, OkAppliesTheCountAndCancelDoesNot) {
    StagedDialog s;
    QTest::mouseClick(s.check, Qt::LeftButton);
    QTest::mouseClick(s.dialog.findChild<QToolButton*>(QStringLiteral("StageUp")), Qt::LeftButton);
    QPointer<QWidget> window = &s.dialog;
    // OK applies 3, and the window is deleted once queued events have run.
    QTest::mouseClick(testing::button(s.dialog, "OK"), Qt::LeftButton);
    settle();
    EXPECT_EQ(s.applied, std::vector<int>{3});
    EXPECT_TRUE(window.isNull());

    s.host.model.StageCount = 3;
    auto& again =
        Show(s.host, new TDlgStaged(s.host.model, [&s](int n) { s.applied.push_back(n); }));
    // A stored count of 3 shows the dialog checked with 3.
    EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("ConductStaged"))->isChecked());
    EXPECT_EQ(Field(again, "StageCount").text(), QStringLiteral("3"));
    QTest::mouseClick(again.findChild<QCheckBox*>(QStringLiteral("ConductStaged")), Qt::LeftButton);
    QTest::mouseClick(testing::button(again, "Cancel"), Qt::LeftButton);
    // Cancel after unchecking applies nothing, so only the earlier 3 is recorded.
    EXPECT_EQ(s.applied, std::vector<int>{3});
}

TEST(ControlOptions, TheEditorPathIsStoredWhenTheDialogIsLeft) {
    TableHost host;
    QString editor = QStringLiteral("/usr/bin/vi");
    // The getter and setter lambdas share the local editor string, so the test can read what the
    // dialog stored.
    auto& dialog = Show(host, new TDlgControlOptions(
                                  host.model, [&editor] { return editor; },
                                  [&editor](const QString& path) { editor = path; }));
    EXPECT_EQ(dialog.EditorPath()->text(), QStringLiteral("/usr/bin/vi"));
    dialog.EditorPath()->setFocus(Qt::MouseFocusReason);
    dialog.EditorPath()->selectAll();
    type(QStringLiteral("/usr/bin/nano"));
    // The path is stored when the sub-window closes, without any OK.
    EXPECT_TRUE(dialog.parentWidget()->close());
    EXPECT_EQ(editor, QStringLiteral("/usr/bin/nano"));
}

} // namespace
} // namespace korvel::app
