/*
 * Places top-level and child windows and remembers where the user left them, keeping each value in
 * the application's settings under a group named by the program version. A top-level window is
 * restored from a saved geometry blob, or else centred at a preferred size, and then pulled inside
 * the screen's available area. A child window gets the rect stored when it last closed and is
 * clamped to the workspace viewport. Event filters parented to a sub-window carry the per-window
 * behaviour: one stores the rect on close, the other refits the window when it is shown or
 * outgrows the workspace.
 */
#include "app/main/window_geometry.h"

#include "app/main/display_name.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace korvel::app {
namespace {

QVariant Stored(const QString& key) {
    QSettings settings(QStringLiteral("Marnex"), QStringLiteral("KORVEL"));
    settings.beginGroup(kProgramVersion);
    return settings.value(key);
}

void Store(const QString& key, const QVariant& value) {
    QSettings settings(QStringLiteral("Marnex"), QStringLiteral("KORVEL"));
    settings.beginGroup(kProgramVersion);
    settings.setValue(key, value);
}

QRect AvailableArea(const QWidget& window) {
    // A window not yet on a screen is measured against the primary screen; with no screen at all a
    // fixed fallback rectangle is used.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// The frame's share of a window's size (title bar and borders), where the window system has
// told it; a guess before the window was first shown.
QSize FrameExtra(const QWidget& window) {
    // Before the window system has decorated the window both rectangles are equal, so the
    // difference is 0x0, isEmpty is true, and the guess is used.
    const QSize extra = window.frameGeometry().size() - window.geometry().size();
    return extra.isEmpty() ? QSize(16, 40) : extra;
}

// Shrinks a window to the available area and moves it inside.
void KeepOnScreen(QWidget& window) {
    const QRect area = AvailableArea(window);
    const QSize extra = FrameExtra(window);
    // Example: an area of 1920x1040 and a frame of 16x40 leave at most 1904x1000; a 2000x1100
    // window is cut to that, unless its minimum size is larger, which then wins.
    const QSize most(area.width() - extra.width(), area.height() - extra.height());
    const QSize size = window.size().boundedTo(most).expandedTo(window.minimumSize());
    if (size != window.size()) window.resize(size);
    const QSize frame = size + extra;
    // area.right()+1 is the first pixel past the area; std::max keeps the upper bound at or above
    // the lower one when the frame is wider than the area, pinning the window to the left edge.
    const int x = std::clamp(window.x(), area.left(),
                             std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(window.y(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != window.pos()) window.move(x, y);
}

// Stores a child window's place when it closes.
class TGeometryKeeper : public QObject {
  public:
    TGeometryKeeper(QMdiSubWindow& sub, QString key) : QObject(&sub), key_(std::move(key)) {
        sub.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // While the window is being destroyed it is no longer a sub-window.
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        // Only a normal-state window is stored, so a maximized or minimized one does not overwrite
        // its last normal place; returning false lets the close go on.
        if (sub && event->type() == QEvent::Close && !sub->isMaximized() && !sub->isMinimized())
            Store(key_, sub->geometry());
        return false;
    }

  private:
    QString key_;
};

// Fits a child window into its workspace whenever it grows beyond it.
class TWorkspaceFit : public QObject {
  public:
    explicit TWorkspaceFit(QMdiSubWindow& sub) : QObject(&sub) { sub.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        if (!sub) return false;
        const bool shown = event->type() == QEvent::Show;
        // A window the user has moved partly out of sight stays there while it fits.
        if (!fitting_ && (shown || (event->type() == QEvent::Resize && TooLarge(*sub)))) {
            // The flag guards against re-entry, because setGeometry inside FitIntoWorkspace sends
            // Resize events to this same filter while it runs.
            fitting_ = true;
            FitIntoWorkspace(*sub);
            fitting_ = false;
        }
        return false;
    }

    static bool TooLarge(const QMdiSubWindow& sub) {
        const QMdiArea* area = sub.mdiArea();
        if (!area) return false;
        const QSize space = area->viewport()->size();
        return sub.width() > space.width() || sub.height() > space.height();
    }

  private:
    bool fitting_ = false;
};

} // namespace

void RestoreWindowGeometry(QWidget& window, const QString& key, QSize preferred) {
    const QByteArray stored = Stored(key).toByteArray();
    if (stored.isEmpty() || !window.restoreGeometry(stored)) {
        const QRect area = AvailableArea(window);
        // Example: a preferred 1600x1200 on an available area of 1920x1080 is cut to 1600x972,
        // nine tenths of the height.
        const QSize size = preferred.boundedTo(area.size() * 9 / 10);
        window.resize(size);
        window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    // A restored geometry may come from another screen layout, so it is pulled onto the available
    // area as well.
    if (!window.isMaximized() && !window.isFullScreen()) KeepOnScreen(window);
}

void SaveWindowGeometry(const QWidget& window, const QString& key) {
    Store(key, window.saveGeometry());
}

void RememberChildGeometry(QMdiSubWindow& sub, const QString& key) {
    const QRect stored = Stored(key).toRect();
    // A missing value converts to an invalid rect and leaves the sub-window where it was; the
    // keeper is installed either way.
    if (stored.isValid()) {
        sub.setGeometry(stored);
        FitIntoWorkspace(sub);
    }
    new TGeometryKeeper(sub, key);
}

void FitIntoWorkspace(QMdiSubWindow& sub) {
    QMdiArea* area = sub.mdiArea();
    if (!area || sub.isMaximized() || sub.isMinimized()) return;
    const QSize space = area->viewport()->size();
    // An empty viewport, as before the area is laid out, would otherwise shrink the window to its
    // minimum size at 0,0.
    if (space.isEmpty()) return;
    const QRect g = sub.geometry();
    const QSize size = g.size().boundedTo(space).expandedTo(sub.minimumSize());
    // Coordinates are relative to the viewport; a window wider than the viewport even at its
    // minimum size stays at x 0, and the workspace scrolls.
    const int x = std::clamp(g.x(), 0, std::max(0, space.width() - size.width()));
    const int y = std::clamp(g.y(), 0, std::max(0, space.height() - size.height()));
    const QRect fitted(QPoint(x, y), size);
    if (fitted != g) sub.setGeometry(fitted);
}

void KeepInWorkspace(QMdiSubWindow& sub) {
    new TWorkspaceFit(sub);
}

} // namespace korvel::app
