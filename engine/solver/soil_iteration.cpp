/*
 * Drives the nonlinear solution. Each pass rebuilds Sx and Qx from the problem's springs plus the
 * soil linearised at the current deflections, then eliminates, back-substitutes into w and writes
 * a monitor line. Passes stop when a deflection exceeds the allowable one, when the soil has
 * closed and (with sections) the rigidity has too, or at kMaxIterations. Rigidity is updated only
 * after a pass in which the soil closed.
 */
#include "engine/solver/soil_iteration.h"

#include "engine/solver/back_substitution.h"
#include "engine/solver/bending_stiffness.h"
#include "engine/solver/end_stiffness.h"
#include "engine/solver/forward_recursion.h"
#include "engine/solver/report_tables.h"
#include "engine/solver/soil_support.h"
#include "engine/solver/solver_checks.h"

#include <cmath>
#include <memory>

namespace korvel::engine {

namespace {

// The per-pass work tables, allocated once per problem.
struct PassTables {
    StationTable<double> EI, Sx, Qx, reference;
    Recursion recursion;
};

int countChangedSince(const StationTable<double>& w, const StationTable<double>& reference, int ni,
                      double tolerance) {
    int count = 0;
    for (int i = 0; i <= ni; ++i)
        if (std::fabs(w[i] - reference[i]) - tolerance > 0) ++count;
    return count;
}

std::array<double, 5> monitorDeflections(const StationTable<double>& w, int ni) {
    std::array<double, 5> values{};
    for (int i = 1; i <= 5 && i <= ni; ++i)
        values[static_cast<size_t>(i - 1)] = w[i];
    return values;
}

} // namespace

SolveOutcome iterateWall(Problem& problem, StationTable<double>& w, OutputChannel& notes) {
    const ControlRecord& c = problem.control;
    const int ni = c.increments;
    const RestraintValues values = restraintValues(problem.specified);
    // Each curve's first station, which addSoilSupport rewrites as ranges hand on; it is copied
    // here so problem.curves itself is never changed.
    std::vector<int> first;
    for (const Curve& curve : problem.curves)
        first.push_back(curve.from);

    auto tables = std::make_unique<PassTables>();
    // The starting deflections are the first reference, so the first rigidity check compares
    // against them.
    tables->reference = w;
    equationStiffness(problem, tables->EI);
    // The model holds references, so refilling Sx, Qx and EI in tables changes what eliminate sees
    // without rebuilding the model.
    const BeamModel model{tables->EI, problem.P,  problem.R, problem.T,
                          tables->Sx, tables->Qx, ni,        c.h};

    SolveOutcome outcome;
    for (int iteration = 1;; ++iteration) {
        tables->Sx = problem.S;
        tables->Qx = problem.Q;
        outcome.offCurve = addSoilSupport(problem.curves, first, w, ni, tables->Sx, tables->Qx);
        eliminate(model, problem.KASE, values, tables->recursion);
        const SolutionCounts counts =
            backSubstitute(tables->recursion, ni, c.maxDeflection, c.tolerance, w);
        checkFiniteDeflections(w, ni, iteration);
        writeMonitorLine(notes, iteration, outcome.offCurve, counts.notClosed,
                         monitorDeflections(w, ni));

        outcome.iterations = iteration;
        outcome.exceedingStations = counts.exceeding;
        outcome.notClosedStations = counts.notClosed;
        // Exceeding stops the passes at once, even when the solution has not closed.
        if (counts.exceeding > 0) break;
        if (counts.notClosed == 0) {
            if (problem.sections.empty()) break;
            // The soil has closed; the stiffness has too once the deflections stop moving
            // from those it was last updated with.
            outcome.notClosedStations = countChangedSince(w, tables->reference, ni, c.tolerance);
            if (outcome.notClosedStations == 0) break;
            for (int i = 0; i <= ni; ++i)
                tables->reference[i] = w[i];
            // The section values replace problem.EI itself; the halved equation table is then
            // rebuilt from it for the next pass.
            updateBendingStiffness(problem.sections, w, c.h, problem.EI);
            equationStiffness(problem, tables->EI);
        }
        if (iteration == kMaxIterations) break;
    }
    return outcome;
}

} // namespace korvel::engine
