#include "app/table/units_pattern.h"

#include <algorithm>
#include <cmath>

namespace korvel::app {
namespace {

struct Token {
    const char* name;
    const char* labels[3]; // English, SI, other
    double englishPerSI;
};

// Longer tokens first, so "F2" is never read as "F" followed by "2".
const Token kForceTokens[] = {
    {"F2", {"tons", "kN", "F"}, 0.1124044745},    {"F1", {"kips", "kN", "F"}, 0.2248089237},
    {"F4", {"lb-sec2/in", "Mg", "M"}, 5.7101483}, {"F5", {"sec", "sec", "T"}, 1.0},
    {"F6", {"slug", "Mg", "F"}, 68.364249},       {"F", {"lbs", "kN", "F"}, 224.8089237},
};
const Token kLengthTokens[] = {
    {"L3", {"rad", "rad", "L"}, 1.0},
    {"L2", {"ft", "m", "L"}, 3.280839895},
    {"L1", {"in", "mm", "L"}, 0.03937007874},
    {"L", {"in", "m", "L"}, 39.37007874},
};

template <std::size_t N>
const Token* tokenAt(const QString& text, qsizetype at, const Token (&tokens)[N]) {
    for (const Token& token : tokens) {
        if (QStringView(text).mid(at).startsWith(QLatin1String(token.name))) return &token;
    }
    return nullptr;
}

const Token* anyTokenAt(const QString& text, qsizetype at) {
    const Token* token = tokenAt(text, at, kForceTokens);
    return token ? token : tokenAt(text, at, kLengthTokens);
}

// An optional token of one kind with an optional exponent ("^" and one digit) at `at`; returns
// its factor and moves `at` past it.
template <std::size_t N>
double tokenFactor(const QString& part, qsizetype& at, const Token (&tokens)[N], bool& found) {
    const Token* token = tokenAt(part, at, tokens);
    found = token != nullptr;
    if (!token) return 1.0;
    at += static_cast<qsizetype>(std::char_traits<char>::length(token->name));
    int exponent = 1;
    if (at + 1 < part.size() && part[at] == u'^' && part[at + 1].isDigit()) {
        exponent = part[at + 1].digitValue();
        at += 2;
    }
    return std::pow(token->englishPerSI, exponent);
}

// A force token with exponent, one separator character, a length token with exponent.
double partFactor(const QString& part) {
    qsizetype at = 0;
    bool force = false;
    bool length = false;
    double factor = tokenFactor(part, at, kForceTokens, force);
    if (force && at < part.size()) ++at; // the separator, as in "F-L^2"
    factor *= tokenFactor(part, at, kLengthTokens, length);
    if (!force && !length && at + 1 < part.size()) {
        // No force token: the one separator may still precede a length token.
        at = 1;
        factor *= tokenFactor(part, at, kLengthTokens, length);
    }
    return factor;
}

} // namespace

QString unitsLabel(const QString& pattern, int units) {
    const int column = (units == 1 || units == 2) ? units - 1 : 2;
    QString label;
    for (qsizetype at = 0; at < pattern.size();) {
        if (const Token* token = anyTokenAt(pattern, at)) {
            label += QLatin1String(token->labels[column]);
            at += static_cast<qsizetype>(std::char_traits<char>::length(token->name));
        } else {
            label += pattern[at++];
        }
    }
    return label;
}

double unitsConversionFactor(const QString& pattern, int from, int to) {
    const bool siToEnglish = from == 2 && to == 1;
    const bool englishToSI = from == 1 && to == 2;
    if (!siToEnglish && !englishToSI) return 1.0;
    const qsizetype slash = pattern.indexOf(u'/');
    const QString numerator = slash < 0 ? pattern : pattern.left(slash);
    const double denominator = slash < 0 ? 1.0 : partFactor(pattern.mid(slash + 1));
    const double factor = partFactor(numerator) / denominator;
    return siToEnglish ? factor : 1.0 / factor;
}

} // namespace korvel::app
