#include "CatalogNameOrder.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList Sorted(QStringList names, NameLess less)
{
    std::sort(names.begin(), names.end(), less);
    return names;
}

// Irreflexive, asymmetric, transitive, with transitive incomparability, over
// every pair and triple of the names.
void ExpectStrictWeakOrdering(const QStringList& names, NameLess less)
{
    const int n = static_cast<int>(names.size());
    for (int a = 0; a < n; ++a) {
        EXPECT_FALSE(less(names[a], names[a])) << names[a].toStdString();
        for (int b = 0; b < n; ++b) {
            const bool ab = less(names[a], names[b]);
            const bool ba = less(names[b], names[a]);
            EXPECT_FALSE(ab && ba) << names[a].toStdString() << " / " << names[b].toStdString();
            // The tie-break leaves only identical names equivalent.
            if (names[a] != names[b]) {
                EXPECT_TRUE(ab || ba) << names[a].toStdString() << " / " << names[b].toStdString();
            }
            for (int c = 0; c < n; ++c) {
                if (ab && less(names[b], names[c])) {
                    EXPECT_TRUE(less(names[a], names[c]))
                        << names[a].toStdString() << " < " << names[b].toStdString() << " < "
                        << names[c].toStdString();
                }
            }
        }
    }
}

const QStringList kAsteroidNames = {
    QStringLiteral("(10) Hygiea"),   QStringLiteral("(2) Pallas"),  QStringLiteral("(1) Ceres"),
    QStringLiteral("Ceres"),         QStringLiteral("ceres"),       QStringLiteral("2004 MN4"),
    QStringLiteral("(2) pallas"),    QStringLiteral("(433) Eros"),  QStringLiteral("Asteroid"),
    QStringLiteral("(Eros)"),        QStringLiteral(""),            QStringLiteral("-x"),
    QStringLiteral("10 Hygiea"),     QStringLiteral("Éros"),        QStringLiteral("(0) nothing"),
};

const QStringList kCometNames = {
    QStringLiteral("1P/Halley"),     QStringLiteral("2P/Encke"),     QStringLiteral("12P/Pons-Brooks"),
    QStringLiteral("C/2020 F3 (NEOWISE)"), QStringLiteral("P/2010 A2 (LINEAR)"), QStringLiteral("C/1995 O1 (Hale-Bopp)"),
    QStringLiteral("c/1995 o1 (hale-bopp)"), QStringLiteral("A/2017 U1"), QStringLiteral("(comet)"),
    QStringLiteral("[x]"),           QStringLiteral("{x}"),          QStringLiteral("Énorme"),
    QStringLiteral(""),              QStringLiteral("1P/halley"),    QStringLiteral("Comet"),
};

} // namespace

TEST(CatalogNameOrder, AsteroidsByNumberThenName)
{
    // 2 before 10, although "(10" comes first as text; unnumbered names after
    // the numbered ones, "(" before letters; case-only differences together.
    EXPECT_TRUE(AsteroidNameLess(QStringLiteral("(2) Pallas"), QStringLiteral("(10) Hygiea")));
    EXPECT_FALSE(AsteroidNameLess(QStringLiteral("(10) Hygiea"), QStringLiteral("(2) Pallas")));
    EXPECT_TRUE(AsteroidNameLess(QStringLiteral("(433) Eros"), QStringLiteral("Ceres")));
    EXPECT_TRUE(AsteroidNameLess(QStringLiteral("(Eros)"), QStringLiteral("Asteroid")));
    EXPECT_EQ(AsteroidNameNumber(QStringLiteral("(433) Eros")), 433);
    EXPECT_EQ(AsteroidNameNumber(QStringLiteral("2004 MN4")), 2004);
    EXPECT_EQ(AsteroidNameNumber(QStringLiteral("Ceres")), 0);
    EXPECT_EQ(AsteroidNameNumber(QStringLiteral("((7))x")), 7);

    EXPECT_EQ(Sorted({QStringLiteral("Vesta"), QStringLiteral("(10) Hygiea"), QStringLiteral("(2) Pallas"),
                      QStringLiteral("(1) Ceres"), QStringLiteral("astraea")},
                     AsteroidNameLess),
              (QStringList{QStringLiteral("(1) Ceres"), QStringLiteral("(2) Pallas"), QStringLiteral("(10) Hygiea"),
                           QStringLiteral("astraea"), QStringLiteral("Vesta")}));
    ExpectStrictWeakOrdering(kAsteroidNames, AsteroidNameLess);
}

