#pragma once

#include <string>

namespace korvel::cli {

// Text from a data file as UTF-8: kept when it is valid UTF-8 already, otherwise read as
// Latin-1 (the encoding the program writes data files in).
std::string toUtf8(const std::string& text);

// toUtf8, with control characters replaced by '?' so that a title cannot drive the terminal.
std::string printable(const std::string& text);

} // namespace korvel::cli
