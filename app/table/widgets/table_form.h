#pragma once

#include "app/table/table_window.h"
#include "app/table/widgets/editing_window.h"
#include "app/table/widgets/table_windows.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

// The window in which the user edits one table: a grid with a row per table row and a column
// per visible table column, buttons to add, insert and delete rows, the table's comments and its
// help picture. Every typed entry goes through its column's SetText when the cell is left, on
// Enter, when the window is left or closed, and when the main window asks for pending edits.
namespace korvel::app {

class TGridTable;
class TTableGrid;

class TTableForm : public QWidget, public TTableWindow, public TEditingWindow {
    Q_OBJECT

  public:
    TTableForm(TGridTable& table, TTableWindowHost host, QWidget* parent = nullptr);
    ~TTableForm() override;

    // Null once the table has closed the window.
    TGridTable* Table() const { return table_; }
    TTableGrid& Grid() const { return *grid_; }
    // Data rows the grid shows at the window's current size.
    int RowsInView() const { return rowsInView_; }
    bool IsModal() const { return modal_; }
    // The window that holds this form: its MDI child window, or the form itself.
    QWidget* Container() const;

    void CellChanged(int column, int row) override;
    void LayoutChanged() override;
    void CaptionChanged() override;
    void ShowWindow(bool modal) override;
    void CloseWindow() override;
    // Stores a pending cell entry; false (after telling the user) when it is invalid.
    bool CommitEdits() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes a modal window, as it does a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // For the chart window: controls placed under the row buttons, in order, and an area to the
    // right of the grid column with its preferred size.
    void AddLeftWidget(QWidget* widget) { leftWidgets_.push_back(widget); }
    void SetSideWidget(QWidget* widget, QSize preferred);
    virtual int MaxRowsInView() const { return 10; }
    // After any value, row or unit change of the table.
    virtual void TableValuesChanged() {}
    const TTableWindowHost& Host() const { return host_; }
    // Rebuilds the grid from the table and lays the window out.
    void Refresh();
    // Drops a typed entry not yet stored.
    void DiscardEdits() { RevertPending(); }
    // Runs a change of the table as one step named "<what> in <window caption>", through the
    // host's model edits when it has them, and marks the table changed. Exceptions go on.
    void Change(const QString& what, const std::function<void()>& change);

  private:
    struct Geometry;

    void BuildColumns();
    void BuildRows();
    QWidget* MakeControl(int row, int gridColumn);
    void UpdateControl(int row, int gridColumn);
    void UpdateButtons();
    void RewriteTexts();
    int GridColumnOf(int tableColumn) const;
    bool IsControlColumn(int gridColumn) const;

    bool CommitPending();
    bool RefuseEntry(const QString& message);
    void RevertPending();
    void EnterPressed();
    void ControlKey(int row, int gridColumn, const QString& text);
    void ChoiceChosen(int row, int gridColumn, int index);
    void OpenRowObject(int row, int gridColumn);
    void FocusChanged(QWidget* old, QWidget* now);

    void AddRow();
    void InsertRow();
    void DeleteRow();
    int CurrentDataRow();
    void GrowByRows(int rows);

    Geometry Measure(QSize size) const;
    void Relayout();
    QSize ContentSize(const Geometry& geometry) const;
    void FitContainer();
    void SnapContainer();

    TGridTable* table_;
    TTableWindowHost host_;
    TTableGrid* grid_;
    QPushButton* addRow_;
    QPushButton* insertRow_;
    QPushButton* deleteRow_;
    QLabel* comments_;
    QLabel* picture_;
    std::vector<QWidget*> leftWidgets_;
    QWidget* side_ = nullptr;
    QSize sidePreferred_;

    std::vector<int> visible_; // table column of each grid column
    int headerRows_ = 1;
    int rowHeight_ = 0;
    int rowsInView_ = 0;
    // The cell holding typed text not yet stored in the table (row, grid column).
    std::optional<std::pair<int, int>> pending_;
    bool refreshing_ = false;
    bool committing_ = false;
    bool modal_ = false;
    bool shown_ = false;
};

} // namespace korvel::app
