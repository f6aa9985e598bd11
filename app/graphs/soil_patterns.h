#pragma once

#include <QImage>

// The fill patterns of the soil layer column, drawn for this program.
namespace korvel::app {

// The pattern tile of a fill code: 1 clay, 2 forward diagonal, 3 cross, 4 diagonal cross,
// 5 horizontal, 6 vertical hatch, 7 sand, 8 silt, 9 strong rock, 10 weak rock, 11 gravel,
// 12 organic soil; a null image (no fill) for any other code. `scale` enlarges the pattern for
// devices finer than a screen (a printer's version), 1 on screens and pictures. Tiles are
// drawn as images, which every device takes (vector pictures have no pattern brushes).
QImage SoilTile(int code, double scale);

} // namespace korvel::app
