// Every change of the model, from any window, marks it modified and is one step of Edit > Undo.
#include "app/main/dialogs/dlg_staged.h"
#include "app/main/model_history.h"
#include "app/model/data_file.h"
#include "app/table/general_format.h"
#include "app/table/grid_table_chart.h"
#include "tests/main/data_windows_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <functional>

namespace korvel::test {
namespace {

class ModelEdits : public DataWindows {
  protected:
    // A table's window as the program shows it: the curve sets and their points as modal
    // windows, every other table as a child window.
    app::TTableForm& show(app::TGridTable& table) {
        if (qobject_cast<app::TGridTableChart*>(&table)) {
            table.ShowModal();
        } else {
            table.Show();
        }
        return windowOf(table);
    }
    // The window of the first row's sub-table, opened from its button in the owner's window.
    app::TTableForm& showRowTable(app::TGridTable& owner, int column) {
        keyOnControl(show(owner), 0, column, Qt::Key_Space);
        return windowOf(*owner.Column(column).GetTable(0));
    }
    static void closeModalWindows() {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void markSaved() {
        model().ClearModified();
        form().History().MarkSaved();
        form().RefreshControls();
        ASSERT_FALSE(form().isWindowModified());
    }
    void expectModified(const std::string& what) {
        EXPECT_TRUE(model().IsModified()) << what;
        EXPECT_TRUE(form().isWindowModified()) << what << ": the caption shows it";
    }
    double cell(app::TGridTable& table, int column, int row) {
        return table.Column(column).GetFloat(row);
    }
};

TEST_F(ModelEdits, AnEntryInAnyTableWindowMarksTheModelModified) {
    form().Start({});
    auto& t = model().Tables();
    const struct {
        const char* window;
        std::function<app::TTableForm&()> open;
        int column;
        const char* entry;
    } cases[] = {
        {"wall stiffness", [&]() -> app::TTableForm& { return show(t.PileSect()); }, 3, "5E9"},
        {"restraints", [&]() -> app::TTableForm& { return show(t.SoilLayer()); }, 2, "0.5"},
        {"loads", [&]() -> app::TTableForm& { return show(t.BoundCond()); }, 3, "100"},
        {"springs", [&]() -> app::TTableForm& { return show(t.SoilStrength()); }, 3, "50"},
        {"tiebacks", [&]() -> app::TTableForm& { return show(t.TiebackTable1()); }, 0, "5"},
        {"p-y factors", [&]() -> app::TTableForm& { return show(t.PYMod()); }, 0, "2"},
        {"pressure", [&]() -> app::TTableForm& { return show(t.DistLoad()); }, 1, "100"},
        {"pressure long", [&]() -> app::TTableForm& { return show(t.LongDist()); }, 1, "100"},
        {"surcharges", [&]() -> app::TTableForm& { return show(t.SurchargeTable()); }, 2, "5"},
        {"layers", [&]() -> app::TTableForm& { return show(t.NewSoil()); }, 1, "12"},
        {"layers long", [&]() -> app::TTableForm& { return show(t.LongSoil()); }, 1, "12"},
        {"soil parameters", [&]() -> app::TTableForm& { return showRowTable(t.NewSoil(), 2); }, 0,
         "0.07"},
        {"soil parameters long",
         [&]() -> app::TTableForm& { return showRowTable(t.LongSoil(), 2); }, 1, "500"},
        {"p-y curve sets", [&]() -> app::TTableForm& { return show(t.PYCurves2()); }, 0, "3"},
        {"p-y curve points", [&]() -> app::TTableForm& { return showRowTable(t.PYCurves2(), 1); },
         1, "-40"},
        {"moment-EI sets", [&]() -> app::TTableForm& { return show(t.MEICurves2()); }, 1, "10"},
        {"moment-EI points", [&]() -> app::TTableForm& { return showRowTable(t.MEICurves2(), 2); },
         1, "2E10"},
    };
    for (const auto& c : cases) {
        markSaved();
        typeCell(c.open(), 0, c.column, QString::fromLatin1(c.entry));
        expectModified(c.window);
        closeModalWindows();
    }
}

TEST_F(ModelEdits, RowCommandsImportsAndDialogsMarkTheModelModified) {
    form().Start({});
    auto& t = model().Tables();
    const auto click = [](QWidget& window, const char* name) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"add row", [&] { click(show(t.PileSect()), "AddRow"); }},
        {"delete row",
         [&] {
             app::TTableForm& window = show(t.PileSect());
             focusCell(window, 1, 0);
             click(window, "DeleteRow");
         }},
        {"insert row in a point table",
         [&] {
             app::TTableForm& window = showRowTable(t.PYCurves2(), 1);
             focusCell(window, 0, 0);
             click(window, "InsertRow");
         }},
        {"clipboard",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("1E6 1E10\n2E6 5E9\n"));
             click(showRowTable(t.MEICurves2(), 2), "PasteValuesFromClipboard");
         }},
        {"soil type", [&] { keyOnControl(show(t.NewSoil()), 0, 0, Qt::Key_4); }},
        {"title",
         [&] {
             trigger("actDataTitle");
             type(QStringLiteral("x"));
         }},
        {"wall properties",
         [&] {
             trigger("actDataWallProperties");
             enter(*active()->findChild<TDataEdit*>(QStringLiteral("IncrementCount")),
                   QStringLiteral("40"));
         }},
        {"check box",
         [&] {
             model().ApplySprings = true;
             form().RefreshControls();
             trigger("actDataSprings");
             QTest::mouseClick(active()->findChild<QCheckBox*>(QStringLiteral("Apply")),
                               Qt::LeftButton);
         }},
    };
    for (const auto& [what, edit] : cases) {
        markSaved();
        edit();
        ASSERT_TRUE(form().CommitEdits()) << what;
        form().RefreshControls();
        expectModified(what);
        closeModalWindows();
    }
}

