/*
 * TData handles forward every access to their column with their current row, found by search, so
 * they follow their values across inserts and deletes. The TColumn base keeps captions, flags and
 * handles; its typed accessors throw unless a subclass overrides them. InsertRows and DeleteRow
 * keep the subclass's values parallel to the handles through InsertValues and EraseValue.
 * CreateColumn maps stream class ids to subclasses.
 */
#include "app/table/column.h"

#include "app/table/enum_column.h"
#include "app/table/float_column.h"
#include "app/table/grid_table.h"
#include "app/table/int_column.h"
#include "app/table/string_column.h"
#include "app/table/table_column.h"
#include "app/table/user_error.h"
#include "app/table/value_stream.h"

#include <algorithm>

namespace korvel::app {
namespace {

[[noreturn]] void wrongType() {
    throw UserError(QStringLiteral("Data of wrong type"));
}

} // namespace

// Costs a search of the column on every access.
int TData::Row() const {
    return column_->RowOf(*this);
}
TGridTable* TData::GetTable() const {
    return column_->GetTable(Row());
}
double TData::GetFloat() const {
    return column_->GetFloat(Row());
}
void TData::SetFloat(double value) {
    column_->SetFloat(Row(), value);
}
int TData::GetInteger() const {
    return column_->GetInteger(Row());
}
void TData::SetInteger(int value) {
    column_->SetInteger(Row(), value);
}
QObject* TData::GetObject() const {
    return column_->GetObject(Row());
}
QString TData::GetText() const {
    return column_->GetText(Row());
}
void TData::SetText(const QString& text) {
    column_->SetText(Row(), text);
}

TColumn::~TColumn() = default;

TData& TColumn::Cell(int row) const {
    CheckRow(row);
    return *cells_[static_cast<std::size_t>(row)];
}

int TColumn::RowOf(const TData& cell) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].get() == &cell) return static_cast<int>(i);
    }
    return -1;
}

QString TColumn::CaptionLine(int i) const {
    return i >= 0 && i < CaptionLineCount() ? captions_[i] : QString();
}

TGridTable* TColumn::GetTable(int) const {
    wrongType();
}
double TColumn::GetFloat(int) const {
    wrongType();
}
void TColumn::SetFloat(int, double) {
    wrongType();
}
int TColumn::GetInteger(int) const {
    wrongType();
}
void TColumn::SetInteger(int, int) {
    wrongType();
}
QObject* TColumn::GetObject(int) const {
    wrongType();
}

// The base holds no text: it checks the row, then returns empty or discards the text.
QString TColumn::GetText(int row) const {
    CheckRow(row);
    return {};
}

void TColumn::SetText(int row, const QString&) {
    CheckRow(row);
}

int TColumn::RowGroupSize() const {
    return table_ ? table_->RowGroup() : 1;
}

int TColumn::ColumnWidth(const TextWidth& textWidth, int) const {
    int widest = 0;
    for (const QString& line : captions_) {
        // Each caption gets two blanks of padding; without captions the width is 0.
        widest = std::max(widest, textWidth(line + QStringLiteral("  ")));
    }
    return widest;
}

void TColumn::SetUnits(int, int) {}

// ReadData must read the same three items in the same order.
void TColumn::WriteData(TValueStream& stream) const {
    stream.WriteTextList(captions_);
    stream.WriteBoolean(visible_);
    stream.WriteBoolean(groupWide_);
}

void TColumn::ReadData(TValueStream& stream, const TGridTable&) {
    captions_ = stream.ReadTextList();
    visible_ = stream.ReadBoolean();
    groupWide_ = stream.ReadBoolean();
}

// at == RowCount appends. Values go in before handles, so if InsertValues throws, no handles are
// added.
void TColumn::InsertRows(int at, int count) {
    if (at < 0 || at > RowCount() || count < 0) {
        throw UserError(QStringLiteral("Index out of bounds"));
    }
    InsertValues(at, count);
    for (int i = 0; i < count; ++i) {
        // New handles take rows at … at+count−1; handles after them move down and report their new
        // rows through RowOf.
        cells_.insert(cells_.begin() + at + i, std::make_unique<TData>(*this));
    }
}

void TColumn::DeleteRow(int row) {
    CheckRow(row);
    // The value is erased first; the handle is then destroyed, so references to it must not be
    // kept past deletion.
    EraseValue(row);
    cells_.erase(cells_.begin() + row);
}

void TColumn::CopyDefinitionTo(TColumn& clone) const {
    clone.captions_ = captions_;
    clone.visible_ = visible_;
    clone.groupWide_ = groupWide_;
}

void TColumn::CheckRow(int row) const {
    if (row < 0 || row >= RowCount()) throw UserError(QStringLiteral("Index out of bounds"));
}

// E.g. group 3 and row 7 give rows 6 to 8 (end 9), with the end cut to RowCount when the last
// group is partial.
std::pair<int, int> TColumn::WriteRange(int row) const {
    if (!groupWide_) return {row, row + 1};
    const int group = RowGroupSize();
    const int first = row / group * group;
    return {first, std::min(first + group, RowCount())};
}

void TColumn::NotifyChanged(int row) {
    if (table_) table_->ColumnValueChanged(*this, row);
}

std::unique_ptr<TColumn> CreateColumn(int classId) {
    switch (classId) {
    case static_cast<int>(ColumnClass::Enum):
        return std::make_unique<TEnumColumn>();
    case static_cast<int>(ColumnClass::Int):
        return std::make_unique<TIntColumn>();
    case static_cast<int>(ColumnClass::Float):
        return std::make_unique<TFloatColumn>();
    case static_cast<int>(ColumnClass::Table):
        return std::make_unique<TTableColumn>();
    case static_cast<int>(ColumnClass::String):
        return std::make_unique<TStringColumn>();
    default:
        throw UserError(QStringLiteral("Error Column Class not defined"));
    }
}

} // namespace korvel::app
