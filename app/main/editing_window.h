#pragma once

// A child window of the main window that may hold an entry not yet stored in the model (a
// field or cell being edited). Every command of the main window (menu item, shortcut, tool
// button, close, drop) first asks the active child window to give up its edits, because a
// shortcut or tool button does not deactivate it by itself.
namespace korvel::app {

class TEditingWindow {
  public:
    virtual ~TEditingWindow() = default;
    // Stores the pending entry into the model. False when the entry is invalid: the window has
    // told the user, keeps the focus, and the command that asked does not go on.
    virtual bool CommitEdits() = 0;
};

} // namespace korvel::app
