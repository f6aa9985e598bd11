#pragma once

#include "tests/engine/driver/driver_models.h"
#include "tests/support/engine_run.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// Runs the bundled example models and reads back what the engine wrote about them.
namespace korvel::test {

// File names (without folder) of every examples/*.kv5d, sorted.
std::vector<std::string> exampleFiles();

// The engine run of examples/<file>.
EngineRun runExample(const std::string& file);

// One row of the report's results table: station, depth, deflection, slope, moment, shear,
// net reaction per station, EI.
using ResultRow = std::array<double, 8>;
// One row of the tieback table: number, station, depth, horizontal force per station, force
// per station, force per tieback.
using TiebackRow = std::array<double, 6>;

// The results table of every analysis problem of a report, in order.
std::vector<std::vector<ResultRow>> resultTables(const std::vector<std::string>& report);
// The tieback table of every analysis problem that has one, in order.
std::vector<std::vector<TiebackRow>> tiebackTables(const std::vector<std::string>& report);
// The iteration number of every "RESULTS -- ITERATION" line.
std::vector<int> iterationCounts(const std::vector<std::string>& report);

// Integral of the applied line load (total column of the plot's pressure rows) from the top of
// the wall to depth `to`, and its moment about `to`; trapezoid rule between rows.
struct LoadResultant {
    double force = 0;
    double momentAbout = 0;
};
LoadResultant pressureResultant(const PlotBlock& block, double to);

// Whether `token` is written the way the program's data-file writer writes numbers: integers
// plainly, reals with at most 8 significant digits in the general format.
bool isWriterNumber(const std::string& token);

} // namespace korvel::test
