#pragma once

#include <cstddef>

// Decimal digits of doubles, rounded exactly as the library's precise conversions round them
// (the exact binary value, ties to even), but found by one exactly rounded scaling wherever
// that is safe: the precise conversions cost a quarter of a run.
namespace korvel::engine {

// `digits` decimal digits of |value| (finite, non-zero) as %e rounds them, and the exponent e
// such that |value| ~ 0.d1d2d3... * 10^e. `mantissa` receives `digits` characters.
int significantDigits(double value, int digits, char* mantissa);

// `magnitude` (finite, >= 0) with `decimals` decimals as the fixed conversion writes it
// ("0.500", "12"); 0 when the value needs the library's precise conversion.
size_t quickFixed(double magnitude, int decimals, char* out);

// The shortest digits that read back as `magnitude` (finite, > 0) when the value has at most
// nine significant digits, as the values of a file with limited precision do: `digits` in
// [10^(count-1), 10^count) and magnitude == digits * 10^(tenPower - count + 1). False for any
// other value.
bool shortDecimal(double magnitude, unsigned long long& digits, int& count, int& tenPower);

} // namespace korvel::engine
