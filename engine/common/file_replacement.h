#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Writing a file whole. The bytes go to a temporary file beside the target; every write is
// checked; only commit() renames the temporary over the target, so the target is at every
// moment either the old file or the complete new one. On any failure, or when the object goes
// without a commit, the temporary is removed and the old file stays as it was. A symbolic link
// at the target is replaced by the new file, not followed. Plain POSIX: the engine uses it.
namespace korvel::engine {

class FileReplacement {
  public:
    FileReplacement() = default;
    ~FileReplacement() { discard(); }
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary for `target` (any earlier one is discarded). False on failure,
    // with the reason in error(): also when the target is a folder or a file the user may not
    // write (read-only), which the rename would otherwise ignore.
    bool open(const std::filesystem::path& target);
    // Appends bytes. After the first failure nothing more is written and every call is false.
    bool write(std::string_view bytes);
    // Ends the writing: with `sync`, forces the data to the disk first (data files; outputs a
    // run can regenerate need no sync), then closes the temporary. After this only rename()
    // or discard() remain. False on failure (the temporary is then removed).
    bool finish(bool sync);
    // Renames the finished temporary over the target. False on failure (temporary removed).
    bool rename();
    // finish() and rename().
    bool commit(bool sync) { return finish(sync) && rename(); }
    // Removes the temporary, if any; the target is not touched.
    void discard();

    bool isOpen() const { return fd_ >= 0 || finished_; }
    bool failed() const { return errorNumber_ != 0; }
    // The system's reason for the first failure (strerror), empty when there was none.
    const std::string& error() const { return error_; }
    int errorNumber() const { return errorNumber_; }
    const std::filesystem::path& target() const { return target_; }
    // The temporary's path while it exists (to read back what was written before the rename).
    const std::filesystem::path& temporaryPath() const { return temporary_; }

  private:
    bool fail(int errorNumber);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool finished_ = false;
    int errorNumber_ = 0;
    std::string error_;
};

// Removes the temporaries that writers of `target` left behind when they were killed before
// their commit: those whose process no longer exists. Those of running processes stay.
void removeAbandonedTemporaries(const std::filesystem::path& target);
// The same for several targets, reading each of their folders once.
void removeAbandonedTemporaries(const std::vector<std::filesystem::path>& targets);

} // namespace korvel::engine
