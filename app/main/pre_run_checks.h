#pragma once

#include "app/model/program_data.h"

#include <QString>

// The cross-field checks made before a run, in their order; the first that fails stops the run.
namespace korvel::app {

// The warning of the first failed check ("\n" between its lines), or empty when all pass.
QString PreRunWarning(const TProgramData& model);

} // namespace korvel::app
