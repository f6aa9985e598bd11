#pragma once

#include <QString>

// The value of a text typed into a numeric cell.
namespace korvel::app {

// Evaluates the entry as an expression. An empty (or all-blank) text fails with
// "Entry cannot be blank."; a text that does not evaluate fails with the text followed by
// " is not a valid number.".
double cellEntryValue(const QString& text);

} // namespace korvel::app
