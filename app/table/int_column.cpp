/*
 * Stores one int per row in values_, with new rows filled from default_. Clone copies the base
 * definition plus the default and limits. The stream holds the base data followed by default,
 * minimum and maximum, and ReadData reads them back in that order.
 */
#include "app/table/int_column.h"

#include "app/table/cell_entry.h"
#include "app/table/grid_table.h"
#include "app/table/user_error.h"
#include "app/table/value_stream.h"

#include <cmath>
#include <limits>

namespace korvel::app {

std::unique_ptr<TColumn> TIntColumn::Clone() const {
    auto clone = std::make_unique<TIntColumn>();
    CopyDefinitionTo(*clone);
    clone->default_ = default_;
    clone->minimum_ = minimum_;
    clone->maximum_ = maximum_;
    return clone;
}

int TIntColumn::GetInteger(int row) const {
    // The row is checked before values_ is indexed.
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TIntColumn::SetInteger(int row, int value) {
    StoreInWriteRange(values_, row, value);
}

QString TIntColumn::GetText(int row) const {
    return QString::number(GetInteger(row));
}

void TIntColumn::SetText(int row, const QString& text) {
    CheckRow(row);
    const double value = cellEntryValue(text);
    // The limits are the window's entry rules; without a window (files, the model) any value
    // is stored, but never one that does not fit the stored integer.
    const bool checked = Table() && Table()->IsWindowOpen();
    const int low = checked ? minimum_ : std::numeric_limits<int>::min();
    const int high = checked ? maximum_ : std::numeric_limits<int>::max();
    // With the window open and limits 1..10, "3.5" fails here; without a window it is rounded
    // instead.
    if (checked && std::fabs(value - std::trunc(value)) > 1e-10) {
        throw UserError(QStringLiteral("Entry must be an integer."));
    }
    // With the default rounding mode, 3.4 becomes 3.
    const double rounded = std::nearbyint(value);
    // The negated form also rejects NaN, whose comparisons are all false. Without a window, 3e9
    // fails with the full int range quoted.
    if (!(rounded >= low && rounded <= high)) {
        throw UserError(QStringLiteral("Entry must be between %1 and %2.").arg(low).arg(high));
    }
    SetInteger(row, static_cast<int>(rounded));
}

int TIntColumn::ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const {
    // An integer column is never narrower than half an inch: 48 pixels at 96 per inch.
    return std::max(TColumn::ColumnWidth(textWidth, pixelsPerInch), pixelsPerInch / 2);
}

void TIntColumn::WriteData(TValueStream& stream) const {
    TColumn::WriteData(stream);
    stream.WriteInteger(default_);
    stream.WriteInteger(minimum_);
    stream.WriteInteger(maximum_);
}

void TIntColumn::ReadData(TValueStream& stream, const TGridTable& table) {
    TColumn::ReadData(stream, table);
    default_ = stream.ReadInt32();
    minimum_ = stream.ReadInt32();
    maximum_ = stream.ReadInt32();
}

void TIntColumn::InsertValues(int at, int count) {
    // count copies of the current default are inserted at `at`, so a later SetDefault affects only
    // rows added afterwards.
    values_.insert(values_.begin() + at, static_cast<std::size_t>(count), default_);
}

void TIntColumn::EraseValue(int row) {
    values_.erase(values_.begin() + row);
}

} // namespace korvel::app
