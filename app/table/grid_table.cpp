/*
 * Implements a table whose typed columns are owned in columns_ and bound to it, with each column
 * kept at rowCount_ rows. Row changes all pass through InsertRowsAt and DeleteRowsAt, which resize
 * every column together and then link or unlink depth pairs. Public layout changes end in
 * NotifyLayoutChanged, which refreshes an attached window and emits layoutChanged; edited cells
 * come back through ColumnValueChanged. The window is created lazily by the registry's factory in
 * ShowWindow and released in HideWindow or the destructor.
 */
#include "app/table/grid_table.h"

#include "app/table/enum_column.h"
#include "app/table/float_column.h"
#include "app/table/table_column.h"
#include "app/table/table_window.h"
#include "app/table/user_error.h"

#include <algorithm>

namespace korvel::app {
namespace {

// Marked noreturn so that callers such as VisibleColumn may end without a return statement.
[[noreturn]] void outOfBounds() {
    throw UserError(QStringLiteral("Index out of bounds"));
}

} // namespace

// A sub-table starts in its owner's unit system and a top-level table in system 1; the registry
// hands out the identifier.
TGridTable::TGridTable(TGridTableRegistry& registry, TGridTable* owner)
    : registry_(&registry), owner_(owner), units_(owner ? owner->Units() : 1) {
    identifier_ = registry_->Enter(this);
}

TGridTable::~TGridTable() {
    // The exchange clears window_ before CloseWindow runs, so code reached during closing finds no
    // window.
    if (TTableWindow* window = std::exchange(window_, nullptr)) window->CloseWindow();
    // Rows go without notifications: nobody may follow a table that is being destroyed.
    for (auto& column : columns_) {
        // Rows are removed column by column from the last one, bypassing DeleteRowsAt, so no depth
        // unlinking and no layout notification happen.
        while (column->RowCount() > 0)
            column->DeleteRow(column->RowCount() - 1);
    }
    rowCount_ = 0;
    registry_->Leave(this);
}

void TGridTable::SetIdentifier(int identifier) {
    // Example: this table has 3 and another has 5; SetIdentifier(5) gives the other 3 and this 5.
    if (identifier < 0 || identifier == identifier_) return;
    if (TGridTable* other = registry_->Find(identifier)) other->identifier_ = identifier_;
    identifier_ = identifier;
}

void TGridTable::SetCaption(const QString& caption) {
    caption_ = caption;
    if (window_) window_->CaptionChanged();
}

void TGridTable::SetMinRows(int rows) {
    // While loading, a count of 0 or less is stored as 1 instead of failing.
    if (rows <= 0) {
        if (!loading_) throw UserError(QStringLiteral("Value must be greater than 0"));
        rows = 1;
    }
    minRows_ = rows;
}

void TGridTable::SetRowGroup(int rows) {
    // rowGroup_ must stay at least 1 because InsertRowGroup and DeleteRowGroup divide by it.
    if (rows <= 0) {
        if (!loading_) throw UserError(QStringLiteral("Value must be greater than 0"));
        rows = 1;
    }
    rowGroup_ = rows;
}

void TGridTable::SetHelpPicture(const QVariant& picture) {
    helpPicture_ = picture;
    NotifyLayoutChanged();
}

TColumn& TGridTable::Column(int i) const {
    if (i < 0 || i >= ColumnCount()) outOfBounds();
    return *columns_[static_cast<std::size_t>(i)];
}

TColumn& TGridTable::AddColumn(std::unique_ptr<TColumn> column) {
    // The reference stays valid after the move into columns_, since only the owning pointer moves.
    TColumn& added = *column;
    added.Bind(this);
    columns_.push_back(std::move(column));
    FitTemplateLists();
    try {
        // The new column receives as many rows as the others; if that fails it is dropped again
        // and the exception passes on.
        added.InsertRows(0, rowCount_);
    } catch (...) {
        columns_.pop_back();
        throw;
    }
    NotifyLayoutChanged();
    return added;
}

int TGridTable::IndexOf(const TColumn& column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].get() == &column) return static_cast<int>(i);
    }
    return -1;
}

int TGridTable::VisibleColumnCount() const {
    return static_cast<int>(std::count_if(columns_.begin(), columns_.end(),
                                          [](const auto& c) { return c->Visible(); }));
}

TColumn& TGridTable::VisibleColumn(int i) const {
    if (i >= 0) {
        for (const auto& column : columns_) {
            // i counts down over visible columns only; with visible, hidden, visible columns, i =
            // 1 returns the third.
            if (column->Visible() && i-- == 0) return *column;
        }
    }
    outOfBounds();
}

TData& TGridTable::Cell(int column, int row) const {
    return Column(column).Cell(row);
}

void TGridTable::SetRowCount(int n) {
    // Negative counts become 0; an unchanged count returns without a layout notification.
    n = std::max(0, n);
    if (n == rowCount_) return;
    if (n < rowCount_) {
        DeleteRowsAt(n, rowCount_ - n);
    } else {
        InsertRowsAt(rowCount_, n - rowCount_);
    }
    NotifyLayoutChanged();
}

