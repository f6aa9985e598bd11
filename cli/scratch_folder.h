#pragma once

#include <filesystem>
#include <string>

namespace korvel::cli {

// A fresh private folder under the system's temporary folder for the scratch files of one run,
// removed with its content when the object goes. Its name, "korvel-run-<process id>-XXXXXX",
// tells which process it belongs to.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path path_;
    std::string error_;
};

// Removes the scratch folders of runs that were killed outright: folders of this user under
// the temporary folder whose process no longer exists.
void removeAbandonedScratchFolders();

} // namespace korvel::cli
