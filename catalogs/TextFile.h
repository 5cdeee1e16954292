#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <span>
#include <utility>
#include <vector>

// Helpers for the user's fixed-column text catalogues (asteroids, comets,
// meteor showers). The files are 8-bit text in the Western Windows code page
// (1252), one record a line, so that files kept by users of the earlier
// versions and the published orbit lists read unchanged. A file that an
// editor saved as UTF-8 or UTF-16 with a byte-order mark reads as the same
// text (ForEachTextLine); the writers keep to code page 1252.

// The longest line the readers look at. Every field of every layout lies
// well inside it; the rest of a longer line is dropped, so a hostile file
// with a huge line costs no memory and still gives one record per line.
inline constexpr int kMaxTextLine = 255;

// The line end the writers use (the files were always CR LF text files).
inline constexpr char kTextLineEnd[] = "\r\n";

// What a line reader does with the NUL bytes of a line: most readers take
// them for blanks; the reader of a user's catalogue keeps them in the line,
// so that a line it cannot read goes back to the file byte for byte, and its
// parsers take them for blanks (NulsAsBlanks).
enum class NulBytes { AsBlanks, Kept };

// Calls `handle` with each line of the file, without its line end, cut to
// kMaxTextLine bytes, NUL bytes turned to blanks (unless `nuls` keeps them).
// A line ends at CR LF, LF or a lone CR (as old Mac editors save), so that no
// kind of text file reads as one huge line. A last line without a line end
// counts; an empty file has no lines, and neither has the null device.
// Returns false when the file cannot be opened or is not a regular file (a
// named pipe would hold the read until something wrote to it).
//
// A byte-order mark at the start says that the text is Unicode: UTF-8, or
// UTF-16 little- or big-endian. Such text is decoded, and each line is handed
// on in code page 1252 when that holds every character of it, so that its
// columns are characters as the layouts count them; a line with a character
// the code page lacks is handed on in UTF-8 (DecodeAnsi reads it), so that
// nothing is lost. Without a mark the bytes are the lines.
bool ForEachTextLine(const QString& path, const std::function<void(const QByteArray&)>& handle,
                     NulBytes nuls = NulBytes::AsBlanks);
// The same, stopping after the first line for which `handle` returns false.
bool ForEachTextLineWhile(const QString& path, const std::function<bool(const QByteArray&)>& handle,
                          NulBytes nuls = NulBytes::AsBlanks);

// A line of a UTF-8 file, as CTextLineSplitter gives it, turned into the
// line ForEachTextLine hands on.
QByteArray TextLineFromUtf8(const QByteArray& line);
// A line of a UTF-16 file, decoded, turned into the line ForEachTextLine
// hands on before the splitter's rules (a cut at kMaxTextLine bytes, NULs
// as blanks unless kept) are applied: its first kMaxTextLine characters in code page
// 1252 or else in UTF-8.
QByteArray TextLineFromUtf16(const QString& line);

// The same splitting for bytes that arrive in pieces (a download): Feed the
// pieces in order, then Finish, and `handle` sees the lines ForEachTextLine
// would give for the whole.
class CTextLineSplitter {
public:
    explicit CTextLineSplitter(std::function<void(const QByteArray&)> handle,
                               NulBytes nuls = NulBytes::AsBlanks);
    void Feed(const char* data, qsizetype size);
    void Finish();

private:
    void EndLine();

    std::function<void(const QByteArray&)> m_handle;
    NulBytes m_nuls;
    QByteArray m_line;
    bool m_lineStarted = false; // bytes since the last line end
    bool m_afterCr = false;     // the LF of a CR LF ends no second line
};

// A line of nothing but blanks and tabs (and NUL bytes, which the readers
// take for blanks), which the readers skip: it holds no record, and a file of
// millions of them must not become millions of objects.
bool IsBlankLine(const QByteArray& line);

// A line as the parsers of the layouts read it: its NUL bytes as blanks (the
// line itself, shared, when it has none).
QByteArray NulsAsBlanks(const QByteArray& line);

// Whether a field's columns hold a decimal number as the layouts write them:
// blanks, an optional sign, digits with an optional point and fraction, an
// optional exponent, blanks. "OrBlank" fields may also be all blank.
bool IsNumberField(const QByteArray& field);
bool IsNumberOrBlankField(const QByteArray& field);
// The same for whole numbers (no point, no exponent).
bool IsIntegerField(const QByteArray& field);

// A catalogue most of whose lines hold no record is not what it claims to be
// (a binary or UTF-16 file, a file overwritten with something else): given,
// for each non-blank line in file order, whether it held a record, returns
// true when more than half did not. The reader then says so once and keeps
// only the records.
bool IsMostlyUnreadable(const std::vector<bool>& lineHeldRecord);

// Keeps, in order, the records whose line held one (flags as above).
template <typename Record>
void KeepHeldRecords(std::vector<Record>& records, const std::vector<bool>& lineHeldRecord)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!lineHeldRecord[i])
            continue;
        if (kept != i)
            records[kept] = std::move(records[i]);
        ++kept;
    }
    records.resize(kept);
}

// Columns `first` to `last` (1-based, inclusive) of one field of a
// fixed-column layout.
struct SColumnRange {
    int first;
    int last;
};

// The line for a record the program changed: `formatted` (the record in the
// layout) with every column of `original` (the line it was read from) that
// lies outside `fields` put back, past the end of `formatted` too, so that
// the columns the program does not read survive an edit. Blanks added only
// to reach those columns are not left at the end of the line.
QByteArray KeepUnreadColumns(const QByteArray& formatted, const QByteArray& original,
                             std::span<const SColumnRange> fields);

// Columns `first` to `last` (1-based, inclusive) of a line; the part past the
// end of a short line is left out, so missing columns read as blank.
QByteArray Columns(const QByteArray& line, int first, int last);

// Whether the columns of `gaps` hold nothing but blanks, as a fixed-column
// layout leaves them between its fields; columns past the end of a short
// line count as blank. A line moved by a column, or with a field wider than
// its columns, has a figure in a gap: its fields no longer hold what their
// columns say, even where each still reads as a number.
bool AreBlankColumns(const QByteArray& line, std::span<const SColumnRange> gaps);

// The C library's text-to-number conversions, independent of the user's
// locale: leading blanks and a sign accepted, conversion up to the first
// other character, 0 when nothing converts. A value that is not finite
// ("nan", "inf", out of range) reads as 0, and integers are clamped to int.
double ToDouble(const QByteArray& field);
int ToInt(const QByteArray& field);

// printf with the C locale (the decimal point is always '.'), whatever
// locale the application runs in.
QByteArray FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The value nearest to `value` that "%<width>.<precision>f" writes in at
// most `width` characters, so that a wild value cannot push the following
// columns of a fixed-column line out of place. Not-a-number gives 0.
double FitFixed(double value, int width, int precision);
// The same for integers written in at most `width` characters.
int FitInteger(int value, int width);

// Text of the files <-> QString. Decoding takes code page 1252; a field that
// is valid UTF-8 with non-ASCII characters (as Linux editors save) is taken as
// UTF-8 instead. Every byte decodes to something, so no text is refused.
QString DecodeAnsi(const QByteArray& bytes);
// Encoding writes code page 1252; a character it cannot hold becomes '?'.
QByteArray EncodeAnsi(const QString& text);
// EncodeAnsi cut to at most `maxBytes` bytes (a column's width).
QByteArray EncodeAnsi(const QString& text, int maxBytes);
