#include "cli/scratch_folder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace korvel::cli {
namespace {

constexpr const char* kPrefix = "korvel-run-";

// The process id in "korvel-run-<pid>-XXXXXX"; 0 when the name is not of that form.
pid_t ownerOf(const std::string& name) {
    const std::string prefix = kPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    long long pid = 0;
    size_t k = prefix.size();
    for (; k < name.size() && name[k] >= '0' && name[k] <= '9' && pid < (1LL << 31); ++k)
        pid = pid * 10 + (name[k] - '0');
    return k > prefix.size() && k < name.size() && name[k] == '-' ? static_cast<pid_t>(pid) : 0;
}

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
        const pid_t owner = ownerOf(it->path().filename().string());
        if (owner <= 0 || owner == ::getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue; // running, or not ours to judge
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
