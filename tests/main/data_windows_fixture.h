#pragma once

// A main window shown and active, driven through its menus, dialogs and table windows with the
// keyboard and the mouse as a user would.
#include "app/table/grid_table.h"
#include "app/table/widgets/data_edit.h"
#include "app/table/widgets/table_form.h"
#include "app/table/widgets/table_grid.h"
#include "tests/main/main_form_fixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace korvel::test {

using app::TDataEdit;

class DataWindows : public MainFormTest {
  protected:
    DataWindows() {
        form().show();
        form().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    // The widget of the active child window.
    QWidget* active() {
        QMdiSubWindow* sub = form().MdiArea().activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    static void type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    static void enter(TDataEdit& field, const QString& text) {
        field.setFocus(Qt::MouseFocusReason);
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Backspace);
        type(text);
    }

    // The window of a table, shown.
    static app::TTableForm& windowOf(app::TGridTable& table) {
        auto* window = dynamic_cast<app::TTableForm*>(table.Window());
        EXPECT_NE(window, nullptr) << table.Caption().toStdString();
        return *window;
    }

    static void focusCell(app::TTableForm& window, int row, int column) {
        // A modal window of its own is made active as the window system would on a click.
        if (!window.window()->isActiveWindow()) {
            window.window()->activateWindow();
            if (!QTest::qWaitForWindowActive(window.window()) || !window.window()->isActiveWindow())
                QApplication::setActiveWindow(window.window());
        }
        ASSERT_TRUE(window.window()->isActiveWindow());
        window.Grid().setCurrentCell(row, column);
        window.Grid().setFocus(Qt::OtherFocusReason);
    }

    // Types an entry into a cell and presses Enter; the entry must be taken.
    void typeCell(app::TTableForm& window, int row, int column, const QString& text) {
        focusCell(window, row, column);
        type(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(prompts().informs.isEmpty())
            << window.windowTitle().toStdString() << " " << row << "," << column << " "
            << text.toStdString() << ": " << prompts().informs.join(u' ').toStdString();
        prompts().informs.clear();
    }

    // Works the control of a cell from the keyboard: a digit picks a choice, Space presses a
    // button.
    void keyOnControl(app::TTableForm& window, int row, int column, Qt::Key key) {
        focusCell(window, row, column);
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    void save() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }
};

} // namespace korvel::test
