#include "cli/scratch_folder.h"

#include "engine/common/abandoned.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace korvel::cli {
namespace {

constexpr const char* kPrefix = "korvel-run-";

} // namespace

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error_ = ec.message();
        return;
    }
    // mkdtemp creates the folder with mode 0700: nobody else can plant files in it.
    std::string pattern = (base / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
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

void removeAbandonedScratchFolders() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!engine::processIsGone(engine::processIdAfter(it->path().filename().string(), kPrefix)))
            continue; // running, or not ours to judge
        // Only a real folder of this user: never a link, never another user's folder.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        std::error_code removing;
        std::filesystem::remove_all(it->path(), removing);
    }
}

} // namespace korvel::cli
