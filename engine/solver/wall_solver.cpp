#include "engine/solver/wall_solver.h"

#include "engine/solver/bending_stiffness.h"
#include "engine/solver/report_tables.h"
#include "engine/solver/soil_iteration.h"
#include "engine/solver/solver_checks.h"
#include "engine/solver/wall_results.h"

namespace korvel::engine {

SolveOutcome solveWall(Problem& problem, WallState& state, const RunOutputs& outputs) {
    checkSolvable(problem);
    // A stage starts from the stiffness of the previous stage's final curvature.
    if (!problem.sections.empty())
        updateBendingStiffness(problem.sections, state.w, problem.control.h, problem.EI);
    state.w.fill(0);

    SolveOutcome outcome = iterateWall(problem, state.w, outputs.notes);
    WallResults results = computeResults(problem, state.w);
    checkFiniteResults(results);
    writeResultsTable(outputs.report, problem, outcome, results);
    outcome.rows = std::move(results.rows);
    return outcome;
}

} // namespace korvel::engine
