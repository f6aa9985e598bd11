#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// `korvel plot FILE --graph NAME [--stage N] [--size WxH] --out PICTURE`: draws one result
// graph of an analysed data file as a picture, with the graph windows' renderer.
int plotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvel::cli