TEST_F(ModelEdits, UndoAndRedoACellEntryARowDeleteAndADialogEntry) {
    openExample("cantilever-sheet-pile-sand.kv5d");
    app::TGridTable& stiffness = model().Tables().PileSect();
    const double ei = cell(stiffness, 3, 0);
    EXPECT_FALSE(action("actEditUndo")->isEnabled());

    app::TTableForm& window = show(stiffness);
    typeCell(window, 0, 3, QStringLiteral("2*3E9"));
    ASSERT_EQ(cell(stiffness, 3, 0), 6e9);
    EXPECT_EQ(action("actEditUndo")->text(), QStringLiteral("&Undo Entry in Wall Stiffness"));
    trigger("actEditUndo");
    EXPECT_EQ(cell(stiffness, 3, 0), ei);
    EXPECT_EQ(window.Grid().item(0, 3)->text(), app::formatGeneralText(ei, 8));
    // Back where the file was opened: nothing to save.
    EXPECT_FALSE(model().IsModified());
    EXPECT_FALSE(form().isWindowModified());
    trigger("actEditRedo");
    EXPECT_EQ(cell(stiffness, 3, 0), 6e9);
    EXPECT_TRUE(form().isWindowModified());

    // A deleted row comes back with its values, in its place.
    const auto click = [&window](const char* name) {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    };
    click("AddRow");
    const int rows = stiffness.RowCount();
    focusCell(window, 0, 0);
    click("DeleteRow");
    ASSERT_EQ(stiffness.RowCount(), rows - 1);
    EXPECT_NE(cell(stiffness, 3, 0), 6e9);
    trigger("actEditUndo");
    ASSERT_EQ(stiffness.RowCount(), rows);
    EXPECT_EQ(cell(stiffness, 3, 0), 6e9);
    trigger("actEditRedo");
    EXPECT_EQ(stiffness.RowCount(), rows - 1);

    // A dialog's entry is one step when the dialog gives it up; the dialog shows the undo.
    trigger("actDataWallConfiguration");
    auto* width = active()->findChild<TDataEdit*>(QStringLiteral("WidthActive"));
    const double before = model().WidthActive;
    enter(*width, QStringLiteral("30"));
    trigger("actEditUndo"); // takes the entry first, then undoes it
    EXPECT_EQ(model().WidthActive, before);
    EXPECT_EQ(width->GetNumber(), before);
    trigger("actEditRedo");
    EXPECT_EQ(model().WidthActive, 30.0);
    EXPECT_EQ(width->GetNumber(), 30.0);
    EXPECT_TRUE(prompts().informs.isEmpty()) << prompts().informs.join(u'\n').toStdString();
}

