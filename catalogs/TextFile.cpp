#include "TextFile.h"

#include "ByteOrderMark.h"
#include "RegularFile.h"

#include <QFile>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace {

// The C locale, made once: number conversions must not follow the user's
// locale, or a German desktop would read "1.5" as 1 and write "1,5".
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// Code page 1252 at 0x80-0x9F; the rest of the page is Latin-1. The five
// bytes the page leaves undefined map to the C1 control of the same value,
// as Windows maps them, so that they survive a read and a write.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char EncodeCodePoint(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

double PowerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

} // namespace

CTextLineSplitter::CTextLineSplitter(std::function<void(const QByteArray&)> handle, NulBytes nuls)
    : m_handle(std::move(handle)), m_nuls(nuls)
{
}

void CTextLineSplitter::Feed(const char* data, qsizetype size)
{
    const char* p = data;
    const char* const end = data + size;
    while (p < end) {
        if (*p == '\n' && m_afterCr) {
            m_afterCr = false;
            ++p;
            continue;
        }
        m_afterCr = false;
        const char* const stop = std::find_if(p, end, [](char c) { return c == '\n' || c == '\r'; });
        // The rest of an overlong line is dropped, not read as lines.
        const qsizetype room = kMaxTextLine - m_line.size();
        m_line.append(p, std::min<qsizetype>(stop - p, std::max<qsizetype>(room, 0)));
        m_lineStarted = m_lineStarted || stop > p;
        p = stop;
        if (p == end)
            break;
        m_afterCr = *p == '\r';
        ++p;
        EndLine();
    }
}

void CTextLineSplitter::Finish()
{
    if (m_lineStarted)
        EndLine();
    m_afterCr = false;
}

void CTextLineSplitter::EndLine()
{
    if (m_nuls == NulBytes::AsBlanks)
        m_line.replace('\0', ' ');
    m_handle(m_line);
    m_line.clear();
    m_lineStarted = false;
}

namespace {

// Whether code page 1252 holds every character of `text`.
bool IsAnsiText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() == u'?' || EncodeCodePoint(c.unicode()) != '?';
    });
}

// A line of Unicode text as the readers take it: in code page 1252, one byte
// a character as the layouts count their columns, when the page holds the
// line; else in UTF-8, which DecodeAnsi reads, so that nothing is lost.
QByteArray LineFromText(const QString& line)
{
    return IsAnsiText(line) ? EncodeAnsi(line) : line.toUtf8();
}

} // namespace

// As LineFromText gives the line; bytes that are no UTF-8 stay as they are.
QByteArray TextLineFromUtf8(const QByteArray& line)
{
    if (IsAscii(line))
        return line;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(line);
    return utf8.hasError() ? line : LineFromText(text);
}

QByteArray TextLineFromUtf16(const QString& line)
{
    return LineFromText(line.left(kMaxTextLine));
}

namespace {

// UTF-16 text turned into the 8-bit lines the readers take (TextLineFromUtf16),
// handed to a splitter with their line-end characters, so that the line
// rules stay the splitter's.
class CUtf16TextLines {
public:
    CUtf16TextLines(QStringConverter::Encoding encoding, CTextLineSplitter& splitter)
        : m_decoder(encoding), m_splitter(splitter)
    {
    }

    void Feed(const QByteArray& bytes)
    {
        const QString text = m_decoder.decode(bytes);
        for (const QChar c : text) {
            if (c == u'\n' || c == u'\r') {
                EndLine(static_cast<char>(c.unicode()));
            } else if (m_line.size() < kMaxTextLine) {
                // Each character takes a byte at least: the rest of an
                // overlong line lies past what the splitter keeps.
                m_line += c;
            }
        }
    }

