#pragma once

#include <QString>

class QWidget;

// What the catalogue editors ask before their OK writes over a damaged file.
// The reader of a file most of whose lines hold no record keeps only the
// records (the rest may be another program's text, or this one's in an
// encoding gone wrong), so a write would drop the lines it could not read;
// they are the user's data, and the user decides.

// True when nothing would be lost (`unreadLines` is 0) or the user chose to
// save anyway; the question (message 16619) names the file and the number of
// lines, and its default answer, No, leaves the file as it is.
bool MaySaveOverUnreadLines(QWidget* parent, const QString& path, int unreadLines);
