#pragma once

#include <QString>

// Opening the program's text files (data file, report, run notes) for the user.
namespace korvel::app {

// Opens `path` in `editor` (started with the path as its one argument, no shell, not waited
// for), or with the desktop's associated program when `editor` is empty. False when it could
// not be started.
bool OpenInTextEditor(const QString& editor, const QString& path);

inline const QString kEditorFailed =
    QStringLiteral("An error occurred in running the Word Processor");

} // namespace korvel::app
