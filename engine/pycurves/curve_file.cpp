#include "engine/pycurves/curve_file.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/free_format.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine::py {
namespace {

// A value in ten columns with four significant digits (1P E10.3): that is the rounding the
// curves reach the solver with. Magnitudes below 1e-100 would need a three-digit exponent
// without its letter, which a free-format reader need not accept, so they are written as 0.
double fileValue(double value) {
    return std::fabs(value) < 1e-100 ? 0.0 : value;
}

} // namespace

std::string curveCountRecord(int count) {
    return freeRecord(count);
}

void writeUserCurves(OutputChannel& file, const std::vector<UserCurve>& curves) {
    for (const UserCurve& curve : curves) {
        const size_t n = std::min(curve.y.size(), curve.p.size());
        file.line(freeRecord(curve.station, static_cast<int>(n)));
        for (size_t k = 0; k < n; ++k)
            file.line(freeRecord(static_cast<int>(k) + 1, curve.p[k] * curve.pMultiplier,
                                 curve.y[k] * curve.yMultiplier));
    }
}

std::string curveDepthRecord(double depthFromTop) {
    return freeRecord(depthFromTop, 34);
}

Line curvePointRecord(int index, double p, double y, int gap, bool gapBeforeY) {
    Line record;
    record.i(index, 5)
        .x(gap)
        .pe(fileValue(p), 10, 3)
        .x(gapBeforeY ? gap : 0)
        .pe(fileValue(y), 10, 3);
    return record;
}

} // namespace korvel::engine::py
