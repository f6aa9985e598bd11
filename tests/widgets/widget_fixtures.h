#pragma once

#include "app/model/input_tables.h"
#include "app/model/program_data.h"
#include "app/table/grid_table.h"
#include "app/table/widgets/information.h"
#include "app/table/widgets/table_form.h"
#include "app/table/widgets/table_grid.h"
#include "app/table/widgets/table_windows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in test failures read as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvel::app::testing {

// Records the messages the windows show instead of opening information boxes.
class Messages {
  public:
    Messages() {
        previous_ = SetInformationHandler(
            [this](QWidget*, const QString& message) { shown.append(message); });
    }
    ~Messages() { SetInformationHandler(previous_); }
    QString last() const { return shown.isEmpty() ? QString() : shown.back(); }
    QStringList shown;

  private:
    InformationHandler previous_;
};

// Deletes what was closed with deleteLater and handles pending events.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types text into whatever has the keyboard focus, one key at a time, as a user would.
inline void type(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClick(target, c.toLatin1());
    }
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    QTest::keyClick(target, key, modifiers);
}

// A main window stand-in: an MDI area that shows the table windows as its children, and the
// program's input tables and model.
struct TableHost {
    TInputTables tables;
    TProgramData model{tables};
    QMdiArea area;
    QStringList opened; // files passed to the text-file opener
    bool openerWorks = true;

    TableHost() {
        area.resize(1200, 900);
        area.show();
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        Install(tables.PlainRegistry());
        Install(tables.ChartRegistry());
    }
    ~TableHost() {
        area.closeAllSubWindows();
        settle();
    }

    void Install(TGridTableRegistry& registry) {
        TTableWindowHost host;
        host.mainWindow = &area;
        host.showChild = ShowInMdiArea(area);
        host.openTextFile = [this](const QString& path) {
            opened.append(path);
            return openerWorks;
        };
        InstallTableWindows(registry, host);
    }

    // Shows the table's window and gives its grid the focus at a cell.
    TTableForm& Open(TGridTable& table) {
        EXPECT_TRUE(table.Show());
        auto* form = dynamic_cast<TTableForm*>(table.Window());
        EXPECT_NE(form, nullptr);
        return *form;
    }
};

// Activates the window of a widget (a closed pop-up list may leave none active).
inline void activate(QWidget& widget) {
    if (widget.window()->isActiveWindow()) return;
    widget.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget.window()));
}

inline void focusCell(TTableForm& form, int row, int column) {
    TTableGrid& grid = form.Grid();
    activate(grid);
    grid.setCurrentCell(row, column);
    grid.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

inline void clickCell(TTableForm& form, int row, int column) {
    TTableGrid& grid = form.Grid();
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

inline QPushButton* button(QWidget& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace korvel::app::testing
