#pragma once

#include "app/table/column.h"

#include <vector>

namespace korvel::app {

// A choice column: a 1-based choice per row, new rows 1; shown as a drop-down list of Choices.
// SetText accepts any whole number in the 32-bit range ("Value must be an integer."); values are
// not checked against the number of choices (files may hold others).
class TEnumColumn : public TColumn {
  public:
    TEnumColumn() = default;
    TEnumColumn(const QStringList& captions, const QStringList& choices)
        : TColumn(captions), choices_(choices) {}

    ColumnClass ClassId() const override { return ColumnClass::Enum; }
    std::unique_ptr<TColumn> Clone() const override;

    const QStringList& Choices() const { return choices_; }
    void SetChoices(const QStringList& choices) { choices_ = choices; }

    int GetInteger(int row) const override;
    void SetInteger(int row, int value) override;
    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    bool UsesControls() const override { return true; }
    int ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const override;
    void WriteData(TValueStream& stream) const override;
    void ReadData(TValueStream& stream, const TGridTable& table) override;

  protected:
    void InsertValues(int at, int count) override;
    void EraseValue(int row) override;

  private:
    QStringList choices_;
    std::vector<int> values_;
};

} // namespace korvel::app
