#pragma once

#include "ByteOrderMark.h"
#include "TextFile.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringDecoder>

#include <optional>

// The user's three text catalogues, as the download fetches them.
enum class DownloadCatalog { Asteroids = 0, Comets = 1, MeteorShowers = 2 };
inline constexpr int kDownloadCatalogCount = 3;

// No line of a catalogue comes near this many bytes (the readers look at the
// first 255); a longer one means the bytes are something else.
inline constexpr qsizetype kMaxCatalogLineBytes = 4096;

// Whether a line holds a record of the catalogue, by its reader's rules.
bool IsCatalogRecordLine(DownloadCatalog catalog, const QByteArray& line);
// The name of the record on a line, as its reader takes it (trimmed).
QString CatalogRecordName(DownloadCatalog catalog, const QByteArray& line);

// The lines of the file at `path` that hold a record, as the reader counts
// them (the meteor showers' header line left out); 0 when it cannot be read.
int CountCatalogRecords(DownloadCatalog catalog, const QString& path);

// Whether bytes arriving in pieces make a whole catalogue of a kind, with the
// readers' line rules, so that what is accepted reads back record for record:
// every non-blank line is a record (the meteor showers' first line is their
// header), no line is longer than kMaxCatalogLineBytes, there is at least one
// record, and the last line ends with its line end (a body that stops inside
// a line, or inside a character of UTF-16 text, was cut off). The first line
// that breaks the rules refuses the bytes at once, so that a transfer of
// something else can stop there.
//
// A byte-order mark at the start says that the text is UTF-8 or UTF-16, as it
// does to the readers (ForEachTextLine): each line is then judged as the
// readers decode it. The kept lines stay in the body's own encoding, behind
// its mark, so that the file they make decodes line for line as the body did.
class CCatalogTextCheck {
public:
    enum class Verdict { Catalog, NotCatalog, CutShort };

    explicit CCatalogTextCheck(DownloadCatalog catalog);
    CCatalogTextCheck(const CCatalogTextCheck&) = delete;
    CCatalogTextCheck& operator=(const CCatalogTextCheck&) = delete;

    // The next piece; false once the bytes so far cannot be a catalogue
    // (later pieces are then ignored).
    bool Feed(const char* data, qsizetype size);
    bool IsRefused() const { return m_refused; }
    // After the last piece: what the bytes were.
    Verdict Finish() const;
    // Records among the whole lines so far.
    int Records() const { return m_records; }
    // Of those, the records whose name an earlier one had.
    int Duplicates() const { return m_duplicates; }
    // The records the kept lines hold.
    int KeptRecords() const { return m_records - m_duplicates; }
    // The whole lines checked since the last call that are kept, each as it
    // arrived with CR LF for its line end (the program's text files end
    // their lines so), in the body's encoding; the header and blank lines
    // are kept too. The byte-order mark, if any, comes before the first line.
    QByteArray TakeKeptLines();

private:
    // The bytes after the byte-order mark, in the encoding it gave.
    bool FeedBytes(const char* data, qsizetype size);
    bool FeedUtf16(const char* data, qsizetype size);
    bool IsUtf16() const { return m_mark && m_mark->encoding != QStringConverter::Utf8; }
    // Ends the line under way; `end` is its line end as it arrived (needed
    // to decode UTF-16 as the readers do).
    void EndLine(const QByteArray& end);
    // Whether the line (as the readers see it) is kept.
    bool CheckLine(const QByteArray& line);

    DownloadCatalog m_catalog;
    bool m_headerPending;
    bool m_refused = false;
    bool m_encodingKnown = false;
    // The mark the body starts with: none for 8-bit text.
    std::optional<SByteOrderMark> m_mark;
    QByteArray m_head;         // the first bytes, while they may still be a mark
    QByteArray m_halfUnit;     // a UTF-16 code unit's first byte, its second to come
    QStringDecoder m_decoder;  // of UTF-16 text
    bool m_afterCr = false;    // the LF of a CR LF ends no second line
    QByteArray m_line;         // the line under way as it arrived, line end not counted
    QByteArray m_kept;         // kept lines not yet taken
    QSet<QString> m_names;     // of the records kept
    int m_records = 0;
    int m_duplicates = 0;
};
