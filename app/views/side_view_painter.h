#pragma once

#include "app/views/side_view.h"

#include <QColor>
#include <QRect>

class QPainter;
class QPrinter;

// Painting the side view on any paint device: the window, a printer page or a picture.
namespace korvel::app {

struct TSideViewColors {
    QColor background = Qt::white;
    QColor ink = Qt::black; // lines, texts and the wall
};

// Paints the view over `area`; symbol sizes follow the device's resolution.
void PaintSideView(QPainter& painter, const TSideView& view, const QRect& area,
                   const TSideViewColors& colors = {});

// Prints the view landscape over the whole page on white, as the print job "Soil-Pile
// Profile". Throws UserError naming the printer or file when printing cannot start.
void PrintSideView(QPrinter& printer, const TSideView& view);

// The printed page written whole as a PDF file (landscape, titled "Soil-Pile Profile"): a
// failure leaves an existing file as it was and throws UserError naming the file and reason.
void WriteSideViewPdf(const TSideView& view, const QString& path);

} // namespace korvel::app
