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
    // detail: a second line that says where and why (written right after the message).
    explicit ErrorStop(std::string message, int blankLinesAfter = 0, std::string detail = {})
        : std::runtime_error(std::move(message)), blankLinesAfter_(blankLinesAfter),
          detail_(std::move(detail)) {}

    int blankLinesAfter() const { return blankLinesAfter_; }
    const std::string& detail() const { return detail_; }

  private:
    int blankLinesAfter_;
    std::string detail_;
};

// A value of a scratch file that cannot be read: the data that produced it came from the
// input data file, which the message must then name.
class ScratchDataError : public ErrorStop {
  public:
    using ErrorStop::ErrorStop;
};

inline const char* const kStationsNotInOrder = "     ERROR STOP -- STATIONS NOT IN ORDER";
inline const char* const kTooMuchData = "     TOO MUCH DATA FOR AVAILABLE STORAGE";
inline const char* const kNonZeroBeyondEnd = "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END";

[[noreturn]] inline void stopTooMuchData() {
    throw ErrorStop(kTooMuchData, 2);
}
// The storage message with a line that names the record and the limit, e.g.
// "INPUT DATA FILE LINE 2: THE NUMBER OF ... IS 21; AT MOST 20 CAN BE STORED".
[[noreturn]] void stopTooMuchData(const std::string& where, const std::string& what,
                                  long long value, long long limit);
[[noreturn]] inline void stopStationsNotInOrder() {
    throw ErrorStop(kStationsNotInOrder);
}

// A data check of our own: the message is written in upper case after five blanks.
[[noreturn]] void stopWithMessage(const std::string& message);

// The text in upper case (ASCII letters only), as report messages are written.
std::string upperCase(std::string text);

// A file of the run that cannot be created: "ERROR STOP -- <what> <path> <problem>: <the
// system's reason>", the path as it is spelt.
[[noreturn]] void stopOnFile(const std::string& what, const std::string& path,
                             const std::string& problem, const std::string& reason);

// A write to a file of the run failed (a full disk): not a fault of the data, so the run ends
// without replacing any output. The message is " <WHAT> <path> CANNOT BE WRITTEN: <REASON>".
class WriteFailure : public ErrorStop {
  public:
    using ErrorStop::ErrorStop;
};
[[noreturn]] void stopOnWriteFailure(const std::string& what, const std::string& path,
                                     const std::string& reason);

} // namespace korvel::engine
