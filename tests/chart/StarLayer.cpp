#include "ChartTestSupport.h"

#include "StarCatalog.h"
#include "StarLayer.h"

#include <gtest/gtest.h>

TEST(StarLayer, SizeClassesFollowTheLimit)
{
    struct Case {
        double limit;
        int v;
        int sizeClass;
    };
    const Case cases[] = {
        {6.5, 6000, 0},   // at the whole-number part of the limit
        {6.5, 5400, 1},
        {6.5, -1460, 7},
        {6.5, -6000, 11}, // 12, held to the largest class
        {6.5, 9000, 0},   // fainter than the limit: the smallest class
        {6.0, 5501, 0},   // 0.499 rounds down
        {6.0, 5500, 1},   // 0.5 rounds up
        {StarMagnitudeLimit(14.0), 1000, 11}, // a limit of 14 acts as 12
        {StarMagnitudeLimit(14.0), 2000, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StarSizeClass(c.limit, c.v), c.sizeClass) << c.limit << " " << c.v;
}

TEST(StarLayer, MagnitudeCutoffTruncatesAndStaysInRange)
{
    EXPECT_EQ(MagnitudeCutoff(6.5, 1000.0), 6500);
    EXPECT_EQ(MagnitudeCutoff(7.5919, 1000.0), 7591);
    EXPECT_EQ(MagnitudeCutoff(7.591, 1000.0), 7591); // not the 7590 of its binary product
    EXPECT_EQ(MagnitudeCutoff(2.09, 1000.0), 2090);
    EXPECT_EQ(MagnitudeCutoff(8.05, 10.0), 80);
    EXPECT_EQ(MagnitudeCutoff(-1.5, 10.0), -15);
    // A limit beyond the stored range passes everything instead of wrapping.
    EXPECT_EQ(MagnitudeCutoff(40.0, 1000.0), 32767);
    EXPECT_EQ(MagnitudeCutoff(-40.0, 1000.0), -32768);
}

TEST(StarLayer, PaperDiscsGrowInElevenEqualSteps)
{
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(PaperStarRadius(k, 20.0, 0.2, 2.4), 4 + 4 * k) << k;
    // 0.2 mm and 2.4 mm at 11.8 pixels per mm: 2 and 28 pixels.
    EXPECT_EQ(PaperStarRadius(0, 11.8, 0.2, 2.4), 2);
    EXPECT_EQ(PaperStarRadius(11, 11.8, 0.2, 2.4), 28);
    EXPECT_EQ(PaperStarRadius(1, 11.8, 0.2, 2.4), 4); // 2 + 26/11, truncated
}

TEST(StarLayer, LabelPartsAreJoinedByCommas)
{
    SChartFixture f;
    CStarCatalog catalog;
    catalog.m_names[7] = QStringLiteral("Rigel");
    SStar rigel;
    rigel.nameNumber = 7;
    rigel.bayerLetter = u'\u03B2';
    rigel.flamsteed = 19;
    rigel.v = 130;
    rigel.parallax = 0.00378f;
    SStar plain;
    plain.v = 6123;
    SStar unnamed = rigel;
    unnamed.nameNumber = 9; // a slot without a name

    struct Case {
        const SStar* star;
        bool name, bayer, flamsteed, mag;
        const char* text;
    };
    const Case cases[] = {
        {&rigel, true, true, true, true, "Rigel, Beta, 19, 0.130"},
        {&rigel, true, false, false, false, "Rigel"},
        {&rigel, false, false, true, true, "19, 0.130"},
        {&plain, true, true, true, true, "6.123"}, // no leading separator
        {&unnamed, true, true, false, false, "Beta"},
        {&plain, false, false, false, false, ""},
    };
    f.doc.m_prefsBayerType = 0;
    f.doc.m_starsLabelDist = false;
    for (const Case& c : cases) {
        f.doc.m_starsLabelName = c.name;
        f.doc.m_starsLabelBayer = c.bayer;
        f.doc.m_starsLabelFlamsteed = c.flamsteed;
        f.doc.m_starsLabelMag = c.mag;
        EXPECT_EQ(StarLabelText(f.doc, catalog, *c.star), QString::fromUtf8(c.text));
    }
    // The distance comes from the parallax, and only with one.
    f.doc.m_starsLabelName = f.doc.m_starsLabelBayer = f.doc.m_starsLabelFlamsteed = false;
    f.doc.m_starsLabelMag = false;
    f.doc.m_starsLabelDist = true;
    EXPECT_TRUE(StarLabelText(f.doc, catalog, rigel).endsWith(QStringLiteral(" ly")));
    EXPECT_EQ(StarLabelText(f.doc, catalog, plain), QString());
}
