#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvel::test {

// What one run of the built `korvel` program printed and returned.
struct ProcessResult {
    int status = -1; // exit status; -1 when it did not exit normally (a crash)
    std::string out;
    std::string err;
};

// Runs the built `korvel` with `args` in the folder `workingFolder`; `environment` entries
// ("NAME=value") are added to the inherited environment.
ProcessResult runKorvel(const std::vector<std::string>& args,
                        const std::filesystem::path& workingFolder,
                        const std::vector<std::string>& environment = {});

} // namespace korvel::test
