/*
 * Drives CCatalogTextCheck, which judges a downloaded asteroid, comet or meteor-shower catalogue
 * as its bytes arrive through Feed. Finish then gives the verdict: a whole catalogue, one cut
 * short, or no catalogue. Every case is fed in several piece sizes to show that the verdict, the
 * record count and the piece at which Feed first refuses do not depend on where the text is split.
 * The check also keeps the first line of each record name, re-ended with CR LF and drained through
 * TakeKeptLines. Written to a file, those lines must read back through the catalogue's own reader
 * as the same names, including text with a UTF-8 or UTF-16 byte-order mark.
 */
#include "CatalogTextCheck.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "MeteorShower.h"
#include "TestSupport.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One line of each catalogue, in the published layouts.
const QByteArray kAsteroid = "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  "
                             "0.21418055   2.7666190" + QByteArray(63, ' ') + "(1) Ceres";
// The comet name starts at byte 102 and fills a 48-byte field to byte 150, the offsets the later
// tests overwrite.
const QByteArray kComet = "    CJ95O010  1997  3 29.6466  0.890662  0.994972  130.4139  282.7613   89.2742  "
                          "20220824  -2.0  4.0  C/1995 O1 (Hale-Bopp)                                    MPC106342";
// The shower name occupies the first 32 bytes, with "April Lyrids" in its first 12.
const QByteArray kShower = "April Lyrids                     LYR 04/13-04/30 04/22 032.32 271 +34 49 2.1 variable";

using Verdict = CCatalogTextCheck::Verdict;

// Text as an editor saves it with a byte-order mark.
enum class Unicode { Utf8, Utf16LE, Utf16BE };

