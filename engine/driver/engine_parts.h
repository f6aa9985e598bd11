#pragma once

#include "engine/checks/check_report.h"
#include "engine/common/problem.h"
#include "engine/common/results.h"
#include "engine/common/run_outputs.h"
#include "engine/driver/run.h"
#include "engine/pressure/earth_pressure.h"
#include "engine/pycurves/py_generation.h"
#include "engine/solver/wall_solver.h"
#include "engine/springs/earth_pressure_springs.h"

#include <functional>

// The engine parts that the run driver calls. A run uses the real parts; tests may stand in
// their own to check the driver's hand-over without depending on the numbers of the others.
namespace korvel::engine {

// Default-constructed: the real parts.
struct EngineParts {
    std::function<SolveOutcome(Problem&, WallState&, const RunOutputs&)> solve = solveWall;
    std::function<void(const Problem&, const WallState&, OutputChannel&)> writeTiebacks =
        writeTiebackResults;
    std::function<void(Tieback&, double, double)> convertTieback = engine::convertTieback;
    std::function<EarthPressureResult(const Problem&, const RunOutputs&)> earthPressure =
        runEarthPressure;
    std::function<double(const std::vector<SurchargeLoad>&, double, double, double)> surcharge =
        surchargePressure;
    std::function<void(const Problem&, double, const RunOutputs&)> pyCurves = generatePyCurves;
    std::function<SpringSupport(const Problem&, const RunOutputs&)> springs = buildSpringSupport;
    // The limit-equilibrium check of the embedment after the solution, with its report section.
    std::function<LimitEquilibriumSummary(const Problem&, double, const RunOutputs&)>
        checkEmbedment = checks::runEmbedmentCheck;
};

// runAnalysis with the given parts.
void runAnalysisWith(const RunRequest& request, const EngineParts& parts) noexcept;

} // namespace korvel::engine
