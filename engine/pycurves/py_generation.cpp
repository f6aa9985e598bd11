#include "engine/pycurves/py_generation.h"

#include "engine/common/error_stop.h"

namespace korvel::engine {

void generatePyCurves(const Problem&, double, const RunOutputs&) {
    stopWithMessage("ERROR STOP -- GENERATED P-Y CURVES ARE NOT AVAILABLE IN THIS BUILD");
}

} // namespace korvel::engine
