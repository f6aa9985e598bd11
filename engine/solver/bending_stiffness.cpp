/*
 * Reads a rigidity for the current curvature off each section's moment-EI curve and writes it into
 * the problem's EI table at every station the section covers. The run stops when a segment gives
 * no value or the value is not finite.
 */
#include "engine/solver/bending_stiffness.h"

#include "engine/common/error_stop.h"

#include <cmath>
#include <string>

namespace korvel::engine {

std::optional<double> sectionStiffness(const StiffnessSection& section, double kappa) {
    const std::vector<double>& M = section.moment;
    const std::vector<double>& EI = section.ei;
    const size_t n = M.size();
    // First point (not the last) whose moment lies above the line; else the last segment.
    size_t m = n - 1;
    for (size_t k = 1; k + 1 < n; ++k)
        if (M[k] > kappa * EI[k]) {
            m = k;
            break;
        }
    const size_t m1 = m - 1;
    // The line meets the segment at fraction t from point m1: M(m1) + t·ΔM = kappa·(EI(m1) +
    // t·ΔEI) gives t = (M(m1) - kappa·EI(m1)) / (kappa·ΔEI - ΔM). A t outside 0..1 extends the
    // segment.
    const double denominator = kappa * (EI[m] - EI[m1]) - (M[m] - M[m1]);
    if (denominator == 0) return std::nullopt;
    const double t = (M[m1] - kappa * EI[m1]) / denominator;
    return EI[m1] + (EI[m] - EI[m1]) * t;
}

void updateBendingStiffness(const std::vector<StiffnessSection>& sections,
                            const StationTable<double>& w, double h, StationTable<double>& EI) {
    const double h2 = h * h;
    for (size_t s = 0; s < sections.size(); ++s) {
        const StiffnessSection& section = sections[s];
        for (int i = section.from; i <= section.to; ++i) {
            // The sign of the second difference is dropped, so a section's curve is always read at
            // a non-negative curvature.
            const double kappa = std::fabs(w[i - 1] - 2 * w[i] + w[i + 1]) / h2;
            const std::optional<double> value = sectionStiffness(section, kappa);
            const std::string where = "BENDING-STIFFNESS SECTION " + std::to_string(s + 1) +
                                      " AT STATION " + std::to_string(i);
            if (!value)
                stopWithMessage("ERROR STOP -- " + where +
                                ": THE M-EI SEGMENT IS PARALLEL TO M = CURVATURE X EI");
            if (!std::isfinite(*value))
                stopWithMessage("ERROR STOP -- " + where + ": FLEXURAL RIGIDITY NOT FINITE");
            EI[i] = *value;
        }
    }
}

} // namespace korvel::engine
