/*
 * Turns a QTableWidget into a grid whose cursor the window can hold in place, using a delegate and
 * a selection model that both point back at the grid. TCellDelegate records each editor it creates
 * in editor_ and handles Enter, Tab and Escape typed inside it. The grid handles those keys itself
 * when no editor is open. On a cell that holds a widget, it turns Space, F4, Alt+Down and
 * printable keys into controlKeyPressed. TCellSelection asks canLeaveCell before the current cell
 * moves, and ignores selections that would leave the current cell unselected. editor_ is cleared
 * by FlushEditor, CancelEditor or closeEditor, so IsEditing reflects only an editor still open.
 */
#include "app/table/widgets/table_grid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>

namespace korvel::app {

TTableGrid::TTableGrid(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("Grid"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key starts editing a text cell. Cells with a cell widget never reach this, because
    // keyPressEvent takes their printable keys first.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    // Tab leaves the grid for the window's buttons; arrows and Enter move between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // The delegate and the selection model are both parented to the grid, so they live exactly as
    // long as it does; the view's model already exists here.
    setItemDelegate(new TCellDelegate(*this));
    setSelectionModel(new TCellSelection(model(), *this));
    // Fixed section sizes keep column widths and row heights under program control, so a window
    // that measures whole rows and columns is not thrown off by user resizing.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setHighlightSections(false);
    // The corner button would select every cell; it shows the top-left text instead.
    setCornerButtonEnabled(false);
    // The corner button is taken to be the first QAbstractButton child; its paint events come to
    // eventFilter below.
    if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
}

void TTableGrid::FlushEditor() {
    if (!editor_) return;
    // editor_ is cleared before commitData and closeEditor run, so the closeEditor override and
    // any slot reacting to the commit already see no open editor. commitData writes the editor's
    // text into the model before the editor closes.
    QWidget* editor = editor_;
    editor_ = nullptr;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TTableGrid::CancelEditor() {
    if (!editor_) return;
    QWidget* editor = editor_;
    editor_ = nullptr;
    // RevertModelCache closes the editor without calling commitData, so the cell keeps its
    // previous text.
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TTableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Covers editors the view closes on its own, for example on focus loss, so editor_ never
    // points at a closed editor.
    if (editor == editor_) editor_ = nullptr;
    QTableWidget::closeEditor(editor, hint);
}

void TTableGrid::SetTopLeftText(const QString& text) {
    topLeft_ = text;
    if (auto* corner = findChild<QAbstractButton*>()) corner->update();
}

void TTableGrid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enterPressed();
        event->accept();
        return;
    case Qt::Key_Escape:
        emit escapePressed();
        event->accept();
        return;
    case Qt::Key_Space:
    case Qt::Key_F4:
        // Only a cell holding a widget treats Space and F4 as working its control; on a plain cell
        // they go to QTableWidget, where Space starts editing.
        if (current.isValid() && cellWidget(current.row(), current.column())) {
            emit controlKeyPressed(current.row(), current.column(), QString());
            event->accept();
            return;
        }
        break;
    case Qt::Key_Down:
        if ((event->modifiers() & Qt::AltModifier) && current.isValid() &&
            cellWidget(current.row(), current.column())) {
            emit controlKeyPressed(current.row(), current.column(), QString());
            event->accept();
            return;
        }
        break;
    default:
        // Keys with Ctrl, Alt or Meta, and keys without printable text, fall through, so shortcuts
        // and navigation keep working on control cells.
        const bool plain =
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && current.isValid() && cellWidget(current.row(), current.column()) &&
            !event->text().isEmpty() && event->text()[0].isPrint()) {
            // A control's cell is not edited as text; a typed digit may choose an item.
            emit controlKeyPressed(current.row(), current.column(), event->text());
            event->accept();
            return;
        }
        break;
    }
    QTableWidget::keyPressEvent(event);
}

bool TTableGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (corner && event->type() == QEvent::Paint) {
        QPainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        option.text = topLeft_;
        option.textAlignment = Qt::AlignLeft | Qt::AlignTop;
        option.position = QStyleOptionHeader::OnlyOneSection;
        // Drawn with the style's header element so the corner looks like the other header
        // sections; returning true stops the button's own painting.
        style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

TCellDelegate::TCellDelegate(TTableGrid& grid) : QStyledItemDelegate(&grid), grid_(&grid) {}

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // createEditor is const, but grid_ is a pointer to a non-const grid, so the editor can still
    // be recorded for FlushEditor and CancelEditor.
    grid_->EditorOpened(editor);
    return editor;
}

bool TCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The text is flushed before enterPressed is emitted, so whoever handles Enter finds the
        // typed value already in the cell.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            grid_->FlushEditor();
            emit grid_->enterPressed();
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            grid_->FlushEditor();
            // Tab is handled here because tab key navigation is off; after the text is stored,
            // focus moves to the window's next or previous control.
            grid_->LeaveByTab(key == Qt::Key_Tab);
            return true;
        }
        if (key == Qt::Key_Escape) {
            grid_->CancelEditor();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

TCellSelection::TCellSelection(QAbstractItemModel* model, TTableGrid& grid)
    : QItemSelectionModel(model, &grid), grid_(&grid) {}

void TCellSelection::setCurrentIndex(const QModelIndex& index,
                                     QItemSelectionModel::SelectionFlags command) {
    // The check runs only for a move from a valid cell to a different one. An unset canLeaveCell
    // allows every move, and a refusal leaves the current index unchanged.
    if (index != currentIndex() && currentIndex().isValid() && grid_->canLeaveCell &&
        !grid_->canLeaveCell()) {
        return;
    }
    QItemSelectionModel::setCurrentIndex(index, command);
}

void TCellSelection::select(const QItemSelection& selection,
                            QItemSelectionModel::SelectionFlags command) {
    // A click on another cell selects it only after the current cell has moved there.
    if (!selection.isEmpty() && currentIndex().isValid() && !selection.contains(currentIndex())) {
        return;
    }
    QItemSelectionModel::select(selection, command);
}

} // namespace korvel::app
