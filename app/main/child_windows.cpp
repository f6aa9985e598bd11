#include "app/main/child_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korvel::app {

TChildWindows::TChildWindows(QMdiArea& area, QObject* parent) : QObject(parent), area_(&area) {}

QWidget* TChildWindows::Find(const QString& key) const {
    return children_.value(key);
}

QMdiSubWindow* TChildWindows::SubWindowOf(const QString& key) const {
    QWidget* widget = Find(key);
    return widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
}

QMdiSubWindow* TChildWindows::Add(const QString& key, QWidget* widget) {
    widget->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area_->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    children_.insert(key, widget);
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
        if (!widget) return nullptr;
        sub = Add(key, widget);
    }
    sub->showNormal();
    area_->setActiveSubWindow(sub);
    sub->widget()->setFocus();
    return sub;
}

bool TChildWindows::Close(const QString& key) {
    QMdiSubWindow* sub = SubWindowOf(key);
    return !sub || sub->close();
}

bool TChildWindows::CloseAll() {
    bool all = true;
    for (QMdiSubWindow* sub : area_->subWindowList())
        all = sub->close() && all;
    return all;
}

} // namespace korvel::app
