#include "engine/pycurves/curve_file.h"

#include "engine/common/channel.h"
#include "engine/common/decimal_digits.h"
#include "engine/common/fixed_format.h"
#include "engine/common/free_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvel::engine::py {
namespace {

// A value in ten columns with four significant digits (1P E10.3): that is the rounding the
// curves reach the solver with. Magnitudes below 1e-100 would need a three-digit exponent
// without its letter, which a free-format reader need not accept, so they are written as 0.
double fileValue(double value) {
    return std::fabs(value) < 1e-100 ? 0.0 : value;
}

constexpr int kExactPowerOfTen = 22; // 10^22 is the last power of ten a double holds exactly
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

std::string curveCountRecord(int count) {
    return freeRecord(count);
}

void writeUserCurves(OutputChannel& file, const std::vector<UserCurve>& curves) {
    for (const UserCurve& curve : curves) {
        const size_t n = std::min(curve.y.size(), curve.p.size());
        file.line(freeRecord(curve.station, static_cast<int>(n)));
        for (size_t k = 0; k < n; ++k)
            file.line(freeRecord(static_cast<int>(k) + 1, curve.p[k] * curve.pMultiplier,
                                 curve.y[k] * curve.yMultiplier));
    }
}

std::string curveDepthRecord(double depthFromTop) {
    return freeRecord(depthFromTop, 34);
}

Line curvePointRecord(int index, double p, double y, int gap, bool gapBeforeY) {
    Line record;
    record.i(index, 5)
        .x(gap)
        .pe(fileValue(p), 10, 3)
        .x(gapBeforeY ? gap : 0)
        .pe(fileValue(y), 10, 3);
    return record;
}

std::optional<double> curvePointValue(double value) {
    const double written = fileValue(value);
    // A record holds d.ddd E+xx, which its reader takes as dddd x 10^(xx - 3): one exactly
    // rounded operation when that power of ten is exact, as the reader's own conversion
    // rounds it. Other values go through the record's text.
    if (written != 0 && std::isfinite(written)) {
        char digits[4];
        const int scale = significantDigits(written, 4, digits) - 4;
        if (scale >= -kExactPowerOfTen && scale <= kExactPowerOfTen) {
            double mantissa = 0;
            for (const char d : digits)
                mantissa = mantissa * 10 + (d - '0');
            const double read =
                scale >= 0 ? mantissa * kPowersOfTen[scale] : mantissa / kPowersOfTen[-scale];
            return written < 0 ? -read : read;
        }
    }
    Line field;
    field.pe(written, 10, 3);
    std::string_view text = field.view();
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    double read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return read;
}

} // namespace korvel::engine::py
