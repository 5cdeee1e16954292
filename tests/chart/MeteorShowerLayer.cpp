#include "ChartTestSupport.h"

#include "DateTime.h"
#include "MeteorShower.h"
#include "MeteorShowerLayer.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

CMeteorShower Shower(int beginMonth, int beginDay, int endMonth, int endDay, int maxMonth, int maxDay)
{
    CMeteorShower s;
    s.m_name = QStringLiteral("Lyrids");
    s.m_abbrev = QStringLiteral("LYR");
    s.m_beginMonth = beginMonth;
    s.m_beginDay = beginDay;
    s.m_endMonth = endMonth;
    s.m_endDay = endDay;
    s.m_maxMonth = maxMonth;
    s.m_maxDay = maxDay;
    return s;
}

CDateTime Universal(int year, int month, int day, int hour, int minute, int second)
{
    CDateTime t;
    t.m_kind = CDateTime::kUniversal;
    t.m_year = year;
    t.m_month = month;
    t.m_day = day;
    t.m_hour = hour;
    t.m_minute = minute;
    t.m_second = second;
    return t;
}

// One shower whose radiant (J2000.0 degrees) the chart is centred on.
struct SShowerChart : SChartFixture {
    SShowerChart(int raDeg, int decDeg)
    {
        CMeteorShower s = Shower(4, 16, 4, 25, 4, 22);
        s.m_ra = raDeg;
        s.m_dec = decDeg;
        doc.m_meteorShowers = {s};
        doc.m_meteorShowerCount = 1;
        view.AllocateMeteorShowerHitList();
        doc.m_showMeteorShowers = true;
        doc.m_meteorShowersLabels = false;
        doc.m_meteorShowersShowerSel = 0;
        doc.m_viewFov = Deg(30.0);
        doc.m_universalTime = Universal(2000, 1, 1, 12, 0, 0);
        view.Target().m_target = {ObjectMeteorShower, 0};
        view.Target().m_locked = true;
    }
};

QRect InkBox(const QImage& image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(MeteorShowerLayer, ActivityByUniversalDate)
{
    struct Case {
        CMeteorShower shower;
        CDateTime now;
        bool active;
    };
    const CMeteorShower yearEnd = Shower(12, 28, 1, 12, 1, 4);
    const CMeteorShower august = Shower(7, 17, 8, 24, 8, 12);
    const CMeteorShower oneDay = Shower(5, 6, 5, 6, 5, 6);
    const Case cases[] = {
        {yearEnd, Universal(2024, 1, 5, 12, 0, 0), true},
        {yearEnd, Universal(2024, 12, 30, 0, 0, 0), true},
        {yearEnd, Universal(2024, 6, 1, 0, 0, 0), false},
        {august, Universal(2024, 8, 24, 23, 59, 0), true},
        {august, Universal(2024, 8, 25, 0, 0, 1), false},
        {august, Universal(2024, 7, 17, 0, 0, 0), true},
        {august, Universal(2024, 7, 16, 23, 59, 59), false},
        {oneDay, Universal(2024, 5, 6, 18, 0, 0), true},
        {oneDay, Universal(2024, 5, 7, 0, 0, 1), false},
        {oneDay, Universal(2024, 5, 5, 23, 59, 59), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMeteorShowerActive(c.shower, c.now), c.active)
            << c.now.m_month << "/" << c.now.m_day << " " << c.now.m_hour << ":" << c.now.m_minute;
}

TEST(MeteorShowerLayer, LabelParts)
{
    const CMeteorShower s = Shower(4, 16, 4, 25, 4, 22);
    struct Case {
        bool name, abbrev, dates, dayFirst;
        const char* text;
    };
    const Case cases[] = {
        {true, true, true, false, "Lyrids, LYR, 04/16-04/25, 04/22"},
        {false, false, true, true, "16/04-25/04, 22/04"},
        {false, true, false, false, "LYR"},
        {false, false, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeteorShowerLabel(s, c.name, c.abbrev, c.dates, c.dayFirst), QString::fromLatin1(c.text));
}

TEST(MeteorShowerLayer, RadiantListedHitAndDrawn)
{
    SShowerChart f(271, 34);
    f.doc.m_viewBelowHorizon = true;
    f.Render(400, 300);
    ASSERT_EQ(f.view.Hits().m_showerHits.count, 1);
    const SHitEntry e = f.view.Hits().m_showerHits[0];
    EXPECT_EQ(e.index, 0);
    EXPECT_NEAR(e.x, 200, 1);
    EXPECT_NEAR(e.y, 150, 1);
    EXPECT_EQ(e.radius, 7);
    double ra = 0.0, dec = 0.0;
    EXPECT_TRUE(f.view.GetObjectPosition(ObjectMeteorShower, 0, ra, dec));
    EXPECT_EQ(ra, f.doc.m_meteorShowers[0].m_raOfDate);
    EXPECT_EQ(dec, f.doc.m_meteorShowers[0].m_decOfDate);
    EXPECT_FALSE(f.view.GetObjectPosition(ObjectMeteorShower, 1, ra, dec));
    const SObjectRef hit = f.view.HitTestMeteorShowers(e.x, e.y + 9);
    EXPECT_EQ(hit.type, ObjectMeteorShower);
    EXPECT_EQ(hit.index, 0);
    EXPECT_EQ(f.view.HitTestMeteorShowers(e.x, e.y + 10).type, ObjectNone);

    // The glyph: rays from 3 to 7 pixels off the centre, the middle empty.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        DrawMeteorShowerRadiant(painter, f.view.LayerContext(painter), SHitEntry{0, 50, 50, 7});
    }
    const QRgb black = QColor(Qt::black).rgb();
    EXPECT_EQ(InkBox(image, black), QRect(43, 43, 15, 15));
    EXPECT_EQ(image.pixel(50, 50), black);
    EXPECT_EQ(image.pixel(52, 50), black);
    EXPECT_NE(image.pixel(53, 50), black);
    EXPECT_NE(image.pixel(53, 53), black);
}

TEST(MeteorShowerLayer, FilteredByDateHorizonAndShowFlag)
{
    struct Case {
        int decDeg;
        bool belowHorizon;
        int selection;
        CDateTime now;
        bool shown;
        int listed;
    };
    const Case cases[] = {
        {34, true, 1, Universal(2000, 4, 20, 12, 0, 0), true, 1},  // active
        {34, true, 1, Universal(2000, 6, 1, 12, 0, 0), true, 0},   // over
        {34, true, 0, Universal(2000, 6, 1, 12, 0, 0), true, 1},   // every shower
        {34, true, 0, Universal(2000, 4, 20, 12, 0, 0), false, 0}, // layer hidden
        {-80, false, 0, Universal(2000, 4, 20, 12, 0, 0), true, 0}, // never rises at 50 N
        {-80, true, 0, Universal(2000, 4, 20, 12, 0, 0), true, 1},
    };
    for (const Case& c : cases) {
        SShowerChart f(271, c.decDeg);
        f.doc.m_viewBelowHorizon = c.belowHorizon;
        f.doc.m_meteorShowersShowerSel = c.selection;
        f.doc.m_universalTime = c.now;
        f.doc.m_showMeteorShowers = c.shown;
        if (!c.shown) {
            f.doc.UpdateMeteorShowers();
            f.view.Target().m_locked = true;
        }
        f.Render(400, 300);
        EXPECT_EQ(f.view.Hits().m_showerHits.count, c.listed) << c.decDeg << " " << c.now.m_month;
    }
}
