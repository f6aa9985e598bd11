#pragma once

#include <QPixmap>
#include <QString>
#include <QVariant>

// The help pictures: diagrams drawn for this program (SVG resources), shown below a table's
// comments and in the surcharge and tieback dialogs.
namespace korvel::app {

namespace pictures {
QString WallNodes();      // node numbering along the wall
QString EarthPressure();  // distributed earth pressure against depth
QString Surcharge();      // point, line and strip surcharges, distance X and width W
QString Tieback();        // tieback depth, angle, unbonded length and spacing
QString Springs();        // lateral and rotational springs at nodes
QString PYModification(); // p- and y-multipliers against depth
QString SoilLayers();     // soil layers and the depths of their bottoms
} // namespace pictures

// The picture of a table's HelpPicture (a resource path, an image or a pixmap) for a screen of
// the given pixel ratio; a null pixmap when there is none.
QPixmap HelpPixmap(const QVariant& picture, qreal pixelRatio = 1.0);

} // namespace korvel::app
