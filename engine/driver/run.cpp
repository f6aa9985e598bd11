#include "engine/driver/run.h"

namespace korvel::engine {

// Filled in by the run driver.
void runAnalysis(const RunRequest&) noexcept {}
void runFromNamesFile(const std::filesystem::path&) noexcept {}

} // namespace korvel::engine
