#include "engine/solver/tieback.h"

#include "engine/common/error_stop.h"
#include "engine/common/free_format.h"
#include "engine/solver/wall_solver.h"

#include <cmath>
#include <string>

namespace korvel::engine {

namespace {

// The angle conversion uses 3.1416, as the tieback forces always have.
constexpr double kDegreesToRadians = 3.1416 / 180.0;
} // namespace

void convertTieback(Tieback& t, double h, double widthForPressure) {
    const double station = t.depth / h;
    if (!(station > -0.5 && station < kMaxIncrements + 0.5))
        stopWithMessage("ERROR STOP -- TIEBACK AT DEPTH" + freeRecord(t.depth) +
                        " LIES OUTSIDE THE WALL");
    t.station = static_cast<int>(std::lround(station));

    const std::string which = "TIEBACK AT STATION " + std::to_string(t.station);
    if (t.unbondedLength == 0)
        stopWithMessage("ERROR STOP -- " + which + " HAS ZERO UNBONDED LENGTH");
    if (t.spacing == 0) stopWithMessage("ERROR STOP -- " + which + " HAS ZERO SPACING");
    if (widthForPressure == 0)
        stopWithMessage("ERROR STOP -- " + which + ": THE WIDTH FOR EARTH PRESSURE WA IS ZERO");
    // A vertical anchor takes no horizontal force: its force along the anchor is unbounded.
    if (std::fabs(std::remainder(t.angleDegrees, 180.0)) == 90.0)
        stopWithMessage("ERROR STOP -- " + which + " IS VERTICAL (ANGLE 90 DEGREES)");

    const double cosine = std::cos(t.angleDegrees * kDegreesToRadians);
    // The wall's movement w stretches the tendon by w cos(alpha), and the wall feels the
    // horizontal part of the tendon's added force: the horizontal stiffness carries cos^2.
    t.stiffness =
        t.modulus * t.area * cosine * cosine * widthForPressure / (t.unbondedLength * t.spacing);
    t.load = -t.prestress * cosine * widthForPressure / t.spacing;
    if (!std::isfinite(t.stiffness) || !std::isfinite(t.load))
        stopWithMessage("ERROR STOP -- " + which + ": STIFFNESS OR PRESTRESS NOT FINITE");
}

TiebackForces tiebackForces(const Tieback& t, double deflection, double widthForPressure) {
    TiebackForces f;
    f.horizontalPerStation = t.load - t.stiffness * deflection;
    f.perStation = f.horizontalPerStation / std::cos(t.angleDegrees * kDegreesToRadians);
    f.perTieback = f.perStation * t.spacing / widthForPressure;
    return f;
}

} // namespace korvel::engine
