// The asteroid and comet lists that read their rows when shown and sort by
// keys: the same texts and the same orders as the lists that hold every row
// and sort by comparing rows, over awkward names in several collations.

#include "SearchComparators.h"
#include "SearchList.h"
#include "SearchRows.h"

#include <QCollator>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// One body as both kinds of list see it; constellation is an index into kConstellations, or -1 for
// none, which every list shows as an empty name.
struct SBody {
    QString name;
    int constellation = -1;
    double magnitude = 0.0;
    double orbit = 0.0;
    double eccentricity = 0.0;
};

// Constellation names whose collation differs from their byte order.
const QString kConstellations[] = {
    QStringLiteral("Ursa Major"), QStringLiteral("Ara"),  QStringLiteral("Canis Major"),
    QStringLiteral("Canes Venatici"), QStringLiteral("aquila"), QStringLiteral("Serpens Cauda"),
    QStringLiteral("Serpens Caput"),
};
// ConstellationCount reports this, and Bodies draws constellation indices from -1 up to one below
// it.
constexpr int kConstellationCount = static_cast<int>(std::size(kConstellations));

// Rows given by the test; counts what the list asks for.
class CGivenRows : public CMinorBodyRows {
public:
    explicit CGivenRows(std::vector<SBody> bodies) : m_bodies(std::move(bodies)) {}
    int Count() const override { return static_cast<int>(m_bodies.size()); }
    QString Name(int i) const override { return At(i).name; }
    double OrbitSize(int i) const override { return At(i).orbit; }
    double Eccentricity(int i) const override { return At(i).eccentricity; }
    // Counts every place read in m_asked, but only those that want the constellation (a non-null
    // pointer) in m_constellationsAsked, so a test can tell a magnitude-only read from a full one;
    // the magnitude is always written.
    void Now(int i, int* constellation, double& magnitude) override
    {
        ++m_asked;
        if (constellation != nullptr) {
            ++m_constellationsAsked;
            *constellation = At(i).constellation;
        }
        magnitude = At(i).magnitude;
    }
    // Only counted: the given rows never change, so bringing them to the date affects nothing but
    // m_broughtToDate.
    void BringAllToDate() override { ++m_broughtToDate; }
    QString ConstellationName(int constellation) const override
    {
        // -1 gives an empty name, as RowList gives for the held rows, so both lists show the same
        // text for a body with no constellation.
        return constellation < 0 ? QString() : kConstellations[constellation];
    }
    int ConstellationCount() const override { return kConstellationCount; }

    int m_asked = 0;
    int m_constellationsAsked = 0;
    int m_broughtToDate = 0;

private:
    // No bounds check: the list must ask only for indices below Count().
    const SBody& At(int i) const { return m_bodies[static_cast<std::size_t>(i)]; }
    std::vector<SBody> m_bodies;
};

// Names that test every rule of the asteroid names' order and of the
// collation: numbers where a name has one (in parentheses or not, signed,
// beyond 64 bits, zero), case and accents, punctuation and blanks, controls,
// names that share long starts, the empty name, duplicates.
const char16_t* const kAwkwardNames[] = {
    u"(433) Eros", u"(1) Ceres", u"(10) Hygiea", u"(2) Pallas", u"433 Eros", u"(433) eros", u"(433) Eros",
    u"2004 MN4", u"2004 mn4", u"1999 AN10", u"(-5) Negative", u"-5 neg", u"+7 plus", u"  (12)  Blanks",
    u"((3)) Juno", u"()", u"(", u")", u"", u" ", u"eros", u"Eros", u"EROS", u"\u00e9ros", u"\u00c9ros",
    u"\u00c6r\u00f8", u"Zeta", u"zeta", u"a", u"A", u"aa", u"Aa", u"aA", u"\u00e5", u"ch", u"Ch", u"cz",
    u"h", u"i", u"y", u"\u00e4", u"z", u"Synthetic 1", u"Synthetic 10", u"Synthetic 2", u"Synthetic 1000000",
    u"Synthetic 999999", u"Long common start of many characters A", u"Long common start of many characters a",
    u"Long common start of many characters B", u"Long common start of many characters ab",
    u"Long common start of many characters", u"\tTab", u"\u0001control", u"a\u0001", u"99999999999999999999999 huge",
    u"(18446744073709551616) Overflow", u"a-b", u"ab", u"a b", u"a_b", u"a.b", u"~tilde", u"{brace", u"0",
    u"00", u"0 zero", u"(0) Zero", u"\U0001F600 smile", u"\uFB01 ligature", u"fi ligature",
};

// A fixed sequence of numbers.
class CSequence {
public:
    std::uint32_t Next(std::uint32_t below)
    {
        // Advances a 64-bit linear congruential state from a fixed seed, so every CSequence yields
        // the same numbers; the result is the state's upper 31 bits modulo below, so below must be
        // positive, as every caller here passes.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>((m_state >> 33) % below);
    }

private:
    std::uint64_t m_state = 12345;
};

