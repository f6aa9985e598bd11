/*
 * Declares a column that keeps one QString per row in values_, along with a default text and a
 * display width in inches that callers can read and change; cloning, text access, width,
 * persistence and the row hooks are TColumn overrides defined elsewhere.
 */
#pragma once

#include "app/table/column.h"

#include <vector>

namespace korvel::app {

// A text column: stored as entered, new rows take the default text.
class TStringColumn : public TColumn {
  public:
    TStringColumn() = default;
    TStringColumn(const QStringList& captions, const QString& defaultText, double widthInches)
        : TColumn(captions), default_(defaultText), widthInches_(widthInches) {}

    ColumnClass ClassId() const override { return ColumnClass::String; }
    std::unique_ptr<TColumn> Clone() const override;

    const QString& Default() const { return default_; }
    void SetDefault(const QString& text) { default_ = text; }
    double WidthInches() const { return widthInches_; }
    void SetWidthInches(double inches) { widthInches_ = inches; }

    QString GetText(int row) const override;
    void SetText(int row, const QString& text) override;
    int ColumnWidth(const TextWidth& textWidth, int pixelsPerInch) const override;
    void WriteData(TValueStream& stream) const override;
    void ReadData(TValueStream& stream, const TGridTable& table) override;

  protected:
    void InsertValues(int at, int count) override;
    void EraseValue(int row) override;

  private:
    QString default_;
    // A default-constructed column is one inch wide until SetWidthInches changes it.
    double widthInches_ = 1.0;
    std::vector<QString> values_;
};

} // namespace korvel::app
