#include "engine/pressure/pressure_profile.h"

#include "engine/common/error_stop.h"
#include "engine/pressure/earth_pressure.h"

#include <algorithm>
#include <cmath>

namespace korvel::engine {
namespace {

// Bounds the profile so that memory and time stay reasonable for any data: 20000 points is a
// wall of 1667 ft (English, a point per inch) or 1000 m (SI), far beyond any real wall.
constexpr double kMaxProfilePoints = 20000;
constexpr double kTensionFloor = 1e-5;

// The pressure that stands in for tension: tiny, positive, and different at every point.
double tensionFloor(size_t pointNumber) {
    return static_cast<double>(static_cast<float>(pointNumber) * 1e-12f);
}

struct SublayerPressure {
    double gradient = 0; // G
    double top = 0;      // T
    double uniform = 0;  // U, the part of the uniform surface pressure
    double water = 0;    // below the excavation level: the backfill water pressure within T
    bool wet = false;
};

SublayerPressure sublayerPressure(const SoilProfile& profile, size_t l,
                                  const EarthPressureInput& in) {
    const Sublayer& s = profile.layers[l];
    const double f = in.factor;
    const bool buoyant = s.wet && s.drained;
    const double gammaW = buoyant ? in.gammaWater : 0.0;
    const double gammaE = buoyant ? s.unitWeight - in.gammaWater : s.unitWeight;
    const double cohesion = 2 * s.cohesion * s.tka;
    SublayerPressure p;
    p.wet = s.wet;
    if (static_cast<int>(l) < profile.excavation) {
        p.gradient = f * (gammaW + gammaE * s.ka);
        p.top = f * ((s.top - in.waterBackfill) * gammaW + s.stress * s.ka - cohesion);
    } else {
        // Below the excavation level the pressure stays at its value there. A sublayer in
        // total stress carries the pore pressure of the excavation level within its stress.
        const double head =
            in.freeHeight < in.waterBackfill ? 0.0 : in.freeHeight - in.waterBackfill;
        const double pore = head * in.gammaWater;
        const double water = head * gammaW;
        const double stress = s.totalStress() ? profile.sigmaExc + pore : profile.sigmaExc;
        p.top = f * (water + stress * s.ka - cohesion);
        p.water = f * (s.totalStress() ? pore * s.ka : water);
    }
    if (in.uniformPressure >= 1e-6)
        p.uniform = std::max(0.0, f * (in.uniformPressure * s.ka - cohesion));
    return p;
}

double excavationSideWater(double depth, const EarthPressureInput& in) {
    if (!(depth > in.waterExcavation)) return 0;
    return std::max(0.0, (std::min(depth, in.freeHeight) - in.waterExcavation) * in.gammaWater);
}

// What the p-y curves' active offset does not carry below the excavation level: the net water
// pressure, never negative, and the surcharge pressures (SP(d) F).
DepthPressure loadBelowExcavation(double depth, double surcharge, const SublayerPressure& sp,
                                  const EarthPressureInput& in) {
    const double front = sp.wet ? excavationSideWater(depth, in) * in.factor : 0.0;
    return {depth, std::max(0.0, sp.water - front) + surcharge};
}

double surchargeAt(double depth, const EarthPressureInput& in) {
    return surchargePressure(in.loads, in.freeHeight, in.wallLength, depth) * in.factor;
}

[[noreturn]] void stopTooManyPoints() {
    stopWithMessage("ERROR STOP -- TOO MANY POINTS FOR THE GENERATED EARTH-PRESSURE PROFILE "
                    "(MORE THAN 20000: ONE PER INCH, OR PER 0.05 M IN SI UNITS, DOWN TO THE "
                    "WALL TIP)");
}

} // namespace

int profileSteps(double thickness, bool si) {
    const double steps = si ? 20 * thickness : thickness;
    if (!(steps > 0)) return 0;
    if (steps > kMaxProfilePoints) stopTooManyPoints();
    return static_cast<int>(std::lround(steps));
}

LayeredProfile layeredProfile(const SoilProfile& profile, const EarthPressureInput& in) {
    LayeredProfile out;
    if (profile.layers.empty()) return out;
    const Sublayer& first = profile.layers.front();
    const double surface = first.ka * in.uniformPressure * in.factor;
    out.points.push_back({0.0, surface, 0.0, in.uniformPressure > 0 ? surface : 0.0});

    double previous = 0; // the trapezoid rule's previous value; 0 before the first step
    double total = 1;
    const double halfStep = in.si() ? 40.0 : 2.0;
    for (size_t l = 0; l < profile.layers.size(); ++l) {
        const Sublayer& s = profile.layers[l];
        const bool last = l + 1 == profile.layers.size();
        const double t = last ? in.wallLength - s.top : s.thickness;
        const int n = profileSteps(t, in.si());
        total += n;
        if (total > kMaxProfilePoints) stopTooManyPoints();
        const SublayerPressure sp = sublayerPressure(profile, l, in);
        const bool above = static_cast<int>(l) < profile.excavation;
        if (static_cast<int>(l) == profile.excavation)
            out.loadsBelowExcavation.push_back(
                loadBelowExcavation(s.top, surchargeAt(s.top, in), sp, in));
        if (n == 0) continue;
        const double step = t / n;
        for (int j = 1; j <= n; ++j) {
            ProfilePoint p;
            p.depth = s.top + j * step;
            p.total = sp.gradient * j * step + sp.top;
            p.soil = p.total;
            p.surcharge = surchargeAt(p.depth, in);
            p.total += p.surcharge;
            if (sp.wet) {
                const double w = excavationSideWater(p.depth, in) * in.factor;
                p.total -= w;
                p.soil -= w;
            }
            const size_t pointNumber = out.points.size() + 1;
            if (p.total < kTensionFloor) p.total = tensionFloor(pointNumber);
            if (p.soil < kTensionFloor) p.soil = tensionFloor(pointNumber);
            if (above) {
                out.activeForce += (previous + p.total) / halfStep;
                out.excavationPoint = out.points.size();
            } else {
                out.loadsBelowExcavation.push_back(
                    loadBelowExcavation(p.depth, p.surcharge, sp, in));
            }
            previous = p.total;
            p.surcharge += sp.uniform;
            p.soil -= sp.uniform;
            out.points.push_back(p);
        }
    }
    return out;
}

} // namespace korvel::engine
