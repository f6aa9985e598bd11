// Feeds arbitrary bytes to a whole engine run as its input data file. Any crash, sanitizer
// report, hang or unbounded memory growth is a finding.
#include "engine/driver/run.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path& workFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = workFolder();
    {
        std::ofstream input(dir / "fuzz.kv5d", std::ios::binary | std::ios::trunc);
        input.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::ostringstream diagnostics;
    korvel::engine::RunRequest request = korvel::engine::requestBeside(dir / "fuzz.kv5d", dir);
    request.diagnostics = &diagnostics;
    request.clock = std::tm{};
    korvel::engine::runAnalysis(request);
    return 0;
}
