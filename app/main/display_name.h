#pragma once

#include <QString>

// How the program names a data file to the user: in the window caption, the open message and
// the Save As title.
namespace korvel::app {

inline const QString kProgramVersion = QStringLiteral("2015.5.20");
// The title of the program's message boxes.
inline const QString kProgramTitle = QStringLiteral("KORVEL 2015");
inline const QString kDataExtension = QStringLiteral(".kv5d");

// The file name without folder; ".kv5d" (any case) removed; the first character upper-cased
// when the name is longer than one character ("wall.kv5d" -> "Wall", "wall.kv4d" ->
// "Wall.kv4d").
QString DisplayName(const QString& path);

// "KORVEL 2015.5.20 - " followed by the display name.
QString MainCaption(const QString& dataFileName);

// The path with its extension replaced (".kv5o", ".kv5p", ...); a path without extension gets
// one.
QString WithExtension(const QString& path, const QString& extension);

} // namespace korvel::app
