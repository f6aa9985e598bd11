/*
 * Turns p-y curves into linear soil springs at the current deflections. Each curve is replaced by
 * the line through the segment holding a station's deflection. The lines of the two curves
 * bounding a range are then interpolated over its stations and added into Sx and Qx.
 */
#include "engine/solver/soil_support.h"

#include "engine/common/error_stop.h"

#include <algorithm>

namespace korvel::engine {

SoilLine lineariseCurve(const std::vector<double>& y, const std::vector<double>& p,
                        double deflection) {
    SoilLine line;
    const size_t n = y.size();
    // Point index m (0-based) ends the segment used.
    size_t m = n - 1;
    if (n > 2) {
        size_t found = n;
        for (size_t k = 1; k < n; ++k)
            if (deflection <= y[k]) {
                found = k;
                break;
            }
        // Past the last point the last segment is extended. Below the first point, k = 1 is found,
        // so the first segment is extended.
        if (found == n)
            line.offCurve = true;
        else
            m = found;
        if (deflection < y[0]) line.offCurve = true;
    } else {
        line.offCurve = true;
    }
    const double dy = y[m] - y[m - 1];
    // A vertical segment gives no support instead of dividing by zero.
    if (dy == 0) return line;
    // Example: points (0, 0) and (0.1, -50) give stiffness 500 and intercept 0, so force = -500·y.
    line.stiffness = -(p[m] - p[m - 1]) / dy;
    line.intercept = line.stiffness * y[m - 1] + p[m - 1];
    return line;
}

namespace {

// Adds to stations a..last the support interpolated between curves s and k over a..b.
bool distribute(const Curve& start, const Curve& end, int a, int b, int last,
                const StationTable<double>& w, StationTable<double>& Sx, StationTable<double>& Qx) {
    bool off = false;
    double firstS = 0, firstQ = 0, lastS = 0, lastQ = 0;
    for (int j = a; j <= last; ++j) {
        const SoilLine ls = lineariseCurve(start.y, start.p, w[j]);
        const SoilLine le = lineariseCurve(end.y, end.p, w[j]);
        off = off || ls.offCurve || le.offCurve;
        // f runs from 0 at station a to 1 at station b. When the tip cuts last short of b, the
        // range stops before f reaches 1.
        const double f = b == a ? 0.0 : static_cast<double>(j - a) / (b - a);
        const double q = ls.intercept + (le.intercept - ls.intercept) * f;
        const double s = ls.stiffness + (le.stiffness - ls.stiffness) * f;
        Qx[j] += q;
        Sx[j] += s;
        if (j == a) firstS = s, firstQ = q;
        if (j == last) lastS = s, lastQ = q;
    }
    // Two ranges that meet at a station give one full value there.
    if (b > a) {
        Qx[a] -= firstQ / 2;
        Sx[a] -= firstS / 2;
        Qx[last] -= lastQ / 2;
        Sx[last] -= lastS / 2;
    }
    return off;
}

} // namespace

bool addSoilSupport(const std::vector<Curve>& curves, std::vector<int>& first,
                    const StationTable<double>& w, int ni, StationTable<double>& Sx,
                    StationTable<double>& Qx) {
    bool off = false;
    int previousFlag = 0;
    size_t s = 0;
    for (size_t k = 0; k < curves.size(); ++k) {
        const Curve& curve = curves[k];
        const int flag = curve.flag == 1 ? 1 : 0;
        const bool opensRange = previousFlag == 0 && flag == 1;
        // After a flag-0 curve, s becomes k, so a flag-0 curve following another is distributed
        // alone over its own stations. A flag-1 curve after flag 0 only opens a range. Any other
        // curve closes the range opened at curve s, and a flag-1 curve that closes one also opens
        // the next at its own station.
        if (previousFlag == 0) s = k;
        if (!opensRange) {
            const int a = first[s];
            const int b = curve.to;
            if (b < a) stopStationsNotInOrder();
            // A range of one station gets the start curve's line alone: f is 0 there and no
            // halving applies.
            if (b == a) {
                // A second curve at the station of the open range adds nothing.
                if (k != s) continue;
                if (a <= ni) off = distribute(curves[s], curve, a, b, a, w, Sx, Qx) || off;
            } else if (a < ni) {
                off = distribute(curves[s], curve, a, b, std::min(b, ni), w, Sx, Qx) || off;
            }
        }
        if (flag == 1) {
            s = k;
            first[k] = curve.to;
        }
        previousFlag = flag;
    }
    return off;
}

} // namespace korvel::engine
