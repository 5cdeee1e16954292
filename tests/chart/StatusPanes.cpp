#include "ChartTestSupport.h"

#include "Location.h"
#include "StatusPanes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct SPlaceCase {
    const char* name;
    int lonDeg, lonMin, lonSec, latDeg, latMin, latSec;
    double zone;
    double elevation;
    int unit;
    const char* coordinates;
    const char* timeZone;
    const char* elevationText;
};

} // namespace

TEST(StatusPanes, TextsDescribeThePlace)
{
    const SPlaceCase cases[] = {
        {"Kathmandu", 85, 19, 0, 27, 42, 30, 5.75, 1400.0, kElevationMetres,
         "Lon: 085° 19′ 00″ E, Lat: 27° 42′ 30″ N", "GMT+05:45", "1400 meters above sea level"},
        {"St. John's", -52, 42, 45, 47, 33, 42, -3.5, 2.5, kElevationFeet,
         "Lon: 052° 42′ 45″ W, Lat: 47° 33′ 42″ N", "GMT-03:30", "2.5 feet above sea level"},
        {"Punta Arenas", -70, 54, 0, -53, 9, 0, -3.0, 1.0, kElevationMetres,
         "Lon: 070° 54′ 00″ W, Lat: 53° 09′ 00″ S", "GMT-03:00", "1 meter above sea level"},
        {"Zürich", 8, 32, 0, 47, 22, 0, 1.0, 1.0, kElevationFeet,
         "Lon: 008° 32′ 00″ E, Lat: 47° 22′ 00″ N", "GMT+01:00", "1 foot above sea level"},
        {"Hobart", 147, 19, 0, -42, 52, 0, 10.0, 0.0, kElevationMetres,
         "Lon: 147° 19′ 00″ E, Lat: 42° 52′ 00″ S", "GMT+10:00", "0 meters above sea level"},
    };
    for (const SPlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        CLocation place;
        place.SetFromDms(c.name, c.lonDeg, c.lonMin, c.lonSec, c.latDeg, c.latMin, c.latSec, c.zone,
                         c.elevation, c.unit);
        const auto texts = StatusPaneTexts(place);
        EXPECT_EQ(texts[0], QString::fromUtf8(c.name));
        EXPECT_EQ(texts[1], QString::fromUtf8(c.coordinates));
        EXPECT_EQ(texts[2], QString::fromUtf8(c.timeZone));
        EXPECT_EQ(texts[3], QString::fromUtf8(c.elevationText));
    }
}

TEST(StatusPanes, ViewRewritesEveryPaneOnEachCallEvenForTheSamePlace)
{
    SChartFixture f;
    f.doc.m_location.SetFromDms("New York", -74, 0, 21, 40, 42, 51, -5.0, 10.0, kElevationMetres);
    // Daylight saving shifts the clock, not the place's zone: the pane keeps the standard offset.
    f.doc.m_dst = true;

    std::vector<std::pair<int, QString>> writes;
    f.view.UpdateStatusPanes(); // no writer installed yet: nothing to do, no crash
    f.view.SetStatusPaneWriter([&writes](int pane, const QString& text) { writes.emplace_back(pane, text); });
    f.view.UpdateStatusPanes();
    f.view.UpdateStatusPanes();

    const std::vector<std::pair<int, QString>> once = {
        {StatusPaneName, QStringLiteral("New York")},
        {StatusPaneCoordinates, QStringLiteral("Lon: 074° 00′ 21″ W, Lat: 40° 42′ 51″ N")},
        {StatusPaneTimeZone, QStringLiteral("GMT-05:00")},
        {StatusPaneElevation, QStringLiteral("10 meters above sea level")},
    };
    ASSERT_EQ(writes.size(), 2 * once.size());
    for (size_t i = 0; i < writes.size(); ++i)
        EXPECT_EQ(writes[i], once[i % once.size()]) << "write " << i;

    // The initial update after New or Open fills them too.
    writes.clear();
    f.view.OnInitialUpdate();
    EXPECT_EQ(writes, once);
}
