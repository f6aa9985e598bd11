#include "tests/verification/checks.h"

#include <algorithm>

namespace korvel::verification {

double fourDigits(double value) {
    if (value == 0) return 0;
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 3);
}

Tolerance relativeTolerance(double expected, double relative, const std::string& covers) {
    return {std::max(relative * std::fabs(expected), fourDigits(expected)), covers};
}

Tolerance digitsTolerance(double expected, double count) {
    // The program's single-precision constants (0.72 is 0.7200000286102295) move a value by
    // parts in 10^7: enough to carry it across a rounding boundary of its fourth digit.
    return {count * fourDigits(expected) + 1e-6 * std::fabs(expected),
            count > 1 ? "4 digits of the outputs it is made from" : "4 digits of the output file"};
}

} // namespace korvel::verification
