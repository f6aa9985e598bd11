/*
 * Computes the lateral wall pressure of surface loads with one closed-form formula per load type,
 * which loadPressure chooses. surchargePressure sums all loads at a grid depth rather than at the
 * asked depth. The grid splits the wall length into 200 steps, and surchargeGridIndex picks the
 * deepest grid depth strictly above the asked one. So the pressure is constant between grid depths
 * and 0 within the first step.
 */
#include "engine/pressure/surcharge.h"

#include "engine/pressure/earth_pressure.h"
#include "engine/pressure/pressure_input.h"

#include <cmath>

namespace korvel::engine {
namespace {

constexpr int kGridDepths = 200;

} // namespace

double pointLoadPressure(double load, double distance, double freeHeight, double depth) {
    const double m = distance / freeHeight;
    const double n2 = (depth / freeHeight) * (depth / freeHeight);
    const double h2 = freeHeight * freeHeight;
    // m and n are distance and depth over H, and 0.16 is 0.4 squared. At m = 0.4 the far branch's
    // 1.77 * 0.16 = 0.283 nearly meets the near branch's 0.28.
    if (m <= 0.4) return 0.28 * load * n2 / (h2 * std::pow(0.16 + n2, 3));
    return 1.77 * load * m * m * n2 / (h2 * std::pow(m * m + n2, 3));
}

double lineLoadPressure(double load, double distance, double freeHeight, double depth,
                        double farFactor) {
    const double m = distance / freeHeight;
    const double n = depth / freeHeight;
    // Likewise, 4/pi * 0.16 = 0.204 nearly meets 0.203 at m = 0.4.
    if (m <= 0.4) return 0.203 * load * n / (freeHeight * std::pow(0.16 + n * n, 2));
    return farFactor * load * m * m * n / (freeHeight * std::pow(m * m + n * n, 2));
}

double stripLoadPressure(double load, double distance, double width, double depth, double factor) {
    if (!(depth > 0)) return 0;
    // a1 and a2 are the angles, measured from the wall, to the strip's far and near edges, and
    // beta is the angle the strip subtends.
    const double a1 = std::atan((distance + width / 2) / depth);
    const double a2 = std::atan((distance - width / 2) / depth);
    const double beta = a1 - a2;
    return factor * load * (beta - std::sin(beta) * std::cos(a1 + a2));
}

double loadPressure(const SurchargeLoad& load, double freeHeight, double depth,
                    const SurchargeConstants& constants) {
    switch (load.type) {
    case 2:
        return lineLoadPressure(load.magnitude, load.distance, freeHeight, depth,
                                constants.lineFar);
    case 3:
        return stripLoadPressure(load.magnitude, load.distance, load.width, depth, constants.strip);
    default:
        return pointLoadPressure(load.magnitude, load.distance, freeHeight, depth);
    }
}

int surchargeGridIndex(double depth, double step) {
    if (!(step > 0) || !(depth > step)) return 0;
    const double ratio = depth / step;
    // Example: step 0.1 and depth 0.35 give ceil(3.5) - 1 = 3, a grid depth of 0.3. Depth 0.3
    // itself settles on 2, because the grid depth must lie strictly above. Depths past 201 steps
    // clamp to 200.
    int k = ratio > kGridDepths + 1 ? kGridDepths : static_cast<int>(std::ceil(ratio)) - 1;
    // Settle rounding of the quotient against the grid depths themselves.
    while (k > 0 && k * step >= depth)
        --k;
    while (k < kGridDepths && (k + 1) * step < depth)
        ++k;
    return k;
}

double surchargePressure(const std::vector<SurchargeLoad>& loads, double freeHeight,
                         double wallLength, double depth) {
    // With no loads, the geometry check is skipped too.
    if (loads.empty()) return 0;
    checkSurchargeGeometry(loads, freeHeight, wallLength);
    const double step = wallLength / kGridDepths;
    const int k = surchargeGridIndex(depth, step);
    if (k == 0) return 0;
    const double grid = k * step;
    double sum = 0;
    for (const auto& load : loads)
        sum += loadPressure(load, freeHeight, grid, kProfileConstants);
    return sum;
}

} // namespace korvel::engine
