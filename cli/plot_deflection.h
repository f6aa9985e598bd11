#pragma once

#include "app/views/scene.h"

#include <QString>

#include <vector>

namespace korvel::cli {

// The deflection graph of the first result block of a plot data file (.kv5p), as the program's
// deflection graph holds it: depth in feet (English) or metres, deflection as written. Throws
// app::EInOutError with the token reader's message when the file cannot be read to the end of
// that block.
std::vector<app::TDeflectionPoint> readDeflection(const QString& plotPath);

} // namespace korvel::cli
