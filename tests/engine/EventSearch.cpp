#include "Constants.h"
#include "EventSearch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SEventContext PlaceAt(double latitudeDeg)
{
    SEventContext context;
    context.location.Set("Test", 0.0, latitudeDeg * kDegToRad, 0.0, 0.0, 0);
    return context;
}

double Hours(const CDateTime& t)
{
    return t.m_hour + t.m_minute / 60.0 + t.m_second / 3600.0;
}

} // namespace

TEST(EventSearch, FixedObjectsRiseTransitAndSetOnlyWhenTheyCan)
{
    const SEventContext north = PlaceAt(50.0);
    const double h0 = EventRefractionTerm(north);
    struct Case {
        double decDeg;
        bool rises;
        bool transits;
    };
    const Case cases[] = {
        { 10.0, true, true },   // an ordinary star
        { 80.0, false, true },  // circumpolar: transits, never rises or sets
        { -60.0, false, false } // never rises: no slot is written at all
    };
    for (const Case& c : cases) {
        for (int event : { kRiseEvent, kTransitEvent, kSetEvent }) {
            CDateTime date { CDateTime::kLocal, 2024, 6, 1, 5, 6, 7 };
            double azimuth = 123.0;
            const bool expected = event == kTransitEvent ? c.transits : c.rises;
            EXPECT_EQ(FindFixedRiseTransitSet(north, date, 2.0, c.decDeg * kDegToRad, event, h0,
                                              &azimuth),
                      expected)
                << c.decDeg << " " << event;
            EXPECT_EQ(date.m_day, 1);
            if (!expected) {
                EXPECT_EQ(date.m_hour, -1);
                EXPECT_EQ(date.m_minute, 0);
                EXPECT_EQ(date.m_second, 0);
                EXPECT_EQ(azimuth, 123.0);
            } else if (event == kTransitEvent) {
                // The transit's "azimuth" is the altitude at transit.
                EXPECT_NEAR(azimuth * kRadToDeg, 90.0 - std::fabs(50.0 - c.decDeg), 0.01);
            }
        }
    }
}

TEST(EventSearch, TimeForSiderealTimeIsTheTransitNearestNoon)
{
    const SEventContext context = PlaceAt(0.0);
    CDateTime noonLst { CDateTime::kLocal, 2024, 6, 1, 0, 0, 0 };
    const double lst0 = ReferenceSiderealTime(context, noonLst);
    for (double offsetHours : { -11.0, -3.0, 0.0, 4.5, 11.0 }) {
        CDateTime date = noonLst;
        ASSERT_TRUE(TimeForSiderealTime(context, date, lst0 + offsetHours * kHourToRad, 0.0));
        // A sidereal hour is a little shorter than a clock hour.
        EXPECT_NEAR(Hours(date), 12.0 + offsetHours * 0.99727, 2.0 / 3600.0) << offsetHours;
    }
}
