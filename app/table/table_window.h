#pragma once

// The hook through which a table follows its open editing window (a widget of the program's
// window layer). The table calls these; the window calls TGridTable::DetachWindow when it closes.
namespace korvel::app {

class TGridTable;

class TTableWindow {
  public:
    virtual ~TTableWindow() = default;
    // One stored value changed: rewrite that cell's text.
    virtual void CellChanged(int column, int row) = 0;
    // Rows, units, columns or the help picture changed: rebuild the grid and relayout.
    virtual void LayoutChanged() = 0;
    // The table's number path changed (its row was renumbered): retitle the window.
    virtual void CaptionChanged() = 0;
    // Show the window (modally when asked).
    virtual void ShowWindow(bool modal) = 0;
    // Destroy the window; it must detach itself from the table.
    virtual void CloseWindow() = 0;
};

} // namespace korvel::app
