#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The registry of the main window's single-instance child windows (dialogs, table windows,
// graph windows, views): created on first use, freed when closed.
namespace korvel::app {

class TChildWindows : public QObject {
    Q_OBJECT

  public:
    explicit TChildWindows(QMdiArea& area, QObject* parent = nullptr);

    QMdiArea& Area() const { return *area_; }

    // Shows the child window registered under `key`, creating it with `make` on first use as
    // the content of a new sub-window that is deleted when closed; the entry goes when the
    // widget is destroyed. Returns the sub-window.
    QMdiSubWindow* Show(const QString& key, const std::function<QWidget*()>& make);
    // Adds an existing widget as a child window under `key` (shown, not activated).
    QMdiSubWindow* Add(const QString& key, QWidget* widget);
    QWidget* Find(const QString& key) const;
    QMdiSubWindow* SubWindowOf(const QString& key) const;
    // Closes the child window of `key`, if open; false when it refused to close.
    bool Close(const QString& key);
    // Closes every child window of the area (registered or not); false when one refused.
    bool CloseAll();

  signals:
    // A child window was added or went away.
    void childrenChanged();

  private:
    QMdiArea* area_;
    QHash<QString, QPointer<QWidget>> children_;
};

} // namespace korvel::app
