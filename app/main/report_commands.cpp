// File › "Export Calculation Report..." and "Print...": the calculation report of the model's
// results, made only when they are the results of the model as it is.
#include "app/main/main_actions.h"
#include "app/main/report_dialog.h"
#include "app/report/report_source.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QUrl>

namespace korvel::app {
namespace {

QString RunFirstMessage(const QString& reason) {
    return QStringLiteral("The calculation report is made from the results of the model as it "
                          "is, but %1.\nPlease run the analysis first (Computation › Run "
                          "Analysis).")
        .arg(reason);
}

} // namespace

void TMainForm::ConnectReportCommands() {
    // Both actions share one factory. A null dialog means the results were not current: the
    // message has already been shown and the command ends.
    const auto run = [this](bool print) {
        // The dialog runs modally and is destroyed when the unique_ptr leaves scope.
        if (const std::unique_ptr<TDlgReport> dialog = MakeReportDialog(print)) dialog->exec();
    };
    Connect(actions_->fileExportReport, [run] { run(false); });
    Connect(actions_->filePrintReport, [run] { run(true); });
}

std::unique_ptr<TDlgReport> TMainForm::MakeReportDialog(bool print) {
    QString reason;
    // The checks run in order: an unnamed model first, then unsaved changes, then whatever
    // OutdatedResultsReason finds for the data file. The first reason found is shown, and no
    // dialog is made.
    if (model_.IsUnnamed())
        reason = QStringLiteral("the model has not been saved and analysed");
    else if (model_.IsModified())
        reason = QStringLiteral("the model has been changed since it was saved");
    else
        reason = OutdatedResultsReason(model_.DataFileName);
    if (!reason.isEmpty()) {
        prompts_->Inform(RunFirstMessage(reason));
        return nullptr;
    }
    TReportHooks hooks;
    // The proposed PDF sits beside the data file and keeps its complete base name, so
    // "/w/job.v2.dat" proposes "/w/job.v2.pdf".
    hooks.AskFileName = [this] {
        const QFileInfo data(model_.DataFileName);
        return prompts_->SaveFileName(
            QStringLiteral("Export Calculation Report"),
            data.dir().filePath(data.completeBaseName() + QStringLiteral(".pdf")),
            {QStringLiteral("PDF Document (*.pdf)")}, QStringLiteral("pdf"));
    };
    // Printing goes on only if the user accepts the print dialog.
    hooks.AskPrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Print Calculation Report"));
        return dialog.exec() == QDialog::Accepted;
    };
    hooks.Inform = [this](const QString& text) { prompts_->Inform(text); };
    hooks.Open = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return std::make_unique<TDlgReport>(
        model_.DataFileName, print ? TDlgReport::TTarget::Printer : TDlgReport::TTarget::File,
        std::move(hooks), this);
}

} // namespace korvel::app
