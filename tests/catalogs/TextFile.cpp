/*
 * Tests the line reader and field helpers that the catalogue readers share. They cover splitting a
 * file into byte lines whatever its line ends or byte-order mark, slicing fixed columns, strict
 * and lenient number parsing, fitting values into printf widths, code-page conversion, and
 * rewriting an edited line while keeping the columns nothing reads. The helpers LinesOf and
 * LinesOfFile gather every line that ForEachTextLine hands its callback into a vector, so each
 * expectation compares whole line lists. Fixture pairs compare a catalogue saved as Unicode with
 * its code-page twin, line by line.
 */
#include "TextFile.h"

#include "TestSupport.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Writes `content` to a fresh temporary file, then returns the lines ForEachTextLine yields, in
// order. A failed open or read is flagged as a test failure, but whatever was gathered is still
// returned. The folder goes away on return, after the read.
std::vector<QByteArray> LinesOf(const QByteArray& content)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lines.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    std::vector<QByteArray> lines;
    EXPECT_TRUE(ForEachTextLine(path, [&lines](const QByteArray& line) { lines.push_back(line); }));
    return lines;
}

// Same gathering for a file that already exists, such as a fixture, with no copy made.
std::vector<QByteArray> LinesOfFile(const QString& path)
{
    std::vector<QByteArray> lines;
    EXPECT_TRUE(ForEachTextLine(path, [&lines](const QByteArray& line) { lines.push_back(line); }));
    return lines;
}

} // namespace

TEST(TextFile, SplitsLinesOfEitherEndAndCutsOverlongOnes)
{
    // A line of exactly kMaxTextLine bytes and one a byte shorter both pass whole, while the
    // 1000-byte run of 'x' comes back cut to kMaxTextLine.
    const QByteArray exact(kMaxTextLine, 'a');
    const QByteArray nearly(kMaxTextLine - 1, 'b');
    // The explicit length 14 is needed because the literal holds a NUL, which would end a plain
    // char* conversion. The reader turns that NUL into a space ("N L"), and the final "last"
    // counts as a line without a line end.
    const QByteArray content = QByteArray("one\r\ntwo\n\nN\0L\n", 14) + QByteArray(1000, 'x')
        + "\n" + exact + "\r\n" + nearly + "\r\nlast";
    const std::vector<QByteArray> expected = {
        "one", "two", "", "N L", QByteArray(kMaxTextLine, 'x'), exact, nearly, "last"};
    EXPECT_EQ(LinesOf(content), expected);
    // An empty file gives no lines at all, not one empty line.
    EXPECT_TRUE(LinesOf(QByteArray()).empty());

    // A lone CR ends a line too; CR LF is one line end even when a read
    // block ends between the two.
    EXPECT_EQ(LinesOf("one\rtwo\r\rthree\n\rfour\r"),
              (std::vector<QByteArray> { "one", "two", "", "three", "", "four" }));
    // 65535 bytes of 'a' put the CR as byte 65536 and the LF right after it. The expectation is
    // that "b" follows at once, with no empty line between, and that the long first line is cut to
    // kMaxTextLine.
    const QByteArray first(64 * 1024 - 1, 'a');
    EXPECT_EQ(LinesOf(first + "\r\nb"), (std::vector<QByteArray> { first.left(kMaxTextLine), "b" }));
    EXPECT_TRUE(IsBlankLine(""));
    EXPECT_TRUE(IsBlankLine(" \t "));
    EXPECT_FALSE(IsBlankLine(" x "));
    // A path that cannot be opened makes ForEachTextLine return false.
    EXPECT_FALSE(ForEachTextLine(QStringLiteral("/nonexistent/file.txt"), [](const QByteArray&) {}));
}

// Windows editors save "Unicode" as UTF-16 with a byte-order mark, others
// UTF-8 with one: the catalogues so saved give the lines of the code-page
// file they came from, byte for byte, so their records, columns and names
// are what the code-page file holds.
TEST(TextFile, UnicodeTextWithAByteOrderMarkGivesTheCodePageLines)
{
    const struct {
        const char* original;
        const char* unicode;
    } cases[] = {
        {"Asteroids published.txt", "Asteroids UTF-8.txt"},
        {"Asteroids published.txt", "Asteroids UTF-16LE.txt"},
        {"Asteroids published.txt", "Asteroids UTF-16BE.txt"},
        {"Comets published.txt", "Comets UTF-8.txt"},
        {"Comets published.txt", "Comets UTF-16LE.txt"},
        {"Comets published.txt", "Comets UTF-16BE.txt"},
        {"Meteor Showers.txt", "Meteor Showers UTF-8.txt"},
        {"Meteor Showers.txt", "Meteor Showers UTF-16LE.txt"},
        {"Meteor Showers.txt", "Meteor Showers UTF-16BE.txt"},
    };
    // An ASSERT inside the loop ends the whole test at the first failing case. Requiring three
    // lines stops two empty reads from passing as equal.
    for (const auto& c : cases) {
        const std::vector<QByteArray> expected = LinesOfFile(UserFixturePath(c.original));
        ASSERT_GE(expected.size(), 3u) << c.original;
        EXPECT_EQ(LinesOfFile(UserFixturePath(c.unicode)), expected) << c.unicode;
    }
}

