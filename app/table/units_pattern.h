#pragma once

#include <QString>

// Units patterns such as "F/L2^3": the force tokens F, F1, F2, F4, F5, F6 and the length tokens
// L, L1, L2, L3 stand for the labels of the current unit system; other characters are kept.
// Unit systems: 1 English, 2 SI, 3 other (labels only, no conversion).
namespace korvel::app {

// The pattern with every token replaced by its label in the unit system ("F/L2^2" is "lbs/ft^2"
// in English, "kN/m^2" in SI and "F/L^2" in other units). Systems outside 1..3 count as 3.
QString unitsLabel(const QString& pattern, int units);

// The factor that converts a value of the pattern's quantity from system `from` to system `to`:
// the English-per-SI factor of the pattern from SI to English, its inverse from English to SI,
// 1 for any change involving system 3 (or no change).
double unitsConversionFactor(const QString& pattern, int from, int to);

} // namespace korvel::app
