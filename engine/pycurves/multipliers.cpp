/*
 * Computes the width ratio, the continuous-wall test and the p- and y-multipliers. The multipliers
 * come from linear interpolation in a factor table sorted by depth or, for p without a table, from
 * a power law of the width ratio. checkModificationFactors enforces the ordering and the positive
 * y-factors that the lookup relies on.
 */
#include "engine/pycurves/multipliers.h"

#include "engine/common/error_stop.h"
#include "engine/pycurves/message_text.h"
#include "engine/pycurves/single_precision.h"

#include <cmath>

namespace korvel::engine::py {
namespace {

// The factor at depth d; rows at one depth form a step whose lower row holds at that depth.
double lookUp(const std::vector<PyFactor>& table, double d, double PyFactor::*factor) {
    const size_t n = table.size();
    // A table of fewer than two rows, or a depth outside the table, gives 1.
    if (n <= 1 || d < table.front().depth || d > table.back().depth) return 1.0;
    size_t j = 1;
    // Stops at the first row at or below d; d <= the last depth guarantees it, and starting at 1
    // keeps row j-1 valid.
    while (d > table[j].depth)
        ++j;
    const PyFactor& row = table[j];
    if (d == table.back().depth) return row.*factor;
    // At a step the lower row wins: rows (2, 0.5) and (2, 0.8) give 0.8 at d = 2; j+1 exists
    // because d is above the last depth here.
    if (d == row.depth) return table[j + 1].depth == row.depth ? table[j + 1].*factor : row.*factor;
    const PyFactor& above = table[j - 1];
    // Rows (0, 1.0) and (4, 0.6) give, at d = 1, 1.0 + 1 * (-0.4) / 4 = 0.9.
    return above.*factor +
           (d - above.depth) * (row.*factor - above.*factor) / (row.depth - above.depth);
}

} // namespace

double widthRatio(double widthForPressure, double widthForResistance) {
    const double ratio = widthForPressure / widthForResistance;
    return ratio < 1.0 ? 1.0 : ratio;
}

bool isContinuousWall(double ratio) {
    return ratio < sp(1.1f);
}

double pMultiplier(const std::vector<PyFactor>& table, double depth, double freeHeight,
                   double widthForPressure, double widthForResistance) {
    if (!table.empty()) return lookUp(table, depth, &PyFactor::pFactor);
    // The raw ratio, not widthRatio's, so ratios below 1 simply fail the range test.
    const double ratio = widthForPressure / widthForResistance;
    if (ratio >= sp(1.1f) && ratio < sp(3.1f) && depth >= freeHeight)
        return sp(0.5292f) * std::pow(ratio, sp(0.5659f));
    return 1.0;
}

double yMultiplier(const std::vector<PyFactor>& table, double depth) {
    return table.empty() ? 1.0 : lookUp(table, depth, &PyFactor::yFactor);
}

void checkModificationFactors(const std::vector<PyFactor>& table) {
    for (size_t i = 0; i < table.size(); ++i) {
        const std::string row = "P-Y MODIFICATION FACTOR ROW " + std::to_string(i + 1);
        // Equal depths are allowed (they form steps); only a decrease stops.
        if (i > 0 && table[i].depth < table[i - 1].depth)
            stopWithMessage("ERROR STOP -- THE DEPTH OF " + row + " (" +
                            messageNumber(table[i].depth) +
                            ") IS ABOVE THE DEPTH OF THE ROW BEFORE IT");
        // Written as !(> 0) so that a NaN factor stops too.
        if (!(table[i].yFactor > 0))
            stopWithMessage("ERROR STOP -- THE Y-FACTOR OF " + row + " IS " +
                            messageNumber(table[i].yFactor) + "; IT MUST BE GREATER THAN 0");
    }
}

} // namespace korvel::engine::py
