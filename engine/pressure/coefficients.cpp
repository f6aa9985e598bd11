/*
 * Computes Rankine active and passive coefficients for each sublayer and prints them as a report
 * table. applyCoefficients first checks every friction angle. Then, for each sublayer, it sets the
 * wet flag, stores Ka, Kp and their square roots, and prints a row. A slope warning goes to both
 * the run notes and the report. A user coefficient above the threshold replaces Ka only after the
 * row is printed, so the table shows the computed Ka beside the user value.
 */
#include "engine/pressure/coefficients.h"

#include "engine/common/channel.h"
#include "engine/common/error_stop.h"
#include "engine/common/fixed_format.h"
#include "engine/pressure/section_layout.h"

#include <cmath>
#include <string>

namespace korvel::engine {
namespace {

// A user coefficient counts as given only above this value; a zero or tiny entry keeps the
// computed Ka.
constexpr double kOptionalThreshold = 1e-7;

void writeSlopeWarning(OutputChannel& out) {
    out.blank();
    out.line(Line().x(5).text("**** WARNING ******"));
    out.line(Line().x(5).text("THE BACKFILL SLOPE ANGLE SHOULD BE LESS THAN THE "
                              "INTERNAL FRICTION ANGLE OF SAND."));
}

void checkFrictionAngles(const SoilProfile& profile) {
    for (size_t l = 0; l < profile.layers.size(); ++l) {
        const double phi = profile.layers[l].phi;
        // The test is written as a negated range, so a NaN angle also stops the run.
        if (!(phi >= 0 && phi < 90))
            stopWithMessage("ERROR STOP -- SUBLAYER " + std::to_string(l + 1) +
                            ": FRICTION ANGLE MUST BE AT LEAST 0 AND LESS THAN 90 DEGREES");
    }
}

} // namespace

Coefficients earthPressureCoefficients(double phi, double slope) {
    Coefficients k;
    k.tka = std::tan((45.0 - phi / 2) / kDegreesPerRadian);
    k.ka = k.tka * k.tka;
    const double beta = std::fabs(slope);
    // Sloping backfill: for beta 20 and phi 30, cb ≈ 0.940, cp ≈ 0.866 and root ≈ 0.365, so Ka ≈
    // 0.940·0.575/1.304 ≈ 0.414. A slope at or above phi would put a negative number under the
    // root, so the level-ground Ka stays and the flag is set.
    if (beta > 0 && beta < phi) {
        const double cb = std::cos(slope / kDegreesPerRadian);
        const double cp = std::cos(phi / kDegreesPerRadian);
        const double root = std::sqrt(cb * cb - cp * cp);
        k.ka = cb * (cb - root) / (cb + root);
        k.tka = std::sqrt(k.ka);
    } else if (beta > 0) {
        k.slopeTooSteep = true;
    }
    k.tkp = std::tan((45.0 + phi / 2) / kDegreesPerRadian);
    k.kp = k.tkp * k.tkp;
    return k;
}

void applyCoefficients(SoilProfile& profile, const EarthPressureInput& in,
                       const RunOutputs& outputs) {
    checkFrictionAngles(profile);
    OutputChannel& out = outputs.report;
    writeSectionTitle(out, "ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT");
    out.line(Line().x(6).text("LAYER         ACTIVE EARTH     PASSIVE EARTH   "
                              "OPTIONAL EARTH"));
    out.line(Line().x(6).text("NO.          COEFFICIENT      COEFFICIENT     "
                              "COEFFICIENT"));
    out.blank();
    for (size_t l = 0; l < profile.layers.size(); ++l) {
        Sublayer& s = profile.layers[l];
        // A sublayer is wet when its top lies at or below the backfill water table, allowing for
        // the depth tolerance.
        s.wet = s.top >= in.waterBackfill - kDepthTolerance;
        const Coefficients k = earthPressureCoefficients(s.phi, in.slope);
        s.ka = k.ka;
        s.tka = k.tka;
        s.kp = k.kp;
        s.tkp = k.tkp;
        // Only sublayers that start above the excavation level warn, and each such sublayer writes
        // its own warning.
        if (k.slopeTooSteep && s.top < in.freeHeight - kDepthTolerance) {
            writeSlopeWarning(outputs.notes);
            writeSlopeWarning(out);
        }
        out.line(Line()
                     .x(8)
                     .i(static_cast<long long>(l + 1), 2)
                     .x(12)
                     .e(s.ka, 10, 3)
                     .x(8)
                     .e(s.kp, 10, 3)
                     .x(7)
                     .e(s.kOptional, 10, 3));
        if (s.kOptional > kOptionalThreshold) {
            s.ka = s.kOptional;
            s.tka = 0; // the user coefficient stands for the whole active pressure
        }
    }
}

} // namespace korvel::engine