void TGridTable::AppendRowGroup() {
    InsertRowsAt(rowCount_, rowGroup_);
    NotifyLayoutChanged();
}

void TGridTable::InsertRowGroup(int row) {
    if (row < 0 || row > rowCount_) outOfBounds();
    // Rounds down to the start of the group; with RowGroup 3, row 4 inserts three rows at 3.
    InsertRowsAt(row / rowGroup_ * rowGroup_, rowGroup_);
    NotifyLayoutChanged();
}

void TGridTable::DeleteRowGroup(int row) {
    if (row < 0 || row >= rowCount_) outOfBounds();
    const int at = row / rowGroup_ * rowGroup_;
    // The last group may be short: with 7 rows and RowGroup 3, row 6 gives at = 6 and deletes
    // min(3, 1) = 1 row.
    DeleteRowsAt(at, std::min(rowGroup_, rowCount_ - at));
    NotifyLayoutChanged();
}

void TGridTable::InsertRowsAt(int at, int count) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // Every top-depth column must be followed by a float column; this is checked before any
        // column changes, so a failure leaves the rows untouched.
        const auto* top = dynamic_cast<const TFloatColumn*>(columns_[i].get());
        if (top && top->TopDepth() &&
            (i + 1 >= columns_.size() ||
             dynamic_cast<const TFloatColumn*>(columns_[i + 1].get()) == nullptr)) {
            throw UserError(QStringLiteral(
                "If column if a topdepth then the next column must be a float column"));
        }
    }
    std::size_t done = 0;
    try {
        for (; done < columns_.size(); ++done)
            columns_[done]->InsertRows(at, count);
    } catch (...) {
        // Keep every column at the same row count.
        for (std::size_t i = 0; i < done; ++i) {
            for (int k = 0; k < count; ++k)
                columns_[i]->DeleteRow(at);
        }
        throw;
    }
    // The count is raised before linking because LinkNewDepths compares r + 1 with the new
    // rowCount_.
    rowCount_ += count;
    LinkNewDepths(at, count);
}

void TGridTable::DeleteRowsAt(int at, int count) {
    UnlinkDeletedDepths(at, count);
    for (auto& column : columns_) {
        for (int k = 0; k < count; ++k)
            column->DeleteRow(at);
    }
    rowCount_ -= count;
}

void TGridTable::LinkNewDepths(int at, int count) {
    for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
        auto* top = dynamic_cast<TFloatColumn*>(columns_[i].get());
        if (!top || !top->TopDepth()) continue;
        auto* bottom = dynamic_cast<TFloatColumn*>(columns_[i + 1].get());
        if (!bottom) continue;
        for (int r = at; r < at + count; ++r) {
            // A new row's top takes the bottom of the row above it and its bottom the top of the
            // row below; row 0 and the last row have no such neighbour. Example: inserting one row
            // at 2 into 5 rows sets top[2] from bottom[1] and bottom[2] from top[3].
            if (r > 0) top->StoreLinked(r, bottom->GetFloat(r - 1));
            if (r + 1 < rowCount_) bottom->StoreLinked(r, top->GetFloat(r + 1));
        }
    }
}

void TGridTable::UnlinkDeletedDepths(int at, int count) {
    if (at == 0 || at + count >= rowCount_) return; // only interior rows close a gap
    for (std::size_t i = 0; i + 1 < columns_.size(); ++i) {
        auto* top = dynamic_cast<TFloatColumn*>(columns_[i].get());
        if (!top || !top->TopDepth()) continue;
        auto* bottom = dynamic_cast<TFloatColumn*>(columns_[i + 1].get());
        if (!bottom) continue;
        // Indices refer to rows before deletion: deleting rows 2 and 3 of 6 stores bottom[1] as
        // the top of row 4, which then becomes row 2.
        top->StoreLinked(at + count, bottom->GetFloat(at - 1));
    }
}

void TGridTable::SetUnits(int units) {
    units = std::clamp(units, 1, 3);
    if (units == units_) return;
    // Columns convert from the old system to the new one, so units_ is updated only afterwards.
    for (auto& column : columns_)
        column->SetUnits(units_, units);
    units_ = units;
    // A column index of -1 marks an event about the whole table.
    if (events_.OnSetUnits) events_.OnSetUnits(*this, -1);
    NotifyLayoutChanged();
}

bool TGridTable::IsChanged() const {
    return changed_ || std::any_of(columns_.begin(), columns_.end(),
                                   [](const auto& c) { return c->IsChanged(); });
}

void TGridTable::ResetChanged() {
    changed_ = false;
    for (auto& column : columns_)
        column->ResetChanged();
    if (events_.OnResetChanged) events_.OnResetChanged(*this, -1);
}

void TGridTable::SetNumber(int number) {
    if (number == number_) return;
    number_ = number;
    NotifyCaptionChanged();
}

