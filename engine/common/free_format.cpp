#include "engine/common/free_format.h"

#include "engine/common/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvel::engine {
namespace {

// The text the library's shortest conversion gives for `digits` (count digits, the first one
// non-zero, no trailing zero) times 10^(tenPower - count + 1): printf's %f or %e form of those
// digits, whichever is shorter, %f on a tie.
char* writeShortest(char* out, unsigned long long digits, int count, int tenPower) {
    char d[24];
    std::to_chars(d, d + sizeof d, digits);
    const int exponentDigits = std::abs(tenPower) >= 100 ? 3 : 2;
    const int scientificSize = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    const int fixedSize = tenPower >= 0 ? (count <= tenPower + 1 ? tenPower + 1 : count + 1)
                                        : 2 + (-tenPower - 1) + count;
    if (fixedSize <= scientificSize) {
        if (tenPower < 0) {
            *out++ = '0';
            *out++ = '.';
            for (int k = 0; k < -tenPower - 1; ++k)
                *out++ = '0';
            for (int k = 0; k < count; ++k)
                *out++ = d[k];
            return out;
        }
        for (int k = 0; k < count || k <= tenPower; ++k) {
            if (k == tenPower + 1) *out++ = '.';
            *out++ = k < count ? d[k] : '0';
        }
        return out;
    }
    *out++ = d[0];
    if (count > 1) {
        *out++ = '.';
        for (int k = 1; k < count; ++k)
            *out++ = d[k];
    }
    *out++ = 'e';
    *out++ = tenPower < 0 ? '-' : '+';
    const int magnitude = std::abs(tenPower);
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

// Values read from files of limited precision have few digits and take the quick path.
char* writeFreeNumber(char* out, double value) {
    if (value == 0.0) return std::to_chars(out, out + 32, value).ptr;
    unsigned long long digits = 0;
    int count = 0;
    int tenPower = 0;
    if (!shortDecimal(std::fabs(value), digits, count, tenPower))
        return std::to_chars(out, out + 32, value).ptr;
    if (value < 0) *out++ = '-';
    return writeShortest(out, digits, count, tenPower);
}

} // namespace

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
    char* const end = writeFreeNumber(buf, value);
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
