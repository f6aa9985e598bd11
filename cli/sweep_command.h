#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// `korvel sweep FILE --tip FROM:TO:STEP [OPTIONS]`: the embedment study of a data file.
int sweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvel::cli
