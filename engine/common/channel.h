#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

// A sequential text output: the report, the run notes, the plot data file or a scratch file.
namespace korvel::engine {

class Line;

class OutputChannel {
  public:
    OutputChannel() = default;
    ~OutputChannel() { flush(); }
    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;

    // Creates or truncates the file; false when it cannot be created.
    bool openFile(const std::filesystem::path& path);
    // Collects the lines in memory (tests and hand-over without a file).
    void openMemory();
    void close();
    bool isOpen() const { return open_; }
    // The text collected by a memory channel.
    std::string memoryText() const { return file_ ? std::string() : text_; }

    void line(std::string_view text);
    void line(const Line& line);
    void blank(int count = 1);

  private:
    void flush();

    // A file channel collects its lines here and writes them in large blocks; a memory channel
    // keeps all its text here, also after close.
    std::string text_;
    std::unique_ptr<std::ofstream> file_;
    bool open_ = false;
};

} // namespace korvel::engine
