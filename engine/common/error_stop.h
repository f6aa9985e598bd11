#pragma once

#include <stdexcept>
#include <string>

namespace korvel::engine {

// Ends the current run at an error stop. Thrown inside the engine only; the run driver catches
// it, writes the message to the report and finishes the run normally ("END OF ANALYSIS").
class ErrorStop : public std::runtime_error {
  public:
    // message: the report line as written, e.g. "     ERROR STOP -- STATIONS NOT IN ORDER".
    // blankLinesAfter: empty lines written after the message (the storage message has two).
    explicit ErrorStop(std::string message, int blankLinesAfter = 0)
        : std::runtime_error(std::move(message)), blankLinesAfter_(blankLinesAfter) {}

    int blankLinesAfter() const { return blankLinesAfter_; }

  private:
    int blankLinesAfter_;
};

inline const char* const kStationsNotInOrder = "     ERROR STOP -- STATIONS NOT IN ORDER";
inline const char* const kTooMuchData = "     TOO MUCH DATA FOR AVAILABLE STORAGE";
inline const char* const kNonZeroBeyondEnd = "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END";

[[noreturn]] inline void stopTooMuchData() {
    throw ErrorStop(kTooMuchData, 2);
}
[[noreturn]] inline void stopStationsNotInOrder() {
    throw ErrorStop(kStationsNotInOrder);
}

// A data check of our own: the message is written in upper case after five blanks.
[[noreturn]] void stopWithMessage(const std::string& message);

} // namespace korvel::engine
