#include "engine/solver/wall_solver.h"

#include "engine/common/error_stop.h"

namespace korvel::engine {

SolveOutcome solveWall(Problem&, WallState&, const RunOutputs&) {
    stopWithMessage("ERROR STOP -- THE WALL SOLVER IS NOT AVAILABLE IN THIS BUILD");
}

void writeTiebackResults(const Problem&, const WallState&, OutputChannel&) {}

} // namespace korvel::engine
