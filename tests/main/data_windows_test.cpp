// The Data menu, the input tool buttons and the Options dialogs inside the main window: the
// windows they open, the edits that reach the model and the data file.
#include "app/main/dialogs/dlg_staged.h"
#include "app/main/dialogs/dlg_wall_configuration.h"
#include "app/model/data_file.h"
#include "app/table/widgets/data_edit.h"
#include "app/table/widgets/table_form.h"
#include "app/table/widgets/table_grid.h"
#include "tests/main/data_windows_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace korvel::test {
namespace {

// Checks the Data menu, the input tool buttons and the Options dialogs through the DataWindows
// fixture, which shows and activates the main window first. Each test triggers menu actions by
// object name, types into TDataEdit fields or grid cells as a user would, then checks the active
// MDI child, the model, the messages collected by prompts() and, where a file is saved, what
// OpenDataFile reads back from it. The order inside a test matters: a window has to be opened by
// trigger() before active() or findChild() can reach its fields, and an entry has to be typed
// before save() or CommitEdits is expected to store it.
TEST_F(DataWindows, DataItemsOpenTheirDialogsOnceEach) {
    // The Apply flags are set on the model directly, and RefreshControls is called so the menu
    // follows them before the surcharge, loads, tiebacks and springs items are triggered.
    model().ApplyConcentratedLoads = model().ApplySprings = model().ApplyTiebacks = true;
    model().ApplySurcharge = true;
    form().RefreshControls();
    const std::pair<const char*, const char*> items[] = {
        {"actDataTitle", "Project Title"},
        {"actDataWallProperties", "Wall Properties"},
        {"actDataWallConfiguration", "Wall Configuration"},
        {"actDataSurcharge", "Additional Surcharge"},
        {"actDataConcentratedLoads", "Concentrated Loads"},
        {"actDataTiebacks", "Tieback (Ground Anchor)"},
        {"actDataSprings", "Lateral & Rotational Springs"},
        {"actTextEditorOption", "Control Options"},
        {"actStagedButton", "Staged Construction Options"},
    };
    // Each item must leave a child window active whose title is the caption paired with it; the
    // ASSERT ends the test on the first item that opens nothing, so active() is never read as null
    // below it.
    for (const auto& [name, caption] : items) {
        trigger(name);
        ASSERT_NE(active(), nullptr) << name;
        EXPECT_EQ(active()->windowTitle(), QString::fromLatin1(caption)) << name;
    }
    // The windows are counted once all nine are open; triggering Wall Properties a second time
    // must bring its existing window forward rather than add one, so the count stays the same.
    const int windows = static_cast<int>(form().MdiArea().subWindowList().size());
    trigger("actDataWallProperties");
    EXPECT_EQ(form().MdiArea().subWindowList().size(), windows);
    EXPECT_EQ(active()->windowTitle(), QStringLiteral("Wall Properties"));

    trigger("actDataSoilLayers");
    EXPECT_EQ(active()->windowTitle(), QStringLiteral("Soil Layers"));
    EXPECT_FALSE(active()->findChild<QLabel*>(QStringLiteral("HelpPicture"))->pixmap().isNull());
}

TEST_F(DataWindows, SaveShortcutTakesTheEntryStillBeingTyped) {
    const QString wall = openExample("cantilever-sheet-pile-sand.kv5d");
    trigger("actDataWallConfiguration");
    auto* width = active()->findChild<TDataEdit*>(QStringLiteral("WidthActive"));
    enter(*width, QStringLiteral("30"));
    // Ctrl+S is pressed while the width field still has focus and holds text that has not been
    // committed.
    save();

    trigger("actDataSoilLayers");
    auto* layers = dynamic_cast<app::TTableForm*>(active());
    ASSERT_NE(layers, nullptr);
    layers->Grid().setCurrentCell(0, 1);
    layers->Grid().setFocus();
    // Typing into the focused cell opens the grid's editor, and the ASSERT makes sure the entry is
    // still open when Ctrl+S comes, which is the case under test.
    type(QStringLiteral("6.5"));
    ASSERT_TRUE(layers->Grid().IsEditing());
    save();
    EXPECT_TRUE(prompts().informs.isEmpty()) << prompts().informs.join(u'\n').toStdString();
    // With no message shown and the model no longer modified, the save took both pending entries
    // and wrote the file.
    EXPECT_FALSE(model().IsModified());

    // The file is read into a separate TProgramData with tables of its own, so these checks see
    // only what was written to disk and nothing that is still held in the form's model.
    app::TInputTables tables;
    app::TProgramData saved(tables);
    ASSERT_TRUE(app::OpenDataFile(saved, wall, 1).Complete());
    EXPECT_EQ(saved.WidthActive, 30.0);
    EXPECT_EQ(tables.NewSoil().Cell(1, 0).GetFloat(), 6.5);
}

TEST_F(DataWindows, InvalidEntryStopsTheCommandAndKeepsTheWindow) {
    const QString wall = openExample("cantilever-sheet-pile-sand.kv5d");
    trigger("actDataWallConfiguration");
    QWidget* configuration = active();
    enter(*configuration->findChild<TDataEdit*>(QStringLiteral("BackfillSlope")),
          QStringLiteral("60"));
    save();
    // The only message is the range check (60 against a limit of 45); the window stays active, the
    // model stays modified, and BackfillSlope keeps 0, so the rejected value never reached the
    // model.
    EXPECT_EQ(prompts().informs, QStringList{"Entry must be less than or equal to 45"});
    EXPECT_EQ(active(), configuration);
    EXPECT_TRUE(model().IsModified());
    EXPECT_EQ(model().BackfillSlope, 0.0);
}

TEST_F(DataWindows, StagedConstructionDialogAppliesTheStageAlgorithm) {
    const QString wall = openExample("cantilever-sheet-pile-sand.kv5d");
    trigger("actStagedButton");
    auto* dialog = dynamic_cast<app::TDlgStaged*>(active());
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("ConductStaged")),
                      Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("StageUp")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    // The deferred deletes are flushed so that the window closed by OK has really gone before the
    // check that no child windows are left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(model().StageCount, 3);
    EXPECT_EQ(model().CurrentStage, 1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(QFile::exists(app::StagePath(wall, k))) << k;
    EXPECT_EQ(form().MdiArea().subWindowList().size(), 0);

    // From the Options menu the dialog is modal: a window of its own over the main window.
    form().SelectStage(3);
    trigger("actStaged");
    auto* modal = qobject_cast<app::TDlgStaged*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->StagesField()->text(), QStringLiteral("3"));
    // StepDown is called twice starting from 3; the second call must leave 2 in place, so on OK
    // the file of stage 3 is removed and the file of stage 2 is kept.
    modal->StepDown();
    modal->StepDown(); // not below 2
    QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(model().StageCount, 2);
    EXPECT_EQ(model().CurrentStage, 1);
    EXPECT_TRUE(QFile::exists(app::StagePath(wall, 2)));
    EXPECT_FALSE(QFile::exists(app::StagePath(wall, 3)));
}

