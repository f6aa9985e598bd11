/*
 * Opens files for the user, either with the desktop's associated program or with a configured
 * editor started detached. OpenWithDesktop prefers running xdg-open as a child process, so that
 * its exit status can report a failure through `failed`. OpenInTextEditor chooses between the two
 * ways by whether an editor is set. The message functions word the failures with native path
 * separators.
 */
#include "app/main/text_editor.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace korvel::app {

void OpenWithDesktop(const QString& path, QObject* context, std::function<void()> failed) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Without xdg-open, a failure is known only when openUrl returns false, and `failed` then
        // runs at once.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) failed();
        return;
    }
    // xdg-open tells by its exit status whether a program took the file; Qt's desktop
    // services only tell whether xdg-open started.
    auto* process = new QProcess(context);
    // The opener's output goes to this program's own standard output and error.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, context,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0) failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, failed](QProcess::ProcessError error) {
                         // When the process fails to start, finished is not emitted, so this
                         // handler reports the failure and frees the process. Other errors are
                         // left to the finished handler.
                         if (error != QProcess::FailedToStart) return;
                         failed();
                         process->deleteLater();
                     });
    process->setWorkingDirectory(QFileInfo(path).absolutePath());
    process->start(opener, {path});
}

bool StartTextEditor(const QString& editor, const QString& path) {
    QString program = editor.trimmed();
    QStringList arguments;
    // An editor that names an existing file is run as it is, blanks and all. Otherwise it is split
    // like a shell command, so "gedit --new-window" gives the program "gedit" with "--new-window"
    // and then the file.
    if (!QFileInfo(program).isFile()) {
        arguments = QProcess::splitCommand(program);
        // A blank editor splits into nothing and cannot be started.
        if (arguments.isEmpty()) return false;
        program = arguments.takeFirst();
    }
    arguments << path;
    return QProcess::startDetached(program, arguments, QFileInfo(path).absolutePath());
}

void OpenInTextEditor(const QString& editor, const QString& path, QObject* context,
                      std::function<void()> failed) {
    if (editor.trimmed().isEmpty()) {
        OpenWithDesktop(path, context, std::move(failed));
        return;
    }
    if (!StartTextEditor(editor, path)) failed();
}

QString EditorFailedMessage(const QString& editor, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    const QString what = editor.trimmed().isEmpty()
                             ? QStringLiteral("The desktop has no program to open %1.").arg(file)
                             : QStringLiteral("The text editor \"%1\" could not be started for %2.")
                                   .arg(editor, file);
    return kEditorFailed + QLatin1Char('\n') + what +
           QStringLiteral("\nChoose a text editor in Options > Option of Text Editor: a program, "
                          "or a command with its arguments (the file is added at the end).");
}

QString NoDesktopProgramMessage(const QString& path) {
    return QStringLiteral("The desktop has no program to open\n%1")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace korvel::app
