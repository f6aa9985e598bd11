#pragma once

#include "cli/file_run.h"

#include <ostream>
#include <string>

namespace korvel::cli {

// A JSON string literal of `text` (as UTF-8, Latin-1 bytes converted), quotes included.
std::string jsonString(const std::string& text);

// Writes one JSON document for a whole invocation, a file at a time so that long runs show
// progress: begin(), file() per data file in order, end().
class JsonSummaryWriter {
  public:
    explicit JsonSummaryWriter(std::ostream& out) : out_(out) {}
    void begin(const std::string& version);
    void file(const FileRun& run);
    void end(int exitStatus);

  private:
    std::ostream& out_;
    bool firstFile_ = true;
};

} // namespace korvel::cli