TEST(CatalogNameOrder, CometsDigitsFirstThenLettersWithoutPrefix)
{
    EXPECT_TRUE(CometNameLess(QStringLiteral("2P/Encke"), QStringLiteral("12P/Pons-Brooks")));
    EXPECT_TRUE(CometNameLess(QStringLiteral("12P/Pons-Brooks"), QStringLiteral("A/2017 U1")));
    // Letters compare without "C/", "P/": 1995 before 2010 before 2020.
    EXPECT_EQ(Sorted({QStringLiteral("C/2020 F3 (NEOWISE)"), QStringLiteral("P/2010 A2 (LINEAR)"),
                      QStringLiteral("C/1995 O1 (Hale-Bopp)"), QStringLiteral("1P/Halley")},
                     CometNameLess),
              (QStringList{QStringLiteral("1P/Halley"), QStringLiteral("C/1995 O1 (Hale-Bopp)"),
                           QStringLiteral("P/2010 A2 (LINEAR)"), QStringLiteral("C/2020 F3 (NEOWISE)")}));
    // Other first characters stand where they collate: "(" before the
    // digits, "[" between digits and letters, "{" after the letters.
    EXPECT_EQ(Sorted({QStringLiteral("{x}"), QStringLiteral("C/1995 O1"), QStringLiteral("[x]"),
                      QStringLiteral("1P/Halley"), QStringLiteral("(comet)")},
                     CometNameLess),
              (QStringList{QStringLiteral("(comet)"), QStringLiteral("1P/Halley"), QStringLiteral("[x]"),
                           QStringLiteral("C/1995 O1"), QStringLiteral("{x}")}));
    ExpectStrictWeakOrdering(kCometNames, CometNameLess);
}

TEST(CatalogNameOrder, MeteorShowersIgnoreCaseLocationsDoNot)
{
    const QStringList showers = {QStringLiteral("perseids"), QStringLiteral("Orionids"),
                                 QStringLiteral("Perseids"), QStringLiteral("eta Aquariids"),
                                 QStringLiteral("Leonids")};
    EXPECT_EQ(Sorted(showers, MeteorShowerNameLess),
              (QStringList{QStringLiteral("eta Aquariids"), QStringLiteral("Leonids"), QStringLiteral("Orionids"),
                           QStringLiteral("Perseids"), QStringLiteral("perseids")}));
    ExpectStrictWeakOrdering(showers + kAsteroidNames, MeteorShowerNameLess);

    // Places: code units, every capital before every small letter.
    EXPECT_EQ(Sorted({QStringLiteral("aachen"), QStringLiteral("Zurich"), QStringLiteral("Aachen")},
                     LocationNameLess),
              (QStringList{QStringLiteral("Aachen"), QStringLiteral("Zurich"), QStringLiteral("aachen")}));
}

TEST(CatalogNameOrder, TheProcessLocaleDoesNotMatter)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // Swedish sorts "Ö" after "Z"; the lists compare the same everywhere.
    const bool swedish = MeteorShowerNameLess(QStringLiteral("Zeta"), QStringLiteral("Östra"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool german = MeteorShowerNameLess(QStringLiteral("Zeta"), QStringLiteral("Östra"));
    QLocale::setDefault(previous);
    EXPECT_EQ(swedish, german);
    EXPECT_TRUE(CompareNamesNoCase(QStringLiteral("abc"), QStringLiteral("ABC")) != 0);
}

TEST(CatalogNameOrder, FindNextWrapsAndMatchesInside)
{
    const QStringList names = {QStringLiteral("Berlin"), QStringLiteral("Bern"), QStringLiteral("Ottawa"),
                               QStringLiteral("Paris")};
    struct Case {
        const char* text;
        int selected;
        int found;
    };
    const Case cases[] = {
        {"ber", -1, 0},    // from the top with nothing selected
        {"ber", 0, 1},     // on from the selection
        {"ber", 1, 0},     // round the end
        {"RIS", 0, 3},     // the end of a name, in capitals
        {"paris", 3, 3},   // only in the selected entry: found again
        {"tokyo", 2, -1},  // nowhere
        {"", 0, -1},       // nothing to find
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNextName(names, QString::fromUtf8(c.text), c.selected), c.found) << c.text << " " << c.selected;
    EXPECT_EQ(FindNextName({}, QStringLiteral("x"), -1), -1);

    EXPECT_EQ(FindNameNoCase(names, QStringLiteral("PARIS")), 3);
    EXPECT_EQ(FindNameForSelection({QStringLiteral("paris"), QStringLiteral("Paris")}, QStringLiteral("Paris")), 1);
    EXPECT_EQ(FindNameForSelection({QStringLiteral("paris"), QStringLiteral("Rome")}, QStringLiteral("PARIS")), 0);
}