TEST_F(ModelEdits, UndoAndRedoTheStagedConstructionDialogsOK) {
    const QString wall = openExample("cantilever-sheet-pile-sand.kv5d");
    trigger("actStagedButton");
    auto* dialog = dynamic_cast<app::TDlgStaged*>(active());
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("ConductStaged")),
                      Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(model().StageCount, 2);
    ASSERT_TRUE(QFile::exists(app::StagePath(wall, 2)));

    trigger("actEditUndo");
    EXPECT_EQ(model().StageCount, 1);
    EXPECT_FALSE(QFile::exists(app::StagePath(wall, 1)));
    EXPECT_FALSE(QFile::exists(app::StagePath(wall, 2)));
    EXPECT_FALSE(action("actStage1")->isVisible());
    EXPECT_FALSE(model().IsModified());

    trigger("actEditRedo");
    EXPECT_EQ(model().StageCount, 2);
    EXPECT_TRUE(QFile::exists(app::StagePath(wall, 2)));
    EXPECT_TRUE(action("actStage2")->isVisible());
}

TEST_F(ModelEdits, AnotherSoilTypeIsOneStepThatSaysUndoRestoresTheParameters) {
    openExample("cantilever-sheet-pile-sand.kv5d");
    app::TGridTable& layers = model().Tables().NewSoil();
    ASSERT_EQ(layers.Column(0).GetInteger(0), 4); // sand
    app::TGridTable* sand = layers.Column(2).GetTable(0);
    const double friction = sand->Column(1).GetFloat(0);
    ASSERT_GT(friction, 0);

    keyOnControl(show(layers), 0, 0, Qt::Key_1); // soft clay
    ASSERT_EQ(layers.Column(2).GetTable(0)->Caption(), QStringLiteral("Clay"));
    const QString note = form().statusBar()->currentMessage();
    EXPECT_EQ(note, QString::fromUtf8("Choosing Soft Clay for layer 1 replaced its Sand "
                                      "parameters by an empty table. Edit \u203a Undo "
                                      "(Ctrl+Z) restores the old parameters."));

    trigger("actEditUndo");
    EXPECT_EQ(layers.Column(0).GetInteger(0), 4);
    app::TGridTable* back = layers.Column(2).GetTable(0);
    EXPECT_EQ(back->Caption(), QStringLiteral("Sand"));
    EXPECT_EQ(back->Column(1).GetFloat(0), friction);
    EXPECT_FALSE(model().IsModified());

    // A layer whose parameters are all zero loses nothing: no note.
    form().statusBar()->clearMessage();
    layers.AppendRowGroup();
    keyOnControl(windowOf(layers), 1, 0, Qt::Key_2);
    EXPECT_EQ(form().statusBar()->currentMessage(), QString());
}

TEST_F(ModelEdits, OptionsAndUnitsAreStepsAndANewModelStartsAFreshHistory) {
    openExample("cantilever-sheet-pile-sand.kv5d");
    const double height = model().FreeHeight;
    trigger("actUnitsSI");
    trigger("actApplySprings");
    trigger("actEditUndo");
    EXPECT_FALSE(model().ApplySprings);
    EXPECT_EQ(model().UnitSystem, 2);
    trigger("actEditUndo");
    EXPECT_EQ(model().UnitSystem, 1);
    EXPECT_EQ(model().FreeHeight, height) << "exactly the value before the switch";
    EXPECT_TRUE(action("actUnitsEnglish")->isChecked());
    EXPECT_FALSE(action("actEditUndo")->isEnabled());
    trigger("actEditRedo");
    EXPECT_EQ(model().UnitSystem, 2);

    prompts().answers = {app::TPrompts::TAnswer::No};
    trigger("actFileNew");
    EXPECT_FALSE(action("actEditUndo")->isEnabled());
    EXPECT_FALSE(action("actEditRedo")->isEnabled());
}

} // namespace
} // namespace korvel::test
