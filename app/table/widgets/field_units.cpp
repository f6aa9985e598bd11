/*
 * Builds the units text of field labels from patterns of F and L tokens. fieldUnitsLabel replaces
 * at most one token from each table, chosen by table order, while comboUnitsLabel substitutes
 * every single F and L. fieldLabelText appends the result to the caption in brackets. Unit system
 * 1 selects the English labels and 2 the SI labels; any other value returns the pattern as it is.
 */
#include "app/table/widgets/field_units.h"

#include <array>

namespace korvel::app {
namespace {

struct FieldToken {
    QLatin1String name;
    QLatin1String english;
    QLatin1String si;
};

// In the order in which the first present token of each kind is chosen.
const std::array kForce = {
    FieldToken{QLatin1String("F6"), QLatin1String("slug"), QLatin1String("Mg")},
    FieldToken{QLatin1String("F5"), QLatin1String("sec"), QLatin1String("sec")},
    FieldToken{QLatin1String("F4"), QLatin1String("lb-sec2/in"), QLatin1String("Mg")},
    FieldToken{QLatin1String("F2"), QLatin1String("tons"), QLatin1String("kN")},
    FieldToken{QLatin1String("F1"), QLatin1String("kips"), QLatin1String("kN")},
    FieldToken{QLatin1String("F"), QLatin1String("lbs"), QLatin1String("kN")},
};
const std::array kLength = {
    FieldToken{QLatin1String("L2"), QLatin1String("ft"), QLatin1String("m")},
    FieldToken{QLatin1String("L1"), QLatin1String("in"), QLatin1String("mm")},
    FieldToken{QLatin1String("L3"), QLatin1String("rad"), QLatin1String("rad")},
    FieldToken{QLatin1String("L"), QLatin1String("in"), QLatin1String("m")},
};

template <std::size_t N>
void replaceFirstKind(QString& text, const QString& pattern, const std::array<FieldToken, N>& kind,
                      int units) {
    for (const FieldToken& token : kind) {
        // Presence is checked in the unchanged pattern, not in text already altered by the force
        // pass. Longer tokens come before their prefixes, so "F2" is matched before "F".
        if (!pattern.contains(token.name)) continue;
        // Every occurrence is replaced. For "F/L2^2" in system 2, token F gives "kN/L2^2" and then
        // L2 gives "kN/m^2".
        text.replace(token.name, units == 1 ? token.english : token.si);
        return;
    }
}

} // namespace

QString fieldUnitsLabel(const QString& pattern, int units) {
    if (units != 1 && units != 2) return pattern;
    QString label = pattern;
    replaceFirstKind(label, pattern, kForce, units);
    replaceFirstKind(label, pattern, kLength, units);
    return label;
}

QString comboUnitsLabel(const QString& pattern, int units) {
    if (units != 1 && units != 2) return pattern;
    QString label;
    // Works character by character, and digits are copied as they are, so "F1" becomes "lbs1" in
    // system 1.
    for (const QChar c : pattern) {
        if (c == u'F') {
            label += units == 1 ? QLatin1String("lbs") : QLatin1String("kN");
        } else if (c == u'L') {
            label += units == 1 ? QLatin1String("in") : QLatin1String("m");
        } else {
            label += c;
        }
    }
    return label;
}

QString fieldLabelText(const QString& caption, const QString& unitsLabel) {
    return unitsLabel.isEmpty() ? caption : caption + QStringLiteral(" (") + unitsLabel + u')';
}

} // namespace korvel::app