// What the code page lacks comes as UTF-8, which DecodeAnsi reads back; the
// splitter's rules hold for decoded text too.
TEST(TextFile, UnicodeLinesKeepWhatTheCodePageLacks)
{
    // The text mixes characters the code page has with ones it lacks, and adds a lone CR, a NUL
    // and a 300-character line. The lacking characters come out as UTF-8, the others as code-page
    // bytes, the NUL as a space, and the long line cut.
    const QString text = QStringLiteral(u"Ceres \u8C37\u795E\u661F\r\nJuno \u00E9t\u00E9 \u20AC\rN") + QChar(0)
        + QStringLiteral(u"L\n") + QString(300, u'x') + QStringLiteral(u"\nlast");
    const std::vector<QByteArray> expected = {
        QStringLiteral(u"Ceres \u8C37\u795E\u661F").toUtf8(), "Juno \xE9t\xE9 \x80", "N L",
        QByteArray(kMaxTextLine, 'x'), "last"};
    const struct {
        const char* what;
        QStringConverter::Encoding encoding;
    } encodings[] = {
        {"UTF-8", QStringConverter::Utf8},
        {"UTF-16LE", QStringConverter::Utf16LE},
        {"UTF-16BE", QStringConverter::Utf16BE},
    };
    for (const auto& e : encodings) {
        // WriteBom puts the byte-order mark first, and that mark is what makes the reader decode
        // the bytes. All three encodings must give the same lines.
        QStringEncoder encoder(e.encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encoder.encode(text);
        EXPECT_EQ(LinesOf(bytes), expected) << e.what;
    }
    EXPECT_EQ(DecodeAnsi(expected[0]), QStringLiteral(u"Ceres \u8C37\u795E\u661F"));

    // A file marked as UTF-8 whose line is none keeps the line's bytes.
    EXPECT_EQ(LinesOf("\xEF\xBB\xBF" "Caf\xE9\r\n\xC3\xA9t\xC3\xA9"),
              (std::vector<QByteArray>{"Caf\xE9", "\xE9t\xE9"}));
}

TEST(TextFile, ReadingStopsWhenTheHandlerSaysSo)
{
    QTemporaryDir folder;
    const QString path = WriteTestFile(folder, QStringLiteral("lines.txt"), "one\ntwo\nthree\nfour\n");
    std::vector<QByteArray> lines;
    // After the second line the handler returns false (2 < 2 fails), so "three" is never
    // delivered. Stopping this way still counts as success.
    EXPECT_TRUE(ForEachTextLineWhile(path, [&lines](const QByteArray& line) {
        lines.push_back(line);
        return lines.size() < 2;
    }));
    EXPECT_EQ(lines, (std::vector<QByteArray>{"one", "two"}));
}

// Columns are 1-based and inclusive: (2,4) of "123456" is "234". An end past the line is clipped,
// as (5,9) gives "56", and a start past it gives "". Column 0 is not clamped to 1 and also gives
// "".
TEST(TextFile, ColumnsOfShortLinesAreBlank)
{
    const QByteArray line = "123456";
    EXPECT_EQ(Columns(line, 2, 4), "234");
    EXPECT_EQ(Columns(line, 5, 9), "56");
    EXPECT_EQ(Columns(line, 7, 9), "");
    EXPECT_EQ(Columns(line, 0, 2), "");
}

TEST(TextFile, NumbersConvertLikeTheCLibraryAndNeverTrustTheText)
{
    struct Case {
        const char* text;
        double real;
        int integer;
    };
    const Case cases[] = {
        {"  1.5", 1.5, 1},     {"-2.25x", -2.25, -2}, {" +7", 7.0, 7},     {"", 0.0, 0},
        {"abc", 0.0, 0},       {"nan", 0.0, 0},       {"-inf", 0.0, 0},    {"1e999", 0.0, 1},
        {"99999999999", 99999999999.0, INT_MAX},      {"-99999999999", -99999999999.0, INT_MIN},
        {"0x10", 16.0, 0},     {"12 34", 12.0, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToDouble(c.text), c.real) << c.text;
        EXPECT_EQ(ToInt(c.text), c.integer) << c.text;
    }
}

TEST(TextFile, FittedValuesNeverOverflowTheirColumns)
{
    const double wild[] = {0.0, 5.0, -5.0, 99.995, -0.04, 1e300, -1e300, 999.999, -99.999,
                           std::numeric_limits<double>::quiet_NaN()};
    const int formats[][2] = {{5, 2}, {3, 1}, {6, 2}, {9, 7}, {11, 7}, {4, 1}};
    // Every value, once fitted, must print in exactly the column width. For example, 100.0 under
    // %5.2f would print "100.00", six characters, so it becomes 99.99.
    for (const auto& format : formats) {
        for (const double value : wild) {
            const QByteArray text = FormatC("%*.*f", format[0], format[1],
                                            FitFixed(value, format[0], format[1]));
            EXPECT_EQ(text.size(), format[0]) << value << " in %" << format[0] << "." << format[1];
        }
    }
    EXPECT_EQ(FitFixed(12.34, 5, 2), 12.34); // sound values are left alone
    EXPECT_EQ(FitFixed(100.0, 5, 2), 99.99);
    // The minus sign takes a column, so the most negative value %5.2f fits is -9.99.
    EXPECT_EQ(FitFixed(-100.0, 5, 2), -9.99);
    // -0.5 under %3.1f would need four characters ("-0.5"), so it becomes 0.0.
    EXPECT_EQ(FitFixed(-0.5, 3, 1), 0.0);
    for (const int value : {INT_MIN, -100, -5, 0, 42, 1000, INT_MAX})
        EXPECT_LE(FormatC("%2d", FitInteger(value, 2)).size(), 2) << value;
}

TEST(TextFile, CodePageTextDecodesAndEncodesBothWays)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // Bytes are read as UTF-8 when they hold at least one whole multibyte character. A sequence
    // cut at the end drops only its partial tail. Bytes with no whole character are read through
    // the code page, and bytes the page leaves undefined map to the code point of the same value.
    const Case cases[] = {
        {"Ceres", QStringLiteral("Ceres")},
        {"Caf\xE9 \x80\x99", QStringLiteral(u"Café €™")},
        {"\xC3\xA9t\xC3\xA9", QStringLiteral(u"été")},       // UTF-8 as Linux editors save
        {"ab\xC3\xA9\xC3", QStringLiteral(u"abé")},           // UTF-8 cut inside a character
        {"ab\xC3", QStringLiteral(u"abÃ")},                   // nothing whole: code page
        {"\x81\x8D", QString(QChar(0x81)) + QChar(0x8D)},     // undefined in the page
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeAnsi(c.bytes), c.text) << c.bytes.toHex().constData();

    EXPECT_EQ(EncodeAnsi(QStringLiteral(u"Café €™")), "Caf\xE9 \x80\x99");
    // The emoji is a surrogate pair in UTF-16 yet yields a single '?'.
    EXPECT_EQ(EncodeAnsi(QStringLiteral(u"日\U0001F600x")), "??x"); // one '?' per character
    // The second argument caps the output at that many bytes.
    EXPECT_EQ(EncodeAnsi(QStringLiteral(u"été"), 2), "\xE9t");

    // Every single byte survives decoding and re-encoding, the undefined ones included.
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, static_cast<char>(byte));
        EXPECT_EQ(EncodeAnsi(DecodeAnsi(one)), one) << byte;
    }
}

