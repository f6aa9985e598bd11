#pragma once

#include "app/report/document.h"

class QPagedPaintDevice;
class QPainter;

// Lays a document out on the pages of a paged device (a PDF writer or a printer) and paints
// it: a title block on every page, tables split between pages with their headings repeated,
// headings kept with what follows them, pictures never cut.
namespace korvel::app {

// Paints every page on `painter`, which is active on `device`; the device's page layout (paper
// and margins) is taken as it is. Returns the number of pages. False in `ok` when the device
// refused a new page.
int PaintDocument(QPagedPaintDevice& device, QPainter& painter, const TDocument& document,
                  bool& ok);

// The number of pages the document takes on the device, without painting.
int CountPages(QPagedPaintDevice& device, const TDocument& document);

} // namespace korvel::app
