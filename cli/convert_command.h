#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// `korvel convert [--generation N] OLD NEW`: reads a data file of any program generation with
// the program's reader and writes it in the current layout with the program's writer; a
// staged file converts all its stages.
int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvel::cli
