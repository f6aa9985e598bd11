/*
 * Keeps one integer per row in values_ and the choice captions in choices_. Text entry goes
 * through cellEntryValue and must be a whole number in the int range before SetInteger stores it
 * through StoreInWriteRange. The stream form is the base column definition followed by the choice
 * list.
 */
#include "app/table/enum_column.h"

#include "app/table/cell_entry.h"
#include "app/table/user_error.h"
#include "app/table/value_stream.h"

#include <cmath>
#include <limits>

namespace korvel::app {

// The clone gets the definition and choices but none of the row values.
std::unique_ptr<TColumn> TEnumColumn::Clone() const {
    auto clone = std::make_unique<TEnumColumn>();
    CopyDefinitionTo(*clone);
    clone->choices_ = choices_;
    return clone;
}

int TEnumColumn::GetInteger(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TEnumColumn::SetInteger(int row, int value) {
    StoreInWriteRange(values_, row, value);
}

QString TEnumColumn::GetText(int row) const {
    return QString::number(GetInteger(row));
}

void TEnumColumn::SetText(int row, const QString& text) {
    CheckRow(row);
    // Examples: "3" and "1+2" give 3.0 and pass; "2.5" differs from its truncation 2 and is
    // refused; "1e10" is above the int maximum and is refused.
    const double value = cellEntryValue(text);
    if (value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        throw UserError(QStringLiteral("Value must be an integer."));
    }
    SetInteger(row, static_cast<int>(value));
}

int TEnumColumn::ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const {
    // At least one and a half inches, for example 144 pixels at 96 pixels per inch.
    return std::max(TColumn::ColumnWidth(textWidth, pixelsPerInch), pixelsPerInch * 3 / 2);
}

void TEnumColumn::WriteData(TValueStream& stream) const {
    TColumn::WriteData(stream);
    stream.WriteTextList(choices_);
}

void TEnumColumn::ReadData(TValueStream& stream, const TGridTable& table) {
    TColumn::ReadData(stream, table);
    choices_ = stream.ReadTextList();
}

void TEnumColumn::InsertValues(int at, int count) {
    // Every inserted row starts at choice 1.
    values_.insert(values_.begin() + at, static_cast<std::size_t>(count), 1);
}

void TEnumColumn::EraseValue(int row) {
    values_.erase(values_.begin() + row);
}

} // namespace korvel::app
