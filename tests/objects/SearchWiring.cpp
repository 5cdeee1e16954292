// The searches acting on a real chart view: the program's document and view
// as the start-up makes them, a name found and the chart centred on it by the
// next render.

#include "Constants.h"
#include "FindByText.h"
#include "OrbeluneView.h"
#include "SearchTestSupport.h"
#include "SearchViewActions.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SViewFixture {
    SViewFixture()
    {
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        Render();
    }
    ~SViewFixture() { doc.m_prefsMark = savedMark; }

    void Render()
    {
        QImage image(640, 480, QImage::Format_RGB32);
        view.RenderToImage(image);
    }

    COrbeluneDoc& doc = ShippedDocument();
    int savedMark = doc.m_prefsMark;
    COrbeluneView view;
    QStringList history;
    CViewSearchActions actions{view, [this](const QString& text) { history << text; }, {}};
    CObjectFinder finder;
};

// The angle between two directions (haversine: exact also for small angles).
double Separation(double ra1, double dec1, double ra2, double dec2)
{
    const double sinDec = std::sin((dec2 - dec1) / 2);
    const double sinRa = std::sin((ra2 - ra1) / 2);
    const double h = sinDec * sinDec + std::cos(dec1) * std::cos(dec2) * sinRa * sinRa;
    return 2.0 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

} // namespace

TEST(SearchWiring, AFoundStarIsCentredByTheNextRender)
{
    SViewFixture f;
    f.doc.m_prefsMark = 1;
    ASSERT_TRUE(FindAndCenterObject(f.doc, f.finder, QStringLiteral("Betelgeuse"), f.actions));
    EXPECT_TRUE(f.view.Target().m_centerPending);
    EXPECT_FALSE(f.view.Target().m_locked);
    EXPECT_TRUE(f.view.Target().m_marked);
    EXPECT_EQ(f.view.Target().m_target.type, ObjectStar);
    // A typed name goes to the history before the search, not from it.
    EXPECT_TRUE(f.history.isEmpty());
    f.Render();
    EXPECT_FALSE(f.view.Target().m_centerPending);
    const SStar& star = f.doc.m_starCatalog.m_stars[static_cast<std::size_t>(f.view.Target().m_target.index)];
    EXPECT_LT(Separation(f.view.Geometry().m_equSpan.centerLon, f.view.Geometry().m_equSpan.centerLat, star.raOfDate, star.decOfDate),
              1e-9);
    // Betelgeuse of date, not of J2000.0.
    EXPECT_GT(Separation(star.ra, star.dec, star.raOfDate, star.decOfDate), 50.0 * kArcsecToRad);

    // With the preference off the mark goes.
    f.doc.m_prefsMark = 0;
    ASSERT_TRUE(FindAndCenterObject(f.doc, f.finder, QStringLiteral("m 42"), f.actions));
    EXPECT_FALSE(f.view.Target().m_marked);
    f.Render();
    const CDsoEntry& nebula = f.doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(f.view.Target().m_target.index)];
    EXPECT_EQ(f.view.Target().m_target.type, ObjectDeepSky);
    EXPECT_LT(Separation(f.view.Geometry().m_equSpan.centerLon, f.view.Geometry().m_equSpan.centerLat, nebula.m_raOfDate,
                         nebula.m_decOfDate),
              1e-9);
}

TEST(SearchWiring, AReferencePointIsCentredAndNamedInTheHistory)
{
    SViewFixture f;
    f.view.Target().m_locked = true;
    ASSERT_TRUE(FindAndCenterObject(f.doc, f.finder, QStringLiteral("north celestial pole"), f.actions));
    EXPECT_FALSE(f.view.Target().m_locked);
    EXPECT_EQ(f.view.Target().m_target.type, ObjectFixedEquatorial);
    EXPECT_EQ(f.view.Target().m_target.index, -1);
    EXPECT_EQ(f.history, QStringList{QStringLiteral("North celestial pole")});
    f.Render();
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLat, kHalfPi, 1e-9);

    ASSERT_TRUE(FindAndCenterObject(f.doc, f.finder, QStringLiteral("galactic center"), f.actions));
    EXPECT_EQ(f.view.Target().m_target.type, ObjectFixedGalactic);
    EXPECT_NEAR(f.view.Target().m_fixedGal[0], 6.2822133, 1e-7);
    EXPECT_NEAR(f.view.Target().m_fixedGal[1], -0.00080625, 1e-8);
    f.Render();
    // The galactic centre lies in Sagittarius, near 17h 46m, -29 deg.
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLat * kRadToDeg, -29.0, 0.3);
    EXPECT_NEAR(f.view.Geometry().m_equSpan.centerLon * kRadToHour, 17.77, 0.05);
}

TEST(SearchWiring, NothingFoundLeavesTheChartAsItWas)
{
    SViewFixture f;
    f.view.Target().m_locked = true;
    f.view.Target().m_target = SObjectRef{ObjectSolarSystem, 5};
    f.view.Target().m_marked = true;
    EXPECT_FALSE(FindAndCenterObject(f.doc, f.finder, QStringLiteral("jupiter "), f.actions));
    EXPECT_TRUE(f.view.Target().m_locked);
    EXPECT_TRUE(f.view.Target().m_marked);
    EXPECT_EQ(f.view.Target().m_target.index, 5);
    EXPECT_TRUE(f.history.isEmpty());
}
