/*
 * Builds menu item texts whose access keys do not clash: text is escaped, keys are read back from
 * fixed items, and numbered items get digits and then free letters.
 */
#include "app/graphs/menu_keys.h"

namespace korvel::app {

QString EscapeAmpersands(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QChar AccessKeyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
        ++i; // "&&" is a shown "&"
    }
    return {};
}

QString NumberedItemText(int k, const QString& text, const QString& taken) {
    const QString shown = EscapeAmpersands(text);
    if (k < 0) return shown;
    if (k < 9) return QStringLiteral("&%1 ").arg(k + 1) + shown;
    if (k == 9) return QStringLiteral("1&0 ") + shown;
    int free = 9;
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (taken.contains(QLatin1Char(c), Qt::CaseInsensitive)) continue;
        // Only free letters are counted, so with A taken, k = 10 gets B and k = 11 gets C.
        if (++free == k) return QStringLiteral("&%1 ").arg(QLatin1Char(c)) + shown;
    }
    return shown;
}

} // namespace korvel::app
