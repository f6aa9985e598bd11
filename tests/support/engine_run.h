#pragma once

#include "tests/support/temp_dir.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel::test {

// The files of one engine run on a model given as text, kept in a temporary folder.
struct EngineRun {
    std::unique_ptr<TempDir> dir; // input.kv5d, its outputs and the scratch files
    std::string report;
    std::string plot;
    std::string notes;
    std::string diagnostics;

    std::vector<std::string> reportLines() const { return splitLines(report); }
    std::vector<std::string> plotLines() const { return splitLines(plot); }
    std::vector<std::string> notesLines() const { return splitLines(notes); }
    // True when the report holds an error-stop line (a line starting "     ERROR").
    bool endedAtErrorStop() const;
};

// Runs the engine on `model` (the text of an input data file) with a fixed clock.
EngineRun runEngineOnText(const std::string& model);

// The text of a file of the repository, e.g. "examples/cantilever-sand.kv5d".
std::string sourceFile(const std::string& relativePath);

} // namespace korvel::test
