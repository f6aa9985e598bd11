#pragma once

#include <QChar>
#include <QString>

// Access keys of menu items made at run time (legend lines, child windows, recent files): each
// gets a key of its own that none of the menu's fixed items has, and an "&" in its text shows
// as typed.
namespace korvel::app {

// The text with every "&" doubled, so that it shows as it is and takes no access key.
QString EscapeAmpersands(const QString& text);

// The access key of an item's text: the character after its first single "&", upper-cased; a
// null character when it has none.
QChar AccessKeyOf(const QString& text);

// Item k (0-based) of a run-time list: "&1 text" to "&9 text", "1&0 text", then a letter that
// none of `taken` (the fixed items' keys) uses, "&B text"; past the last free key, the text
// alone.
QString NumberedItemText(int k, const QString& text, const QString& taken);

} // namespace korvel::app
