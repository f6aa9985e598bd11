#include "app/graphs/soil_patterns.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

constexpr int kTile = 16; // pattern repeat in screen pixels

// Strokes of a pattern in tile units (0..16), drawn black on white.
void DrawPattern(QPainter& p, int code) {
    switch (code) {
    case 1: // clay: rows of dashes, staggered
        p.drawLine(QLineF(1, 4, 7, 4));
        p.drawLine(QLineF(9, 12, 15, 12));
        break;
    case 2: // forward diagonal hatch
        p.drawLine(QLineF(0, 0, 16, 16));
        break;
    case 3: // cross hatch
        p.drawLine(QLineF(0, 8, 16, 8));
        p.drawLine(QLineF(8, 0, 8, 16));
        break;
    case 4: // diagonal cross hatch
        p.drawLine(QLineF(0, 0, 16, 16));
        p.drawLine(QLineF(0, 16, 16, 0));
        break;
    case 5: // horizontal hatch
        p.drawLine(QLineF(0, 8, 16, 8));
        break;
    case 6: // vertical hatch
        p.drawLine(QLineF(8, 0, 8, 16));
        break;
    case 7: // sand: scattered grains
        for (const QPointF c : {QPointF(3, 3), QPointF(11, 5), QPointF(6, 10), QPointF(14, 13),
                                QPointF(1, 14), QPointF(9, 1)})
            p.drawEllipse(c, 0.8, 0.8);
        break;
    case 8: // silt: grains between short dashes
        p.drawLine(QLineF(2, 4, 6, 4));
        p.drawLine(QLineF(10, 12, 14, 12));
        for (const QPointF c : {QPointF(12, 4), QPointF(4, 12)})
            p.drawEllipse(c, 0.8, 0.8);
        break;
    case 9: // strong rock: bedded blocks with staggered joints
        p.drawLine(QLineF(0, 0.5, 16, 0.5));
        p.drawLine(QLineF(0, 8.5, 16, 8.5));
        p.drawLine(QLineF(4.5, 0.5, 4.5, 8.5));
        p.drawLine(QLineF(12.5, 8.5, 12.5, 16));
        break;
    case 10: // weak rock: blocks with open, broken joints
        p.drawLine(QLineF(0, 0.5, 6, 0.5));
        p.drawLine(QLineF(9, 0.5, 16, 0.5));
        p.drawLine(QLineF(1, 8.5, 11, 8.5));
        p.drawLine(QLineF(4.5, 2, 4.5, 6));
        p.drawLine(QLineF(12.5, 10, 12.5, 14));
        p.drawEllipse(QPointF(13, 4), 0.8, 0.8);
        break;
    case 11: // gravel: small pebbles
        p.drawEllipse(QPointF(4, 4), 2.5, 2);
        p.drawEllipse(QPointF(12, 11), 2, 2.5);
        break;
    case 12: // organic soil: short upright strokes
        p.drawLine(QLineF(3, 3, 3, 7));
        p.drawLine(QLineF(11, 11, 11, 15));
        p.drawLine(QLineF(1, 7, 5, 7));
        p.drawLine(QLineF(9, 15, 13, 15));
        break;
    default:
        break;
    }
}

} // namespace

QImage SoilTile(int code, double scale) {
    if (code < 1 || code > 12) return {};
    scale = std::clamp(scale, 1.0, 20.0);
    const int size = static_cast<int>(std::lround(kTile * scale));
    QImage tile(size, size, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    DrawPattern(p, code);
    p.end();
    return tile;
}

} // namespace korvel::app