void TGridTable::NotifyCaptionChanged() {
    if (window_) window_->CaptionChanged();
    // The number paths of the sub-tables start with this table's.
    for (auto& column : columns_) {
        // Only table columns hold sub-tables; rows without one give null and are skipped.
        if (!dynamic_cast<TTableColumn*>(column.get())) continue;
        for (int r = 0; r < rowCount_; ++r) {
            // Recursion reaches every level, as each NumberPath includes its owners' numbers.
            if (TGridTable* sub = column->GetTable(r)) sub->NotifyCaptionChanged();
        }
    }
}

QString TGridTable::NumberPath() const {
    QString path = owner_ ? owner_->NumberPath() : QString();
    // Example: a top-level owner (number 0), this table 2, its sub-table 3 gives " 2 3" for the
    // sub-table.
    if (number_ != 0) path += QLatin1Char(' ') + QString::number(number_);
    return path;
}

int TGridTable::Depth() const {
    int depth = 0;
    for (const TGridTable* t = owner_; t; t = t->owner_)
        ++depth;
    return depth;
}

void TGridTable::CopyDefinitionFrom(const TGridTable& source) {
    caption_ = source.caption_;
    comments_ = source.comments_;
    topLeft_ = source.topLeft_;
    helpPicture_ = source.helpPicture_;
    minRows_ = source.minRows_;
    maxRows_ = source.maxRows_;
    rowGroup_ = source.rowGroup_;
    hardwiredButton_ = source.hardwiredButton_;
    // Units, identifier and number are not copied; ClearColumns leaves 0 rows, so each added clone
    // starts empty.
    ClearColumns();
    for (const auto& column : source.columns_)
        AddColumn(column->Clone());
}

std::unique_ptr<TGridTable> TGridTable::NewSubTable(TGridTable& owner) const {
    return std::make_unique<TGridTable>(*registry_, &owner);
}

void TGridTable::ClearColumns() {
    // Rows go first so depth unlinking and the column deletes run while the columns still exist.
    DeleteRowsAt(0, rowCount_);
    columns_.clear();
    NotifyLayoutChanged();
}

void TGridTable::FitTemplateLists() {
    const auto* choices =
        columns_.empty() ? nullptr : dynamic_cast<const TEnumColumn*>(columns_.front().get());
    // When the first column is an enum column, each table column gets one template slot per choice
    // (4 choices give 4); otherwise one.
    const int count = choices ? static_cast<int>(choices->Choices().size()) : 1;
    for (auto& column : columns_) {
        if (auto* table = dynamic_cast<TTableColumn*>(column.get())) table->ResizeTemplates(count);
    }
}

TColumn* TGridTable::FirstTableColumn() const {
    for (const auto& column : columns_) {
        if (dynamic_cast<TTableColumn*>(column.get())) return column.get();
    }
    return nullptr;
}

bool TGridTable::Show() {
    return ShowWindow(false);
}
bool TGridTable::ShowModal() {
    return ShowWindow(true);
}

bool TGridTable::ShowWindow(bool modal) {
    if (VisibleColumnCount() == 0) return false;
    if (!window_) {
        const auto& factory = registry_->windowFactory();
        if (!factory) return false;
        // The table grows to MinRows only when a window is about to be created; an existing window
        // is shown again as it is.
        if (rowCount_ < minRows_) SetRowCount(minRows_);
        window_ = factory(*this);
        // A factory returning null leaves no window and reports false.
        if (!window_) return false;
    }
    window_->ShowWindow(modal);
    return true;
}

void TGridTable::HideWindow() {
    // Column windows, including those of sub-tables, close before this table's own window.
    for (auto& column : columns_)
        column->HideWindows();
    if (TTableWindow* window = std::exchange(window_, nullptr)) {
        window->CloseWindow();
        // OnHide fires only when a window was actually open.
        if (events_.OnHide) events_.OnHide(*this, -1);
    }
}

void TGridTable::ColumnValueChanged(TColumn& column, int row) {
    const int index = IndexOf(column);
    // A changed enum choice in the first column changes which template applies, so the first table
    // column rebuilds that row.
    if (index == 0 && dynamic_cast<TEnumColumn*>(&column)) {
        // FirstTableColumn returns only columns that are TTableColumn, which the static_cast
        // relies on.
        if (auto* objects = static_cast<TTableColumn*>(FirstTableColumn())) {
            objects->RecreateRow(row);
            const int objectIndex = IndexOf(*objects);
            if (window_) window_->CellChanged(objectIndex, row);
            // The rebuilt object cell is reported before the changed choice cell itself.
            emit cellChanged(objectIndex, row);
        }
    }
    if (window_) window_->CellChanged(index, row);
    emit cellChanged(index, row);
}

void TGridTable::NotifyLayoutChanged() {
    if (window_) window_->LayoutChanged();
    emit layoutChanged();
}

} // namespace korvel::app
