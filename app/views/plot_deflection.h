#pragma once

#include "app/views/scene.h"

#include <QString>

#include <vector>

namespace korvel::app {

// The first line of the deflection graph from a plot data file (.kv5p): the first result
// block's depth rows, as the program's deflection graph holds them (depth in feet in English,
// metres in SI; deflection as written). Throws EInOutError with the token reader's message when
// the file cannot be read to the end of that block.
std::vector<TDeflectionPoint> ReadDeflectionGraph(const QString& plotPath);

} // namespace korvel::app
