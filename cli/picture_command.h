#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// `korvel picture FILE --view side|3d [--deformed FACTOR] [--rotate AX,AY,AZ] [--size WxH]
// --out PICTURE`: draws the side view or the 3-D scene of a data file into a picture, as the
// program's views show them.
int pictureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvel::cli
