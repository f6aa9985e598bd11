#include "engine/common/file_replacement.h"

#include "engine/common/abandoned.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel::engine {
namespace {

// The temporary of "wall.kv5o" is ".wall.kv5o.korvel-<pid>-<n>.tmp": hidden, beside the
// target (so the rename stays within one file system), and recognisable with its writer's
// process for the clean-up after a kill. Long names are cut to keep within NAME_MAX.
constexpr size_t kNameKept = 200;
constexpr const char* kMarker = ".korvel-";
constexpr const char* kSuffix = ".tmp";

std::string temporaryPrefix(const std::filesystem::path& target) {
    std::string name = target.filename().string();
    if (name.size() > kNameKept) name.resize(kNameKept);
    return "." + name + kMarker;
}

std::atomic<unsigned> temporaryCounter{0};

std::string reason(int errorNumber) {
    return std::generic_category().message(errorNumber);
}

} // namespace

bool FileReplacement::fail(int errorNumber) {
    if (errorNumber_ == 0) {
        errorNumber_ = errorNumber != 0 ? errorNumber : EIO;
        error_ = reason(errorNumber_);
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    finished_ = false;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    return false;
}

bool FileReplacement::open(const std::filesystem::path& target) {
    discard();
    target_ = target;
    errorNumber_ = 0;
    error_.clear();
    // What the rename would fail on, or what the user protected, is refused before any work.
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return fail(EISDIR);
    if (exists && S_ISREG(old.st_mode) && ::access(target.c_str(), W_OK) != 0) return fail(errno);
    const std::filesystem::path folder = target.parent_path();
    const std::string prefix = temporaryPrefix(target);
    const std::string pid = std::to_string(currentProcessId());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            prefix + pid + "-" + std::to_string(temporaryCounter.fetch_add(1)) + kSuffix;
        const std::filesystem::path candidate = folder / name;
        // O_EXCL: never write through anything that already stands under this name. The mode
        // is that of a new file under the user's umask.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = candidate;
            break;
        }
        if (errno != EEXIST) return fail(errno);
    }
    if (fd_ < 0) return fail(EEXIST);
    // A file that is replaced keeps its permissions; a link or a new name gets the defaults.
    if (exists && S_ISREG(old.st_mode)) (void)::fchmod(fd_, old.st_mode & 07777);
    return true;
}

bool FileReplacement::write(std::string_view bytes) {
    if (failed() || fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        if (written == 0) return fail(EIO);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool FileReplacement::finish(bool sync) {
    if (failed() || fd_ < 0) return false;
    if (sync && ::fsync(fd_) != 0) return fail(errno);
    const int fd = fd_;
    fd_ = -1;
    // close() can report a write that failed late (a full disk on a network file system).
    if (::close(fd) != 0 && errno != EINTR) return fail(errno);
    finished_ = true;
    return true;
}

bool FileReplacement::rename() {
    if (failed() || !finished_) return false;
    // rename() replaces the directory entry itself: a symbolic link there is replaced, the file
    // it points to is left alone.
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(errno);
    temporary_.clear();
    finished_ = false;
    return true;
}

void FileReplacement::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    finished_ = false;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void removeAbandonedTemporaries(const std::filesystem::path& target) {
    removeAbandonedTemporaries(std::vector<std::filesystem::path>{target});
}

void removeAbandonedTemporaries(const std::vector<std::filesystem::path>& targets) {
    std::vector<bool> done(targets.size(), false);
    for (size_t first = 0; first < targets.size(); ++first) {
        if (done[first]) continue;
        std::filesystem::path folder = targets[first].parent_path();
        // The prefixes of every target in this folder, so that the folder is read once.
        std::vector<std::string> prefixes;
        for (size_t k = first; k < targets.size(); ++k)
            if (!done[k] && targets[k].parent_path() == folder) {
                prefixes.push_back(temporaryPrefix(targets[k]));
                done[k] = true;
            }
        if (folder.empty()) folder = ".";
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() < 4 || name.compare(name.size() - 4, 4, kSuffix) != 0) continue;
            for (const std::string& prefix : prefixes) {
                // Only a process that is gone has abandoned its temporary.
                if (!processIsGone(processIdAfter(name, prefix))) continue;
                struct stat st {};
                if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                    st.st_uid == ::geteuid())
                    ::unlink(it->path().c_str());
                break;
            }
        }
    }
}

} // namespace korvel::engine
