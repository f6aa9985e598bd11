#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QMdiSubWindow;
class QWidget;

// Where the windows go: the main window on the screen, child windows in the workspace; the
// sizes and positions the user gave them are kept in the program's settings group.
namespace korvel::app {

// The main window's settings value.
inline const QString kMainWindowGeometry = QStringLiteral("Main Window");

// Places a top-level window: where it was stored under `key` when that still fits a screen,
// else at `preferred` size, no larger than nine tenths of the screen's available area,
// centred on it. Either way the window fits the available area (at any scale factor).
void RestoreWindowGeometry(QWidget& window, const QString& key, QSize preferred);
void SaveWindowGeometry(const QWidget& window, const QString& key);

// A child window keeps its place: it is put where the window of `key` was last closed (inside
// the workspace), and its place is stored when it closes.
void RememberChildGeometry(QMdiSubWindow& sub, const QString& key);

// Shrinks and moves a child window into its workspace (down to its minimum size; the
// workspace scrolls to what is left over).
void FitIntoWorkspace(QMdiSubWindow& sub);
// Fits a child window into its workspace when it is shown and whenever it grows beyond it.
void KeepInWorkspace(QMdiSubWindow& sub);

} // namespace korvel::app
