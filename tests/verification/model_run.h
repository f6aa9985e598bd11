#pragma once

#include "engine/common/run_summary.h"
#include "tests/engine/driver/driver_models.h"

#include <filesystem>
#include <string>
#include <vector>

// One engine run of a verification model and what it wrote, read as an engineer reads it: the
// plot data file, the report, and the scratch files the run leaves in its working folder.
namespace korvel::verification {

using test::PlotBlock;

// One row of the generated earth-pressure profile ("BMWALL.001"): pressures per unit area.
struct ProfileRow {
    double depth = 0;
    double total = 0;
    double soil = 0;
    double surcharge = 0;
};

struct ModelRun {
    std::string name;                // file name of the model
    std::string report;              // the report (.kv5o)
    std::vector<PlotBlock> blocks;   // the plot data file (.kv5p), one block per problem
    std::vector<ProfileRow> profile; // the last generated profile, its first N records
    bool errorStop = false;          // the report holds an error-stop line
    bool converged = true;           // every problem closed within its tolerance
    // The limit-equilibrium check of each problem, in full precision.
    std::vector<engine::LimitEquilibriumSummary> checks;

    // The plot block of a problem; a run that is about to go gives a copy.
    const PlotBlock& block(size_t problem = 0) const&;
    PlotBlock block(size_t problem = 0) &&;
    // Rows of numbers after the `occurrence`-th report line starting with `marker` (counted
    // from 0), up to the first line after them that holds anything but numbers.
    std::vector<std::vector<double>> reportTable(const std::string& marker,
                                                 size_t occurrence = 0) const;
};

// Runs the engine on `model` in a fresh working folder with a fixed clock.
ModelRun runModel(const std::filesystem::path& model);

} // namespace korvel::verification
