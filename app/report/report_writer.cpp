/*
 * Builds the calculation report document and paints it, through PaintDocument, into a PDF or onto
 * a printer. The PDF goes through a QSaveFile: it is written to a temporary file and takes its
 * name only on commit, so any failure cancels it and throws a UserError. Printing throws a
 * UserError when the printer cannot start or refuses a page.
 */
#include "app/report/report_writer.h"

#include "app/report/document_pager.h"
#include "app/report/input_sections.h"
#include "app/report/result_sections.h"
#include "app/table/user_error.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace korvel::app {
namespace {

// Fine enough that text and lines sit where they are meant; the output is vector either way.
constexpr int kPdfResolution = 300;

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
    throw UserError(QStringLiteral("Cannot write file %1:\n%2").arg(path, reason));
}

} // namespace

QString ReportProgramVersion() {
    return QStringLiteral(KORVEL_VERSION);
}

// QMarginsF takes left, top, right and bottom in that order: 18 mm left and 15 mm on the other
// three sides. Any paper but Letter is A4.
QPageLayout ReportPageLayout(TPaper paper) {
    return QPageLayout(QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(18, 15, 15, 15), QPageLayout::Millimeter);
}

TDocument BuildReportDocument(const TReportSource& source, const TReportOptions& options,
                              const QDateTime& made) {
    TDocument d;
    d.title = source.Model().Title.trimmed();
    d.fileName = QFileInfo(source.dataPath).fileName();
    d.date = made.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    d.version = ReportProgramVersion();
    // The inputs and the side view are optional. AddResultChapters is always called and checks the
    // options itself.
    if (options.Has(TReportSection::Inputs)) AddInputChapter(d, source);
    if (options.Has(TReportSection::View)) AddSideViewSection(d, source);
    AddResultChapters(d, source, options);
    return d;
}

int WriteReportPdf(const TDocument& document, TPaper paper, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) CannotWrite(path, file.errorString());
    int pages = 0;
    bool ok = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Calculation report: ") + document.title);
        writer.setCreator(QStringLiteral("KORVEL ") + document.version);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(ReportPageLayout(paper));
        QPainter painter;
        // The temporary file is cancelled before throwing, so an existing file at `path` is left
        // untouched.
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            CannotWrite(path, QStringLiteral("the PDF could not be started"));
        }
        pages = PaintDocument(writer, painter, document, ok);
        // `ok` holds only when every page was painted and the painter ended cleanly.
        ok = painter.end() && ok;
    }
    if (!ok) {
        file.cancelWriting();
        // A file error explains the failure better than the painting did, so its message is shown
        // when there is one.
        CannotWrite(path, file.error() != QFileDevice::NoError
                              ? file.errorString()
                              : QStringLiteral("the pages could not be written"));
    }
    if (!file.commit()) CannotWrite(path, file.errorString());
    return pages;
}

int PrintReport(const TDocument& document, QPrinter& printer) {
    printer.setDocName(QStringLiteral("Calculation report: ") + document.title);
    printer.setCreator(QStringLiteral("KORVEL ") + document.version);
    QPainter painter;
    // Names the output file when the printer prints to one, and the printer otherwise.
    const QString target =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    if (!painter.begin(&printer))
        throw UserError(QStringLiteral("Cannot print the calculation report on %1: the printer "
                                       "could not take the pages (is it ready, the file "
                                       "writable?).")
                            .arg(target));
    bool ok = false;
    const int pages = PaintDocument(printer, painter, document, ok);
    // Pages already sent are not taken back; the error only reports the refusal.
    if (!painter.end() || !ok)
        throw UserError(
            QStringLiteral("Cannot print the calculation report on %1: the printer refused a "
                           "page.")
                .arg(target));
    return pages;
}

} // namespace korvel::app
