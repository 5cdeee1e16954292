#include "ChartArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

QString Text(qsizetype length)
{
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text += QChar(static_cast<char16_t>(u'a' + i % 26 + (i % 7 == 0 ? 0x100 : 0)));
    return text;
}

} // namespace

TEST(ChartArchive, WordsAndDoublesAreLittleEndian)
{
    CChartArchive out;
    out.WriteDword(0x01020304);
    out.WriteDword(-2);
    out.WriteDouble(1.0);
    EXPECT_EQ(out.Bytes(), Hex("04030201" "feffffff" "000000000000f03f"));

    CChartArchive in(out.Bytes());
    std::int32_t a = 0;
    std::int32_t b = 0;
    double c = 0.0;
    EXPECT_TRUE(in.ReadDword(a) && in.ReadDword(b) && in.ReadDouble(c));
    EXPECT_EQ(a, 0x01020304);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(in.Remaining(), 0);
}

// The length prefix after the UTF-16 marker FF FE FF, at each of its widths
// and their edges; every string reads back whole.
TEST(ChartArchive, StringLayouts)
{
    struct SCase {
        qsizetype length;
        const char* prefix;
    };
    const SCase cases[] = {
        { 0, "fffeff00" },
        { 1, "fffeff01" },
        { 254, "fffefffe" },
        { 255, "fffeffffff00" },
        { 300, "fffeffff2c01" },
        { 0xFFFD, "fffefffffdff" },
        { 0xFFFE, "fffeffffffff" "feff0000" },
        { 0x12345, "fffeffffffff" "45230100" },
    };
    for (const SCase& c : cases) {
        const QString text = Text(c.length);
        CChartArchive out;
        out.WriteString(text);
        const QByteArray prefix = Hex(c.prefix);
        ASSERT_EQ(out.Bytes().size(), prefix.size() + 2 * c.length) << c.length;
        EXPECT_EQ(out.Bytes().left(prefix.size()), prefix) << c.length;
        if (c.length > 0) {
            // UTF-16 code units, little-endian, without a terminating zero.
            EXPECT_EQ(static_cast<unsigned char>(out.Bytes()[prefix.size()]), 'a');
            EXPECT_EQ(static_cast<unsigned char>(out.Bytes()[prefix.size() + 1]), 0x01);
        }

        CChartArchive in(out.Bytes());
        QString back;
        EXPECT_TRUE(in.ReadString(back)) << c.length;
        EXPECT_EQ(back, text) << c.length;
        EXPECT_EQ(in.Remaining(), 0) << c.length;
    }
}

TEST(ChartArchive, TheTextIsUtf16CodeUnits)
{
    CChartArchive out;
    out.WriteString(QStringLiteral("é☾") + QString::fromUcs4(U"\U0001F319"));
    EXPECT_EQ(out.Bytes(), Hex("fffeff04" "e900" "3e26" "3cd8" "19df"));
}

// Strings without the marker, as older charts may hold them: one byte per
// character in code page 1252, with the same length prefix.
TEST(ChartArchive, ReadsEightBitStrings)
{
    QString text;
    CChartArchive shortOne(Hex("0441e980e9"));
    EXPECT_TRUE(shortOne.ReadString(text));
    EXPECT_EQ(text, QStringLiteral("Aé€é"));

    QByteArray longOne = Hex("ff2c01") + QByteArray(300, 'x');
    CChartArchive longIn(longOne);
    EXPECT_TRUE(longIn.ReadString(text));
    EXPECT_EQ(text, QString(300, u'x'));
    EXPECT_EQ(longIn.Remaining(), 0);

    CChartArchive empty(Hex("00"));
    text = QStringLiteral("was here");
    EXPECT_TRUE(empty.ReadString(text));
    EXPECT_TRUE(text.isEmpty());
}

// A prefix that claims more than the bytes hold, a second marker, or bytes
// that end inside a field: the read fails, the value stays, and every later
// read fails too.
TEST(ChartArchive, ShortOrMalformedFieldsFail)
{
    const char* cases[] = {
        "",                                  // nothing
        "ff",                                // escape without its word
        "fffeff",                            // marker without a length
        "fffeff05" "4100",                   // 5 characters, 1 there
        "fffeffff2c01" "41004100",           // 300 characters, 2 there
        "fffeffffffff" "ffffff7f" "4100",    // 2^31 characters
        "fffeffffffff" "ffffffff" "ffffffffffffff7f", // 2^63 characters
        "fffeffffffff" "ffffffff" "ffffffffffffffff", // 2^64 - 1 characters
        "fffefffffeff" "00",                 // a second marker
        "ff2c01" "4142",                     // 8-bit, 300 characters, 2 there
    };
    for (const char* hex : cases) {
        CChartArchive in(Hex(hex));
        QString text = QStringLiteral("kept");
        EXPECT_FALSE(in.ReadString(text)) << hex;
        EXPECT_EQ(text, QStringLiteral("kept")) << hex;
        EXPECT_FALSE(in.IsGood()) << hex;
        std::int32_t word = 7;
        EXPECT_FALSE(in.ReadDword(word)) << hex;
        EXPECT_EQ(word, 7);
    }

    CChartArchive shortWord(Hex("010203"));
    std::int32_t word = 9;
    EXPECT_FALSE(shortWord.ReadDword(word));
    EXPECT_EQ(word, 9);
    double number = 2.0;
    CChartArchive shortDouble(Hex("00000000000000"));
    EXPECT_FALSE(shortDouble.ReadDouble(number));
    EXPECT_EQ(number, 2.0);
}

TEST(ChartArchive, StoringAndLoadingAreApart)
{
    CChartArchive out;
    EXPECT_TRUE(out.IsStoring());
    std::int32_t word = 0;
    EXPECT_FALSE(out.ReadDword(word));
    CChartArchive in(Hex("01000000"));
    EXPECT_TRUE(in.IsLoading());
}
