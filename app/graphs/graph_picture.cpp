/*
 * Saves a graph as a BMP, PNG, SVG or PDF file, using the renderer that also draws the window.
 * Each format makes a device of the requested pixel size and DPI, lays the graph out as a Picture
 * device and paints onto it. Output goes through QSaveFile, so the target file is replaced only
 * when commit succeeds, and each failure is thrown as a UserError naming the path. Raster images
 * are painted in 32-bit colour first and then reduced to the requested colour depth.
 */
#include "app/graphs/graph_picture.h"

#include "app/graphs/graph_renderer.h"
#include "app/table/user_error.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace korvel::app {
namespace {

// The client area starts at the origin and is exactly the picture's size, with the same DPI on
// both axes. This lets text and margins scale with the requested resolution.
TPlotLayout PictureLayout(const TGraphPlot& graph, QSize pixels, int dpi) {
    TPlotDevice device;
    device.Client = {0, 0, pixels.width(), pixels.height()};
    device.DpiX = device.DpiY = dpi;
    device.Kind = TDeviceKind::Picture;
    return LayoutPlot(graph, device);
}

void Paint(QPainter& painter, const TGraphPlot& graph, const TPlotView& view, QSize pixels,
           int dpi) {
    TGraphRenderer(graph, view).Paint(painter, PictureLayout(graph, pixels, dpi), {true, false});
}

// The sixteen colours of the classic palette; every colour of the graphs is one of them.
QList<QRgb> SixteenColours() {
    return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
            0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
            0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
}

// This reduces the 32-bit rendering to the depth chosen in the save dialog. TrueColour, and any
// value not listed, becomes 24-bit RGB.
QImage InDepth(const QImage& image, TColourDepth colours) {
    const auto flags = Qt::ThresholdDither | Qt::AvoidDither;
    switch (colours) {
    case TColourDepth::BlackAndWhite:
        // Threshold dithering maps each pixel to pure black or pure white, with no dither pattern.
        return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    case TColourDepth::Colours16:
        // Each pixel takes the closest entry of the fixed sixteen-colour table, without dithering.
        // Since the graphs use only those colours, they come through unchanged.
        return image.convertToFormat(QImage::Format_Indexed8, SixteenColours(), flags);
    case TColourDepth::Colours256:
        // Here Qt builds the 256-entry palette from the image itself.
        return image.convertToFormat(QImage::Format_Indexed8, flags);
    case TColourDepth::HighColour:
        return image.convertToFormat(QImage::Format_RGB16);
    case TColourDepth::TrueColour:
        break;
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

// This always throws, so callers need no return path after calling it.
[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw UserError(QStringLiteral("Cannot write file %1:\n%2").arg(path, reason));
}

void Commit(QSaveFile& file, const QString& path) {
    // commit() is the point where the temporary file replaces the target. If it fails, the
    // existing file is left as it was.
    if (!file.commit()) Fail(path, file.errorString());
}

void SaveImage(const QImage& image, const char* format, QSaveFile& file, const QString& path) {
    if (!image.save(&file, format)) {
        // A device error is preferred as the reason. When the device reports none, the encoder
        // itself must have refused the image.
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("The image could not be encoded.");
        // cancelWriting keeps the later destruction of QSaveFile from replacing the target with a
        // partial file.
        file.cancelWriting();
        Fail(path, reason);
    }
    Commit(file, path);
}

} // namespace

QImage RenderGraphImage(const TGraphPlot& graph, const TPlotView& view, const TPictureRequest& r) {
    // A null image means the pixel buffer could not be allocated. Callers turn this into
    // kNoMemoryMessage.
    QImage image(r.Pixels, QImage::Format_RGB32);
    if (image.isNull()) return image;
    // The DPI is converted to the dots per metre that the file header stores. For example, 96 /
    // 0.0254 = 3779.5, which rounds to 3780.
    image.setDotsPerMeterX(static_cast<int>(r.Dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(r.Dpi / 0.0254 + 0.5));
    QPainter painter(&image);
    Paint(painter, graph, view, r.Pixels, r.Dpi);
    return image;
}

bool IsPictureFileName(const QString& path) {
    // The suffix is lowercased, so "Graph.PNG" is accepted too.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("bmp") || suffix == QLatin1String("png") ||
           suffix == QLatin1String("svg") || suffix == QLatin1String("pdf");
}

void SaveGraphPicture(const TGraphPlot& graph, const TPlotView& view, const QString& path,
                      const TPictureRequest& r) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The name is checked before the file is opened, so a wrong extension never creates a file.
    if (!IsPictureFileName(path))
        Fail(path, QStringLiteral("A picture is a .bmp, .png, .svg or .pdf file."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());

    // Vector output uses the pixel size as both the canvas and the view box, so the layout matches
    // a raster picture of the same request.
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(r.Pixels);
        svg.setViewBox(QRect(QPoint(0, 0), r.Pixels));
        svg.setResolution(r.Dpi);
        svg.setTitle(graph.Caption);
        QPainter painter;
        if (!painter.begin(&svg)) Fail(path, QStringLiteral("The picture could not be started."));
        Paint(painter, graph, view, r.Pixels, r.Dpi);
        // The painter is ended before commit so that all output has reached the file.
        painter.end();
        Commit(file, path);
        return;
    }
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&file);
        pdf.setResolution(r.Dpi);
        pdf.setTitle(graph.Caption);
        // The page size is the pixel size divided by the DPI, with no margins. For example,
        // 960×720 at 96 DPI gives a 10 × 7.5 inch page that the layout fills exactly.
        pdf.setPageLayout(QPageLayout(
            QPageSize(QSizeF(double(r.Pixels.width()) / r.Dpi, double(r.Pixels.height()) / r.Dpi),
                      QPageSize::Inch),
            QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) Fail(path, QStringLiteral("The picture could not be started."));
        Paint(painter, graph, view, r.Pixels, r.Dpi);
        painter.end();
        Commit(file, path);
        return;
    }
    // Only BMP and PNG reach this point. The image is rendered before the file is written to, so a
    // memory failure leaves the target untouched.
    const QImage image = RenderGraphImage(graph, view, r);
    if (image.isNull()) {
        file.cancelWriting();
        throw UserError(kNoMemoryMessage);
    }
    // Any suffix other than bmp here must be png.
    SaveImage(InDepth(image, r.Colours), suffix == QLatin1String("bmp") ? "BMP" : "PNG", file,
              path);
}

} // namespace korvel::app
