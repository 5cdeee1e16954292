/*
 * Checks that the star, deep-sky, index, boundary, figure and outline records encode to
 * hand-written little-endian bytes. Each record is filled with sample values and passed through
 * its Encode into an empty QByteArray. The bytes are compared as hex, so a mismatch prints
 * readably. The deep-sky record is also decoded back, and fixed-width text fields are shown to
 * truncate and zero-pad. The counted files are checked to start with their record count, and an
 * outline block too large to encode gives an empty array.
 */
#include "CatalogRecords.h"
#include "CatalogWriters.h"

#include <gtest/gtest.h>

// The byte layouts of the data files, written out by hand: the data converter
// and the readers must agree with these to the byte.

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

template<typename Record>
QByteArray Encoded(const Record& record)
{
    // The array starts empty, so the result holds only the bytes the record writes.
    QByteArray bytes;
    record.Encode(bytes);
    return bytes;
}

SPackedRaDec SamplePosition()
{
    // 5h 35m 12.34s, -5 deg 23' 28.00"
    SPackedRaDec position;
    position.hours = 5;
    position.minutes = 35;
    // Seconds and arcseconds are kept as hundredths in integers: 12.34 s is 1234, which is written
    // d204, low byte first.
    position.secondsX100 = 1234;
    position.degrees = -5;
    position.arcminutes = 23;
    position.arcsecondsX100 = 2800;
    return position;
}

} // namespace

