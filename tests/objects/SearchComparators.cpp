/*
 * Tests the comparators that order the names in the search lists, and the sorting built on them.
 * Each comparator test checks sample pairs by the sign of the result. It then runs the whole-table
 * ordering check over those samples plus the shared degenerate names. The last test builds every
 * kind of search list twice, from the same rows in two input orders, and requires every column to
 * sort to the same object order both ways. All tests share one collator with a fixed locale.
 */
#include "SearchComparators.h"

#include "SearchList.h"

#include <QCollator>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>

namespace {

// Fixes the locale to English (United States) so that collation results, such as "alpha" before
// "Beta", do not depend on the machine's settings.
QCollator Collator()
{
    return MakeSearchCollator(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Comparators may return any magnitude, so the tests compare only signs; for example, Sign(-42) is
// 0 - 1 = -1.
int Sign(int x)
{
    return (x > 0) - (x < 0);
}

using TextOrder = std::function<int(const QString&, const QString&)>;

// A strict weak ordering: irreflexive, antisymmetric, and transitive in both
// its order and its equivalence, over every triple of the texts.
void ExpectStrictWeakOrdering(const TextOrder& compare, const QStringList& texts, const char* what)
{
    // Computes each ordered pair's sign once into an n*n table, so the triple loop below does
    // lookups instead of n^3 comparator calls.
    const int n = static_cast<int>(texts.size());
    std::vector<int> table(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            table[static_cast<std::size_t>(i * n + j)] = Sign(compare(texts[i], texts[j]));
    }
    // Row i, column j holds the sign of compare(texts[i], texts[j]).
    const auto at = [&](int i, int j) { return table[static_cast<std::size_t>(i * n + j)]; };
    for (int i = 0; i < n; ++i) {
        // Irreflexivity: a text never sorts before itself.
        EXPECT_EQ(at(i, i), 0) << what << ": " << texts[i].toStdString();
        for (int j = 0; j < n; ++j) {
            // Antisymmetry: swapping the arguments must flip the sign, so a comparator that
            // answers -1 both ways fails here.
            EXPECT_EQ(at(i, j), -at(j, i)) << what << ": " << texts[i].toStdString() << " / "
                                           << texts[j].toStdString();
            for (int k = 0; k < n; ++k) {
                // If i <= j and j <= k, then i <= k must hold. When both are ties, the loop also
                // visits the reversed triple, which forces i and k to tie, so equivalence is
                // transitive too.
                if (at(i, j) <= 0 && at(j, k) <= 0) {
                    EXPECT_LE(at(i, k), 0) << what << ": " << texts[i].toStdString() << " / "
                                           << texts[j].toStdString() << " / " << texts[k].toStdString();
                }
            }
        }
    }
}

// Names that end early or hold little: no order may read past them.
const QStringList kDegenerate = {
    QString(), QStringLiteral(" "), QStringLiteral("()"), QStringLiteral("("), QStringLiteral(")"),
    QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("B"), QStringLiteral("M"), QStringLiteral("1"),
    QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("M1"), QStringLiteral("M1-"), QStringLiteral("B1"),
    // Digits of another script: never a number here, but the collation
    // sorts them among the digits.
    QStringLiteral("\u0665"), QStringLiteral("(\u0665) X"),
};

// Appends the degenerate names to a test's own list, so each ordering check also covers empty,
// one-letter and unparsable texts.
QStringList With(QStringList texts)
{
    return texts + kDegenerate;
}

} // namespace

// The cases show the expected reading: leading spaces are skipped, one sign is allowed only
// directly before the digits, and reading stops at the first non-digit. A text with no ASCII
// digits at its start, including other scripts' digits, reads 0.
TEST(SearchComparators, LeadingIntegerReadsAsTheCLibraryDoes)
{
    // Each case pairs an input text with its expected leading integer.
    const struct {
        const char* text;
        qint64 value;
    } cases[] = {
        {"", 0}, {" ", 0}, {"x1", 0}, {"12", 12}, {"  12x", 12}, {"-7", -7}, {"+7", 7}, {"- 7", 0},
        {"\u0661\u0662", 0}, {"99999999999999999999999", std::numeric_limits<qint64>::max() / 10},
    };
    for (const auto& c : cases) {
        const qint64 value = LeadingInteger(QString::fromUtf8(c.text));
        // The value max/10 marks the overflow case. There, only a positive result is required, not
        // an exact clamped value.
        if (c.value == std::numeric_limits<qint64>::max() / 10) {
            EXPECT_GT(value, 0) << c.text;
        } else {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(SearchComparators, AsteroidNames)
{
    const QCollator collator = Collator();
    const auto compare = [&](const char* a, const char* b) {
        return Sign(CompareAsteroidNames(collator, QString::fromUtf8(a), QString::fromUtf8(b)));
    };
    // Parenthesised numbers compare as numbers, so (9) comes before (10), although "(9" follows
    // "(1" as text.
    EXPECT_EQ(compare("(9) Metis", "(10) Hygiea"), -1);
    EXPECT_EQ(compare("(10) Hygiea", "(9) Metis"), 1);
    // Equal numbers tie, whatever name follows them.
    EXPECT_EQ(compare("(10) Hygiea", "(10) Other"), 0);
    // "433 Eros" has no parentheses, so it counts as unnumbered and goes after every numbered
    // name.
    EXPECT_EQ(compare("433 Eros", "(1) Ceres"), 1);
    // Numbered names before the others, which follow the collation.
    EXPECT_EQ(compare("(99942) Apophis", "1994 PC1 unnamed"), 1);
    EXPECT_EQ(compare("(5) Astraea", "Apophis"), -1);
    // Unnumbered names follow the collation, which ignores case here, so "Apophis" comes before
    // "bennu".
    EXPECT_EQ(compare("Apophis", "bennu"), -1);
    // A zero in parentheses still makes a name numbered.
    EXPECT_EQ(compare("(0) Zero", "Apophis"), -1);

    // "(0) Zero" and "(00) Zero" are both numbered zero, which gives the ordering check a tie
    // between differing texts.
    const QStringList names = With({QStringLiteral("(1) Ceres"), QStringLiteral("(2) Pallas"),
                                    QStringLiteral("(10) Hygiea"), QStringLiteral("(10) Other"),
                                    QStringLiteral("2004 MN4"), QStringLiteral("Apophis"), QStringLiteral("bennu"),
                                    QStringLiteral("(0) Zero"), QStringLiteral("(00) Zero")});
    ExpectStrictWeakOrdering([&](const QString& a, const QString& b) { return CompareAsteroidNames(collator, a, b); },
                             names, "asteroid names");
}

TEST(SearchComparators, CometNames)
{
    const QCollator collator = Collator();
    const auto compare = [&](const char* a, const char* b) {
        return Sign(CompareCometNames(collator, QString::fromUtf8(a), QString::fromUtf8(b)));
    };
    // The number before "P" compares as a number, so 2P comes before 10P.
    EXPECT_EQ(compare("1P/Halley", "2P/Encke"), -1);
    EXPECT_EQ(compare("2P/Encke", "10P/Tempel"), -1);
    // A fragment suffix after the number does not separate two comets.
    EXPECT_EQ(compare("73P-B/Schwassmann", "73P-C/Schwassmann"), 0);
    // Numbered comets before lettered designations ...
    EXPECT_EQ(compare("250P/Larson", "A/2017 U1"), -1);
    EXPECT_EQ(compare("C/1995 O1 (Hale-Bopp)", "1P/Halley"), 1);
    // ... which go by what follows their prefix.
    EXPECT_EQ(compare("C/1995 O1 (Hale-Bopp)", "P/1996 R2 (Lagerkvist)"), -1);
    EXPECT_EQ(compare("P/1995 A1", "C/1996 B1"), -1);
    EXPECT_EQ(compare("C/2020 F3", "P/2020 F3"), 0);
    // A one-letter name has nothing after its prefix.
    EXPECT_EQ(compare("C", "P"), 0);
    EXPECT_EQ(compare("C", "C/1"), -1);
    // Other names first.
    EXPECT_EQ(compare("", "1P/Halley"), -1);
    EXPECT_EQ(compare("*odd", "C/1995 O1"), -1);

    const QStringList names = With({QStringLiteral("1P/Halley"), QStringLiteral("2P/Encke"),
                                    QStringLiteral("10P/Tempel"), QStringLiteral("5P"), QStringLiteral("40P/x"),
                                    QStringLiteral("C/1995 O1"), QStringLiteral("P/1996 R2"),
                                    QStringLiteral("C/2020 F3"), QStringLiteral("P/2020 F3"), QStringLiteral("*odd"),
                                    QStringLiteral("\u0663 x")});
    ExpectStrictWeakOrdering([&](const QString& a, const QString& b) { return CompareCometNames(collator, a, b); },
                             names, "comet names");
}

TEST(SearchComparators, FlamsteedDesignations)
{
    const QCollator collator = Collator();
    const auto compare = [&](const char* a, const char* b) {
        return Sign(CompareFlamsteedDesignations(collator, QString::fromUtf8(a), QString::fromUtf8(b)));
    };
    // The leading number compares numerically, so 9 comes before 61. On equal numbers, the
    // constellation word decides.
    EXPECT_EQ(compare("9 Cygni", "61 Cygni"), -1);
    EXPECT_EQ(compare("61 Cygni", "61 Virginis"), -1);
    // The number decides before the constellation.
    EXPECT_EQ(compare("1 Aquarii", "2 Andromedae"), -1);
    EXPECT_EQ(compare("1 Andromedae", "1 Aquarii"), -1);
    // Only the genitive's first word counts.
    EXPECT_EQ(compare("1 Coronae Borealis", "1 Coronae Australis"), 0);
    EXPECT_EQ(compare("", "1 Aquarii"), -1);

    const QStringList names = With({QStringLiteral("9 Cygni"), QStringLiteral("61 Cygni"),
                                    QStringLiteral("61 Virginis"), QStringLiteral("1 Coronae Borealis"),
                                    QStringLiteral("1 Coronae Australis"), QStringLiteral("  7   Tauri")});
    ExpectStrictWeakOrdering(
        [&](const QString& a, const QString& b) { return CompareFlamsteedDesignations(collator, a, b); }, names,
        "Flamsteed designations");
}

TEST(SearchComparators, DeepSkyDesignations)
{
    const QCollator collator = Collator();
    const auto compare = [&](const char* a, const char* b) {
        return Sign(CompareDsoDesignations(collator, QString::fromUtf8(a), QString::fromUtf8(b)));
    };
    // Within one catalogue, numbers compare numerically, and a bare number comes before the same
    // number with a letter suffix.
    EXPECT_EQ(compare("NGC 224", "NGC 1976"), -1);
    EXPECT_EQ(compare("NGC 1976", "NGC 6992"), -1);
    EXPECT_EQ(compare("NGC 224", "NGC 224A"), -1);
    // The catalogue prefix decides first, so every IC entry comes before every NGC entry.
    EXPECT_EQ(compare("IC 434", "NGC 224"), -1);
    // M31 and M 31 are both of the catalogue M; M1-92 is a catalogue of its own.
    EXPECT_EQ(compare("M31", "M 31"), 0);
    EXPECT_EQ(compare("M 8", "M31"), -1);
    // The test requires catalogue M, whether written with or without a space, to come before the
    // catalogue written "M1-92".
    EXPECT_EQ(compare("M 110", "M1-92"), -1);
    // The number parts compare numerically even when no space separates them from the prefix.
    EXPECT_EQ(compare("B33", "B 143"), -1);
    // The number parts of ESO designations are texts.
    EXPECT_EQ(compare("ESO 350-40", "ESO 97-13"), -1);
    EXPECT_EQ(compare("PK 2+5.1", "PK 10-2.1"), 1);
    // A single word is all prefix.
    EXPECT_EQ(compare("Collinder", "Collinder 399"), -1);
    // Prefixes that differ only in case stay two catalogues, in one order.
    EXPECT_NE(compare("ngc 5", "NGC 7"), 0);

    const QStringList names = With({QStringLiteral("NGC 224"), QStringLiteral("NGC 1976"),
                                    QStringLiteral("NGC 224A"), QStringLiteral("ngc 5"), QStringLiteral("NGC 7"),
                                    QStringLiteral("IC 434"), QStringLiteral("M31"), QStringLiteral("M 31"),
                                    QStringLiteral("M1-92"), QStringLiteral("M 110"), QStringLiteral("B33"),
                                    QStringLiteral("ESO 350-40"), QStringLiteral("ESO 97-13"),
                                    QStringLiteral("Collinder"), QStringLiteral("  NGC   9")});
    ExpectStrictWeakOrdering([&](const QString& a, const QString& b) { return CompareDsoDesignations(collator, a, b); },
                             names, "deep-sky designations");
}

TEST(SearchComparators, ShowerDates)
{
    const QCollator collator = Collator();
    // The last argument tells the comparator whether the day comes first. With false, the texts
    // read as month/day.
    const auto monthFirst = [&](const char* a, const char* b) {
        return Sign(CompareShowerDates(collator, QString::fromUtf8(a), QString::fromUtf8(b), false));
    };
    const auto dayFirst = [&](const char* a, const char* b) {
        return Sign(CompareShowerDates(collator, QString::fromUtf8(a), QString::fromUtf8(b), true));
    };
    // Month decides first, so 04/22 follows 01/03 but comes before 08/12.
    EXPECT_EQ(monthFirst("04/22", "08/12"), -1);
    EXPECT_EQ(monthFirst("04/22", "01/03"), 1);
    EXPECT_EQ(monthFirst("12/14", "12/14"), 0);
    // Read as day/month, 28/12 is in December and goes after 01/01 and 15/11.
    EXPECT_EQ(dayFirst("28/12", "01/01"), 1);
    EXPECT_EQ(dayFirst("28/12", "15/11"), 1);
    // In the same month, the day decides: day 3 comes before day 12.
    EXPECT_EQ(dayFirst("03/01", "12/01"), -1);
    // The check runs for both layouts, because "12/01" and "01/12" swap their meaning between
    // them.
    for (const bool first : {false, true}) {
        ExpectStrictWeakOrdering(
            [&](const QString& a, const QString& b) { return CompareShowerDates(collator, a, b, first); },
            With({QStringLiteral("04/22"), QStringLiteral("08/12"), QStringLiteral("12/01"),
                  QStringLiteral("01/12")}),
            "shower dates");
    }
}

TEST(SearchComparators, NumbersAndTexts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN sorts after every number, even 1e9, and ties with itself, so lists holding NaN still
    // sort consistently.
    EXPECT_EQ(CompareNumbers(1.0, 2.0), -1);
    EXPECT_EQ(CompareNumbers(2.0, 2.0), 0);
    EXPECT_EQ(CompareNumbers(nan, 1e9), 1);
    EXPECT_EQ(CompareNumbers(-1e9, nan), -1);
    EXPECT_EQ(CompareNumbers(nan, nan), 0);
    const QCollator collator = Collator();
    EXPECT_EQ(Sign(CompareText(collator, QStringLiteral("alpha"), QStringLiteral("Beta"))), -1);
    // The text comparison follows the collator, which treats case variants as equal.
    EXPECT_EQ(CompareText(collator, QStringLiteral("ALPHA"), QStringLiteral("alpha")), 0);
}

// Sorting a list twice from different input orders gives one order, for every
// column of every kind of list, with ties and degenerate names among the rows.
TEST(SearchComparators, SortingDoesNotDependOnTheInputOrder)
{
    const QCollator collator = Collator();
    // With the degenerate names, this makes 29 names. Repeated names and case variants create ties
    // in the name columns.
    const QStringList names = With({QStringLiteral("Sirius"), QStringLiteral("sirius"), QStringLiteral("Vega"),
                                    QStringLiteral("(1) Ceres"), QStringLiteral("(10) Hygiea"),
                                    QStringLiteral("1P/Halley"), QStringLiteral("C/1995 O1"),
                                    QStringLiteral("61 Cygni"), QStringLiteral("61 Virginis"),
                                    QStringLiteral("NGC 224"), QStringLiteral("M 31"), QStringLiteral("M31")});
    const QStringList seconds = {QStringLiteral("Orion"), QStringLiteral("orion"), QString(),
                                 QStringLiteral("Lyra"), QStringLiteral("01/03")};
    // The name, second-text and magnitude arrays have lengths 29, 5 and 6, so taking o modulo each
    // length mixes the fields differently from row to row while leaving many ties in any single
    // column.
    const double magnitudes[] = {1.0, -1.46, 1.0, 1000000.0, 100.0, std::numeric_limits<double>::quiet_NaN()};

    // A fixed seed makes the shuffle, and so any failure, repeat from run to run.
    std::mt19937 random(12345);
    // Runs over every list kind below Count. The default branch covers the kinds that use the
    // plain row type.
    for (int kind = 0; kind < static_cast<int>(SearchListKind::Count); ++kind) {
        // Two copies of the same rows (objects 0 to n-1), shuffled apart.
        std::vector<int> objects(static_cast<std::size_t>(names.size() * 2));
        std::iota(objects.begin(), objects.end(), 0);
        const auto make = [&](const std::vector<int>& order) -> std::unique_ptr<CSearchList> {
            // Objects o and o + 29 share a name but differ in their other fields.
            const auto name = [&](int o) { return names[o % names.size()]; };
            const auto second = [&](int o) { return seconds[o % seconds.size()]; };
            const auto magnitude = [&](int o) { return magnitudes[o % std::size(magnitudes)]; };
            switch (static_cast<SearchListKind>(kind)) {
            case SearchListKind::Constellations: {
                std::vector<SConstellationSearchRow> rows;
                for (const int o : order)
                    rows.push_back({o, name(o), second(o), second(o + 1)});
                return MakeConstellationList(std::move(rows));
            }
            case SearchListKind::Asterisms: {
                std::vector<SAsterismSearchRow> rows;
                for (const int o : order)
                    rows.push_back({o, name(o), second(o)});
                return MakeAsterismList(std::move(rows));
            }
            case SearchListKind::DsoNames:
            case SearchListKind::DsoCatalogNumbers: {
                std::vector<SDsoSearchRow> rows;
                for (const int o : order)
                    rows.push_back({o, name(o), second(o), second(o + 2), magnitude(o)});
                return MakeDsoList(static_cast<SearchListKind>(kind), std::move(rows));
            }
            case SearchListKind::MeteorShowers: {
                std::vector<SMeteorShowerSearchRow> rows;
                for (const int o : order)
                    rows.push_back({o, name(o), second(o), QStringLiteral("12/14"), name(o + 1)});
                return MakeMeteorShowerList(std::move(rows), 1);
            }
            case SearchListKind::AsteroidPicks:
            case SearchListKind::CometPicks: {
                std::vector<SOrbitPickRow> rows;
                for (const int o : order)
                    rows.push_back({o, name(o), magnitude(o), magnitude(o + 1)});
                return MakeOrbitPickList(static_cast<SearchListKind>(kind), std::move(rows));
            }
            default: {
                std::vector<SSearchRow> rows;
                for (const int o : order)
                    rows.push_back({o, name(o), second(o), magnitude(o)});
                return MakeSearchRowList(static_cast<SearchListKind>(kind), std::move(rows));
            }
            }
        };
        std::vector<int> shuffled = objects;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        const std::unique_ptr<CSearchList> first = make(objects);
        const std::unique_ptr<CSearchList> second = make(shuffled);
        // Rows sit at different positions in the two lists, so the sorted rows are mapped back to
        // object indices before comparing. The lists match only if tied rows end in an order that
        // does not depend on their input position.
        for (int column = 0; column < first->ColumnCount(); ++column) {
            for (const bool descending : {false, true}) {
                std::vector<int> a;
                for (const int row : SortSearchRows(*first, column, descending, collator))
                    a.push_back(first->ObjectIndex(row));
                std::vector<int> b;
                for (const int row : SortSearchRows(*second, column, descending, collator))
                    b.push_back(second->ObjectIndex(row));
                EXPECT_EQ(a, b) << "kind " << kind << " column " << column << " descending " << descending;
            }
        }
    }
}
