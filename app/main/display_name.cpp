/*
 * Turns paths into what the user sees: a file's display name, the main caption built from it, and
 * a path with its extension swapped.
 */
#include "app/main/display_name.h"

#include <QFileInfo>

namespace korvel::app {

QString DisplayName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    // The size check keeps a file named only ".kv5d" unchanged.
    if (name.endsWith(kDataExtension, Qt::CaseInsensitive) && name.size() > kDataExtension.size())
        name.chop(kDataExtension.size());
    if (name.size() > 1) name[0] = name[0].toUpper();
    return name;
}

QString MainCaption(const QString& dataFileName) {
    return QStringLiteral("KORVEL %1 - %2").arg(kProgramVersion, DisplayName(dataFileName));
}

QString WithExtension(const QString& path, const QString& extension) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A dot before the last slash belongs to a folder, so "/a.b/wall" gets the extension appended.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + extension;
}

} // namespace korvel::app