TEST(CatalogRecords, FixedRecordsHaveTheirByteLayout)
{
    SStarFileRecord star;
    star.position = SamplePosition();
    star.parallax = 1.5f;
    star.pmRa = -2.0f;
    star.pmDec = 0.25f;
    // 32767 and -1460 exercise both signs of a 16-bit field: -1460 is 0xFA4C and appears as 4cfa.
    star.b = 32767;
    star.v = -1460;

    SFlamsteedFileRecord flamsteed{0x01020304, 58, 84};
    SBayerFileRecord bayer{7, u'\u03B1', u'2', 45};
    STycho2FileRecord tycho{1, 300, -1};
    SSpectralTypeFileRecord spectral{3, QStringLiteral("K5III")};

    SBoundarySegment boundary{1.0, -2.0, 0.5, 0.0, 19, 84};
    // A default SPackedRaDec encodes as eight zero bytes, which the figure and asterism cases
    // expect in the slot it fills.
    SFigureFileRecord figure{SamplePosition(), SPackedRaDec{}, 0x30};
    SAsterismFileRecord asterism{SPackedRaDec{}, SamplePosition()};
    QByteArray outlineHeader;
    // The outline header comes from a static Encode that takes a point count: 300 appears as 2c01
    // within its nine bytes.
    SOutlineBlockHeader::Encode(outlineHeader, 300);

    const struct {
        const char* what;
        QByteArray bytes;
        QByteArray expected;
    } cases[] = {
        {"packed position", Encoded(SamplePosition()), Hex("0523d204fb17f00a")},
        {"flagged point", Encoded(SFlaggedPoint{1, SamplePosition()}), Hex("010523d204fb17f00a")},
        {"star", Encoded(star), Hex("0523d204fb17f00a" "0000c03f" "000000c0" "0000803e" "ff7f" "4cfa")},
        {"Flamsteed", Encoded(flamsteed), Hex("040302013a54")},
        {"Bayer", Encoded(bayer), Hex("07000000b10332002d")},
        {"Tycho-2", Encoded(tycho), Hex("01002c01ff")},
        {"spectral type", Encoded(spectral), Hex("030000004b35494949000000000000000000000000000000")},
        {"outline header", outlineHeader, Hex("0000002c0100000000")},
        {"boundary", Encoded(boundary),
            Hex("000000000000f03f" "00000000000000c0" "000000000000e03f" "0000000000000000" "1354")},
        {"constellation figure", Encoded(figure), Hex("0523d204fb17f00a" "0000000000000000" "30")},
        {"asterism figure", Encoded(asterism), Hex("0000000000000000" "0523d204fb17f00a")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides go through toHex so that a failure prints hex, and SCOPED_TRACE names the
        // case.
        EXPECT_EQ(c.bytes.toHex(), c.expected.toHex());
    }
}

TEST(CatalogRecords, DeepSkyRecordFieldsLieAtTheirOffsets)
{
    SDsoFileRecord record;
    record.position = SamplePosition();
    // Every two-byte field gets distinct byte values, so a moved or swapped field shows in the
    // hex; 0x0102 lands as 0201.
    record.magnitude = 0x0102;
    record.surfaceBrightness = 0x0304;
    record.majorAxis = 0x0506;
    record.majorAxisUnit = 'm';
    record.minorAxis = 0x0708;
    record.minorAxisUnit = 'd';
    record.positionAngle = 0x090A;
    record.type = 22;
    record.classification = QStringLiteral("SB(s)c");
    record.starCount = 0x0B0C;
    record.starMagnitude = 0x0D0E;
    record.description = QStringLiteral("Description");
    record.notes = QStringLiteral("Notes");
    record.catalogNumber = QStringLiteral("NGC 1952");
    record.otherCatalogNumber = QStringLiteral("M 1");

    const QByteArray bytes = Encoded(record);
    ASSERT_EQ(bytes.size(), SDsoFileRecord::kSize);
    EXPECT_EQ(bytes.mid(0, 8).toHex(), "0523d204fb17f00a");
    // The 13 bytes after the position are four 16-bit fields, two unit characters and the type
    // byte, with no padding between them.
    EXPECT_EQ(bytes.mid(8, 13).toHex(), "0201" "0403" "0605" "6d" "0807" "64" "0a09" "16");
    EXPECT_EQ(bytes.mid(21, 12), QByteArray("SB(s)c\0\0\0\0\0\0", 12));
    EXPECT_EQ(bytes.mid(33, 4).toHex(), "0c0b0e0d");
    EXPECT_EQ(bytes.mid(37, 12), QByteArray("Description\0", 12));
    EXPECT_EQ(bytes.mid(93, 6), QByteArray("Notes\0", 6));
    // catalogNumber runs from byte 180 to the next field at 199, a width of 19 bytes.
    EXPECT_EQ(bytes.mid(180, 9), QByteArray("NGC 1952\0", 9));
    EXPECT_EQ(bytes.mid(199, 4), QByteArray("M 1\0", 4));

    const SDsoFileRecord back = SDsoFileRecord::Decode(bytes.constData());
    EXPECT_EQ(back.minorAxis, 0x0708);
    EXPECT_EQ(back.type, 22);
    EXPECT_EQ(back.otherCatalogNumber, QStringLiteral("M 1"));
}

TEST(CatalogRecords, TextFieldsKeepAtMostTheirWidthLessOne)
{
    // Every 8-bit text field ends with a zero byte inside the field, except
    // the spectral type, which may fill all its 20 bytes.
    SDsoFileRecord record;
    // Forty characters in a 19-byte field come back as 18, so the field's last byte stays zero.
    record.catalogNumber = QString(40, u'X');
    const QByteArray dso = Encoded(record);
    EXPECT_EQ(SDsoFileRecord::Decode(dso.constData()).catalogNumber, QString(18, u'X'));

    // The 26 characters are cut to the first 20, and no terminating zero is left.
    const QByteArray spectral = Encoded(SSpectralTypeFileRecord{1, QStringLiteral("B2IV-V+B9.5V:k:ppppp-extra")});
    ASSERT_EQ(spectral.size(), SSpectralTypeFileRecord::kSize);
    EXPECT_EQ(SSpectralTypeFileRecord::Decode(spectral.constData()).type, QStringLiteral("B2IV-V+B9.5V:k:ppppp"));
}

TEST(CatalogRecords, CountedFilesOpenWithTheirCount)
{
    const QByteArray stars = EncodeStarsFile({SStarFileRecord{}, SStarFileRecord{}});
    EXPECT_EQ(stars.size(), 4 + 2 * SStarFileRecord::kSize);
    EXPECT_EQ(stars.left(4).toHex(), "02000000");
    // A Flamsteed file is its records alone, with no count in front.
    EXPECT_EQ(EncodeFlamsteedFile({SFlamsteedFileRecord{}}).size(), SFlamsteedFileRecord::kSize);
    // 32349 is 0x7E5D, so it is written as 5d7e0000.
    EXPECT_EQ(EncodeCatalogNumbersFile({32349}).toHex(), "5d7e0000");

    SOutlineBlock big;
    big.points.resize(32768);
    // A block of 32768 points yields an empty array instead of a file.
    EXPECT_TRUE(EncodeOutlinesFile({big}).isEmpty());
}
