/*
 * Shows a grid table in an editable window and keeps the grid and the table in step. Refresh
 * rebuilds columns and rows from the table, placing drop-down lists or buttons over the cells of
 * columns that use controls; the table calls back through CellChanged, LayoutChanged and
 * CaptionChanged. A typed cell is only recorded in pending_. CommitPending stores it on Enter, on
 * leaving the cell or grid, and on close; a refused value shows a message and returns the focus to
 * that cell. The flags refreshing_ and committing_ stop the form's own updates from counting as
 * entries or fresh commits. Every change goes through Change, which marks the table changed and
 * passes the step to the host's edits when present.
 */
#include "app/table/widgets/table_form.h"

#include "app/table/column.h"
#include "app/table/enum_column.h"
#include "app/table/grid_table.h"
#include "app/table/user_error.h"
#include "app/table/widgets/access_keys.h"
#include "app/table/widgets/help_picture.h"
#include "app/table/widgets/information.h"
#include "app/table/widgets/table_grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace korvel::app {
namespace {

// The message of a failed entry, whatever the column raised.
template <class Action> std::optional<QString> failureOf(Action&& action) {
    // UserError is tried first. Other std::exception types give their what() text, and anything
    // else propagates to the caller.
    try {
        action();
    } catch (const UserError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

bool isInside(const QWidget* widget, const QWidget* ancestor) {
    // A null widget is never inside; a widget counts as inside itself.
    return widget && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

TTableForm::TTableForm(TGridTable& table, TTableWindowHost host, QWidget* parent)
    : QWidget(parent), table_(&table), host_(std::move(host)), grid_(new TTableGrid(this)),
      addRow_(new QPushButton(QStringLiteral("&Add Row"), this)),
      insertRow_(new QPushButton(QStringLiteral("&Insert Row"), this)),
      deleteRow_(new QPushButton(QStringLiteral("&Delete Row"), this)), comments_(new QLabel(this)),
      picture_(new QLabel(this)) {
    setObjectName(QStringLiteral("TableForm"));
    addRow_->setObjectName(QStringLiteral("AddRow"));
    insertRow_->setObjectName(QStringLiteral("InsertRow"));
    deleteRow_->setObjectName(QStringLiteral("DeleteRow"));
    comments_->setObjectName(QStringLiteral("Comments"));
    comments_->setTextFormat(Qt::PlainText);
    picture_->setObjectName(QStringLiteral("HelpPicture"));
    for (QPushButton* button : {addRow_, insertRow_, deleteRow_})
        button->setAutoDefault(false);

    // The window's focus goes to its grid.
    setFocusProxy(grid_);
    // The grid asks before moving off a cell. During the form's own cell moves it may go;
    // otherwise the pending entry must be stored first.
    grid_->canLeaveCell = [this] { return committing_ || CommitPending(); };
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Text set by the form itself and cells covered by controls never become pending. Only the
        // last edited cell is kept.
        if (!refreshing_ && !IsControlColumn(item->column()))
            pending_ = std::pair(item->row(), item->column());
    });
    connect(grid_, &TTableGrid::enterPressed, this, &TTableForm::EnterPressed);
    // Escape first undoes an unstored entry; only a second Escape closes a modal window.
    connect(grid_, &TTableGrid::escapePressed, this, [this] {
        if (pending_) {
            RevertPending();
        } else if (modal_) {
            Container()->close();
        }
    });
    connect(grid_, &TTableGrid::controlKeyPressed, this, &TTableForm::ControlKey);
    connect(addRow_, &QPushButton::clicked, this, &TTableForm::AddRow);
    connect(insertRow_, &QPushButton::clicked, this, &TTableForm::InsertRow);
    connect(deleteRow_, &QPushButton::clicked, this, &TTableForm::DeleteRow);
    // The application-wide focus signal lets the form store an entry whichever widget the focus
    // moves to.
    connect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);

    new TAccessKeys(*this);
    // Attaching before Refresh lets the table's notifications reach this form. The destructor
    // detaches only while this form is still the attached window.
    table.AttachWindow(this);
    Refresh();
}

TTableForm::~TTableForm() {
    if (table_ && table_->Window() == this) table_->DetachWindow();
}

QWidget* TTableForm::Container() const {
    // Inside an MDI area, the sub-window is what gets closed, hidden and deleted; otherwise the
    // form is its own top-level window.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<TTableForm*>(this);
}

void TTableForm::SetSideWidget(QWidget* widget, QSize preferred) {
    // Only remembered here, together with its preferred size.
    side_ = widget;
    sidePreferred_ = preferred;
}

// ---- Building the grid from the table ----

void TTableForm::Refresh() {
    if (!table_) return;
    // The current cell is restored after the rebuild, clamped into the new size. For example, cell
    // (7, 3) in a grid rebuilt with 5 rows and 2 columns becomes (4, 1).
    const int currentRow = grid_->currentRow();
    const int currentColumn = grid_->currentColumn();
    // While refreshing_ is set, itemChanged from filling cells is ignored. The open editor is
    // cancelled and any pending entry is dropped, because the rebuild replaces those items.
    refreshing_ = true;
    grid_->CancelEditor();
    pending_.reset();
    BuildColumns();
    BuildRows();
    refreshing_ = false;
    CaptionChanged();
    comments_->setText(table_->Comments());
    comments_->setVisible(!table_->Comments().isEmpty());
    const QPixmap pixmap = HelpPixmap(table_->HelpPicture(), devicePixelRatioF());
    picture_->setPixmap(pixmap);
    picture_->setVisible(!pixmap.isNull());
    UpdateButtons();
    Relayout();
    if (grid_->rowCount() > 0 && grid_->columnCount() > 0) {
        committing_ = true; // nothing is pending after a rebuild
        grid_->setCurrentCell(std::clamp(currentRow, 0, grid_->rowCount() - 1),
                              std::clamp(currentColumn, 0, grid_->columnCount() - 1));
        committing_ = false;
    }
    // Subclasses replot here after every rebuild.
    TableValuesChanged();
}

void TTableForm::BuildColumns() {
    visible_.clear();
    // Header height is the largest caption line count among visible columns, and at least 1.
    // visible_ maps each grid column to its table column, leaving hidden columns out.
    headerRows_ = 1;
    for (int c = 0; c < table_->ColumnCount(); ++c) {
        const TColumn& column = table_->Column(c);
        if (!column.Visible()) continue;
        visible_.push_back(c);
        headerRows_ = std::max(headerRows_, column.CaptionLineCount());
    }
    grid_->setColumnCount(static_cast<int>(visible_.size()));
    const QFontMetrics metrics = grid_->horizontalHeader()->fontMetrics();
    const TextWidth textWidth = [&metrics](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
    const int dpi = logicalDpiX();
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    bool controls = false;
    for (int g = 0; g < static_cast<int>(visible_.size()); ++g) {
        const TColumn& column = table_->Column(visible_[static_cast<std::size_t>(g)]);
        QStringList lines;
        // Each header asks for headerRows_ lines, whatever its own count, so all headers have the
        // same number of lines.
        for (int i = 0; i < headerRows_; ++i)
            lines << column.DisplayCaptionLine(i);
        auto* header = new QTableWidgetItem(lines.join(u'\n'));
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid_->setHorizontalHeaderItem(g, header);
        // Width comes from the column's own rule, plus twice the style's header margin.
        int width = column.ColumnWidth(textWidth, dpi) + padding;
        if (const auto* choices = dynamic_cast<const TEnumColumn*>(&column)) {
            // The chosen item is readable in full, not only in the open list.
            for (const QString& choice : choices->Choices())
                width = std::max(width, grid_->fontMetrics().horizontalAdvance(choice) + 48);
        }
        grid_->setColumnWidth(g, width);
        controls = controls || column.UsesControls();
    }
    // Rows are tall enough for the drop-down lists and buttons drawn over their cells.
    rowHeight_ = grid_->fontMetrics().height() + 8;
    // When any column uses controls, the height of a default QComboBox's size hint plus 4 sets the
    // least row height.
    if (controls) rowHeight_ = std::max(rowHeight_, QComboBox().sizeHint().height() + 4);
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight_);
    grid_->verticalHeader()->setMinimumSectionSize(rowHeight_);
    grid_->SetTopLeftText(table_->TopLeft());
    // The row header fits the top-left text plus two spaces and padding, but is never narrower
    // than a third of an inch or 24 pixels.
    grid_->verticalHeader()->setFixedWidth(std::max(
        textWidth(table_->TopLeft() + QStringLiteral("  ")) + padding, std::max(dpi / 3, 24)));
}

void TTableForm::BuildRows() {
    const int rows = table_->RowCount();
    grid_->setRowCount(rows);
    // Rows are numbered by group: with RowGroup 3, rows 0 to 5 are headed 1, 1, 1, 2, 2, 2. A
    // group below 1 counts as 1.
    const int group = std::max(1, table_->RowGroup());
    for (int r = 0; r < rows; ++r) {
        grid_->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r / group + 1)));
        for (int g = 0; g < grid_->columnCount(); ++g) {
            auto* item = new QTableWidgetItem();
            if (IsControlColumn(g)) {
                // Control cells keep a selectable but non-editable item beneath the widget, so the
                // current-cell highlight and navigation still work.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                grid_->setItem(r, g, item);
                grid_->setCellWidget(r, g, MakeControl(r, g));
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                item->setText(table_->Column(visible_[static_cast<std::size_t>(g)]).GetText(r));
                grid_->setItem(r, g, item);
            }
        }
    }
}

