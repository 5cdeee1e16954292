#pragma once

#include <QByteArrayView>
#include <QStringConverter>

#include <optional>

// The byte-order mark an editor writes at the start of a Unicode text file.
// It names the file's encoding (UTF-8, or UTF-16 little- or big-endian) and
// is no part of the text.
struct SByteOrderMark {
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype size = 0; // in bytes
};

// The mark that `head` (a file's first three bytes will do) starts with, or
// nothing: without one, the file's bytes are its text.
std::optional<SByteOrderMark> ByteOrderMarkOf(QByteArrayView head);
