/*
 * Maps each help diagram to its SVG resource path and turns a table's help-picture value into a
 * pixmap. Pixmaps and images pass through unchanged, a string is rendered as an SVG at the given
 * pixel ratio, and any other value gives a null pixmap.
 */
#include "app/table/widgets/help_picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered explicitly.
static void initPictureResources() {
    // Q_INIT_RESOURCE has to be called outside any namespace, hence this wrapper at file scope.
    Q_INIT_RESOURCE(pictures);
}

namespace korvel::app {
namespace {

QString resource(const char* name) {
    initPictureResources();
    return QStringLiteral(":/korvel/pictures/") + QLatin1String(name);
}

} // namespace

namespace pictures {
QString WallNodes() {
    return resource("wall_nodes.svg");
}
QString EarthPressure() {
    return resource("earth_pressure.svg");
}
QString Surcharge() {
    return resource("surcharge.svg");
}
QString Tieback() {
    return resource("tieback.svg");
}
QString Springs() {
    return resource("springs.svg");
}
QString PYModification() {
    return resource("py_modification.svg");
}
QString SoilLayers() {
    return resource("soil_layers.svg");
}
} // namespace pictures

QPixmap HelpPixmap(const QVariant& picture, qreal pixelRatio) {
    if (picture.typeId() == QMetaType::QPixmap) return picture.value<QPixmap>();
    if (picture.typeId() == QMetaType::QImage) return QPixmap::fromImage(picture.value<QImage>());
    if (picture.typeId() != QMetaType::QString) return {};
    initPictureResources();
    // Resources are registered here as well, because the string may name a resource before any
    // pictures function has run.
    QSvgRenderer renderer(picture.toString());
    if (!renderer.isValid()) return {};
    const QSize size = renderer.defaultSize();
    // The pixmap has physical pixels for the ratio but paints in logical size: at ratio 2, a 200
    // by 100 diagram becomes 400 by 200 pixels, drawn into a 200 by 100 rectangle.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap's contents are undefined and the SVG need not cover all of it, so it is cleared
    // to transparent first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace korvel::app
