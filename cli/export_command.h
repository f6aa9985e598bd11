#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// `korvel export FILE --xlsx BOOK [--graphs LIST]`: writes the workbook of the result graphs
// of an analysed data file, as the program's export does.
int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvel::cli
