#include "engine/common/scratch_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace korvel::engine {

std::string writeScratchFile(const std::filesystem::path& path, std::string_view text) {
    // A new file in place of the old one, not the old one truncated: ext4 writes a file that
    // is truncated to nothing and written again back to disk when it is closed (so that a
    // crash cannot leave it empty), which costs a scratch file milliseconds for a safety it
    // does not need. Should the old name stay (no permission to remove it), it is truncated.
    (void)::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::generic_category().message(errno);
    int failure = 0;
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failure = written < 0 ? errno : EIO;
            break;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
    return failure == 0 ? std::string() : std::generic_category().message(failure);
}

} // namespace korvel::engine
