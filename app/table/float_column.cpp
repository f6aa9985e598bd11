/*
 * Holds one double per row plus the column's units pattern, default value, depth-pair flag and
 * entry limits. Text entry runs SetText, then cellEntryValue, then CheckEntry (limits and
 * ascending order), then SetFloat. SetFloat writes each row of WriteRange and, through
 * StoreLinked, copies the value into the neighbouring row of a linked depth-pair column. The
 * stream form appends the depth flag, a marker, the units pattern and the default to the base
 * definition. ReadData also accepts the older form without the marker.
 */
#include "app/table/float_column.h"

#include "app/table/cell_entry.h"
#include "app/table/general_format.h"
#include "app/table/grid_table.h"
#include "app/table/units_pattern.h"
#include "app/table/user_error.h"
#include "app/table/value_stream.h"

#include <cmath>

namespace korvel::app {
namespace {

const QString kMarker = QStringLiteral("FLOATCOLUMN2");

// The float column after `column` in its table when `column` is the top of a depth pair.
TFloatColumn* linkedBottom(const TFloatColumn& column) {
    // Needs the column to be bound to a table, because its position comes from IndexOf.
    const TGridTable* table = column.Table();
    if (!column.TopDepth() || !table) return nullptr;
    const int next = table->IndexOf(column) + 1;
    if (next >= table->ColumnCount()) return nullptr;
    // Yields null when the next column is not a float column.
    return dynamic_cast<TFloatColumn*>(&table->Column(next));
}

// The top column of the depth pair whose bottom is `column`.
TFloatColumn* linkedTop(const TFloatColumn& column) {
    const TGridTable* table = column.Table();
    if (!table) return nullptr;
    const int previous = table->IndexOf(column) - 1;
    if (previous < 0) return nullptr;
    auto* top = dynamic_cast<TFloatColumn*>(&table->Column(previous));
    // The previous column forms a pair only when it is a float column marked TopDepth.
    return top && top->TopDepth() ? top : nullptr;
}

} // namespace

// The clone gets the definition, units, default, depth flag and limits, but none of the row
// values.
std::unique_ptr<TColumn> TFloatColumn::Clone() const {
    auto clone = std::make_unique<TFloatColumn>();
    CopyDefinitionTo(*clone);
    clone->units_ = units_;
    clone->default_ = default_;
    clone->topDepth_ = topDepth_;
    clone->minimum_ = minimum_;
    clone->minimumExcluded_ = minimumExcluded_;
    clone->maximum_ = maximum_;
    clone->ascending_ = ascending_;
    return clone;
}

QString TFloatColumn::UnitsLabel() const {
    return unitsLabel(units_, Table() ? Table()->Units() : 1);
}

QString TFloatColumn::DisplayCaptionLine(int i) const {
    if (units_.isEmpty() || i != CaptionLineCount() - 1) return CaptionLine(i);
    return QStringLiteral("%1 (%2)  ").arg(CaptionLine(i), UnitsLabel());
}

double TFloatColumn::GetFloat(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TFloatColumn::SetFloat(int row, double value) {
    CheckRow(row);
    // The value is refused before any row is written, so a refusal leaves every column unchanged.
    if (!std::isfinite(value)) throw UserError(QStringLiteral("Entry must be a finite number."));
    const auto [first, end] = WriteRange(row);
    for (int r = first; r < end; ++r) {
        StoreLinked(r, value);
        // Depth pairs: the top of a row is the bottom of the row above, and the other way.
        if (TFloatColumn* bottom = linkedBottom(*this); bottom && r > 0) {
            bottom->StoreLinked(r - 1, value);
        }
        if (TFloatColumn* top = linkedTop(*this); top && r + 1 < RowCount()) {
            top->StoreLinked(r + 1, value);
        }
    }
}

void TFloatColumn::StoreLinked(int row, double value) {
    CheckRow(row);
    double& stored = values_[static_cast<std::size_t>(row)];
    // An unchanged value sends no change notification.
    if (stored == value) return;
    stored = value;
    NotifyChanged(row);
}

QString TFloatColumn::GetText(int row) const {
    return formatGeneralText(GetFloat(row), kCellDigits);
}

void TFloatColumn::SetText(int row, const QString& text) {
    CheckRow(row);
    const double value = cellEntryValue(text);
    // Only the entered row and value are checked, before SetFloat writes anything.
    CheckEntry(row, value);
    SetFloat(row, value);
}

void TFloatColumn::CheckEntry(int row, double value) const {
    const auto number = [](double x) { return formatGeneralText(x, kMessageDigits); };
    // With an excluded minimum, a value equal to the minimum is also refused.
    const bool below = minimum_ && (minimumExcluded_ ? value <= *minimum_ : value < *minimum_);
    const bool above = maximum_ && value > *maximum_;
    // The combined message is used only when both limits exist and the minimum is inclusive.
    // Example: with min 0 and max 50, the value 60 gives "between 0 and 50". With an excluded min
    // 0 and max 50, it gives "less than or equal to 50".
    if (minimum_ && maximum_ && !minimumExcluded_ && (below || above))
        throw UserError(QStringLiteral("Entry must be between %1 and %2.")
                            .arg(number(*minimum_), number(*maximum_)));
    if (below)
        throw UserError((minimumExcluded_ ? QStringLiteral("Entry must be greater than %1.")
                                          : QStringLiteral("Entry must be greater than or equal "
                                                           "to %1."))
                            .arg(number(*minimum_)));
    if (above)
        throw UserError(
            QStringLiteral("Entry must be less than or equal to %1.").arg(number(*maximum_)));
    if (!ascending_) return;
    if (row > 0 && value < GetFloat(row - 1))
        throw UserError(QStringLiteral("Entry must be greater than or equal to %1, the value in "
                                       "the row above.")
                            .arg(number(GetFloat(row - 1))));
    // A row below that holds 0 or less does not limit the entry. For rows 2, 5, 0, entering 7 in
    // row 1 passes both checks.
    if (row + 1 < RowCount() && GetFloat(row + 1) > 0 && value > GetFloat(row + 1))
        throw UserError(QStringLiteral("Entry must be less than or equal to %1, the value in the "
                                       "row below.")
                            .arg(number(GetFloat(row + 1))));
}

int TFloatColumn::ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const {
    // The width is the largest of the base width, the displayed last caption plus two spaces, and
    // half an inch.
    int widest = TColumn::ColumnWidth(textWidth, pixelsPerInch);
    if (CaptionLineCount() > 0) {
        widest = std::max(
            widest, textWidth(DisplayCaptionLine(CaptionLineCount() - 1) + QStringLiteral("  ")));
    }
    return std::max(widest, pixelsPerInch / 2);
}

void TFloatColumn::SetUnits(int from, int to) {
    // Only the stored row values are converted. The default is left as it is.
    const double factor = unitsConversionFactor(units_, from, to);
    if (factor == 1.0) return;
    for (double& value : values_)
        value *= factor;
}

void TFloatColumn::WriteData(TValueStream& stream) const {
    TColumn::WriteData(stream);
    // The order of fields must match ReadData.
    stream.WriteBoolean(topDepth_);
    stream.WriteText(kMarker);
    stream.WriteText(units_);
    stream.WriteReal(default_);
}

void TFloatColumn::ReadData(TValueStream& stream, const TGridTable& table) {
    TColumn::ReadData(stream, table);
    topDepth_ = stream.ReadBoolean();
    const QString text = stream.ReadText();
    // Without the marker, the text just read is the units pattern and no default follows it.
    if (text == kMarker) {
        units_ = stream.ReadText();
        default_ = stream.ReadReal();
    } else { // the older form: the units pattern alone
        units_ = text;
        default_ = 0.0;
    }
}

void TFloatColumn::InsertValues(int at, int count) {
    // New rows take the column's default.
    values_.insert(values_.begin() + at, static_cast<std::size_t>(count), default_);
}

void TFloatColumn::EraseValue(int row) {
    values_.erase(values_.begin() + row);
}

} // namespace korvel::app
