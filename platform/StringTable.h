#pragma once

#include <QString>
#include <QStringList>

// The program's string table (res/strings.txt, compiled in as a resource):
// messages, pane captions and other texts keyed by their numeric ids.

// A resource file's text with its escapes \n, \t and \<char> resolved.
QString UnescapeResourceText(const QString& text);

// The text of one entry, or an empty string when the id has none.
QString LoadString(int id);

// The text of one entry with its %s and %d placeholders replaced, in order,
// by the given arguments, and %1 to %9 by the argument of that number.
// Placeholders without an argument stay as they are.
QString FormatString(int id, const QStringList& args);
