#pragma once

#include <filesystem>
#include <ostream>

// What an engine part writes to during a run.
namespace korvel::engine {

class OutputChannel;

struct RunOutputs {
    OutputChannel& report;         // the report (.kv5o)
    OutputChannel& notes;          // the run notes (.kv5r)
    std::ostream& diagnostics;     // the diagnostic stream (standard error by default)
    std::filesystem::path workDir; // folder of the scratch files of this run
};

} // namespace korvel::engine
