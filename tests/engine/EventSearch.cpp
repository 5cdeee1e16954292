#include "Constants.h"
#include "DateTimeText.h"
#include "EventSearch.h"
#include "Planet.h"

#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

SEventContext Place(double longitudeDeg, double latitudeDeg, double zone)
{
    SEventContext context;
    context.location.Set("Test", longitudeDeg * kDegToRad, latitudeDeg * kDegToRad, zone, 0.0,
                         kElevationMetres);
    return context;
}

CDateTime Day(int year, int month, int day)
{
    return CDateTime { CDateTime::kLocal, year, month, day, 0, 0, 0 };
}

// The universal Julian date of a search's local result.
double UniversalJd(const SEventContext& context, CDateTime local)
{
    local.ToUniversal(context.location.m_timeZone, context.dstCorrection);
    return local.GetJulianDate();
}

bool IsNoEvent(const CDateTime& t)
{
    return t.m_hour == -1 && t.m_minute == 0 && t.m_second == 0;
}

} // namespace

// Meeus's worked example (Astronomical Algorithms, rising, transit and setting):
// Venus at Boston on 1988 March 20, in universal time, from his interpolated
// fractions of the day 0.51766, 0.81980 and 0.12130.
TEST(EventSearch, VenusAtBostonMatchesThePublishedTimes)
{
    const SEventContext boston = Place(-71.0833, 42.3333, 0.0);
    const struct {
        int event;
        double hours;
    } cases[] = { { kRiseEvent, 0.51766 * 24.0 }, { kTransitEvent, 0.81980 * 24.0 },
                  { kSetEvent, 0.12130 * 24.0 } };
    for (const auto& c : cases) {
        CDateTime date = Day(1988, 3, 20);
        ASSERT_TRUE(FindPlanetRiseTransitSet(boston, date, kPlanetVenus, c.event)) << c.event;
        EXPECT_NEAR(Hours(date), c.hours, 20.0 / 3600.0) << c.event;
    }
}

TEST(EventSearch, PolarDayPolarNightAndTwilightDepths)
{
    const SEventContext arctic = Place(20.0, 70.0, 1.0);
    const SEventContext middle = Place(10.0, 50.0, 1.0);
    struct Case {
        const SEventContext* place;
        int month;
        bool rises;      // rise and set
        bool transits;
        bool civil;      // dawn and dusk of each depth
        bool nautical;
        bool astronomical;
    };
    const Case cases[] = {
        // Midnight sun: the Sun never sets, so there is no rise either, and
        // no twilight of any depth.
        { &arctic, 6, false, true, false, false, false },
        // Polar night: the Sun never rises, so not even its transit counts, but
        // it climbs to about -3.4 degrees and gives every twilight.
        { &arctic, 12, false, false, true, true, true },
        // Midsummer at 50 degrees: the Sun sinks only to about -16.6 degrees.
        { &middle, 6, true, true, true, true, false },
        { &middle, 12, true, true, true, true, true },
    };
    for (const Case& c : cases) {
        const double latitude = c.place->location.m_latitude * kRadToDeg;
        for (int event : { kRiseEvent, kTransitEvent, kSetEvent }) {
            CDateTime date = Day(2024, c.month, 21);
            const bool expected = event == kTransitEvent ? c.transits : c.rises;
            EXPECT_EQ(FindSunRiseTransitSet(*c.place, date, event), expected)
                << latitude << " " << c.month << " " << event;
            EXPECT_EQ(IsNoEvent(date), !expected);
        }
        const bool depths[3] = { c.civil, c.nautical, c.astronomical };
        for (int kind : { 0, 1, 2, 5 }) {
            const bool expected = depths[std::min(kind, 2)];
            CDateTime dawn = Day(2024, c.month, 21);
            CDateTime dusk = dawn;
            EXPECT_EQ(FindDawn(*c.place, dawn, kind), expected) << latitude << " " << c.month << " " << kind;
            EXPECT_EQ(FindDusk(*c.place, dusk, kind), expected) << latitude << " " << c.month << " " << kind;
            if (expected) {
                EXPECT_LT(Hours(dawn), Hours(dusk));
            }
        }
    }
}

