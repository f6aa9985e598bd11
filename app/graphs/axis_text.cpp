/*
 * Turns a graph's unit template into unit names and builds axis titles from it. SubstituteUnits
 * replaces one force token and then one length token, each chosen from a list in which the longer
 * tokens are tried first. AxisTitle appends the result in parentheses.
 */
#include "app/graphs/axis_text.h"

namespace korvel::app {
namespace {

// Replaces the first of the tokens that occurs (every occurrence of it) by its name.
void ReplaceFirstToken(QString& text,
                       std::initializer_list<std::pair<const char*, const char*>> tokens) {
    for (const auto& [token, name] : tokens)
        if (text.contains(QLatin1String(token))) {
            text.replace(QLatin1String(token), QLatin1String(name));
            return;
        }
}

} // namespace

QString SubstituteUnits(const QString& units, int unitSystem) {
    // Only 3 keeps the template unchanged. 1 picks the English names, and every other value, not
    // just 2, takes the SI branch.
    if (unitSystem == 3) return units;
    const bool english = unitSystem == 1;
    QString text = units;
    if (english) {
        // The order matters: "F2" and "F1" are tried before "F", so "F2" never becomes "lbs2". For
        // example, English "F1/L" becomes "kips/L", and then, since neither L2 nor L1 occurs, it
        // becomes "kips/in".
        ReplaceFirstToken(text, {{"F2", "tons"}, {"F1", "kips"}, {"F", "lbs"}});
        ReplaceFirstToken(text, {{"L2", "ft"}, {"L1", "in"}, {"L", "in"}});
    } else {
        ReplaceFirstToken(text, {{"F2", "kN"}, {"F1", "kN"}, {"F", "kN"}});
        ReplaceFirstToken(text, {{"L2", "m"}, {"L1", "mm"}, {"L", "m"}});
    }
    return text;
}

QString AxisTitle(const QString& caption, const QString& units, int unitSystem) {
    if (units.isEmpty()) return caption;
    return caption + QStringLiteral(" (") + SubstituteUnits(units, unitSystem) + QLatin1Char(')');
}

} // namespace korvel::app
