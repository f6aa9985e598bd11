#include "app/main/text_editor.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace korvel::app {

bool OpenInTextEditor(const QString& editor, const QString& path) {
    if (editor.trimmed().isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return QProcess::startDetached(editor, {path});
}

} // namespace korvel::app
