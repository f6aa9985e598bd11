/*
 * Builds and runs the report dialog: one checkbox per report section, a paper choice and a table
 * step. On OK it writes the report as a PDF or sends it to a printer. The host supplies
 * TReportHooks for the file choice, the print dialog, messages and opening the PDF. Make reads
 * Options, dispatches by target to WriteFile or Print, and accepts the dialog only on success.
 * Both paths rebuild the document from the data file each time through MakeDocument, and turn a
 * UserError into a message.
 */
#include "app/main/report_dialog.h"

#include "app/report/report_writer.h"
#include "app/table/user_error.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace korvel::app {
namespace {

// A short wait cursor while the document is laid out and written.
class TBusy {
  public:
    // The cursor is set on construction and restored on destruction, so an exception thrown while
    // writing still restores it.
    TBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusy() { QApplication::restoreOverrideCursor(); }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
};

TDocument MakeDocument(const QString& dataPath, const TReportOptions& options) {
    // The source is read from the data path at each export, so the document reflects the file as
    // it is at that moment.
    const auto source = ReadReportSource(dataPath);
    return BuildReportDocument(*source, options);
}

} // namespace

TDlgReport::TDlgReport(const QString& dataPath, TTarget target, TReportHooks hooks, QWidget* parent)
    : QDialog(parent), dataPath_(dataPath), target_(target), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("DlgCalculationReport"));
    setWindowTitle(target == TTarget::File ? QStringLiteral("Export Calculation Report")
                                           : QStringLiteral("Print Calculation Report"));
    auto* layout = new QVBoxLayout(this);

    auto* group = new QGroupBox(QStringLiteral("Sections to include"), this);
    auto* list = new QVBoxLayout(group);
    for (TReportSection s : kAllSections) {
        auto* box = new QCheckBox(SectionCaption(s), group);
        box->setObjectName(QStringLiteral("Section_") + SectionName(s));
        // Every section starts checked, and each toggle re-evaluates whether OK is enabled.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &TDlgReport::UpdateOk);
        list->addWidget(box);
        sections_[s] = box;
    }
    layout->addWidget(group);

    auto* form = new QFormLayout;
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("Paper"));
    // The item data is the paper's name, the key that Options and SetOptions use to convert to and
    // from TPaper.
    paper_->addItem(QStringLiteral("A4 (210 x 297 mm)"), PaperName(TPaper::A4));
    paper_->addItem(QStringLiteral("Letter (8.5 x 11 in)"), PaperName(TPaper::Letter));
    form->addRow(QStringLiteral("&Paper size:"), paper_);
    step_ = new QSpinBox(this);
    step_->setObjectName(QStringLiteral("TableStep"));
    step_->setRange(1, 1000);
    step_->setToolTip(QStringLiteral("1 shows every station; N the stations whose number is a "
                                     "multiple of N, the last one and the largest values"));
    form->addRow(QStringLiteral("Results tables: every &n-th station:"), step_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setText(target == TTarget::File ? QStringLiteral("&Export...")
                                         : QStringLiteral("&Print..."));
    // OK is connected to Make rather than to accept, so the dialog stays open until Make succeeds.
    connect(ok_, &QPushButton::clicked, this, &TDlgReport::Make);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    TReportOptions defaults;
    // Only the paper default follows the locale; every other default comes from TReportOptions
    // itself.
    defaults.paper = LocalePaper();
    SetOptions(defaults);
}

TReportOptions TDlgReport::Options() const {
    TReportOptions o;
    // The default section set is cleared first, so the options hold only the sections whose boxes
    // are checked.
    o.sections.clear();
    for (TReportSection s : kAllSections)
        if (sections_.at(s)->isChecked()) o.sections << s;
    PaperFromName(paper_->currentData().toString(), o.paper);
    o.step = step_->value();
    return o;
}

void TDlgReport::SetOptions(const TReportOptions& o) {
    for (TReportSection s : kAllSections)
        sections_.at(s)->setChecked(o.Has(s));
    // findData returns -1 for a paper not in the combo, which leaves no current item.
    paper_->setCurrentIndex(paper_->findData(PaperName(o.paper)));
    step_->setValue(o.step);
    UpdateOk();
}

void TDlgReport::UpdateOk() {
    bool any = false;
    for (const auto& [section, box] : sections_)
        any = any || box->isChecked();
    ok_->setEnabled(any);
}

void TDlgReport::Make() {
    const TReportOptions options = Options();
    // An empty section list does nothing; UpdateOk normally disables OK before this can happen.
    if (options.sections.isEmpty()) return;
    const bool done = target_ == TTarget::File ? WriteFile(options) : Print(options);
    if (done) accept();
}

bool TDlgReport::WriteFile(const TReportOptions& options) {
    const QString path = hooks_.AskFileName();
    if (path.isEmpty()) return false;
    try {
        TBusy busy;
        // TBusy lives only while the document is written. A UserError from reading or writing is
        // shown, and the dialog stays open.
        WriteReportPdf(MakeDocument(dataPath_, options), options.paper, path);
    } catch (const UserError& e) {
        hooks_.Inform(e.message());
        return false;
    }
    // A failure to open the file still counts as done, since the PDF was written; the user is told
    // where it is.
    if (!hooks_.Open(path))
        hooks_.Inform(QStringLiteral("The calculation report was saved as %1, but no program to "
                                     "open PDF files was found.")
                          .arg(path));
    return true;
}

bool TDlgReport::Print(const TReportOptions& options) {
    QPrinter printer(QPrinter::HighResolution);
    // Without an installed printer Qt still prints to a PDF file the print dialog names.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QFileInfo data(dataPath_);
        printer.setOutputFileName(
            data.dir().filePath(data.completeBaseName() + QStringLiteral("-report.pdf")));
    }
    // The page layout is set before the print dialog, so the dialog opens with the chosen paper.
    printer.setPageLayout(ReportPageLayout(options.paper));
    if (!hooks_.AskPrinter(printer)) return false;
    try {
        TBusy busy;
        PrintReport(MakeDocument(dataPath_, options), printer);
    } catch (const UserError& e) {
        hooks_.Inform(e.message());
        return false;
    }
    return true;
}

} // namespace korvel::app
