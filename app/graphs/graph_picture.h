#pragma once

#include "app/graphs/graph_set.h"
#include "app/graphs/plot_view.h"

#include <QImage>
#include <QSize>
#include <QString>

// Pictures of a graph: images (BMP, PNG) and vector pictures (SVG, PDF), drawn by the same
// renderer as the window.
namespace korvel::app {

// The colours of a saved image, as the "Save Attributes" dialog offers them.
enum class TColourDepth { BlackAndWhite, Colours16, Colours256, HighColour, TrueColour };

struct TPictureRequest {
    QSize Pixels; // the picture's size in pixels
    int Dpi = 96; // the resolution its text and margins are laid out for
    TColourDepth Colours = TColourDepth::TrueColour;
};

inline const QString kNoMemoryMessage =
    QStringLiteral("There is not enough memory to complete this task.");

// The graph painted for output on an image of the requested size; a null image when the
// memory for it cannot be had.
QImage RenderGraphImage(const TGraphPlot& graph, const TPlotView& view, const TPictureRequest& r);

// Writes the picture in the format of the file's extension (.bmp, .png, .svg, .pdf), whole:
// a failure leaves an existing file as it was. Throws UserError naming the file and the reason
// (kNoMemoryMessage when the image cannot be made).
void SaveGraphPicture(const TGraphPlot& graph, const TPlotView& view, const QString& path,
                      const TPictureRequest& request);

// Whether a file name has one of the picture extensions.
bool IsPictureFileName(const QString& path);

} // namespace korvel::app
