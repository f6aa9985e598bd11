#include "engine/common/free_format.h"

#include <charconv>
#include <cmath>

namespace korvel::engine {

std::string freeReal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, end);
    for (char& c : s)
        if (c == 'e') c = 'E';
    // Integral values get a point, so that a reader can tell a real from an integer.
    if (s.find_first_of(".EN") == std::string::npos) s += ".0";
    return s;
}

} // namespace korvel::engine
