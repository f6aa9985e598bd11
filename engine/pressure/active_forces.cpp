#include "engine/pressure/active_forces.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/unit_labels.h"
#include "engine/pressure/section_layout.h"
#include "engine/pressure/surcharge.h"

#include <ostream>

namespace korvel::engine {
namespace {

constexpr double kNegligibleLoad = 1e-4;
constexpr int kSurchargeSteps = 10;

// The loads acting on the sublayer forces: the surcharge list, or the single surcharge of an
// older file when the list is empty.
std::vector<SurchargeLoad> forceLoads(const EarthPressureInput& in) {
    if (!in.loads.empty()) return in.loads;
    const auto& r = in.legacy;
    return {{1, r.pointLoad, r.distance, 0.0},
            {2, r.lineLoad, r.distance, 0.0},
            {3, r.stripLoad, r.distance, r.stripWidth}};
}

double stressAtBottom(const SoilProfile& profile, size_t l) {
    const Sublayer& s = profile.layers[l];
    // In total stress down to its own bottom, whatever the sublayer below works in.
    if (s.totalStress()) return s.stress + s.thickness * s.unitWeight;
    return l + 1 < profile.layers.size() ? profile.layers[l + 1].stress : profile.bottomStress;
}

SublayerForces sublayerForces(const SoilProfile& profile, size_t l, const EarthPressureInput& in) {
    const Sublayer& s = profile.layers[l];
    const double t = s.thickness;
    const double f = in.factor;
    const bool buoyant = s.wet && s.drained;
    const double gammaE = buoyant ? s.unitWeight - in.gammaWater : s.unitWeight;

    SublayerForces r;
    r.pa1 = s.stress * s.ka * t * f + surchargeForce(s, in);
    r.pa2 = t * t * (gammaE / 2) * s.ka * f;
    r.pa3 = -2 * s.cohesion * s.tka * t * f;
    r.z1 = s.top + t / 2;
    r.z2 = s.top + 2 * t / 3;
    if (r.pa1 + r.pa3 < 0) {
        r.pa1 = r.pa2 = r.pa3 = 0;
        const double cohesion = 2 * s.cohesion * s.tka;
        const double top = s.stress * s.ka - cohesion;
        const double bottom = stressAtBottom(profile, l) * s.ka - cohesion;
        // Equal stresses at both ends leave no crack depth to find.
        r.zc = bottom != top ? bottom * t / (bottom - top) : 0.0;
        r.pa4 = bottom > 0 ? f * r.zc * bottom / 2 : 0.0;
        r.z3 = s.bottom() - r.zc / 3;
    }
    if (l >= static_cast<size_t>(profile.waterTable) && s.drained && s.wet) {
        r.pw1 = -(s.top - in.waterBackfill) * in.gammaWater * t * f;
        r.pw2 = -t * t * (in.gammaWater / 2) * f;
    }
    return r;
}

std::string forceUnit(const UnitLabels& u) {
    return u.F4 + "/" + u.L2;
}

void writeEarthForceTable(const SoilProfile& profile, const std::vector<SublayerForces>& forces,
                          const UnitLabels& u, OutputChannel& out) {
    writeSectionTitle(out, "ACTIVE EARTH PRESSURE OF EACH LAYER");
    out.line(Line().x(5).text(" LAYER    PA1     Z1       PA2     Z2         PA3     Z3"
                              "        PA4"));
    Line units;
    units.x(7);
    for (int k = 0; k < 3; ++k)
        units.x(1).text(rightAligned(forceUnit(u), 10)).x(1).text(rightAligned(u.L3, 6));
    units.x(1).text(rightAligned(forceUnit(u), 10));
    out.line(units);
    out.blank();
    for (int l = 0; l < profile.excavation; ++l) {
        const auto& r = forces[static_cast<size_t>(l)];
        out.line(Line()
                     .x(5)
                     .i(l + 1, 2)
                     .x(1)
                     .f(r.pa1, 10, 2)
                     .x(1)
                     .f(r.z1, 6, 2)
                     .x(1)
                     .f(r.pa2, 10, 2)
                     .x(1)
                     .f(r.z2, 6, 2)
                     .x(1)
                     .f(r.pa3, 10, 2)
                     .x(1)
                     .f(r.z3, 6, 2)
                     .x(1)
                     .f(r.pa4, 10, 2));
    }
}

void writeWaterForceTable(const SoilProfile& profile, const std::vector<SublayerForces>& forces,
                          const UnitLabels& u, OutputChannel& out) {
    if (profile.waterTable >= profile.excavation) return;
    writeSectionTitle(out, "ACTIVE WATER PRESSURE OF EACH LAYER");
    out.line(Line().x(5).text(" LAYER    PW1     Z1       PW2      Z2                "));
    Line units;
    units.x(7);
    for (int k = 0; k < 2; ++k)
        units.x(1).text(rightAligned(forceUnit(u), 10)).x(1).text(rightAligned(u.L3, 6));
    out.line(units);
    out.blank();
    for (int l = profile.waterTable; l < profile.excavation; ++l) {
        const Sublayer& s = profile.layers[static_cast<size_t>(l)];
        if (!(s.drained && s.wet)) continue;
        const auto& r = forces[static_cast<size_t>(l)];
        out.line(Line()
                     .x(5)
                     .i(l + 1, 2)
                     .x(1)
                     .f(-r.pw1, 10, 2)
                     .x(1)
                     .f(r.z1, 6, 2)
                     .x(1)
                     .f(-r.pw2, 10, 2)
                     .x(1)
                     .f(r.z2, 6, 2));
    }
}

} // namespace

double surchargeForce(const Sublayer& s, const EarthPressureInput& in) {
    const double step = s.thickness / kSurchargeSteps;
    double sum = 0;
    for (const auto& load : forceLoads(in)) {
        if (load.magnitude <= kNegligibleLoad) continue;
        for (int j = 1; j <= kSurchargeSteps; ++j)
            sum += step * loadPressure(load, in.freeHeight, s.top + j * step, kForceConstants);
    }
    return sum;
}

std::vector<SublayerForces> activeForces(const SoilProfile& profile, const EarthPressureInput& in) {
    std::vector<SublayerForces> forces(profile.layers.size());
    for (int l = 0; l < profile.excavation; ++l)
        forces[static_cast<size_t>(l)] = sublayerForces(profile, static_cast<size_t>(l), in);
    return forces;
}

double netActiveForce(const SoilProfile& profile, const std::vector<SublayerForces>& forces) {
    double sum = 0;
    for (int l = 0; l < profile.excavation; ++l) {
        const auto& r = forces[static_cast<size_t>(l)];
        sum += r.pa1 + r.pa2 + r.pa3 + r.pa4 - r.pw1 - r.pw2;
    }
    return sum;
}

void writeActiveForces(const SoilProfile& profile, const std::vector<SublayerForces>& forces,
                       const EarthPressureInput& in, const RunOutputs& outputs) {
    const UnitLabels u = unitLabels(in.unitsCode);
    writeEarthForceTable(profile, forces, u, outputs.report);
    writeWaterForceTable(profile, forces, u, outputs.report);
    if (netActiveForce(profile, forces) < 1e-5) {
        const char* warning = "     Net active pressure is negative.";
        outputs.diagnostics << "\n\n" << warning << '\n';
        outputs.report.blank(2);
        outputs.report.line(warning);
    }
}

} // namespace korvel::engine
