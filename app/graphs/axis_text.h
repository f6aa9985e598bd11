#pragma once

#include <QString>

// Unit names and axis titles of the graphs.
namespace korvel::app {

// The graphs' own unit substitution: with units 3 the text is kept; otherwise the force token
// (F2 tons/kN, else F1 kips/kN, else F lbs/kN) and then the length token (L2 ft/m, else L1
// in/mm, else L in/m) become the names of English (1) or SI (2) units.
QString SubstituteUnits(const QString& units, int unitSystem);

// "Caption (units)" with the units substituted, or the caption alone without units.
QString AxisTitle(const QString& caption, const QString& units, int unitSystem);

} // namespace korvel::app
