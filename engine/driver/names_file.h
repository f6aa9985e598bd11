#pragma once

#include "engine/driver/run.h"

#include <filesystem>
#include <optional>
#include <ostream>

// The run control file "names.dat": version, identification and the four file names.
namespace korvel::engine {

// The run control file in `folder`, found whatever the letter case of its name
// ("names.dat", "NAMES.dat", ...); empty when there is none.
std::filesystem::path findNamesFile(const std::filesystem::path& folder);

// The run that names.dat in `folder` describes (relative file names taken from `folder`, which
// is also the working folder). When it or one of its lines 5 to 8 is missing, writes the
// message on `diagnostics` and returns nothing.
std::optional<RunRequest> readNamesFile(const std::filesystem::path& folder,
                                        std::ostream& diagnostics);

} // namespace korvel::engine