TEST(EventSearch, TwilightDeepensInOrder)
{
    const SEventContext context = Place(10.0, 50.0, 1.0);
    double previousDawn = 24.0;
    double previousDusk = 0.0;
    // Sunrise, then civil, nautical and astronomical dawn: each earlier.
    CDateTime rise = Day(2024, 3, 1);
    CDateTime set = rise;
    ASSERT_TRUE(FindSunRiseTransitSet(context, rise, kRiseEvent));
    ASSERT_TRUE(FindSunRiseTransitSet(context, set, kSetEvent));
    previousDawn = Hours(rise);
    previousDusk = Hours(set);
    for (int kind : { kCivilTwilight, kNauticalTwilight, kAstronomicalTwilight }) {
        CDateTime dawn = Day(2024, 3, 1);
        CDateTime dusk = dawn;
        ASSERT_TRUE(FindDawn(context, dawn, kind));
        ASSERT_TRUE(FindDusk(context, dusk, kind));
        // Roughly 4 to 6 minutes of time per degree of depth at this latitude.
        EXPECT_GT(previousDawn - Hours(dawn), 0.3) << kind;
        EXPECT_LT(previousDawn - Hours(dawn), 0.8) << kind;
        EXPECT_GT(Hours(dusk) - previousDusk, 0.3) << kind;
        previousDawn = Hours(dawn);
        previousDusk = Hours(dusk);
    }
}

// The frame is the local calendar day of the place's clock: the same event
// instant must come out of any time zone, daylight-saving flag or side of the
// date line, on whichever local date it falls.
TEST(EventSearch, ZonesDateLineAndDaylightSavingNameTheSameInstant)
{
    struct Case {
        double longitude;
        double zone;
        double dst;
        int dayOffset; // the local date holding the reference's event
    };
    // The reference: sunrise at 0 degrees longitude, zone 0, about 06:00 UT.
    const Case cases[] = {
        { 0.0, 10.0, 0.0, 0 },   // 16:00 local, same date
        { 0.0, 14.0, -1.0, 0 },  // 21:00 local in summer time, same date
        { 0.0, -10.0, 0.0, -1 }, // 20:00 local of the previous date
        { 0.0, 0.0, -1.0, 0 },   // one hour later on the clock
    };
    const SEventContext reference = Place(0.0, -30.0, 0.0);
    CDateTime base = Day(2024, 3, 20);
    ASSERT_TRUE(FindSunRiseTransitSet(reference, base, kRiseEvent));
    for (const Case& c : cases) {
        SEventContext context = Place(c.longitude, -30.0, c.zone);
        context.dstCorrection = c.dst;
        CDateTime date = Day(2024, 3, 20 + c.dayOffset);
        ASSERT_TRUE(FindSunRiseTransitSet(context, date, kRiseEvent)) << c.zone;
        EXPECT_NEAR((UniversalJd(context, date) - UniversalJd(reference, base)) * kSecondsPerDay, 0.0, 2.0)
            << c.zone << " " << c.dst;
    }
    for (int event : { kRiseEvent, kTransitEvent, kSetEvent }) {
        // Both sides of the date line share the meridian but not the date: the
        // event on a date at 180 degrees east is the one on the day before at
        // 180 degrees west, at the same clock time.
        const SEventContext east = Place(180.0, 15.0, 12.0);
        const SEventContext west = Place(-180.0, 15.0, -12.0);
        CDateTime eastDate = Day(2024, 1, 1);
        CDateTime westDate = Day(2023, 12, 31);
        ASSERT_TRUE(FindMoonRiseTransitSet(east, eastDate, event));
        ASSERT_TRUE(FindMoonRiseTransitSet(west, westDate, event));
        EXPECT_EQ(eastDate.m_year, 2024);
        EXPECT_EQ(westDate.m_year, 2023);
        EXPECT_NEAR(Hours(eastDate), Hours(westDate), 1.5 / 3600.0) << event;
    }
}

// Across the switch from the Julian to the Gregorian calendar, 4 October 1582
// is followed by 15 October: sunrise moves by a day's worth, not ten days'.
TEST(EventSearch, GregorianSwitchIsOneDay)
{
    const SEventContext rome = Place(12.5, 41.9, 1.0);
    for (int event : { kRiseEvent, kSetEvent }) {
        CDateTime before = Day(1582, 10, 4);
        CDateTime after = Day(1582, 10, 15);
        ASSERT_TRUE(FindSunRiseTransitSet(rome, before, event));
        ASSERT_TRUE(FindSunRiseTransitSet(rome, after, event));
        EXPECT_EQ(after.m_day, 15);
        // About 1.5 minutes a day in October; ten days would be a quarter hour.
        EXPECT_NEAR(Hours(after) - Hours(before), event == kRiseEvent ? 0.025 : -0.025, 0.015) << event;
    }
}

