#include "CatalogFile.h"
#include "CatalogWriters.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

std::vector<SNameListLine> NameListOf(const QByteArray& bytes, int maxLines)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadNameList(buffer, maxLines);
}

QByteArray Utf16Le(const QString& text, bool withMark = true)
{
    QByteArray bytes = withMark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

TEST(CatalogFile, NameListLinesGiveIndexAndName)
{
    QFile fixture(FixturePath(QStringLiteral("catalogs/StarNames.txt")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const std::vector<SNameListLine> lines = NameListOf(fixture.readAll(), 511);

    const struct {
        int index;
        const char16_t* name;
    } expected[] = {
        {2, u"Sirius"},
        {0, u"Alpheratz"},
        {-1, u"Nowhere"},
        {99, u"Beyond"},
        {1, u"Algol \u2013 the Demon"},  // last line, no line end: every character kept
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].index, expected[i].index) << "line " << i + 1;
        EXPECT_EQ(lines[i].name, QString::fromUtf16(expected[i].name)) << "line " << i + 1;
    }
}

TEST(CatalogFile, NameListLimitsLinesAndLengths)
{
    // A 300-character line is one line: its name is cut to 127 characters and
    // the line after it keeps its number.
    const QString longName(291, u'n');
    const QByteArray bytes = Utf16Le(QStringLiteral("       5 ") + longName + QStringLiteral("\n       6 next\n7\n\n"));
    const std::vector<SNameListLine> lines = NameListOf(bytes, 511);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].name, QString(kNameListNameLength, u'n'));
    EXPECT_EQ(lines[1].index, 6);
    EXPECT_EQ(lines[1].name, QStringLiteral("next"));
    EXPECT_EQ(lines[2].index, 7);
    EXPECT_TRUE(lines[2].name.isEmpty());
    EXPECT_EQ(lines[3].index, 0) << "an empty line reads index 0";

    EXPECT_EQ(NameListOf(bytes, 2).size(), 2u);
    EXPECT_TRUE(NameListOf(QByteArray(), 511).empty());
    EXPECT_TRUE(NameListOf(QByteArray("\xFF\xFE", 2), 511).empty());
}

TEST(CatalogFile, TextReaderHonoursByteOrderMarks)
{
    const QString text = QStringLiteral("Gr\u00FC\u00DFe\r\nsecond");
    QByteArray bigEndian("\xFE\xFF", 2);
    for (QChar c : text) {
        bigEndian.append(static_cast<char>(c.unicode() >> 8));
        bigEndian.append(static_cast<char>(c.unicode() & 0xFF));
    }
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16LE with a mark", Utf16Le(text)},
        {"UTF-16LE without a mark", Utf16Le(text, false)},
        {"UTF-16BE with a mark", bigEndian},
        {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        CWideTextReader reader(buffer);
        QString line;
        ASSERT_TRUE(reader.ReadLine(line, 126)) << c.what;
        EXPECT_EQ(line, QStringLiteral("Gr\u00FC\u00DFe")) << c.what;
        ASSERT_TRUE(reader.ReadLine(line, 126)) << c.what;
        EXPECT_EQ(line, QStringLiteral("second")) << c.what;
        EXPECT_FALSE(reader.ReadLine(line, 126)) << c.what;
    }
}

TEST(CatalogFile, LeadingIntegersReadLikeTheRuntime)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"00000042", 42}, {"      42", 42}, {"\t-7x", -7}, {"+12", 12}, {"", 0}, {"ab", 0},
        {" - 5", 0}, {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLeadingInteger(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(CatalogFile, AnsiFieldsUseTheWindowsCodePage)
{
    const char field[8] = {'M', '\x92', '\xB0', '\x81', 0, 'x', 'y', 'z'};
    EXPECT_EQ(GetAnsiField(field, 8), QStringLiteral("M\u2019\u00B0\u0081"));
    const char full[3] = {'a', 'b', 'c'};
    EXPECT_EQ(GetAnsiField(full, 3), QStringLiteral("abc"));

    QByteArray out;
    PutAnsiField(out, QStringLiteral("\u2019\u03B1"), 4);
    EXPECT_EQ(out, QByteArray("\x92?\0\0", 4));
}

TEST(CatalogFile, BinaryReaderNeverHandsOutBytesPastTheEnd)
{
    QBuffer buffer;
    buffer.setData(QByteArray("\x05\x00\x00\x00" "abcdefg", 11));
    buffer.open(QIODevice::ReadOnly);
    CBinaryReader reader(buffer);
    EXPECT_EQ(TakeRecordCount(reader, 3), 2) << "a count of 5 bounded by the 7 bytes that follow";
    EXPECT_EQ(reader.Remaining(), 7);
    ASSERT_NE(reader.Take(3), nullptr);
    ASSERT_NE(reader.Take(3), nullptr);
    EXPECT_EQ(reader.Take(3), nullptr);
    EXPECT_EQ(reader.Take(1), nullptr) << "the end, once met, stays";

    QBuffer negative;
    negative.setData(QByteArray("\xFF\xFF\xFF\xFF" "abc", 7));
    negative.open(QIODevice::ReadOnly);
    CBinaryReader negativeReader(negative);
    EXPECT_EQ(TakeRecordCount(negativeReader, 1), 0);
}

TEST(CatalogFile, WritesAtomically)
{
    const QString path = TestHomeFolder() + QStringLiteral("/atomic.dat");
    EXPECT_TRUE(WriteFileAtomically(path, QByteArray("first")));
    EXPECT_FALSE(WriteFileAtomically(TestHomeFolder() + QStringLiteral("/no such folder/x.dat"), QByteArray("x")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("first"));
}
