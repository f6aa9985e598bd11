/*
 * Stops the run with a message naming the record or station when the input cannot be solved or a
 * value is not finite. checkSolvable tests the increments and increment length first, since the
 * station checks depend on them, then specified points, curves and sections.
 * checkFiniteDeflections runs after every pass, and checkFiniteResults tests the finished result
 * rows.
 */
#include "engine/solver/solver_checks.h"

#include "engine/common/error_stop.h"
#include "engine/solver/restraints.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvel::engine {

namespace {

std::string text(long long value) {
    return std::to_string(value);
}

void checkCurves(const std::vector<Curve>& curves) {
    for (size_t k = 0; k < curves.size(); ++k) {
        const Curve& c = curves[k];
        const std::string which = "P-Y CURVE " + text(static_cast<long long>(k) + 1);
        // Unequal y and p lengths get the same two-points message.
        if (c.y.size() < 2 || c.y.size() != c.p.size())
            stopWithMessage("ERROR STOP -- " + which + " NEEDS AT LEAST TWO POINTS");
        // Only stations above -1 are refused here; addSoilSupport stops on a range that runs
        // backwards.
        if (c.from < -1 || c.to < -1)
            stopWithMessage("ERROR STOP -- " + which + " AT STATION " +
                            text(std::min(c.from, c.to)) + " LIES ABOVE THE WALL");
    }
}

void checkSections(const std::vector<StiffnessSection>& sections, int ni) {
    for (size_t s = 0; s < sections.size(); ++s) {
        const StiffnessSection& sec = sections[s];
        const std::string which =
            "BENDING-STIFFNESS SECTION " + text(static_cast<long long>(s) + 1);
        if (sec.moment.size() < 2 || sec.moment.size() != sec.ei.size())
            stopWithMessage("ERROR STOP -- " + which + " NEEDS AT LEAST TWO POINTS");
        // Sections must lie on the wall, 0..NI, because their curvature reads stations i-1 and
        // i+1.
        if (sec.from < 0 || sec.to > ni || sec.from > sec.to)
            stopWithMessage("ERROR STOP -- " + which + ": STATIONS " + text(sec.from) + " TO " +
                            text(sec.to) + " MUST LIE IN ORDER WITHIN 0 TO " + text(ni));
    }
}

} // namespace

void checkSolvable(const Problem& problem) {
    const ControlRecord& c = problem.control;
    if (c.increments < 1 || c.increments > kMaxIncrements)
        stopWithMessage("ERROR STOP -- NUMBER OF INCREMENTS MUST BE 1 TO " + text(kMaxIncrements));
    // Written as !(h > 0) so that a NaN length also stops.
    if (!(c.h > 0) || !std::isfinite(c.h))
        stopWithMessage("ERROR STOP -- INCREMENT LENGTH MUST BE GREATER THAN 0");
    checkSpecifiedStations(problem.specified, c.increments);
    checkCurves(problem.curves);
    checkSections(problem.sections, c.increments);
}

void checkFiniteDeflections(const StationTable<double>& w, int ni, int iteration) {
    // The stations of the wall first: the user knows those, not the ones past either end.
    const int order[] = {-1, ni + 1};
    std::string where;
    // The loop ends at the first failing station, so the uppermost one on the wall is named.
    for (int i = 0; i <= ni && where.empty(); ++i)
        if (!std::isfinite(w[i])) where = "AT STATION " + text(i);
    // -1 is tested before NI+1, and only when no station on the wall failed.
    for (int i : order)
        if (where.empty() && !std::isfinite(w[i]))
            where = i < 0 ? "ABOVE THE TOP OF THE WALL" : "BELOW THE TIP OF THE WALL";
    if (!where.empty())
        stopWithMessage("ERROR STOP -- DEFLECTION NOT FINITE " + where + " IN ITERATION " +
                        text(iteration) + ": THE WALL IS UNSUPPORTED OR ITS DATA ARE OUT OF RANGE");
}

void checkFiniteResults(const WallResults& results) {
    for (size_t i = 0; i < results.rows.size(); ++i) {
        const ResultRow& r = results.rows[i];
        // A row without a slope entry is checked as slope 0; deflection and depth are not tested
        // here.
        const double slope = i < results.slope.size() ? results.slope[i] : 0;
        if (!std::isfinite(r.moment) || !std::isfinite(r.shear) || !std::isfinite(r.reaction) ||
            !std::isfinite(slope))
            stopWithMessage("ERROR STOP -- RESULTS NOT FINITE AT STATION " +
                            text(static_cast<long long>(i)) +
                            ": STIFFNESS OR DEFLECTIONS OUT OF RANGE");
    }
}

} // namespace korvel::engine
