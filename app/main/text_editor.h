#pragma once

#include <QString>

#include <functional>

class QObject;

// Opening files for the user: the program's text files (data file, report, run notes) in the
// chosen text editor, and documents with the desktop's associated program.
namespace korvel::app {

// Opens `path` with the desktop's associated program (xdg-open, or Qt's desktop services where
// there is none). `failed` is called when the desktop has no program for it or the program
// could not open it: at once, or when the opener ends with a failure; never when it opened.
// The opener's process lives under `context`.
void OpenWithDesktop(const QString& path, QObject* context, std::function<void()> failed);

// Starts the text editor on `path`, not waiting for it: `editor` is a program (a path that may
// hold blanks) or a command with its arguments ("gedit --new-window", quoted as a shell would),
// given the file as its last argument; no shell runs it. False when it could not be started.
bool StartTextEditor(const QString& editor, const QString& path);

// Opens `path` in `editor`, or with the desktop's associated program when `editor` is empty;
// `failed` as for OpenWithDesktop.
void OpenInTextEditor(const QString& editor, const QString& path, QObject* context,
                      std::function<void()> failed);

inline const QString kEditorFailed =
    QStringLiteral("An error occurred in running the Word Processor");

// The message when `path` could not be opened in `editor` (empty: the desktop's program): the
// file, and where to choose another editor.
QString EditorFailedMessage(const QString& editor, const QString& path);
// The message when the desktop has no program to open `path`.
QString NoDesktopProgramMessage(const QString& path);

} // namespace korvel::app
