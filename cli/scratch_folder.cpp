#include "cli/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace korvel::cli {

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error_ = ec.message();
        return;
    }
    // mkdtemp creates the folder with mode 0700: nobody else can plant files in it.
    std::string pattern = (base / "korvel-run-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        error_ = pattern + ": " + std::generic_category().message(errno);
        return;
    }
    path_ = buffer.data();
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace korvel::cli
