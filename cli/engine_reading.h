#pragma once

#include "engine/driver/input_reader.h"

#include <filesystem>
#include <string>
#include <vector>

// What the engine's reader takes from a data file, for checks that another reader agrees.
namespace korvel::cli {

struct EngineReading {
    std::vector<engine::InputValue> values; // every value taken, in order
    std::vector<std::string> warnings;      // values the reading rule left unread
    std::string stop;                       // the error stop that ended the reading, if any
};

// Analyses the data file in a private temporary folder (nothing is written beside it) and
// returns what the engine read from it. Never throws for a file that cannot be read: the
// reading then ends at its error stop.
EngineReading engineReading(const std::filesystem::path& dataFile);

// The first place where two readings of the engine differ, naming the record and item, the
// line of each file and both values; empty when they agree. Reals agree to 1 part in 10^6
// (the writer keeps 8 significant digits, and unit conversions on the way may move the last);
// integers and texts exactly.
std::string firstDifference(const EngineReading& original, const EngineReading& converted);

} // namespace korvel::cli