bool TTableForm::IsControlColumn(int gridColumn) const {
    // Out-of-range grid columns are never control columns.
    if (!table_ || gridColumn < 0 || gridColumn >= static_cast<int>(visible_.size())) return false;
    return table_->Column(visible_[static_cast<std::size_t>(gridColumn)]).UsesControls();
}

int TTableForm::GridColumnOf(int tableColumn) const {
    const auto it = std::find(visible_.begin(), visible_.end(), tableColumn);
    // -1 marks a table column that is hidden or does not exist.
    return it == visible_.end() ? -1 : static_cast<int>(it - visible_.begin());
}

// The drop-down list of a choice column or the button of a table column, inside a frame that
// lets the current cell's highlight show around it.
QWidget* TTableForm::MakeControl(int row, int gridColumn) {
    // Built without a parent; setCellWidget in BuildRows hands it to the grid.
    auto* frame = new QWidget();
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    const TColumn& column = table_->Column(visible_[static_cast<std::size_t>(gridColumn)]);
    if (const auto* choices = dynamic_cast<const TEnumColumn*>(&column)) {
        auto* combo = new QComboBox(frame);
        combo->setObjectName(QStringLiteral("Choice"));
        combo->addItems(choices->Choices());
        combo->setMaxVisibleItems(11);
        // NoFocus keeps the keyboard in the grid; keys reach the control through ControlKey.
        combo->setFocusPolicy(Qt::NoFocus);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(4);
        // activated fires only for user picks, not for setCurrentIndex below, so filling the list
        // stores nothing.
        connect(combo, &QComboBox::activated, this,
                [this, row, gridColumn](int index) { ChoiceChosen(row, gridColumn, index); });
        layout->addWidget(combo);
    } else {
        auto* button = new QPushButton(frame);
        button->setObjectName(QStringLiteral("RowObject"));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, row, gridColumn] { OpenRowObject(row, gridColumn); });
        layout->addWidget(button);
    }
    // The frame is not in the grid yet; fill it through the frame's own children.
    if (auto* combo = frame->findChild<QComboBox*>()) {
        const int value = column.GetInteger(row);
        // Choices are stored 1-based. Value 2 selects index 1, and 0 or a value past the list
        // shows no selection (-1).
        combo->setCurrentIndex(value >= 1 && value <= combo->count() ? value - 1 : -1);
        // The whole choice is readable in the open list even when the column is narrow.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
    } else if (auto* button = frame->findChild<QPushButton*>()) {
        button->setText(column.GetText(row));
    }
    return frame;
}

