#pragma once

#include <QString>

// Units labels of the dialogs' numeric fields. They follow a rule of their own, unlike the
// table columns: in unit system 3 the pattern is shown unchanged, and at most one force token
// kind and one length token kind are replaced.
namespace korvel::app {

// The first present of F6, F5, F4, F2, F1, F and of L2, L1, L3, L is replaced (every occurrence)
// by its English (1) or SI (2) label; "F/L2^2" is "lbs/ft^2", "kN/m^2" or "F/L2^2".
QString fieldUnitsLabel(const QString& pattern, int units);

// The drop-down field's rule: every F becomes "lbs" or "kN" and every L "in" or "m"
// (unchanged in unit system 3).
QString comboUnitsLabel(const QString& pattern, int units);

// The caption of a field's label: the caption, and the units label in brackets when a pattern
// is set.
QString fieldLabelText(const QString& caption, const QString& unitsLabel);

} // namespace korvel::app
