/*
 * Walks the sublayers from the surface and accumulates total vertical stress from q plus each
 * thickness times unit weight. It stores the effective value at each sublayer's top and prints
 * those values as a table. restoreTotalStress must run after the table is printed, because it
 * turns the stored stress of total-stress sublayers back into total stress.
 */
#include "engine/pressure/overburden.h"

#include "engine/common/channel.h"
#include "engine/common/fixed_format.h"
#include "engine/common/unit_labels.h"
#include "engine/pressure/section_layout.h"

namespace korvel::engine {
namespace {

// Subtracts the pore pressure below the backfill water table. For example, a top at 10, a water
// table at 8, gammaW 0.036 and a total of 1.2 give 1.2 − 2·0.036 = 1.128.
double effective(double total, double depth, const EarthPressureInput& in) {
    const bool wet = depth >= in.waterBackfill - kDepthTolerance;
    return wet ? total - (depth - in.waterBackfill) * in.gammaWater : total;
}

} // namespace

void computeOverburden(SoilProfile& profile, const EarthPressureInput& in) {
    double total = in.uniformPressure;
    double depth = 0;
    for (auto& s : profile.layers) {
        // The stress is taken before this sublayer's weight is added, so it is the value at its
        // top.
        s.stress = effective(total, s.top, in);
        total += s.thickness * s.unitWeight;
        depth = s.bottom();
    }
    // depth ends at the last sublayer's bottom; with no sublayers it stays 0 and the result is the
    // effective value of q at the surface.
    profile.bottomStress = effective(total, depth, in);
    // sigma'exc is the stress at the top of the sublayer that starts at the excavation level; it
    // stays unchanged when no such sublayer exists.
    if (profile.excavation >= 0)
        profile.sigmaExc = profile.layers[static_cast<size_t>(profile.excavation)].stress;
}

void writeOverburdenTable(const SoilProfile& profile, int unitsCode, const RunOutputs& outputs) {
    const UnitLabels u = unitLabels(unitsCode);
    OutputChannel& out = outputs.report;
    writeSectionTitle(out, "EFFECTIVE OVERBURDEN STRESS");
    out.line(Line().x(6).text(rightAligned("DEPTH", 10)).x(5).text(rightAligned("STRESS", 10)));
    out.line(Line()
                 .x(6)
                 .text(rightAligned(u.L3, 10))
                 .x(5)
                 .text(rightAligned(u.F4 + "/" + u.L2 + "**2", 10)));
    out.blank();
    for (const auto& s : profile.layers)
        out.line(Line().x(6).e(s.top, 10, 3).x(5).e(s.stress, 10, 3));
}

void restoreTotalStress(SoilProfile& profile, const EarthPressureInput& in) {
    // Adds back exactly the pore pressure (top − WTB)·gammaW that effective() removed at the top,
    // and only for totalStress() sublayers.
    for (auto& s : profile.layers)
        if (s.totalStress()) s.stress += (s.top - in.waterBackfill) * in.gammaWater;
}

} // namespace korvel::engine
