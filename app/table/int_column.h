#pragma once

#include "app/table/column.h"

#include <vector>

namespace korvel::app {

// An integer column with default, minimum and maximum. SetText checks the whole-number rule and
// the limits only while the table's window is open ("Entry must be an integer.", "Entry must be
// between %d and %d."); without a window the rounded value is stored, as files may hold any
// value (it must still fit 32 bits).
class TIntColumn : public TColumn {
  public:
    TIntColumn() = default;
    TIntColumn(const QStringList& captions, int defaultValue, int minimum, int maximum)
        : TColumn(captions), default_(defaultValue), minimum_(minimum), maximum_(maximum) {}

    ColumnClass ClassId() const override { return ColumnClass::Int; }
    std::unique_ptr<TColumn> Clone() const override;

    int Default() const { return default_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    void SetDefault(int value) { default_ = value; }
    void SetLimits(int minimum, int maximum) {
        minimum_ = minimum;
        maximum_ = maximum;
    }

    int GetInteger(int row) const override;
    void SetInteger(int row, int value) override;
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    int ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const override;
    void WriteData(TValueStream& stream) const override;
    void ReadData(TValueStream& stream, const TGridTable& table) override;

  protected:
    void InsertValues(int at, int count) override;
    void EraseValue(int row) override;

  private:
    int default_ = 0;
    int minimum_ = 0;
    int maximum_ = 0;
    std::vector<int> values_;
};

} // namespace korvel::app
