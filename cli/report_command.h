#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// `korvel report FILE --pdf OUT.pdf [--sections LIST] [--paper a4|letter] [--step N]`: writes
// the calculation report of an analysed data file as one PDF, as the program's "Export
// Calculation Report..." does.
int reportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvel::cli
