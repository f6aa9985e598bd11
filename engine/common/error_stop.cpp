/*
 * Builds the report messages of the run's error stops and throws them. Each function upper-cases
 * its free text with upperCase, puts the message's fixed lead-in in front and throws ErrorStop or
 * WriteFailure.
 */
#include "engine/common/error_stop.h"

#include <cctype>

namespace korvel::engine {

std::string upperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void stopWithMessage(const std::string& message) {
    throw ErrorStop("     " + upperCase(message));
}

void stopOnFile(const std::string& what, const std::string& path, const std::string& problem,
                const std::string& reason) {
    // The path is not upper-cased, so it appears exactly as spelt, while every other part is.
    throw ErrorStop("     ERROR STOP -- " + upperCase(what) + " " + path + " " +
                    upperCase(problem) + ": " + upperCase(reason));
}

void stopOnWriteFailure(const std::string& what, const std::string& path,
                        const std::string& reason) {
    throw WriteFailure(" " + upperCase(what) + " " + path +
                       " CANNOT BE WRITTEN: " + upperCase(reason));
}

void stopTooMuchData(const std::string& where, const std::string& what, long long value,
                     long long limit) {
    // This is the storage stop with two blank lines after it and a second line that names the
    // record, the value found and the limit.
    throw ErrorStop(kTooMuchData, 2,
                    "     " + where + ": " + what + " IS " + std::to_string(value) + "; AT MOST " +
                        std::to_string(limit) + " CAN BE STORED");
}

} // namespace korvel::engine