const char* UnicodeName(Unicode encoding)
{
    switch (encoding) {
    case Unicode::Utf8: return "UTF-8";
    case Unicode::Utf16LE: return "UTF-16LE";
    case Unicode::Utf16BE: return "UTF-16BE";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

QByteArray WithMark(Unicode encoding, const QString& text)
{
    switch (encoding) {
    // The mark is 3 bytes for UTF-8 and 2 for UTF-16, which is what the kept output's head is
    // later compared against.
    case Unicode::Utf8: return "\xEF\xBB\xBF" + text.toUtf8();
    // An encoder built with default flags writes no mark of its own, so the mark is prepended by
    // hand.
    case Unicode::Utf16LE: return "\xFF\xFE" + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
    case Unicode::Utf16BE: return "\xFE\xFF" + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
    }
    return {};
}

// The names of the records the catalogue's reader takes from a file.
QStringList ReadNames(DownloadCatalog catalog, const QString& path)
{
    // The names come in the reader's order, repeats included, which the byte-order-mark test
    // relies on before it removes duplicates.
    QStringList names;
    int count = 0;
    switch (catalog) {
    case DownloadCatalog::Asteroids: {
        std::vector<CAsteroidElems> records;
        EXPECT_TRUE(CAsteroidCatalog::Read(path, records, count));
        for (const CAsteroidElems& record : records)
            names << record.m_name;
        break;
    }
    case DownloadCatalog::Comets: {
        std::vector<CCometElems> records;
        EXPECT_TRUE(CCometCatalog::Read(path, records, count));
        for (const CCometElems& record : records)
            names << record.m_name;
        break;
    }
    case DownloadCatalog::MeteorShowers: {
        std::vector<CMeteorShower> records;
        EXPECT_TRUE(ReadMeteorShowerFile(path, records, count));
        for (const CMeteorShower& record : records)
            names << record.m_name;
        break;
    }
    }
    return names;
}

} // namespace

TEST(CatalogTextCheck, WholeCataloguesOnlyWhateverThePieces)
{
    // A real asteroid record padded with spaces to exactly kMaxCatalogLineBytes is the longest
    // line accepted.
    const QByteArray longest = kAsteroid.leftJustified(kMaxCatalogLineBytes, ' ');
    // This text has no line end at all, so it can be refused only by its length, once one byte
    // past the limit has arrived.
    const QByteArray endless(kMaxCatalogLineBytes + 100, 'x');
    struct Case {
        const char* name;
        DownloadCatalog catalog;
        QByteArray text;
        Verdict verdict;
        int records;
        qsizetype refusedAfter; // bytes fed when the check first said no; -1 never
    };
    // refusedAfter counts bytes up to the one that settles the refusal. For the garbage line,
    // kComet.size() + 9 is the comet, its LF and the 8 bytes of "garbage\n", so the refusal comes
    // at the bad line's LF. In UTF-16 every character doubles and the mark adds 2, and a UTF-8
    // mark adds 3. An over-long line is refused at byte kMaxCatalogLineBytes + 1. Empty text,
    // blank lines, a lone header and a partial mark only fail at Finish and never refuse. An
    // unended last line, or a stray byte after UTF-16 text, gives CutShort.
    const Case cases[] = {
        {"CR LF, LF, lone CR and blank lines", DownloadCatalog::Comets,
         kComet + "\r\n\r\n" + kComet + "\r" + kComet + "\n \t\n", Verdict::Catalog, 3, -1},
        {"one line that is no record", DownloadCatalog::Comets, kComet + "\ngarbage\n" + kComet + "\n",
         Verdict::NotCatalog, 1, kComet.size() + 9},
        {"the last line without its end", DownloadCatalog::Comets, kComet + "\n" + kComet, Verdict::CutShort, 1, -1},
        {"ends in blanks after the last line end", DownloadCatalog::Comets, kComet + "\n   ", Verdict::CutShort, 1,
         -1},
        {"nothing", DownloadCatalog::Comets, "", Verdict::NotCatalog, 0, -1},
        {"blank lines only", DownloadCatalog::Comets, "\n\r\n \t\n", Verdict::NotCatalog, 0, -1},
        {"an asteroid is no comet", DownloadCatalog::Comets, kAsteroid + "\n", Verdict::NotCatalog, 0,
         kAsteroid.size() + 1},
        {"a record as long as a line may be", DownloadCatalog::Asteroids, longest + "\r\n", Verdict::Catalog, 1, -1},
        {"a line one byte longer", DownloadCatalog::Asteroids, longest + " \r\n", Verdict::NotCatalog, 0,
         kMaxCatalogLineBytes + 1},
        {"no line ends at all", DownloadCatalog::Asteroids, endless, Verdict::NotCatalog, 0,
         kMaxCatalogLineBytes + 1},
        {"a header and a shower", DownloadCatalog::MeteorShowers, "----\n" + kShower + "\n", Verdict::Catalog, 1, -1},
        {"the header is never a shower", DownloadCatalog::MeteorShowers, kShower + "\n" + kShower + "\n",
         Verdict::Catalog, 1, -1},
        {"a header alone", DownloadCatalog::MeteorShowers, "----\n", Verdict::NotCatalog, 0, -1},
        {"a header cut short", DownloadCatalog::MeteorShowers, "----\nApril", Verdict::NotCatalog, 0, -1},
        {"UTF-16 stopping inside a character", DownloadCatalog::Comets,
         WithMark(Unicode::Utf16LE, QString::fromLatin1(kComet + "\n")) + "C", Verdict::CutShort, 1, -1},
        {"UTF-16 with a line that is no record", DownloadCatalog::Comets,
         WithMark(Unicode::Utf16BE, QString::fromLatin1(kComet + "\ngarbage\n")), Verdict::NotCatalog, 1,
         2 + 2 * (kComet.size() + 9)},
        {"a UTF-8 mark before a record that is no comet", DownloadCatalog::Comets,
         WithMark(Unicode::Utf8, QString::fromLatin1(kAsteroid + "\n")), Verdict::NotCatalog, 0,
         3 + kAsteroid.size() + 1},
        {"two bytes of a UTF-8 mark and nothing more", DownloadCatalog::Comets, "\xEF\xBB", Verdict::NotCatalog, 0,
         -1},
    };
    for (const Case& c : cases) {
        // The sizes range from single bytes to more than any case holds, so that pieces split
        // lines, CR LF pairs, marks and UTF-16 units.
        for (qsizetype piece : {1, 2, 7, 512, 1 << 20}) {
            CCatalogTextCheck check(c.catalog);
            qsizetype refusedAfter = -1;
            for (qsizetype i = 0; i < c.text.size(); i += piece) {
                const qsizetype size = std::min(piece, c.text.size() - i);
                // Only the end of the first refused piece is noted, and the later pieces are still
                // fed.
                if (!check.Feed(c.text.constData() + i, size) && refusedAfter < 0)
                    refusedAfter = i + size;
            }
            EXPECT_EQ(check.Finish(), c.verdict) << c.name << ", pieces of " << piece;
            EXPECT_EQ(check.Records(), c.records) << c.name << ", pieces of " << piece;
            // IsRefused reports whether any Feed returned false; a NotCatalog reached only at
            // Finish leaves it false.
            EXPECT_EQ(check.IsRefused(), c.refusedAfter >= 0) << c.name << ", pieces of " << piece;
            // Said at the piece that held the offending byte.
            if (c.refusedAfter >= 0) {
                // The refusal must come with the piece holding the offending byte. That is
                // c.refusedAfter rounded up to a multiple of piece and capped at the text size for
                // a short last piece: 1310 bytes in pieces of 512 gives 1536.
                EXPECT_EQ(refusedAfter, std::min((c.refusedAfter + piece - 1) / piece * piece, c.text.size()))
                    << c.name << ", pieces of " << piece;
            }
        }
    }
}

TEST(CatalogTextCheck, CountsTheRecordsOfTheFileItWouldReplace)
{
    QTemporaryDir folder;
    const QString showers = WriteTestFile(folder, QStringLiteral("showers.txt"),
                                          kShower + "\r\n" + kShower + "\r\n\r\nnot a shower\r\n" + kShower);
    // The first line is the header, so the shower at the start and the unended shower at the end
    // are the two records, and "not a shower" adds none.
    EXPECT_EQ(CountCatalogRecords(DownloadCatalog::MeteorShowers, showers), 2);
    EXPECT_EQ(CountCatalogRecords(DownloadCatalog::Asteroids, showers), 0);
    // A missing file counts as zero records.
    EXPECT_EQ(CountCatalogRecords(DownloadCatalog::Comets, folder.filePath(QStringLiteral("missing.txt"))), 0);
}

TEST(CatalogTextCheck, KeepsTheFirstRecordOfEachNameWithCrLfLineEnds)
{
    // Two asteroids of one name with different elements: the first stays.
    const QByteArray ceres = kAsteroid;
    QByteArray otherCeres = kAsteroid;
    // This replaces "3.33", which starts at byte 9, so the line differs while the name stays "(1)
    // Ceres".
    otherCeres.replace(9, 4, "9.99");
    QByteArray pallas = kAsteroid;
    // "(1) Ceres" starts at byte 166, and the 10-character name makes the line one byte longer.
    pallas.replace(166, 9, "(2) Pallas");
    QByteArray paddedCeres = kAsteroid + "   "; // the same name: the reader trims it
    QByteArray halley = kComet;
    // The 21 bytes replaced are exactly "C/1995 O1 (Hale-Bopp)", so the fields after the name keep
    // their columns.
    halley.replace(102, 21, "1P/Halley            ");
    QByteArray geminids = kShower;
    geminids.replace(0, 12, "Geminids    ");
    struct Case {
        const char* name;
        DownloadCatalog catalog;
        QByteArray text;
        QByteArray kept;
        int records;
        int duplicates;
    };
    // Asteroids: three of the five records repeat a name (otherCeres, paddedCeres, the second
    // pallas). The comets keep the blank line as an empty CR LF line. The showers keep the header
    // line but do not count it as a record.
    const Case cases[] = {
        {"asteroids, LF", DownloadCatalog::Asteroids,
         ceres + "\n" + pallas + "\n" + otherCeres + "\n" + paddedCeres + "\n" + pallas + "\n",
         ceres + "\r\n" + pallas + "\r\n", 5, 3},
        {"comets, lone CR and CR LF, a blank line", DownloadCatalog::Comets,
         kComet + "\r" + halley + "\r\n\r\n" + kComet + "\r\n", kComet + "\r\n" + halley + "\r\n\r\n", 3, 1},
        {"meteor showers: the header is no name", DownloadCatalog::MeteorShowers,
         kShower + "\n" + kShower + "\n" + geminids + "\n" + kShower + "\n",
         kShower + "\r\n" + kShower + "\r\n" + geminids + "\r\n", 3, 1},
    };
    for (const Case& c : cases) {
        for (qsizetype piece : {1, 2, 7, 512, 1 << 20}) {
            CCatalogTextCheck check(c.catalog);
            QByteArray kept;
            for (qsizetype i = 0; i < c.text.size(); i += piece) {
                EXPECT_TRUE(check.Feed(c.text.constData() + i, std::min(piece, c.text.size() - i)));
                // TakeKeptLines drains the lines completed so far, so the drains add up to the
                // whole kept text.
                kept += check.TakeKeptLines();
            }
            EXPECT_EQ(check.Finish(), Verdict::Catalog) << c.name << ", pieces of " << piece;
            EXPECT_EQ(kept, c.kept) << c.name << ", pieces of " << piece;
            EXPECT_EQ(check.Records(), c.records) << c.name << ", pieces of " << piece;
            EXPECT_EQ(check.Duplicates(), c.duplicates) << c.name << ", pieces of " << piece;
            EXPECT_EQ(check.KeptRecords(), c.records - c.duplicates) << c.name << ", pieces of " << piece;
            // After Finish nothing is left to drain.
            EXPECT_TRUE(check.TakeKeptLines().isEmpty());
        }
    }
    // A line is given only once it is whole, and none after a refusal.
    CCatalogTextCheck check(DownloadCatalog::Asteroids);
    EXPECT_TRUE(check.Feed(ceres.constData(), 100));
    // The first 100 bytes of ceres are no whole line yet, so nothing is kept.
    EXPECT_TRUE(check.TakeKeptLines().isEmpty());
    const QByteArray rest = ceres.mid(100) + "\nnot an asteroid\n" + pallas + "\n";
    // This Feed completes ceres, meets the bad line and returns false. Ceres, finished before the
    // refusal, is kept, while pallas after it is not.
    EXPECT_FALSE(check.Feed(rest.constData(), rest.size()));
    EXPECT_EQ(check.TakeKeptLines(), ceres + "\r\n");
    // Once refused, Feed keeps returning false and adds no lines.
    EXPECT_FALSE(check.Feed(rest.constData(), rest.size()));
    EXPECT_TRUE(check.TakeKeptLines().isEmpty());
}

// A catalogue saved with a byte-order mark (UTF-8, UTF-16 of either byte
// order) is judged line by line as the readers decode it, whatever the
// pieces it comes in (a mark or a UTF-16 character split between them), and
// what the check keeps (in the body's encoding, behind its mark) reads back
// through the catalogue's reader as the same records as the body itself.
TEST(CatalogTextCheck, TextWithAByteOrderMarkIsReadAsTheReadersReadIt)
{
    // Names with a letter of code page 1252 and, where the name ends the
    // line, one that the page lacks (the reader then takes the line in UTF-8).
    QString asteroids = QString::fromLatin1(kAsteroid) + u'\n';
    asteroids += QString::fromLatin1(kAsteroid.left(166)) + QStringLiteral("(2) Cérès\r\n\r\n");
    // The lines end in CR LF plus a blank line, a lone CR and an LF, so every kind of line end
    // meets every encoding.
    asteroids += QString::fromLatin1(kAsteroid.left(166)) + QStringLiteral("(3) Čapek\r");
    asteroids += QString::fromLatin1(kAsteroid) + u'\n'; // a repeat, left out
    const QString comets = QString::fromLatin1(kComet) + QStringLiteral("\r\n")
        + QString::fromLatin1(kComet.left(102)) + QStringLiteral("C/2024 É1 (Señora)").leftJustified(48, u' ')
        + QString::fromLatin1(kComet.mid(150)) + u'\n';
    // The first line is the header; it has no shower layout and counts as no record.
    const QString showers = QStringLiteral("Nom            Abr.\r\n") + QString::fromLatin1(kShower) + QStringLiteral("\r\n")
        + QStringLiteral("Géminides").leftJustified(32, u' ') + QString::fromLatin1(kShower.mid(32)) + QStringLiteral("\r\n");
    struct Case {
        DownloadCatalog catalog;
        QString text;
        QStringList names; // as the reader gives them, in file order
        int records;       // the repeat counted
    };
    const Case cases[] = {
        {DownloadCatalog::Asteroids, asteroids,
         {QStringLiteral("(1) Ceres"), QStringLiteral("(2) Cérès"), QStringLiteral("(3) Čapek")}, 4},
        {DownloadCatalog::Comets, comets,
         {QStringLiteral("C/1995 O1 (Hale-Bopp)"), QStringLiteral("C/2024 É1 (Señora)")}, 2},
        {DownloadCatalog::MeteorShowers, showers, {QStringLiteral("April Lyrids"), QStringLiteral("Géminides")}, 2},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        for (const Unicode encoding : {Unicode::Utf8, Unicode::Utf16LE, Unicode::Utf16BE}) {
            // The body is the catalogue text behind the chosen mark, in that mark's encoding.
            const QByteArray body = WithMark(encoding, c.text);
            // The body as the user's own file: the reader's records.
            const QString own = WriteTestFile(folder, QStringLiteral("own.txt"), body);
            // Pieces of 1 and 3 cut through UTF-8 characters and the mark, and pieces of 1 and 7
            // cut through UTF-16 units.
            for (qsizetype piece : {1, 2, 3, 7, 512}) {
                SCOPED_TRACE(std::string(UnicodeName(encoding)) + ", catalogue " + std::to_string(int(c.catalog))
                             + ", pieces of " + std::to_string(piece));
                CCatalogTextCheck check(c.catalog);
                QByteArray kept;
                for (qsizetype i = 0; i < body.size(); i += piece) {
                    EXPECT_TRUE(check.Feed(body.constData() + i, std::min(piece, body.size() - i)));
                    kept += check.TakeKeptLines();
                }
                ASSERT_EQ(check.Finish(), Verdict::Catalog);
                EXPECT_EQ(check.Records(), c.records);
                // Only distinct names are kept: four asteroid records give three kept ones.
                EXPECT_EQ(check.KeptRecords(), c.names.size());
                // The mark first, then the lines in the body's encoding.
                EXPECT_EQ(kept.left(encoding == Unicode::Utf8 ? 3 : 2), body.left(encoding == Unicode::Utf8 ? 3 : 2));
                const QString written = WriteTestFile(folder, QStringLiteral("kept.txt"), kept);
                // Written to a file, the kept lines must give the reader's names in file order,
                // which shows the mark and body encoding survive.
                EXPECT_EQ(ReadNames(c.catalog, written), c.names);
            }
            QStringList ownNames = ReadNames(c.catalog, own);
            // The user's own file still holds the repeated Ceres. removeDuplicates keeps first
            // occurrences, so the order matches the expected names.
            ownNames.removeDuplicates();
            EXPECT_EQ(ownNames, c.names) << UnicodeName(encoding);
        }
    }
}
