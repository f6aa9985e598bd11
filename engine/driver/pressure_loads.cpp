#include "engine/driver/pressure_loads.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine {

namespace {

// NS = nint(depthLimit/h) + 1, bounded before the conversion so that no depth can overflow it.
int loadedStations(double depthLimit, double h, int lastStation) {
    const double d = std::clamp(depthLimit / h, -1.0, static_cast<double>(lastStation) + 1.0);
    return std::min(static_cast<int>(std::lround(d)) + 1, lastStation + 1);
}

// Adds the rows' total, interpolated at each station's depth, to Q at stations first..last.
void addInterpolatedLoads(StationTable<double>& Q, const std::vector<PressureRow>& rows, int first,
                          int last, double h) {
    double previous = 0;
    // Depths of the stations increase, so the first row at or below one station's depth is
    // never before the first row at or below the previous station's depth.
    auto it = rows.begin();
    for (int s = first; s <= last; ++s) {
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

} // namespace

void addProfileLoads(StationTable<double>& Q, const std::vector<PressureRow>& rows,
                     double depthLimit, double h, int lastStation) {
    addInterpolatedLoads(Q, rows, 1, loadedStations(depthLimit, h, lastStation) - 1, h);
}

void addLoadsBelowExcavation(StationTable<double>& Q, const std::vector<DepthPressure>& rows,
                             double depthLimit, double h, int lastStation, double wa) {
    std::vector<PressureRow> loads;
    loads.reserve(rows.size());
    for (const DepthPressure& r : rows)
        loads.push_back({r.depth, r.pressure * wa * h, 0, 0});
    // The rows start at the excavation level, above the first station below it.
    addInterpolatedLoads(Q, loads, loadedStations(depthLimit, h, lastStation), lastStation, h);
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
