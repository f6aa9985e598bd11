#pragma once

#include "app/table/column.h"

#include <optional>
#include <vector>

namespace korvel::app {

// A real column with a units pattern (see units_pattern.h) and a default. Text form: the general
// format with 8 significant digits. SetText, the entry of a value, keeps the column's entry
// limits (none by default); SetFloat stores any finite value, as files and the model give them,
// and refuses non-finite values ("Entry must be a finite number.") so none reaches a data file.
// A column marked TopDepth is the top of a linked depth pair with the next (float) column.
class TFloatColumn : public TColumn {
  public:
    TFloatColumn() = default;
    TFloatColumn(const QStringList& captions, const QString& unitsPattern,
                 double defaultValue = 0.0)
        : TColumn(captions), units_(unitsPattern), default_(defaultValue) {}

    ColumnClass ClassId() const override { return ColumnClass::Float; }
    std::unique_ptr<TColumn> Clone() const override;

    const QString& UnitsPattern() const { return units_; }
    void SetUnitsPattern(const QString& pattern) { units_ = pattern; }
    double Default() const { return default_; }
    void SetDefault(double value) { default_ = value; }
    bool TopDepth() const { return topDepth_; }
    void SetTopDepth(bool topDepth) { topDepth_ = topDepth; }

    // Entry limits, for values no soil or wall can have. A value below the minimum (or equal
    // to it when `excluded`) or above the maximum is refused with "Entry must be between 0 and
    // 50.", "Entry must be greater than 0." or the like. An ascending column refuses a value
    // below the row above and, where the row below holds a value above 0, above the row below
    // (the bottoms of consecutive layers). Copied by Clone, not stored in the column stream.
    void SetMinimum(double minimum, bool excluded = false) {
        minimum_ = minimum;
        minimumExcluded_ = excluded;
    }
    void SetMaximum(double maximum) { maximum_ = maximum; }
    void SetAscending(bool ascending) { ascending_ = ascending; }
    // Throws the refusal of a value entered in `row`.
    void CheckEntry(int row, double value) const;

    // The units label in the owning table's unit system (English without a table).
    QString UnitsLabel() const;
    // The last caption line is shown as "%s (%s)  " with the units label when a pattern is set.
    QString DisplayCaptionLine(int i) const override;

    double GetFloat(int row) const override;
    void SetFloat(int row, double value) override;
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    int ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const override;
    void SetUnits(int from, int to) override;
    void WriteData(TValueStream& stream) const override;
    void ReadData(TValueStream& stream, const TGridTable& table) override;

    // Stores a value without following depth links (used by the links themselves).
    void StoreLinked(int row, double value);

  protected:
    void InsertValues(int at, int count) override;
    void EraseValue(int row) override;

  private:
    QString units_;
    double default_ = 0.0;
    bool topDepth_ = false;
    std::optional<double> minimum_;
    bool minimumExcluded_ = false;
    std::optional<double> maximum_;
    bool ascending_ = false;
    std::vector<double> values_;
};

} // namespace korvel::app
