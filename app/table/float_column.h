#pragma once

#include "app/table/column.h"

#include <vector>

namespace korvel::app {

// A real column with a units pattern (see units_pattern.h) and a default. Text form: the general
// format with 8 significant digits. SetText stores any finite value (no range check); SetFloat
// refuses non-finite values ("Entry must be a finite number.") so none reaches a data file.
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
    std::vector<double> values_;
};

} // namespace korvel::app