// Switching to user pressure disables the surcharge and slope fields of a dialog that is already
// open, and switching to triangular enables them again.
TEST_F(DataWindows, OpenDialogsFollowTheOptionsAndUnits) {
    openExample("cantilever-sheet-pile-sand.kv5d");
    trigger("actDataWallConfiguration");
    auto* configuration = dynamic_cast<app::TDlgWallConfiguration*>(active());
    ASSERT_NE(configuration, nullptr);
    auto* load = configuration->findChild<TDataEdit*>(QStringLiteral("UniformSurcharge"));
    EXPECT_TRUE(load->isEnabled());
    trigger("actPressureUser");
    EXPECT_FALSE(load->isEnabled());
    EXPECT_FALSE(
        configuration->findChild<TDataEdit*>(QStringLiteral("BackfillSlope"))->isEnabled());
    trigger("actPressureTriangular");
    EXPECT_TRUE(load->isEnabled());

    auto* height = configuration->findChild<TDataEdit*>(QStringLiteral("FreeHeight"));
    // The height is read in feet before the units change; afterwards the field must show the same
    // length in metres, so 20 ft would read as 6.096 (20 × 0.3048).
    const double feet = height->GetNumber();
    trigger("actUnitsSI");
    EXPECT_EQ(height->EditLabel()->text(), QStringLiteral("&Free Height of Wall, H (m)"));
    EXPECT_NEAR(height->GetNumber(), feet * 0.3048, 1e-9);
}

TEST_F(DataWindows, AccessKeysOfTheActiveWindowWinOverTheMenuBar) {
    openExample("cantilever-sheet-pile-sand.kv5d");
    trigger("actDataWallConfiguration");
    QWidget* dialog = active();
    const auto alt = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    };
    alt(Qt::Key_W); // "&Width for Active ..." rather than the "&Window" menu
    EXPECT_EQ(QApplication::focusWidget(),
              dialog->findChild<TDataEdit*>(QStringLiteral("WidthActive")));
    // No popup is open, so Alt+W moved focus to the field and did not open the Window menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    alt(Qt::Key_D);
    EXPECT_EQ(QApplication::focusWidget(),
              dialog->findChild<TDataEdit*>(QStringLiteral("WaterDepthBackfill")));
    alt(Qt::Key_D); // the next field with the same letter
    EXPECT_EQ(QApplication::focusWidget(),
              dialog->findChild<TDataEdit*>(QStringLiteral("WaterDepthExcavation")));
    // The entry 25 is expected in the model as 300 (25 × 12), so the field and the model do not
    // hold the same number.
    type(QStringLiteral("25"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(form().CommitEdits());
    EXPECT_EQ(model().WaterDepthExcavation, 300.0);

    // A letter the window does not use still opens its menu.
    alt(Qt::Key_O);
    // Alt+O uses a letter that no field of the dialog has, so a menu popup opens; Escape closes it
    // again before the test ends.
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

TEST_F(DataWindows, ControlOptionsSetsTheTextEditor) {
    trigger("actTextEditorOption");
    auto* path = active()->findChild<QLineEdit*>(QStringLiteral("TextEditor"));
    ASSERT_NE(path, nullptr);
    path->setFocus();
    path->selectAll();
    type(QStringLiteral("/usr/bin/mousepad"));
    // The path is typed without pressing OK; moving to another window is what stores it in the
    // form.
    trigger("actDataTitle"); // leaving the dialog stores the path
    EXPECT_EQ(form().TextEditor(), QStringLiteral("/usr/bin/mousepad"));
}

} // namespace
} // namespace korvel::test
