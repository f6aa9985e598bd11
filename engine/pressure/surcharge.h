#pragma once

#include "engine/common/problem.h"

// Lateral pressure on the wall from loads on the backfill surface, per unit area.
namespace korvel::engine {

// pi as the single-precision 3.1416 that the surcharge formulas are calibrated with.
inline constexpr double kSurchargePi = static_cast<double>(3.1416f);

// The constants of the line-load formula (m > 0.4) and of the strip-load formula. The profile
// uses 4/pi and 2/pi; the per-sublayer active forces use the rounded 1.273 and 0.6366.
struct SurchargeConstants {
    double lineFar;
    double strip;
};
inline constexpr SurchargeConstants kProfileConstants{4.0 / kSurchargePi, 2.0 / kSurchargePi};
inline constexpr SurchargeConstants kForceConstants{1.273, 0.6366};

// Point load Q at distance x from the wall, at depth d; H > 0.
double pointLoadPressure(double load, double distance, double freeHeight, double depth);
// Line load q (force per length along the wall) at distance x, at depth d; H > 0.
double lineLoadPressure(double load, double distance, double freeHeight, double depth,
                        double farFactor);
// Strip pressure q of width B centred at distance x, at depth d; 0 for d <= 0.
double stripLoadPressure(double load, double distance, double width, double depth, double factor);

// The pressure of one load by its type (1 point, 2 line, 3 strip, anything else point).
double loadPressure(const SurchargeLoad& load, double freeHeight, double depth,
                    const SurchargeConstants& constants);

// Index K of the deepest grid depth K*step (K = 1..200) strictly above `depth`; 0 when none.
int surchargeGridIndex(double depth, double step);

} // namespace korvel::engine
