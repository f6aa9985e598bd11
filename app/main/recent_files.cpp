/*
 * Keeps the recent paths as a fixed-length list, most recent first, and makes menu captions from
 * them.
 */
#include "app/main/recent_files.h"

namespace korvel::app {

int TRecentFiles::Count() const {
    int n = 0;
    for (const QString& slot : slots_)
        n += slot.isEmpty() ? 0 : 1;
    return n;
}

void TRecentFiles::Add(const QString& path) {
    if (slots_.first() == path) return;
    qsizetype at = slots_.indexOf(path);
    // A path not yet in the list drops the last slot; removing before prepending keeps the count
    // at kSlots.
    if (at < 0) at = kSlots - 1;
    slots_.removeAt(at);
    slots_.prepend(path);
}

QString TRecentFiles::MenuCaption(int i, const QString& currentFolder) const {
    QString path = slots_[i];
    QString folder = currentFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    // Example: folder "/data" and path "/data/a&b.dat" in slot 0 give the caption "&1 a&&b.dat".
    if (path.startsWith(folder)) path.remove(0, folder.size());
    path.replace(QLatin1Char('&'), QLatin1String("&&"));
    // The number is the access key: 1 to 9, and 0 for the tenth.
    return (i == 9 ? QStringLiteral("1&0 ") : QStringLiteral("&%1 ").arg(i + 1)) + path;
}

} // namespace korvel::app
