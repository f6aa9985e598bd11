#pragma once

#include "engine/common/channel.h"
#include "engine/common/results.h"
#include "engine/common/run_outputs.h"
#include "engine/common/unit_labels.h"
#include "engine/driver/engine_parts.h"
#include "engine/driver/input_reader.h"
#include "engine/driver/run.h"

#include <fstream>
#include <string>
#include <vector>

namespace korvel::engine {

// Everything one run owns: its channels, the state carried from problem to problem and the
// engine parts it calls. Nothing of a run lives outside this object.
struct RunContext {
    RunContext(const RunRequest& request, const EngineParts& parts, std::ostream& diagnostics,
               std::filesystem::path workDir)
        : request(request), parts(parts), outputs{report, notes, diagnostics, std::move(workDir)} {}

    const RunRequest& request;
    const EngineParts& parts;

    std::ifstream inputFile;
    InputReader input{inputFile, "INPUT DATA FILE"};
    OutputChannel report;
    OutputChannel plot;
    OutputChannel notes;
    RunOutputs outputs;

    WallState wall;          // deflections handed from one problem to the next
    std::string mainTitle;   // title of the first problem
    int problemCount = 0;    // problems read so far
    int blockCount = 1;      // plot blocks the file will hold
    int continuationKey = 0; // key of the current problem
    int stages = 0;          // stage count of the current problem header
    int headerLine = 0;      // input line of the current problem header
    int tailUnits = 1;       // units code written in the plot block tail
    UnitLabels labels = unitLabels(1);
    std::vector<ResultRow> lastRows; // result rows of the last solution
};

} // namespace korvel::engine
