#pragma once

#include <QString>

#include <functional>

class QMdiArea;
class QWidget;

// How table windows are placed in the program: the window layer's factory of the table
// registries, and what it needs from the main window.
namespace korvel::app {

class TGridTableRegistry;
class TModelEdits;

struct TTableWindowHost {
    // The parent of modal table windows; null for a window of its own.
    QWidget* mainWindow = nullptr;
    // Shows a non-modal table window as a child window of the main window (creating the child
    // window on first use, bringing it to the front afterwards).
    std::function<void(QWidget& window)> showChild;
    // Opens a text file in the user's text editor, or the desktop's associated program when
    // none is set; false when it could not be started. Empty: the desktop's program.
    std::function<bool(const QString& path)> openTextFile;
    // Every change the windows make goes through it (Edit > Undo, the modified mark). Null: the
    // windows change their tables directly.
    TModelEdits* edits = nullptr;
};

// Makes the registry create a TTableForm (or a TTableChartForm for a chart table) on a table's
// first Show.
void InstallTableWindows(TGridTableRegistry& registry, const TTableWindowHost& host);

// Shows windows as child windows of an MDI area; each child window is deleted when closed.
std::function<void(QWidget& window)> ShowInMdiArea(QMdiArea& area);

} // namespace korvel::app