    void Finish()
    {
        const QByteArray last = TextLineFromUtf16(m_line);
        m_splitter.Feed(last.constData(), last.size());
        m_splitter.Finish();
    }

private:
    void EndLine(char end)
    {
        const QByteArray line = TextLineFromUtf16(m_line) + end;
        m_splitter.Feed(line.constData(), line.size());
        m_line.clear();
    }

    QStringDecoder m_decoder;
    CTextLineSplitter& m_splitter;
    QString m_line;
};

} // namespace

bool ForEachTextLine(const QString& path, const std::function<void(const QByteArray&)>& handle,
                     NulBytes nuls)
{
    return ForEachTextLineWhile(path, [&handle](const QByteArray& line) {
        handle(line);
        return true;
    }, nuls);
}

bool ForEachTextLineWhile(const QString& path, const std::function<bool(const QByteArray&)>& handle,
                          NulBytes nuls)
{
    // The null device is how a catalogue that is to stay empty names its
    // file: it has no lines. Any other device, pipe or socket is refused.
    if (path == QProcess::nullDevice())
        return true;
    QFile file;
    if (!OpenRegularFile(file, path))
        return false;

    // The byte-order mark, if any, and no byte of it read as text.
    const std::optional<SByteOrderMark> mark = ByteOrderMarkOf(file.peek(3));
    if (mark)
        file.read(mark->size);
    const bool utf8 = mark && mark->encoding == QStringConverter::Utf8;

    bool more = true;
    CTextLineSplitter splitter([&handle, &more, utf8](const QByteArray& line) {
        if (more)
            more = handle(utf8 ? TextLineFromUtf8(line) : line);
    }, nuls);
    std::optional<CUtf16TextLines> utf16;
    if (mark && !utf8)
        utf16.emplace(mark->encoding, splitter);

    constexpr qint64 kReadBlock = 64 * 1024;
    while (more) {
        // No more than the file still holds: a small catalogue costs no
        // block-sized buffer.
        const qint64 want = file.isSequential()
            ? kReadBlock
            : std::clamp<qint64>(file.size() - file.pos(), 1, kReadBlock);
        const QByteArray block = file.read(want);
        if (block.isEmpty())
            break;
        if (utf16)
            utf16->Feed(block);
        else
            splitter.Feed(block.constData(), block.size());
    }
    if (utf16)
        utf16->Finish();
    else
        splitter.Finish();
    return true;
}

bool IsBlankLine(const QByteArray& line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\0'; });
}

