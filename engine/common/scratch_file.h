#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The scratch files of a run ("BMWALL.001", "SOILDATA") live in the run's own working folder,
// which no other run shares and nobody else reads while the run lasts: they are written in
// place, without the temporary and the rename that the outputs need.
namespace korvel::engine {

// Writes `text` as the file `path`, a new file in place of any old one, every write checked.
// Returns the system's reason on failure, empty on success.
std::string writeScratchFile(const std::filesystem::path& path, std::string_view text);

} // namespace korvel::engine