// Names of a small alphabet, so that many share their starts or collate
// alike; some numbered.
QString MadeUpName(CSequence& random, bool printableOnly)
{
    // Both cases of two letters, a blank, punctuation, parentheses and digits, so generated names
    // collide, share starts and sometimes look numbered.
    static const QString alphabet = QStringLiteral("aAbB -.(0)19z");
    QString name;
    // Length 0 to 13, so empty names occur.
    const std::uint32_t length = random.Next(14);
    for (std::uint32_t k = 0; k < length; ++k)
        name += alphabet[static_cast<qsizetype>(random.Next(static_cast<std::uint32_t>(alphabet.size())))];
    // About one name in 50 ends in é, outside the alphabet; with printableOnly this draw is
    // skipped, which also shifts every later number of the sequence.
    if (!printableOnly && random.Next(50) == 0)
        name += QChar(0x00e9);
    return name;
}

// The awkward names (unless printableOnly) come first, then madeUp generated ones, then each gets
// a place, magnitude and orbit from the same sequence; equal arguments give equal bodies, but the
// two printableOnly settings give different sets.
std::vector<SBody> Bodies(int madeUp, bool printableOnly)
{
    CSequence random;
    std::vector<QString> names;
    if (!printableOnly) {
        for (const char16_t* name : kAwkwardNames)
            names.push_back(QString::fromUtf16(name));
    }
    for (int i = 0; i < madeUp; ++i)
        names.push_back(MadeUpName(random, printableOnly));
    // Duplicates, both signed zeros, NaN and an out-of-range 100 test how magnitudes tie and
    // order.
    const double magnitudes[] = {5.25, -0.0, 0.0, 12.04, std::numeric_limits<double>::quiet_NaN(), 100.0, -1.5, 5.25};
    std::vector<SBody> bodies;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SBody body;
        body.name = names[i];
        // Next(8) - 1 gives -1 to 6, -1 being a body with no constellation.
        body.constellation = static_cast<int>(random.Next(kConstellationCount + 1)) - 1;
        body.magnitude = magnitudes[random.Next(std::size(magnitudes))];
        // Bodies 5, 102, 199 and every 97th after have a NaN orbit; the rest range from 2.0 to 3.5
        // in steps of 0.25, so many tie.
        body.orbit = i % 97 == 5 ? std::numeric_limits<double>::quiet_NaN() : 2.0 + random.Next(7) * 0.25;
        // 0.0 to 0.2 in steps of 0.05, again with many ties.
        body.eccentricity = random.Next(5) * 0.05;
        bodies.push_back(body);
    }
    return bodies;
}

// The same bodies as the lists that hold their rows.
std::unique_ptr<CSearchList> RowList(SearchListKind kind, const std::vector<SBody>& bodies)
{
    // The pick kinds hold orbit and eccentricity, the others constellation name and magnitude; the
    // object index is the body's position, the same index CGivenRows is asked about.
    if (kind == SearchListKind::AsteroidPicks || kind == SearchListKind::CometPicks) {
        std::vector<SOrbitPickRow> rows;
        for (std::size_t i = 0; i < bodies.size(); ++i)
            rows.push_back({static_cast<int>(i), bodies[i].name, bodies[i].orbit, bodies[i].eccentricity});
        return MakeOrbitPickList(kind, std::move(rows));
    }
    std::vector<SSearchRow> rows;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const int c = bodies[i].constellation;
        rows.push_back({static_cast<int>(i), bodies[i].name, c < 0 ? QString() : kConstellations[c],
                        bodies[i].magnitude});
    }
    return MakeSearchRowList(kind, std::move(rows));
}

QCollator CollatorOf(const char* locale)
{
    return MakeSearchCollator(QLocale(QString::fromLatin1(locale)));
}

// For each kind, every column and both directions, the key-sorted list over CGivenRows must give
// exactly the order of the comparison-sorted list holding the same rows; a fresh pair is made per
// kind, so nothing one kind has read carries into the next.
void ExpectSameOrders(const std::vector<SBody>& bodies, const QCollator& collator, const char* locale)
{
    for (SearchListKind kind : {SearchListKind::Asteroids, SearchListKind::AsteroidPicks, SearchListKind::Comets,
                                SearchListKind::CometPicks}) {
        const auto held = RowList(kind, bodies);
        const auto read = MakeMinorBodyList(kind, std::make_unique<CGivenRows>(bodies));
        for (int column = 0; column < held->ColumnCount(); ++column) {
            for (bool descending : {false, true}) {
                EXPECT_EQ(SortSearchRows(*read, column, descending, collator),
                          SortSearchRows(*held, column, descending, collator))
                    << locale << " kind " << static_cast<int>(kind) << " column " << column << " descending "
                    << descending;
            }
        }
    }
}

} // namespace

