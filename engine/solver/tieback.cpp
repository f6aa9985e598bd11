#include "engine/common/error_stop.h"
#include "engine/solver/wall_solver.h"

#include <cmath>

namespace korvel::engine {

namespace {
// The angle conversion uses 3.1416, as the tieback forces always have.
constexpr double kDegreesToRadians = 3.1416 / 180.0;
} // namespace

void convertTieback(Tieback& t, double h, double widthForPressure) {
    if (!(t.unbondedLength != 0) || !(t.spacing != 0) || !(widthForPressure != 0))
        stopWithMessage("ERROR STOP -- TIEBACK WITH ZERO UNBONDED LENGTH, SPACING OR WIDTH WA");
    const double cosine = std::cos(t.angleDegrees * kDegreesToRadians);
    t.station = static_cast<int>(std::lround(t.depth / h));
    t.stiffness = t.modulus * t.area * cosine * widthForPressure / (t.unbondedLength * t.spacing);
    t.load = -t.prestress * cosine * widthForPressure / t.spacing;
}

} // namespace korvel::engine
