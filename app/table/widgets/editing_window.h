#pragma once

#include <QString>

#include <functional>

// The seam between the windows that edit the model (table windows, dialogs) and the main
// window that owns it. Both halves are interfaces of this layer: the windows implement
// TEditingWindow and the main window calls it; the main window implements TModelEdits and the
// windows call it. So the windows know nothing of the main window, and every change reaches
// the model by one way.
namespace korvel::app {

// A child window of the main window that may hold an entry not yet stored in the model (a
// field or cell being edited). Every command of the main window (menu item, shortcut, tool
// button, close, drop) first asks the active child window to give up its edits, because a
// shortcut or tool button does not deactivate it by itself.
class TEditingWindow {
  public:
    virtual ~TEditingWindow() = default;
    // Stores the pending entry into the model. False when the entry is invalid: the window has
    // told the user, keeps the focus, and the command that asked does not go on.
    virtual bool CommitEdits() = 0;
};

// How a window changes the model: the change runs inside Change, which keeps it as one step of
// Edit > Undo named `text`, marks the model modified when something changed and brings the
// main window up to date. A change that throws is kept as far as it went and the exception
// goes on to the caller.
class TModelEdits {
  public:
    virtual ~TModelEdits() = default;
    virtual void Change(const QString& text, const std::function<void()>& change) = 0;
};

} // namespace korvel::app
