#include "engine/common/free_format.h"

#include <charconv>
#include <cmath>

namespace korvel::engine {

void appendFreeReal(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Inf" : "Inf";
        return;
    }
    char buf[64];
    char* const end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    bool pointOrExponent = false;
    for (char* p = buf; p != end; ++p) {
        if (*p == 'e') *p = 'E';
        pointOrExponent = pointOrExponent || *p == '.' || *p == 'E';
    }
    out.append(buf, end);
    // Integral values get a point, so that a reader can tell a real from an integer.
    if (!pointOrExponent) out += ".0";
}

void appendFreeInteger(std::string& out, long long value) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

std::string freeReal(double value) {
    std::string s;
    appendFreeReal(s, value);
    return s;
}

} // namespace korvel::engine