TEST(TextFile, NumberFieldsHoldNothingButANumber)
{
    const struct {
        const char* field;
        bool number;
        bool integer;
    } cases[] = {
        { "  3.25", true, false },  { "-0.5 ", true, false },  { "+12", true, true },
        { "007", true, true },      { "1.5e-3", true, false }, { "1E+10", true, false },
        { ".5", true, false },      { "5.", true, false },     { "", false, false },
        { "   ", false, false },    { "1.2.3", false, false }, { "12a", false, false },
        { "nan", false, false },    { "inf", false, false },   { "0x10", false, false },
        { "1 2", false, false },    { "-", false, false },     { "1e", false, false },
        { "\t1", false, false },
    };
    // Spaces around a number are allowed but a tab is not. A lone point on either side of the
    // digits is accepted, an exponent needs digits, and an integer field has no point or exponent.
    // The blank-or-number form also accepts what IsBlankLine calls blank.
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumberField(c.field), c.number) << '"' << c.field << '"';
        EXPECT_EQ(IsIntegerField(c.field), c.integer) << '"' << c.field << '"';
        EXPECT_EQ(IsNumberOrBlankField(c.field), c.number || IsBlankLine(c.field)) << c.field;
    }
    EXPECT_FALSE(IsMostlyUnreadable({}));
    // One false flag out of two is not enough for IsMostlyUnreadable; two out of three is.
    EXPECT_FALSE(IsMostlyUnreadable({ true, false }));
    EXPECT_TRUE(IsMostlyUnreadable({ true, false, false }));
}

TEST(TextFile, EditedLinesKeepTheColumnsNotRead)
{
    // Fields are 1-based inclusive column ranges: 3-4 and 8-9 here.
    const SColumnRange fields[] = { { 3, 4 }, { 8, 9 } };
    const struct {
        const char* formatted;
        const char* original;
        const char* line;
    } cases[] = {
        { "  AB   CD", "xx12yyy34zz", "xxAByyyCDzz" },
        { "  AB   CD", "", "  AB   CD" },           // a new record
        { "  AB   CD", "xx12", "xxAB   CD" },
        { "  AB   C", "xx12yyy34", "xxAByyyC" },      // blanks added only to reach nothing
        { "  AB   C", "xx12yyy34 z", "xxAByyyC  z" },
    };
    // Only the field columns come from the formatted line. Every other column keeps the original
    // byte, and past the original's end the formatted bytes are used. In the last case column 9
    // turns blank because the original goes on to "z".
    for (const auto& c : cases)
        EXPECT_EQ(KeepUnreadColumns(c.formatted, c.original, fields), QByteArray(c.line)) << c.original;
}
