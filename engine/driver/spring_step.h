#pragma once

#include "engine/common/problem.h"
#include "engine/springs/earth_pressure_springs.h"

#include <vector>

// The earth-pressure springs' place in a problem: in place of the earth-pressure and curve
// steps before the solution, and their results after it.
namespace korvel::engine {

struct RunContext;
class OutputChannel;

// The pressures of one plot block at the solution, for the springs' part of the plot file.
struct SpringPlotBlock {
    double width = 0; // WA
    std::vector<MobilisedRow> rows;
};

// Stops the run when the problem cannot use the springs: they need the generated earth
// pressure and the generated curves, nothing given by the user in their place.
void checkSpringData(const ProblemHeader& header);

// Reads the site records, builds the springs (their report sections too), puts their curves
// in the curve table and their surcharge loads on the stations, and checks the data beyond the
// end of the wall.
SpringSupport runSpringStep(RunContext& run, Problem& problem);

// After the solution: the report's table of the pressures at the solution, the block's
// earth-pressure rows (the net pressure at the solution) and curve records (the net law at
// each curve depth), and the block kept for the springs' part of the plot file.
void finishSpringProblem(RunContext& run, const Problem& problem, const SpringSupport& support);

// The springs' part after the last block of the plot file: a line "EARTH-PRESSURE SPRINGS",
// the block count, and per block the row count and WA, then per station its depth and, for
// the backfill and then the excavation side, the active, at-rest and passive pressures and
// the pressure at the solution. Nothing when the run had no springs.
void writeSpringPlotPart(OutputChannel& plot, const std::vector<SpringPlotBlock>& blocks);

} // namespace korvel::engine
