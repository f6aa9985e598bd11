#pragma once

#include <QBrush>

// The fill patterns of the soil layer column, drawn for this program.
namespace korvel::app {

// The brush of a fill code: 1 clay, 2 forward diagonal, 3 cross, 4 diagonal cross,
// 5 horizontal, 6 vertical hatch, 7 sand, 8 silt, 9 strong rock, 10 weak rock, 11 gravel,
// 12 organic soil; no fill for any other code. `scale` enlarges the pattern for devices finer
// than a screen (a printer's version), 1 on screens and pictures.
QBrush SoilBrush(int code, double scale);

} // namespace korvel::app