void TTableForm::UpdateControl(int row, int gridColumn) {
    // Cells without a control widget are left alone.
    QWidget* frame = grid_->cellWidget(row, gridColumn);
    if (!frame) return;
    const TColumn& column = table_->Column(visible_[static_cast<std::size_t>(gridColumn)]);
    if (auto* combo = frame->findChild<QComboBox*>()) {
        const int value = column.GetInteger(row);
        combo->setCurrentIndex(value >= 1 && value <= combo->count() ? value - 1 : -1);
    } else if (auto* button = frame->findChild<QPushButton*>()) {
        button->setText(column.GetText(row));
    }
}

void TTableForm::UpdateButtons() {
    // Row buttons are hidden when MinRows equals MaxRows. A MaxRows of 0 or less means no upper
    // limit, and Delete needs more rows than MinRows.
    const bool shown = table_->MinRows() != table_->MaxRows();
    const int rows = table_->RowCount();
    const bool canGrow = table_->MaxRows() <= 0 || rows < table_->MaxRows();
    for (QPushButton* button : {addRow_, insertRow_, deleteRow_})
        button->setVisible(shown);
    addRow_->setEnabled(canGrow);
    insertRow_->setEnabled(canGrow);
    deleteRow_->setEnabled(rows > table_->MinRows());
}

