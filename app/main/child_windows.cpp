/*
 * Keeps a table from key to widget for the sub-windows that it places in one MDI area. Show reuses
 * the sub-window that SubWindowOf finds, or builds one through Add, so repeated calls with one key
 * bring up the same window. An entry leaves when its widget is destroyed. childrenChanged fires on
 * each addition and each removal.
 */
#include "app/main/child_windows.h"

#include "app/main/window_geometry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace korvel::app {

TChildWindows::TChildWindows(QMdiArea& area, QObject* parent) : QObject(parent), area_(&area) {
    // What does not fit a small workspace can still be reached.
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QWidget* TChildWindows::Find(const QString& key) const {
    return children_.value(key);
}

QMdiSubWindow* TChildWindows::SubWindowOf(const QString& key) const {
    QWidget* widget = Find(key);
    // The registered widget's parent is the QMdiSubWindow that addSubWindow wrapped it in. A key
    // that is not registered gives null.
    return widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
}

QMdiSubWindow* TChildWindows::Add(const QString& key, QWidget* widget) {
    // The content and its frame are both deleted on close, which clears the QPointer and fires the
    // destroyed handler below.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area_->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    KeepInWorkspace(*sub);
    // Ctrl+F4 is the main window's (where the platform also gives it to the sub-window's own
    // Close, the two would cancel each other out).
    if (QMenu* system = sub->systemMenu())
        for (QAction* item : system->actions()) {
            QList<QKeySequence> keys = item->shortcuts();
            if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4)) > 0) item->setShortcuts(keys);
        }
    children_.insert(key, widget);
    // The key is captured by value because the entry is removed long after this call returns.
    connect(widget, &QObject::destroyed, this, [this, key] {
        children_.remove(key);
        emit childrenChanged();
    });
    sub->show();
    emit childrenChanged();
    return sub;
}

QMdiSubWindow* TChildWindows::Show(const QString& key, const std::function<QWidget*()>& make) {
    QMdiSubWindow* sub = SubWindowOf(key);
    if (!sub) {
        QWidget* widget = make();
        // A factory that returns null registers nothing, and Show returns null.
        if (!widget) return nullptr;
        sub = Add(key, widget);
    }
    // showNormal restores a minimized or maximized sub-window before it is activated and focused.
    sub->showNormal();
    area_->setActiveSubWindow(sub);
    sub->widget()->setFocus();
    return sub;
}

bool TChildWindows::Close(const QString& key) {
    QMdiSubWindow* sub = SubWindowOf(key);
    // A window that is not open counts as closed; an open one may refuse the close.
    return !sub || sub->close();
}

bool TChildWindows::CloseAll() {
    bool all = true;
    for (QMdiSubWindow* sub : area_->subWindowList())
        all = sub->close() && all;
    return all;
}

} // namespace korvel::app
