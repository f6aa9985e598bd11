#pragma once

#include "engine/common/channel.h"
#include "engine/common/results.h"
#include "engine/common/run_outputs.h"
#include "engine/common/unit_labels.h"
#include "engine/driver/engine_parts.h"
#include "engine/driver/input_reader.h"
#include "engine/driver/run.h"
#include "engine/driver/spring_step.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace korvel::engine {

// Everything one run owns: its channels, the state carried from problem to problem and the
// engine parts it calls. Nothing of a run lives outside this object.
struct RunContext {
    RunContext(const RunRequest& request, const EngineParts& parts, std::ostream& diagnostics,
               std::filesystem::path workDir)
        : request(request), parts(parts), outputs{report, notes, diagnostics, std::move(workDir)} {
        input.reportLeftovers(&leftovers);
        input.recordValues(request.inputValues);
    }

    const RunRequest& request;
    const EngineParts& parts;

    std::ifstream inputFile;
    std::string inputError; // the system's reason when the input data file cannot be opened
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
    std::vector<ResultRow> lastRows;       // result rows of the last solution
    std::vector<LeftoverValues> leftovers; // values left unread, not yet reported
    // Per station table (EI, Q, S, T, R, P): the first record of the problem that reaches
    // below the tip, for the message of the check of the data beyond the end.
    std::array<std::string, 6> beyondTip;
    int siteLine = 0;     // input line of the problem's wall and site record
    ModelOptions options; // the data file's model options with the run's overrides
    std::vector<SpringPlotBlock> springBlocks; // the springs' plot rows of every problem so far
};

// Ends a run at once without writing anything more: an output could not be written, or the
// caller cancelled the run. The outputs are then discarded.
struct RunAbandoned {
    std::string reason; // empty for a cancelled run
};

// Throws RunAbandoned when the caller cancelled the run or a write to an output failed.
void checkRunGoesOn(RunContext& run);

// Writes the warnings about values left unread since the last call to the report and the
// run notes (each after an empty line) and to the caller's summary.
void writeInputWarnings(RunContext& run);

} // namespace korvel::engine
