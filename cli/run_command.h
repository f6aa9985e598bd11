#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// `korvel run [OPTIONS] FILE...`: analyses each data file and prints its summaries.
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvel::cli
