#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

// A sequential text output: the report, the run notes, the plot data file or a scratch file.
namespace korvel::engine {

class Line;

class OutputChannel {
  public:
    OutputChannel() = default;
    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;

    // Creates or truncates the file; false when it cannot be created.
    bool openFile(const std::filesystem::path& path);
    // Collects the lines in memory (tests and hand-over without a file).
    void openMemory();
    void close();
    bool isOpen() const { return out_ != nullptr; }
    // The text collected by a memory channel.
    std::string memoryText() const;

    void line(std::string_view text);
    void line(const Line& line);
    void blank(int count = 1);

  private:
    std::unique_ptr<std::ofstream> file_;
    std::unique_ptr<std::ostringstream> memory_; // kept after close, so its text can be read
    std::ostream* out_ = nullptr;
};

} // namespace korvel::engine
