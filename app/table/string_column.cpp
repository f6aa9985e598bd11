/*
 * Stores one QString per row, with new rows filled from default_. The column width is the larger
 * of the base width and widthInches_ scaled by pixels per inch. The stream holds the base data,
 * then the default text and the width in inches.
 */
#include "app/table/string_column.h"

#include "app/table/value_stream.h"

#include <cmath>

namespace korvel::app {

std::unique_ptr<TColumn> TStringColumn::Clone() const {
    auto clone = std::make_unique<TStringColumn>();
    CopyDefinitionTo(*clone);
    clone->default_ = default_;
    clone->widthInches_ = widthInches_;
    return clone;
}

QString TStringColumn::GetText(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TStringColumn::SetText(int row, const QString& text) {
    StoreInWriteRange(values_, row, text);
}

int TStringColumn::ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const {
    // Example: 1.5 inches at 96 pixels per inch gives 144 pixels.
    const int stored = static_cast<int>(std::lround(widthInches_ * pixelsPerInch));
    return std::max(TColumn::ColumnWidth(textWidth, pixelsPerInch), stored);
}

void TStringColumn::WriteData(TValueStream& stream) const {
    TColumn::WriteData(stream);
    stream.WriteText(default_);
    stream.WriteReal(widthInches_);
}

void TStringColumn::ReadData(TValueStream& stream, const TGridTable& table) {
    TColumn::ReadData(stream, table);
    default_ = stream.ReadText();
    widthInches_ = stream.ReadReal();
}

void TStringColumn::InsertValues(int at, int count) {
    // New rows get copies of the default text as it is when they are inserted.
    values_.insert(values_.begin() + at, static_cast<std::size_t>(count), default_);
}

void TStringColumn::EraseValue(int row) {
    values_.erase(values_.begin() + row);
}

} // namespace korvel::app