TEST(EventSearch, RefractionAndSemiDiameterWidenTheDay)
{
    SEventContext context = Place(10.0, 50.0, 1.0);
    double withRefraction[2];
    double withoutRefraction[2];
    for (bool refraction : { true, false }) {
        context.atmosphericRefraction = refraction;
        for (int i = 0; i < 2; ++i) {
            CDateTime date = Day(2024, 3, 20);
            ASSERT_TRUE(FindSunRiseTransitSet(context, date, i == 0 ? kRiseEvent : kSetEvent));
            (refraction ? withRefraction : withoutRefraction)[i] = Hours(date);
        }
    }
    // 34' at 50 degrees near the equinox: about 3.5 minutes at each end.
    EXPECT_NEAR((withoutRefraction[0] - withRefraction[0]) * 60.0, 3.5, 0.3);
    EXPECT_NEAR((withRefraction[1] - withoutRefraction[1]) * 60.0, 3.5, 0.3);
}

TEST(EventSearch, OutputsAndRejectedArguments)
{
    const SEventContext context = Place(10.0, 50.0, 1.0);
    // Rise azimuth in the east, set in the west, the transit's "azimuth" is the
    // Sun's altitude at noon (90 - 50 degrees at the equinox).
    double azimuths[3] = { -9.0, -9.0, -9.0 };
    for (int event : { kRiseEvent, kTransitEvent, kSetEvent }) {
        CDateTime date { CDateTime::kUniversal, 2024, 3, 20, 7, 8, 9 };
        ASSERT_TRUE(FindSunRiseTransitSet(context, date, event, &azimuths[event]));
        EXPECT_EQ(date.m_kind, CDateTime::kUniversal);
        EXPECT_EQ(date.m_day, 20);
    }
    EXPECT_NEAR(azimuths[0] * kRadToDeg, 89.5, 1.0);
    EXPECT_NEAR(azimuths[1] * kRadToDeg, 40.0, 0.5);
    EXPECT_NEAR(azimuths[2] * kRadToDeg, 270.5, 1.0);

    // Unknown events and planets find nothing and leave the azimuth alone.
    struct Case {
        int planet;
        int event;
    };
    const Case bad[] = { { kPlanetMars, 3 }, { kPlanetMars, -1 }, { kPlanetEarth, kRiseEvent },
                         { 0, kRiseEvent }, { 10, kSetEvent } };
    for (const Case& c : bad) {
        CDateTime date = Day(2024, 3, 20);
        double azimuth = 123.0;
        EXPECT_FALSE(FindPlanetRiseTransitSet(context, date, c.planet, c.event, &azimuth));
        EXPECT_TRUE(IsNoEvent(date));
        EXPECT_EQ(azimuth, 123.0);
    }
    CDateTime date = Day(2024, 3, 20);
    EXPECT_FALSE(FindMoonRiseTransitSet(context, date, 7));
    EXPECT_TRUE(IsNoEvent(date));

    // A latitude that is not a number (a corrupt store) gives no rise or set.
    SEventContext nowhere = context;
    nowhere.location.m_latitude = std::nan("");
    for (int event : { kRiseEvent, kSetEvent }) {
        date = Day(2024, 3, 20);
        EXPECT_FALSE(FindSunRiseTransitSet(nowhere, date, event));
        EXPECT_FALSE(FindFixedRiseTransitSet(nowhere, date, 1.0, 0.2, event, 0.0));
        EXPECT_TRUE(IsNoEvent(date));
    }
}

// The iteration itself, on made-up bodies.
TEST(EventSearch, MovingIterationKeepsOrRejectsEstimates)
{
    const SEventContext context = Place(0.0, 50.0, 0.0);
    const CDateTime day = Day(2024, 6, 1);
    const double lst0 = ReferenceSiderealTime(context, day);
    const double h0 = 0.0;

    // A body that stops rising after the first pass: the first estimate is the
    // rise of a place the body has left. Where it stands at that time (and at
    // any other) it never comes up, so there is no rise, although the formula
    // has nothing to replace the first estimate with.
    int passes = 0;
    CDateTime date = day;
    double azimuth = 123.0;
    EXPECT_FALSE(FindMovingRiseTransitSet(context, date, kRiseEvent, [&](double, double) {
        return SEventPosition { lst0, passes++ == 0 ? 0.0 : -1.5, h0 };
    }, &azimuth));
    EXPECT_TRUE(IsNoEvent(date));
    EXPECT_EQ(azimuth, 123.0);

    // The local clock hours of an instant on that date (zone 0).
    const double midnight = day.GetJulianDate();
    const auto hoursOf = [&](double jd) { return (jd - midnight) * 24.0; };
    // The right ascension that transits at local time `hours` in the frame of
    // the day's noon.
    const auto transitingAt = [&](double hours) {
        return lst0 + (hours - 12.0) / kSiderealDayHours * kTwoPi;
    };

    // A body that, seen from the afternoon, transits at 04:00 and, seen from
    // the morning, at 20:00: the estimates swing across the day until the
    // passes run out, and the day itself has no meridian passage (at noon the
    // hour angle jumps through 12 hours, not through 0).
    passes = 0;
    date = day;
    EXPECT_FALSE(FindMovingRiseTransitSet(context, date, kTransitEvent, [&](double jd, double) {
        ++passes;
        const bool afternoon = std::fmod(hoursOf(jd) + 48.0, 24.0) >= 12.0;
        return SEventPosition { transitingAt(afternoon ? 4.0 : 20.0), 0.0, h0 };
    }));
    EXPECT_TRUE(IsNoEvent(date));
    EXPECT_GE(passes, 8);

    // Bodies drifting like the Moon, a little later each hour, whose transit
    // falls in the first or last minutes of the day: found at the minute,
    // although the formula alone can only give times 2 minutes or more from
    // midnight.
    for (double event : { 0.005, 0.02, 12.5, 23.97, 23.995 }) {
        date = day;
        ASSERT_TRUE(FindMovingRiseTransitSet(context, date, kTransitEvent, [&](double jd, double) {
            const double drift = 0.035 * (hoursOf(jd) - event);
            return SEventPosition { transitingAt(event + drift), 0.0, h0 };
        })) << event;
        EXPECT_NEAR(Hours(date), event, 1.0 / 3600.0) << event;
    }
}

