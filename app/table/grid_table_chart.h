#pragma once

#include "app/table/enum_column.h"
#include "app/table/float_column.h"
#include "app/table/grid_table.h"
#include "app/table/int_column.h"
#include "app/table/string_column.h"
#include "app/table/table_column.h"

// The chart twin of the grid table: the same table with a chart of two columns and import of
// values from text. Its tables live in their own registry, so identifiers of the two families
// never refer to each other; its columns behave exactly as the plain ones.
namespace korvel::app {

using TColumnChart = TColumn;
using TEnumColumnChart = TEnumColumn;
using TIntColumnChart = TIntColumn;
using TFloatColumnChart = TFloatColumn;
using TTableColumnChart = TTableColumn;
using TStringColumnChart = TStringColumn;
using TDataChart = TData;
using TGridTableListChart = TGridTableList;

class TGridTableChart : public TGridTable {
    Q_OBJECT

  public:
    explicit TGridTableChart(TGridTableRegistry& registry = TGridTableRegistry::Chart(),
                             TGridTable* owner = nullptr);

    // Window options.
    bool GetDataFromFile() const { return getDataFromFile_; }
    void SetGetDataFromFile(bool value) { getDataFromFile_ = value; }
    bool OKCancelButtons() const { return okCancelButtons_; }
    void SetOKCancelButtons(bool value) { okCancelButtons_ = value; }
    bool InvertedXAxis() const { return invertedXAxis_; }
    void SetInvertedXAxis(bool value) { invertedXAxis_ = value; }
    bool InvertedYAxis() const { return invertedYAxis_; }
    void SetInvertedYAxis(bool value) { invertedYAxis_ = value; }

    // The six chart parameters stored after the columns.
    bool ChartVisible() const { return chartVisible_; }
    void SetChartVisible(bool value) { chartVisible_ = value; }
    bool SegmentPlot() const { return segmentPlot_; }
    void SetSegmentPlot(bool value) { segmentPlot_ = value; }
    int XColumn() const { return xColumn_; } // 0-based column indices
    int YColumn() const { return yColumn_; }
    int X2Column() const { return x2Column_; }
    int Y2Column() const { return y2Column_; }
    void SetChartColumns(int x, int y, int x2 = 0, int y2 = 0);

    void CopyDefinitionFrom(const TGridTable& source) override;
    std::unique_ptr<TGridTable> NewSubTable(TGridTable& owner) const override;
    // Columns, then ChartVisible, SegmentPlot, XColumn, YColumn, X2Column, Y2Column; a failure
    // to read the six gives "Error reading graphic parameters".
    void WriteColumns(TValueStream& stream) const override;
    void ReadColumns(TValueStream& stream) override;

    // Fills rows from text lines of numbers (a file's text or the clipboard's): a line whose
    // count of leading numbers (at most 15; separated by blanks, TABs or commas) equals the
    // number of data columns becomes the next row, other lines are skipped; reading stops at
    // MaxRows filled rows. When a row was filled, the rows after the last one are deleted.
    // Returns the number of rows filled.
    int ImportRows(const QString& text);

  private:
    bool getDataFromFile_ = false;
    bool okCancelButtons_ = false;
    bool invertedXAxis_ = false;
    bool invertedYAxis_ = false;
    bool chartVisible_ = false;
    bool segmentPlot_ = false;
    int xColumn_ = 0;
    int yColumn_ = 1;
    int x2Column_ = 0;
    int y2Column_ = 0;
};

} // namespace korvel::app