void TTableForm::RewriteTexts() {
    refreshing_ = true;
    // Stops at the shorter of grid and table, so a table that shrank before the next Refresh is
    // not read past its end.
    for (int r = 0; r < grid_->rowCount() && r < table_->RowCount(); ++r) {
        for (int g = 0; g < grid_->columnCount(); ++g) {
            if (IsControlColumn(g)) continue;
            if (QTableWidgetItem* item = grid_->item(r, g))
                item->setText(table_->Column(visible_[static_cast<std::size_t>(g)]).GetText(r));
        }
    }
    refreshing_ = false;
}

// ---- Notifications from the table ----

void TTableForm::CellChanged(int column, int row) {
    if (!table_ || refreshing_) return;
    const int g = GridColumnOf(column);
    if (g < 0) return;
    // A row outside the grid means rows were added or removed, so the whole grid is rebuilt.
    if (row < 0 || row >= grid_->rowCount()) {
        Refresh();
        return;
    }
    if (IsControlColumn(g)) {
        UpdateControl(row, g);
    } else if (!(pending_ && *pending_ == std::pair(row, g))) {
        // Reached only when the cell is not the one being typed in, so an unstored entry survives
        // a change made elsewhere. refreshing_ keeps this rewrite from becoming pending.
        refreshing_ = true;
        if (QTableWidgetItem* item = grid_->item(row, g))
            item->setText(table_->Column(column).GetText(row));
        refreshing_ = false;
    }
    TableValuesChanged();
}

void TTableForm::LayoutChanged() {
    Refresh();
}

void TTableForm::CaptionChanged() {
    if (table_) setWindowTitle(table_->WindowCaption());
}

// ---- Entries ----

bool TTableForm::CommitEdits() {
    return CommitPending();
}

bool TTableForm::CommitPending() {
    if (!table_) return true;
    // The open editor is written into its item first, which may set pending_ through itemChanged.
    grid_->FlushEditor();
    if (!pending_) return true;
    const auto [row, g] = *pending_;
    QTableWidgetItem* item = grid_->item(row, g);
    // A pending cell whose item or table row is gone is dropped and treated as stored.
    if (!item || row >= table_->RowCount()) {
        pending_.reset();
        return true;
    }
    const int column = visible_[static_cast<std::size_t>(g)];
    const QString text = item->text();
    // On failure, pending_ stays set, so the refused cell remains marked for another try.
    if (const auto failure = failureOf([&] {
            Change(QStringLiteral("Entry"), [&] { table_->Cell(column, row).SetText(text); });
        }))
        return RefuseEntry(*failure);
    pending_.reset();
    // CloseWindow sets table_ to null, and the change may have run handlers that closed the
    // window, so table_ is checked again.
    if (!table_) return true;
    // Entered expressions show their values in the column's format.
    RewriteTexts();
    TableValuesChanged();
    return true;
}

bool TTableForm::RefuseEntry(const QString& message) {
    // committing_ keeps canLeaveCell and FocusChanged from committing again while the message box
    // takes the focus and the cursor returns to the refused cell.
    committing_ = true;
    ShowInformation(this, message);
    if (pending_) grid_->setCurrentCell(pending_->first, pending_->second);
    grid_->setFocus(Qt::OtherFocusReason);
    committing_ = false;
    // Returning false stops the caller's move, close or command.
    return false;
}

void TTableForm::RevertPending() {
    // The editor is cancelled even when nothing is pending.
    grid_->CancelEditor();
    if (!pending_ || !table_) return;
    const auto [row, g] = *pending_;
    pending_.reset();
    refreshing_ = true;
    if (QTableWidgetItem* item = grid_->item(row, g))
        item->setText(table_->Column(visible_[static_cast<std::size_t>(g)]).GetText(row));
    refreshing_ = false;
}