QByteArray NulsAsBlanks(const QByteArray& line)
{
    if (!line.contains('\0'))
        return line;
    QByteArray read = line;
    read.replace('\0', ' ');
    return read;
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks, a number, blanks: the whole field, or false. With `integer` no
// point or exponent is allowed.
bool IsNumberText(const QByteArray& field, bool integer)
{
    qsizetype i = 0;
    const qsizetype n = field.size();
    const auto skipBlanks = [&] {
        while (i < n && field[i] == ' ')
            ++i;
    };
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && IsDigit(field[i]))
            ++i;
        return i - start;
    };
    skipBlanks();
    if (i < n && (field[i] == '+' || field[i] == '-'))
        ++i;
    qsizetype count = digits();
    if (!integer && i < n && field[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0)
        return false;
    if (!integer && i < n && (field[i] == 'e' || field[i] == 'E')) {
        ++i;
        if (i < n && (field[i] == '+' || field[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    skipBlanks();
    return i == n;
}

} // namespace

bool IsNumberField(const QByteArray& field)
{
    return IsNumberText(field, false);
}

bool IsNumberOrBlankField(const QByteArray& field)
{
    return IsBlankLine(field) || IsNumberText(field, false);
}

bool IsIntegerField(const QByteArray& field)
{
    return IsNumberText(field, true);
}

bool IsMostlyUnreadable(const std::vector<bool>& lineHeldRecord)
{
    const auto records = std::count(lineHeldRecord.begin(), lineHeldRecord.end(), true);
    return static_cast<std::size_t>(records) * 2 < lineHeldRecord.size();
}

QByteArray KeepUnreadColumns(const QByteArray& formatted, const QByteArray& original,
                             std::span<const SColumnRange> fields)
{
    QByteArray line = formatted;
    if (line.size() < original.size())
        line.append(original.size() - line.size(), ' ');
    for (qsizetype i = 0; i < original.size(); ++i) {
        const int column = static_cast<int>(i) + 1;
        const bool read = std::any_of(fields.begin(), fields.end(), [column](const SColumnRange& field) {
            return column >= field.first && column <= field.last;
        });
        if (!read)
            line[i] = original[i];
    }
    while (line.size() > formatted.size() && line.endsWith(' '))
        line.chop(1);
    return line;
}

bool AreBlankColumns(const QByteArray& line, std::span<const SColumnRange> gaps)
{
    return std::all_of(gaps.begin(), gaps.end(), [&line](const SColumnRange& gap) {
        const QByteArray columns = Columns(line, gap.first, gap.last);
        return std::all_of(columns.begin(), columns.end(), [](char c) { return c == ' '; });
    });
}

QByteArray Columns(const QByteArray& line, int first, int last)
{
    if (first < 1 || last < first || first > line.size())
        return QByteArray();
    return line.mid(first - 1, last - first + 1);
}

double ToDouble(const QByteArray& field)
{
    const QByteArray text = field; // a copy is NUL-terminated
    const double value = strtod_l(text.constData(), nullptr, CLocale());
    return std::isfinite(value) ? value : 0.0;
}

int ToInt(const QByteArray& field)
{
    const QByteArray text = field;
    const long long value = strtoll_l(text.constData(), nullptr, 10, CLocale());
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

QByteArray FormatC(const char* format, ...)
{
    const locale_t previous = uselocale(CLocale());
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    QByteArray result;
    if (length > 0) {
        result.resize(length);
        std::vsnprintf(result.data(), static_cast<std::size_t>(length) + 1, format, again);
    }
    va_end(again);
    uselocale(previous);
    return result;
}

double FitFixed(double value, int width, int precision)
{
    if (std::isnan(value))
        return 0.0;
    const double step = PowerOfTen(-precision);
    const int point = precision > 0 ? 1 : 0;
    const int positiveDigits = width - precision - point;
    const int negativeDigits = positiveDigits - 1;
    const double largest = PowerOfTen(positiveDigits) - step;
    // "-0.5" needs a digit before the point besides the sign; without room
    // for it nothing negative fits, not even a value that rounds to -0.0.
    const double smallest = negativeDigits >= 1 ? -(PowerOfTen(negativeDigits) - step) : 0.0;
    if (negativeDigits < 1 && value < 0.0)
        return 0.0;
    return std::clamp(value, smallest, largest) + 0.0; // + 0.0 turns -0.0 into 0.0
}

int FitInteger(int value, int width)
{
    const long long largest = static_cast<long long>(PowerOfTen(width)) - 1;
    const long long smallest = -(static_cast<long long>(PowerOfTen(width - 1)) - 1);
    return static_cast<int>(std::clamp<long long>(value, smallest, largest));
}

QString DecodeAnsi(const QByteArray& bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);

    // Stateful, so that a multi-byte character cut by the end of a column is
    // held back instead of failing the whole field; at least one character
    // must come through whole for the field to count as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    const bool hasWide = std::any_of(asUtf8.begin(), asUtf8.end(),
                                     [](QChar c) { return c.unicode() >= 0x80; });
    if (!utf8.hasError() && hasWide)
        return asUtf8;

    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte >= 0x80 && byte < 0xA0 ? QChar(kCp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

QByteArray EncodeAnsi(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        bytes += EncodeCodePoint(c);
    return bytes;
}

QByteArray EncodeAnsi(const QString& text, int maxBytes)
{
    return EncodeAnsi(text).left(std::max(0, maxBytes));
}