// A transit in the last seconds of the day stays on that day: one in the
// last half second would round to 24:00:00 and carry the date on, and a
// report that shows the time without its date would then read 00:00 of the
// day searched. Bodies drifting like the Moon transit at 23:59:58 to 24:00:00
// in steps of a twentieth of a second.
TEST(EventSearch, AnEventInTheLastHalfSecondStaysOnItsDay)
{
    const SEventContext context = Place(0.0, 50.0, 0.0);
    const CDateTime day = Day(2026, 12, 16);
    const double lst0 = ReferenceSiderealTime(context, day);
    const double midnight = day.GetJulianDate();
    const SDateTimePrefs clock24 { .m_prefsTimeFormat = 1 };
    for (int k = 0; k <= 40; ++k) {
        const double event = 23.0 + 59.0 / 60.0 + (58.0 + 0.05 * k) / 3600.0;
        CDateTime date = day;
        ASSERT_TRUE(FindMovingRiseTransitSet(context, date, kTransitEvent, [&](double jd, double) {
            const double hours = (jd - midnight) * 24.0;
            const double drift = 0.035 * (hours - event);
            return SEventPosition { lst0 + (event + drift - 12.0) / kSiderealDayHours * kTwoPi, 0.0, 0.0 };
        })) << k;
        EXPECT_EQ(date.m_day, 16) << k;
        EXPECT_EQ(date.m_hour, 23) << k;
        EXPECT_EQ(date.m_minute, 59) << k;
        EXPECT_GE(date.m_second, 57) << k;
        EXPECT_EQ(date.FormatTimeShort(clock24), "23:59") << k;
    }
}

TEST(EventSearch, PlanetaryMoonsRiseAndSetWithTheirPlanet)
{
    SEventContext context;
    context.location.Set("Test", 10.0 * kDegToRad, 48.0 * kDegToRad, 1.0, 0.0, 0);
    struct Case {
        int moon;
        int planet;
        double minutes; // how far the moon's events may lie from the planet's
    };
    const Case cases[] = {
        { 12, 4, 1.0 }, { 14, 5, 2.0 }, { 23, 6, 4.0 }, { 30, 7, 1.0 }, { 31, 8, 1.0 },
    };
    for (const Case& c : cases) {
        for (int event : { kRiseEvent, kTransitEvent, kSetEvent }) {
            CDateTime moonTime { CDateTime::kLocal, 2024, 3, 10, 0, 0, 0 };
            CDateTime planetTime = moonTime;
            const bool moonFound = FindPlanetMoonRiseTransitSet(context, moonTime, c.moon, event);
            const bool planetFound = FindPlanetRiseTransitSet(context, planetTime, c.planet, event);
            ASSERT_EQ(moonFound, planetFound) << c.moon << " " << event;
            if (moonFound) {
                EXPECT_NEAR(Hours(moonTime) * 60.0, Hours(planetTime) * 60.0, c.minutes)
                    << c.moon << " " << event;
            }
        }
    }
    for (int notAMoon : { 11, 32, 35, -1 }) {
        CDateTime date { CDateTime::kLocal, 2024, 3, 10, 0, 0, 0 };
        EXPECT_FALSE(FindPlanetMoonRiseTransitSet(context, date, notAMoon, kRiseEvent)) << notAMoon;
        EXPECT_EQ(date.m_hour, -1);
    }
}
