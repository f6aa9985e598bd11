#pragma once

#include "app/table/widgets/table_form.h"

class QLineEdit;
class QPushButton;

// The table window of a chart table: the grid with a chart of two of its columns, and commands
// that fill the table from a text file or the clipboard.
namespace korvel::app {

class TGridTableChart;
class TSegmentBox;
class TTableChartView;

class TTableChartForm : public TTableForm {
    Q_OBJECT

  public:
    TTableChartForm(TGridTableChart& table, TTableWindowHost host, QWidget* parent = nullptr);

    // Null when the table shows no chart.
    TTableChartView* Chart() const { return chart_; }
    QLineEdit* FileName() const { return fileName_; }

    // Fill the table from the named file or the clipboard's text: each line of as many numbers
    // as the table has columns becomes a row, and the rows after the last one filled go.
    void ReadValuesFromFile();
    void PasteValuesFromClipboard();

  protected:
    int MaxRowsInView() const override;
    void TableValuesChanged() override;

  private:
    TGridTableChart& ChartTable() const;
    void BuildFileControls();
    void BuildOkCancel();
    void Browse();
    void ViewEditFile();
    void UpdateFileButtons();
    void ImportText(const QString& text, const QString& source);

    TTableChartView* chart_ = nullptr;
    TSegmentBox* segments_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPushButton* viewEdit_ = nullptr;
    QPushButton* readFile_ = nullptr;
};

} // namespace korvel::app
