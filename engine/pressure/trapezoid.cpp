/*
 * Checks the tieback layout, then sizes the apparent-pressure trapezoid from the tieback depths
 * and the active force. trapezoidPressure reads the pressure back by depth.
 */
#include "engine/pressure/trapezoid.h"

#include "engine/common/error_stop.h"
#include "engine/pressure/sublayers.h"

namespace korvel::engine {

void checkTrapezoidSupports(const EarthPressureInput& in) {
    if (in.tiebacks < 1)
        stopWithMessage("ERROR STOP -- TRAPEZOIDAL EARTH PRESSURE NEEDS AT LEAST ONE TIEBACK");
    // This also stops on NaN. A positive first depth keeps a, and so the division in the rising
    // part, non-zero.
    if (!(in.firstTiebackDepth >= kDepthTolerance))
        stopWithMessage("ERROR STOP -- TRAPEZOIDAL EARTH PRESSURE NEEDS THE FIRST TIEBACK BELOW "
                        "THE TOP OF THE WALL (FIRST TIEBACK AT DEPTH 0)");
    const bool lastAbove = in.tiebacks == 1 || (in.lastTiebackDepth >= kDepthTolerance &&
                                                in.lastTiebackDepth < in.freeHeight);
    if (!(in.firstTiebackDepth < in.freeHeight) || !lastAbove)
        stopWithMessage("ERROR STOP -- TRAPEZOIDAL EARTH PRESSURE NEEDS THE TIEBACKS ABOVE THE "
                        "EXCAVATION LEVEL");
}

Trapezoid apparentPressureTrapezoid(const EarthPressureInput& in, double activeForce) {
    checkTrapezoidSupports(in);
    const double h = in.freeHeight;
    Trapezoid t;
    // a + b + c always equals H. With one tieback, for example H = 9 and the tieback at 3, a = 2,
    // b = 3 and c = 4, and the area p * 2H/3 equals 1.3 Pa.
    t.a = 2 * in.firstTiebackDepth / 3;
    t.b = h / 3;
    t.c = 2 * (h - in.firstTiebackDepth) / 3;
    if (in.tiebacks == 1) {
        t.p = 1.3 * activeForce * 3 / (2 * h);
    } else {
        t.c = 2 * (h - in.lastTiebackDepth) / 3;
        t.b = h - t.a - t.c;
        // The diagram's area p*(H - (a + c)/2) is 1.3 Pa.
        t.p = 1.3 * activeForce / (h - (t.a + t.c) / 2);
    }
    return t;
}

double trapezoidPressure(const Trapezoid& shape, double depth) {
    if (depth < shape.a) return shape.p * depth / shape.a;
    if (depth <= shape.a + shape.b) return shape.p;
    // At d = H this gives p - c * p / c = 0.
    return shape.p - (depth - shape.a - shape.b) * shape.p / shape.c;
}

} // namespace korvel::engine
