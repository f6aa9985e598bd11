#pragma once

#include <QItemSelectionModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

// The grid of a table window. Its current cell moves only when the window allows it (a pending
// entry must be stored first); it reports Enter, Escape and the keys that work a cell's control,
// and it can store the text of an open cell editor on demand.
namespace korvel::app {

class TTableGrid : public QTableWidget {
    Q_OBJECT

  public:
    explicit TTableGrid(QWidget* parent = nullptr);

    // Asked before the current cell moves to another cell; false keeps it where it is.
    std::function<bool()> canLeaveCell;

    // Writes the text of an open cell editor into its cell and closes the editor.
    void FlushEditor();
    // Closes an open cell editor without storing its text.
    void CancelEditor();
    bool IsEditing() const { return editor_ != nullptr; }

    // The text of the top-left header cell.
    void SetTopLeftText(const QString& text);
    const QString& TopLeftText() const { return topLeft_; }

    // Moves the focus to the next (or previous) control of the window.
    void LeaveByTab(bool forward) { focusNextPrevChild(forward); }

  signals:
    void enterPressed();
    void escapePressed();
    // Space, F4 or Alt+Down on a cell, or a digit typed there.
    void controlKeyPressed(int row, int column, const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The view also closes its editor by itself (the editor lost the focus).
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    friend class TCellDelegate;
    void EditorOpened(QWidget* editor) { editor_ = editor; }

    QPointer<QWidget> editor_;
    QString topLeft_;
};

// The cell editor's keys: Enter stores the text and reports Enter; Tab stores it and leaves the
// grid; Escape drops it.
class TCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    explicit TCellDelegate(TTableGrid& grid);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

  private:
    TTableGrid* grid_;
};

// Keeps the current cell where it is while the grid refuses to leave it, and the selection on
// the current cell.
class TCellSelection : public QItemSelectionModel {
    Q_OBJECT

  public:
    TCellSelection(QAbstractItemModel* model, TTableGrid& grid);
    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override;
    using QItemSelectionModel::select;
    void select(const QItemSelection& selection,
                QItemSelectionModel::SelectionFlags command) override;

  private:
    TTableGrid* grid_;
};

} // namespace korvel::app
