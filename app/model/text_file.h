#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Data files as lines of Latin-1 text: read with CR LF, LF or CR line ends (SplitTextLines),
// written with CR LF through a temporary file that replaces the target only when everything
// was written, so a failed save never leaves a truncated file.
namespace korvel::app {

// Throws EInOutError when the file cannot be read.
QStringList ReadTextLines(const QString& path);
// Throws EInOutError ("Cannot write file ...") when the file cannot be written.
void WriteTextLines(const QString& path, const QStringList& lines);
// The same for lines already in bytes (file names in the file system's own encoding).
void WriteByteLines(const QString& path, const QList<QByteArray>& lines);

} // namespace korvel::app