TEST(MinorBodyList, TheCollationIsReadByRanksWhereItHasNoContractions)
{
    // The test expects character ranks to suffice for these three collations.
    EXPECT_TRUE(CollatesByCharacterRanks(CollatorOf("en_US")));
    EXPECT_TRUE(CollatesByCharacterRanks(CollatorOf("C")));
    EXPECT_TRUE(CollatesByCharacterRanks(CollatorOf("de_DE")));
    // "aa" after "z"; "ch" after "h".
    EXPECT_FALSE(CollatesByCharacterRanks(CollatorOf("da_DK")));
    EXPECT_FALSE(CollatesByCharacterRanks(CollatorOf("cs_CZ")));
}

TEST(MinorBodyList, KeysOrderAsTheComparisonsDoInEveryCollation)
{
    // The same bodies are sorted under six collations, including the two where ranks do not
    // suffice, and the key lists must still agree with the comparisons.
    const std::vector<SBody> bodies = Bodies(3000, false);
    for (const char* locale : {"en_US", "C", "de_DE", "da_DK", "cs_CZ", "sv_SE"})
        ExpectSameOrders(bodies, CollatorOf(locale), locale);
}

TEST(MinorBodyList, KeysOrderAsTheComparisonsDoWhenSortedOverSeveralThreads)
{
    // Enough rows for the keys to be built and sorted in parts; names all of
    // printable characters, and then one that is not among them.
    std::vector<SBody> bodies = Bodies(140000, true);
    const QCollator collator = CollatorOf("en_US");
    const auto held = RowList(SearchListKind::Asteroids, bodies);
    const auto read = MakeMinorBodyList(SearchListKind::Asteroids, std::make_unique<CGivenRows>(bodies));
    // First every name is printable.
    EXPECT_EQ(SortSearchRows(*read, 0, false, collator), SortSearchRows(*held, 0, false, collator));
    // One name with é, outside the generated alphabet, set in the middle of the 140000 rows; the
    // pick list is then sorted by column 1, descending.
    bodies[70001].name = QStringLiteral("\u00e9b");
    const auto heldMixed = RowList(SearchListKind::AsteroidPicks, bodies);
    const auto readMixed = MakeMinorBodyList(SearchListKind::AsteroidPicks, std::make_unique<CGivenRows>(bodies));
    EXPECT_EQ(SortSearchRows(*readMixed, 1, true, collator), SortSearchRows(*heldMixed, 1, true, collator));
}

TEST(MinorBodyList, TextsAreThoseOfTheListsThatHoldTheirRows)
{
    // Every row's index, name, properties flag and every column's text must equal the held list's,
    // for all four kinds.
    const std::vector<SBody> bodies = Bodies(200, false);
    for (SearchListKind kind : {SearchListKind::Asteroids, SearchListKind::Comets, SearchListKind::AsteroidPicks,
                                SearchListKind::CometPicks}) {
        const auto held = RowList(kind, bodies);
        const auto read = MakeMinorBodyList(kind, std::make_unique<CGivenRows>(bodies));
        ASSERT_EQ(read->Count(), held->Count());
        EXPECT_EQ(read->ColumnCount(), held->ColumnCount());
        for (int row = 0; row < held->Count(); ++row) {
            EXPECT_EQ(read->ObjectIndex(row), held->ObjectIndex(row));
            EXPECT_EQ(read->Name(row), held->Name(row));
            EXPECT_EQ(read->HasProperties(row), held->HasProperties(row));
            for (int column = 0; column < held->ColumnCount(); ++column)
                EXPECT_EQ(read->Text(row, column), held->Text(row, column)) << row << ' ' << column;
        }
    }
}

TEST(MinorBodyList, APlaceIsAskedForOnlyWhenItsRowIsShownOrItsColumnSorted)
{
    auto given = std::make_unique<CGivenRows>(Bodies(500, false));
    CGivenRows& rows = *given;
    const auto list = MakeMinorBodyList(SearchListKind::Asteroids, std::move(given));
    const QCollator collator = CollatorOf("en_US");
    // Sorting by name, in either direction, must read no place and bring nothing to the date.
    SortSearchRows(*list, 0, false, collator);
    SortSearchRows(*list, 0, true, collator);
    EXPECT_EQ(rows.m_asked, 0);
    EXPECT_EQ(rows.m_broughtToDate, 0);
    // Row 7's constellation, its magnitude, then its constellation again make one read: the list
    // keeps a row's place once read and gets both values with it.
    list->Text(7, 1);
    list->Text(7, 2);
    list->Text(7, 1);
    EXPECT_EQ(rows.m_asked, 1);
    // A sort by magnitude brings every row to the date and looks up no
    // constellation.
    SortSearchRows(*list, 2, false, collator);
    // One bulk update for the whole sort; m_constellationsAsked stays at the single read of row 7.
    EXPECT_EQ(rows.m_broughtToDate, 1);
    EXPECT_EQ(rows.m_constellationsAsked, 1);
    SortSearchRows(*list, 1, false, collator);
    // After the constellation sort every place is known, so later sorts and texts, row 9 included,
    // must ask for none again.
    const int asked = rows.m_asked;
    SortSearchRows(*list, 1, true, collator);
    SortSearchRows(*list, 2, true, collator);
    list->Text(9, 1);
    list->Text(9, 2);
    EXPECT_EQ(rows.m_asked, asked);
}