void TTableForm::EnterPressed() {
    if (!CommitPending()) return;
    const int rows = grid_->rowCount();
    const int columns = grid_->columnCount();
    if (rows == 0 || columns == 0) return;
    int row = grid_->currentRow();
    int column = grid_->currentColumn();
    // Enter moves down. Past the last row it goes to the top of the next column, wrapping from the
    // last column back to (0, 0); with no current cell it starts at (0, 0). In a 3×2 grid, (2, 0)
    // goes to (0, 1) and (2, 1) goes to (0, 0).
    if (row < 0 || column < 0) {
        row = 0;
        column = 0;
    } else if (row + 1 < rows) {
        ++row;
    } else {
        row = 0;
        column = column + 1 < columns ? column + 1 : 0;
    }
    grid_->setCurrentCell(row, column);
}

void TTableForm::FocusChanged(QWidget* old, QWidget* now) {
    // Leaving the grid for another control of the main window stores the entry; another
    // window coming up (a message, a file dialog) does not. The focus may pass through no
    // widget on its way, so an entry left behind counts as well as the grid losing the focus.
    if (committing_ || !table_ || !now || isInside(now, grid_) || now->window() != window()) return;
    // With nothing pending, only a focus move that starts inside the grid needs a commit.
    if (!pending_ && !isInside(old, grid_)) return;
    // A refused entry pulls the focus back into the grid.
    if (!CommitPending()) grid_->setFocus(Qt::OtherFocusReason);
}

void TTableForm::ControlKey(int row, int gridColumn, const QString& text) {
    QWidget* frame = grid_->cellWidget(row, gridColumn);
    if (!frame) return;
    if (auto* combo = frame->findChild<QComboBox*>()) {
        // An empty text opens the list. A number picks that choice, 1-based, so "3" picks the
        // third. Other text and out-of-range numbers do nothing.
        if (text.isEmpty()) {
            combo->showPopup();
            return;
        }
        bool number = false;
        const int choice = text.toInt(&number);
        if (number && choice >= 1 && choice <= combo->count()) {
            combo->setCurrentIndex(choice - 1);
            ChoiceChosen(row, gridColumn, choice - 1);
        }
    } else if (auto* button = frame->findChild<QPushButton*>(); button && text.isEmpty()) {
        button->click();
    }
}

void TTableForm::ChoiceChosen(int row, int gridColumn, int index) {
    if (!table_) return;
    // If the pending entry is refused, the list is reset to the table's value, undoing the user's
    // pick on screen.
    if (!CommitPending()) {
        UpdateControl(row, gridColumn);
        return;
    }
    const int column = visible_[static_cast<std::size_t>(gridColumn)];
    const auto failure = failureOf([&] {
        // index + 1 stores the 1-based value that MakeControl and UpdateControl read back.
        Change(QStringLiteral("Choice"), [&] { table_->Cell(column, row).SetInteger(index + 1); });
    });
    if (failure) {
        ShowInformation(this, *failure);
        if (table_) UpdateControl(row, gridColumn);
        return;
    }
    // The change may have closed the window.
    if (!table_) return;
    // Moves the current cell to the chosen control without the move counting as leaving an edited
    // cell.
    committing_ = true;
    grid_->setCurrentCell(row, gridColumn);
    committing_ = false;
    grid_->setFocus(Qt::OtherFocusReason);
}

void TTableForm::OpenRowObject(int row, int gridColumn) {
    if (!table_ || !CommitPending()) return;
    committing_ = true;
    grid_->setCurrentCell(row, gridColumn);
    committing_ = false;
    const int column = visible_[static_cast<std::size_t>(gridColumn)];
    // A column that holds a sub-table for this row opens it, modal when this window is modal.
    // Otherwise the table's OnButtonClick event, if set, receives the table and the column.
    if (TGridTable* sub = table_->Column(column).GetTable(row)) {
        if (modal_) {
            sub->ShowModal();
        } else {
            sub->Show();
        }
    } else if (table_->Events().OnButtonClick) {
        table_->Events().OnButtonClick(*table_, column);
    }
}

void TTableForm::Change(const QString& what, const std::function<void()>& change) {
    TGridTable& table = *table_;
    // SetChanged runs inside the same step, after the change. With host edits, the step is named
    // by what plus " in " and the window caption.
    const auto run = [&] {
        change();
        table.SetChanged();
    };
    if (host_.edits) {
        host_.edits->Change(what + QStringLiteral(" in ") + table.WindowCaption(), run);
    } else {
        run();
    }
}

// ---- Row commands ----

int TTableForm::CurrentDataRow() {
    const int row = grid_->currentRow();
    // Shows a message and returns -1 when no table row is current.
    if (row < 0 || row >= table_->RowCount()) {
        ShowInformation(this, QStringLiteral("Grid.Row not in valid range"));
        return -1;
    }
    return row;
}

