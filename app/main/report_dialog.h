#pragma once

#include "app/report/report_options.h"

#include <QDialog>

#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QPrinter;
class QPushButton;
class QSpinBox;

// The dialog of File › "Export Calculation Report..." and "Print...": the sections to include,
// the paper and the step of the results tables; its OK asks for the file (or the printer),
// writes (or prints) the document and, for a file, opens it.
namespace korvel::app {

struct TReportHooks {
    // The PDF to write; empty when the user cancelled.
    std::function<QString()> AskFileName;
    // The print dialog on the printer; false when the user cancelled.
    std::function<bool(QPrinter&)> AskPrinter;
    // Tells the user (a message with OK).
    std::function<void(const QString&)> Inform;
    // Opens the written PDF with the desktop's associated program; false when none opened it.
    std::function<bool(const QString&)> Open;
};

class TDlgReport : public QDialog {
    Q_OBJECT

  public:
    enum class TTarget { File, Printer };

    // `dataPath`: the analysed model's data file.
    TDlgReport(const QString& dataPath, TTarget target, TReportHooks hooks,
               QWidget* parent = nullptr);

    TReportOptions Options() const;
    void SetOptions(const TReportOptions& options);
    // What OK does: asks for the file or printer, then writes or prints; the dialog closes
    // once the document is out, and stays open after a cancel or a failure (told).
    void Make();

  private:
    void UpdateOk();
    bool WriteFile(const TReportOptions& options);
    bool Print(const TReportOptions& options);

    QString dataPath_;
    TTarget target_;
    TReportHooks hooks_;
    std::map<TReportSection, QCheckBox*> sections_;
    QComboBox* paper_;
    QSpinBox* step_;
    QPushButton* ok_;
};

} // namespace korvel::app
