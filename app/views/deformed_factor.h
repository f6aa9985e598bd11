#pragma once

#include <QString>

#include <optional>

// The deformation factor of the deformed-shape dialog: its stepping and its entry.
namespace korvel::app {

// One step of the up-down button: per decade 1, 2, ..., 9, 10, 20, ... upward and ..., 2, 1,
// 0.9 downward; a factor of 0 or less steps to 1.
double StepFactor(double factor, bool up);

// The factor a text gives: a finite number written with "." (surrounding blanks allowed).
std::optional<double> ParseFactor(const QString& text);

// The factor in its shortest decimal form.
QString FactorText(double factor);

} // namespace korvel::app