void TTableForm::AddRow() {
    if (!table_ || !CommitPending()) return;
    // Checked before adding: a window that showed every row grows by one group's rows.
    const bool showingAll = rowsInView_ >= table_->RowCount();
    // A missing current column (-1) becomes column 0.
    const int column = std::max(0, grid_->currentColumn());
    Change(QStringLiteral("Add Row"), [this] { table_->AppendRowGroup(); });
    if (showingAll) GrowByRows(table_->RowGroup());
    const int last = table_->RowCount() - 1;
    grid_->setCurrentCell(last, column);
    grid_->scrollToItem(grid_->item(last, column));
}

void TTableForm::InsertRow() {
    if (!table_ || !CommitPending()) return;
    const int row = CurrentDataRow();
    if (row < 0) return;
    const bool showingAll = rowsInView_ >= table_->RowCount();
    const int column = std::max(0, grid_->currentColumn());
    Change(QStringLiteral("Insert Row"), [this, row] { table_->InsertRowGroup(row); });
    if (showingAll) GrowByRows(table_->RowGroup());
    // The cursor goes to the first row of the inserted group. With groups of 2, inserting at row 5
    // lands on row 4.
    grid_->setCurrentCell(row / table_->RowGroup() * table_->RowGroup(), column);
}

void TTableForm::DeleteRow() {
    if (!table_ || !CommitPending()) return;
    const int row = CurrentDataRow();
    if (row < 0) return;
    const int column = std::max(0, grid_->currentColumn());
    Change(QStringLiteral("Delete Row"), [this, row] { table_->DeleteRowGroup(row); });
    const int first = row / table_->RowGroup() * table_->RowGroup();
    // Clamped for when the last group goes. Deleting rows 4 and 5 of 6, with groups of 2, leaves
    // rows 0 to 3, and the cursor goes to row 3.
    grid_->setCurrentCell(std::min(first, table_->RowCount() - 1), column);
}

// ---- Window ----

void TTableForm::ShowWindow(bool modal) {
    if (!table_) return;
    const bool first = !shown_;
    shown_ = true;
    // A form parent given by the table embeds the form as a plain child at its top-left corner.
    if (auto* host = qobject_cast<QWidget*>(table_->FormParent())) {
        if (first) {
            setParent(host, Qt::Widget);
            move(0, 0);
        }
        show();
    } else if (first ? modal : modal_) {
        // Modality is decided at the first show; later calls keep that choice and ignore modal.
        if (first) {
            modal_ = true;
            setParent(host_.mainWindow, Qt::Dialog);
            setWindowModality(Qt::ApplicationModal);
            // Modal windows, and free windows shown without a host callback, delete themselves
            // when closed.
            setAttribute(Qt::WA_DeleteOnClose);
        }
        show();
        raise();
        activateWindow();
    } else if (host_.showChild) {
        host_.showChild(*this);
    } else {
        if (first) setAttribute(Qt::WA_DeleteOnClose);
        show();
    }
    if (first) {
        // Only on the first show: size the container, watch its events, and put the focus in the
        // grid.
        FitContainer();
        if (QWidget* container = Container(); container != this)
            container->installEventFilter(this);
        grid_->setFocus(Qt::OtherFocusReason);
    }
}

void TTableForm::CloseWindow() {
    // table_ becomes null here, so later notifications, commits and closeEvent do nothing.
    if (table_ && table_->Window() == this) table_->DetachWindow();
    table_ = nullptr;
    pending_.reset();
    // Deleted once control is back in the event loop: the table may be going away inside a
    // handler of another window. A child window stays listed in the main window until then,
    // so that window's own teardown still finds it.
    QWidget* container = Container();
    // Other containers are hidden at once, so the window disappears before its deletion.
    if (!qobject_cast<QMdiSubWindow*>(container)) container->hide();
    container->deleteLater();
}

void TTableForm::keyPressEvent(QKeyEvent* event) {
    // In a modal window, Escape reaching the form discards the pending entry before closing, so
    // closeEvent finds nothing to commit.
    if (event->key() == Qt::Key_Escape && modal_) {
        RevertPending();
        Container()->close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TTableForm::closeEvent(QCloseEvent* event) {
    // A refused entry keeps the window open; once the table is gone, the close is always accepted.
    if (table_ && !CommitPending()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace korvel::app
