#pragma once

#include "app/report/document.h"
#include "app/report/report_options.h"
#include "app/report/report_source.h"

#include <QDateTime>
#include <QPageLayout>
#include <QString>

class QPrinter;

// The calculation report of an analysed model as one document: laid out headless with the
// graph renderer and the side-view painter, written as a PDF or sent to a printer. The desktop
// program and `korvel report` share it.
namespace korvel::app {

// The program version the title block names.
QString ReportProgramVersion();

// The document of the chosen sections, dated `made`.
TDocument BuildReportDocument(const TReportSource& source, const TReportOptions& options,
                              const QDateTime& made = QDateTime::currentDateTime());

// Writes the document as a PDF on the chosen paper: vector graphics, embedded fonts,
// selectable text. The file reaches its name only whole; a failure leaves an existing file
// as it was and throws UserError naming the file and the reason. Returns the page count.
int WriteReportPdf(const TDocument& document, TPaper paper, const QString& path);

// Prints the document on the printer with its paper as set (the print dialog's). Throws
// UserError naming the printer when it cannot take the pages. Returns the page count.
int PrintReport(const TDocument& document, QPrinter& printer);

// The page layout of the report on a paper: portrait, margins of 18 mm left and 15 mm else.
QPageLayout ReportPageLayout(TPaper paper);

} // namespace korvel::app
