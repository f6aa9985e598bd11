#include "engine/driver/pressure_loads.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine {

void addProfileLoads(StationTable<double>& Q, const std::vector<PressureRow>& rows,
                     double depthLimit, double h, int lastStation) {
    // nint(D) + 1, bounded before the conversion so that no depth can overflow it.
    const double d = std::clamp(depthLimit / h, -1.0, static_cast<double>(lastStation) + 1.0);
    const int stations = std::min(static_cast<int>(std::lround(d)) + 1, lastStation + 1);
    double previous = 0;
    // Depths of the stations increase, so the first row at or below one station's depth is
    // never before the first row at or below the previous station's depth.
    auto it = rows.begin();
    for (int s = 1; s <= stations - 1; ++s) {
        const double x = s * h;
        while (it != rows.end() && it->depth < x)
            ++it;
        if (it != rows.end()) {
            const double d0 = it == rows.begin() ? 0.0 : (it - 1)->depth;
            const double v0 = it == rows.begin() ? 0.0 : (it - 1)->total;
            // d0 < x <= depth of *it, so the span is never zero.
            previous = v0 + (it->total - v0) * (x - d0) / (it->depth - d0);
        }
        Q[s] += previous;
    }
}

std::vector<size_t> shownProfileRows(size_t rowCount, int unitsCode) {
    const size_t step = rowCount <= 50 ? 1 : (unitsCode == 1 ? 6 : 4);
    std::vector<size_t> shown;
    for (size_t k = 0; k < rowCount; k += step)
        shown.push_back(k);
    if (rowCount > 0 && shown.back() != rowCount - 1) shown.push_back(rowCount - 1);
    return shown;
}

bool hasDataBeyondEnd(const Problem& p) {
    const int ni = p.control.increments;
    const double values[] = {p.EI[ni + 1], p.EI[ni + 2], p.Q[ni + 1], p.S[ni + 1], p.T[ni + 1],
                             p.T[ni + 2],  p.R[ni + 1],  p.R[ni + 2], p.P[ni + 1], p.P[ni + 2]};
    return std::any_of(std::begin(values), std::end(values), [](double v) { return v != 0.0; });
}

} // namespace korvel::engine
