#pragma once

#include "engine/common/file_replacement.h"

#include <filesystem>
#include <string>
#include <string_view>

// A sequential text output: the report, the run notes, the plot data file or a scratch file.
// A file channel writes to a temporary beside its file and replaces the file only when it is
// committed whole; every write is checked.
namespace korvel::engine {

class Line;

class OutputChannel {
  public:
    OutputChannel() = default;
    // A file channel that was never committed leaves the old file as it was.
    ~OutputChannel() = default;
    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;

    // Starts the new content of the file; false (reason in error()) when its temporary cannot
    // be created.
    bool openFile(const std::filesystem::path& path);
    // Collects the lines in memory (tests and hand-over without a file).
    void openMemory();
    // A file channel: writes what is left and checks it, without replacing the file yet;
    // false on a failure. A memory channel, or a file channel that never opened: true.
    bool finish();
    // A finished file channel replaces its file; false on a failure.
    bool replaceFile();
    // finish() and replaceFile() for a file channel; a memory channel stops collecting.
    // False when the file could not be written whole (the old file is then kept).
    bool close();
    // Drops the new content: the old file stays as it was.
    void discard();
    bool isOpen() const { return open_; }
    // The file was opened and a write to it failed: the channel takes no more lines and its
    // file stays as it was. error() gives the system's reason, also for a failed openFile().
    bool failed() const { return opened_ && file_.failed(); }
    const std::string& error() const { return file_.error(); }
    const std::filesystem::path& path() const { return file_.target(); }
    // The text collected by a memory channel.
    std::string memoryText() const { return toFile_ ? std::string() : text_; }

    void line(std::string_view text);
    void line(const Line& line);
    void blank(int count = 1);

  private:
    void flush();

    // A file channel collects its lines here and writes them in large blocks; a memory channel
    // keeps all its text here, also after close.
    std::string text_;
    FileReplacement file_;
    bool toFile_ = false;
    bool opened_ = false; // openFile() succeeded
    bool open_ = false;   // takes lines
};

} // namespace korvel::engine
