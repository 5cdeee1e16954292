// A year of Sun and Moon risings and settings at two places, far from zone 0
// on either side, against the Swiss Ephemeris (tests/fixtures/events). With
// refraction off both time the upper limb of the topocentric disc at altitude
// zero, so the difference is the searches' own error; with it on the
// reference takes its standard atmosphere's horizon refraction instead of a
// fixed 34', which adds a few seconds.

#include "Constants.h"
#include "DeltaT.h"
#include "EventSearch.h"
#include "Moon.h"
#include "SiderealTime.h"
#include "Sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SReferenceEvent {
    int place;
    std::string body;
    int refraction;
    std::string event;
    double jd;
};

std::vector<SReferenceEvent> ReadReference()
{
    std::vector<SReferenceEvent> events;
    std::ifstream in(ORBELUNE_FIXTURES "/events/rise_set_2024.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        SReferenceEvent event;
        if (fields >> event.place >> event.body >> event.refraction >> event.event >> event.jd)
            events.push_back(event);
    }
    return events;
}

SEventContext ReferencePlace(int place)
{
    SEventContext context;
    if (place == 0)
        context.location.Set("North", -104.99 * kDegToRad, 39.74 * kDegToRad, -7.0, 0.0, kElevationMetres);
    else
        context.location.Set("South", 174.78 * kDegToRad, -41.29 * kDegToRad, 12.0, 0.0, kElevationMetres);
    return context;
}

// The universal Julian date of a local date and clock time.
double UniversalJd(const SEventContext& context, CDateTime local)
{
    local.ToUniversal(context.location.m_timeZone, context.dstCorrection);
    return local.GetJulianDate();
}

} // namespace

TEST(EventSearchYear, SunAndMoonAgreeWithTheSwissEphemerisWithinAMinute)
{
    const std::vector<SReferenceEvent> reference = ReadReference();
    ASSERT_GT(reference.size(), 5000u);
    constexpr double kSecond = 1.0 / kSecondsPerDay;

    for (int place : { 0, 1 }) {
        for (const std::string body : { "sun", "moon" }) {
            for (int refraction : { 1, 0 }) {
                SEventContext context = ReferencePlace(place);
                context.atmosphericRefraction = refraction != 0;
                for (int event : { kRiseEvent, kSetEvent }) {
                    const std::string name = event == kRiseEvent ? "rise" : "set";
                    std::vector<double> times;
                    for (const SReferenceEvent& r : reference) {
                        if (r.place == place && r.body == body && r.refraction == refraction && r.event == name)
                            times.push_back(r.jd);
                    }
                    double largest = 0.0;
                    int found = 0;
                    CDateTime day { CDateTime::kLocal, 2024, 1, 1, 0, 0, 0 };
                    for (; day.m_year == 2024; day.AddDays(1)) {
                        CDateTime result = day;
                        const bool ok = body == "sun" ? FindSunRiseTransitSet(context, result, event)
                                                      : FindMoonRiseTransitSet(context, result, event);
                        const double dayStart = UniversalJd(context, day);
                        if (!ok) {
                            // Only the Moon skips a day, and then the reference
                            // has no such event on that local date either.
                            for (double t : times)
                                EXPECT_FALSE(t > dayStart + kSecond && t < dayStart + 1.0 - kSecond)
                                    << body << " " << name << " " << day.m_month << "-" << day.m_day;
                            continue;
                        }
                        ++found;
                        const double jd = UniversalJd(context, result);
                        double nearest = 1e9;
                        for (double t : times)
                            nearest = std::fabs(t - jd) < std::fabs(nearest) ? t - jd : nearest;
                        const double seconds = std::fabs(nearest) * kSecondsPerDay;
                        largest = std::max(largest, seconds);
                        EXPECT_LT(seconds, 60.0) << place << " " << body << " " << name << " "
                                                 << day.m_month << "-" << day.m_day;
                    }
                    EXPECT_GT(found, body == "sun" ? 365 : 340);
                    std::cout << "place " << place << " " << body << " " << name << " refraction "
                              << refraction << ": " << found << " events, largest difference "
                              << largest << " s\n";
                }
            }
        }
    }
}

// A year of sunrises, sunsets and twilights far north, where on some nights
// the Sun only just reaches (or only just misses) an event's altitude, and of
// moonrises and moonsets at 69.7 degrees, where the Moon's declination sweeps
// it from never rising to never setting every fortnight, against every
// crossing of those altitudes that PyEphem finds in the body's altitude itself
// (tests/fixtures/events/twilight_2026.txt). An event is reported only where
// the body really is at the event's altitude, and none is missed whose dip
// below (or rise above) that altitude reaches 0.01 degrees.
namespace {

struct SCrossing {
    int place;
    std::string level; // sun, civil, nautical, astronomical
    std::string kind;  // rise, set, miss
    double jd;
    double depth;      // degrees past the level (a miss: short of it)
};

std::vector<SCrossing> ReadCrossings()
{
    std::vector<SCrossing> crossings;
    std::ifstream in(ORBELUNE_FIXTURES "/events/twilight_2026.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        SCrossing c;
        if (fields >> c.place >> c.level >> c.kind >> c.jd >> c.depth)
            crossings.push_back(c);
    }
    return crossings;
}

// The fixture's places, each on its zone's clock without daylight saving.
SEventContext FarNorth(int place)
{
    constexpr double kPlaces[3][3] = { { 10.75, 60.0, 1.0 }, { 25.47, 65.0, 2.0 }, { 18.95, 69.7, 1.0 } };
    SEventContext context;
    context.location.Set("Far north", kPlaces[place][0] * kDegToRad, kPlaces[place][1] * kDegToRad,
                         kPlaces[place][2], 0.0, kElevationMetres);
    return context;
}

// The topocentric altitude of the Sun (or, for the level "moon", the Moon) at
// a universal Julian date, and the event altitude of the level there
// (radians).
double Altitude(const SEventContext& context, double jd, const std::string& level, double& h0)
{
    const double jde = jd + DeltaT(jd);
    SSun sun;
    SunApparentPosition(sun, jd, jde, context.location);
    double ra = sun.m_topocentricRa;
    double dec = sun.m_topocentricDec;
    h0 = kHorizonRefraction - sun.m_diameter / 2.0;
    if (level == "moon") {
        SMoon moon;
        ComputeMoon(moon, jd, jde, context.location, sun.m_ra, sun.m_dec, sun.m_distance, sun.m_longitude);
        ra = moon.m_topocentricRa;
        dec = moon.m_topocentricDec;
        h0 = kHorizonRefraction - moon.m_diameter / 2.0;
    } else if (level != "sun") {
        h0 = TwilightAltitude(level == "civil" ? kCivilTwilight : level == "nautical" ? kNauticalTwilight
                                                                                        : kAstronomicalTwilight);
    }
    const double hourAngle = SiderealTime(jd, jde, context.location.m_longitude) - ra;
    const double latitude = context.location.m_latitude;
    return std::asin(std::sin(latitude) * std::sin(dec) + std::cos(latitude) * std::cos(dec) * std::cos(hourAngle));
}

bool Search(const SEventContext& context, CDateTime& date, const std::string& level, int event)
{
    if (level == "sun")
        return FindSunRiseTransitSet(context, date, event);
    if (level == "moon")
        return FindMoonRiseTransitSet(context, date, event);
    const int kind = level == "civil" ? kCivilTwilight : level == "nautical" ? kNauticalTwilight : kAstronomicalTwilight;
    return event == kRiseEvent ? FindDawn(context, date, kind) : FindDusk(context, date, kind);
}

} // namespace

TEST(EventSearchYear, FarNorthEventsAreWhereTheBodyCrossesTheirAltitude)
{
    const std::vector<SCrossing> crossings = ReadCrossings();
    ASSERT_GT(crossings.size(), 6000u);
    constexpr double kShallow = 0.01; // degrees
    for (int place : { 0, 1, 2 }) {
        const SEventContext context = FarNorth(place);
        for (const std::string level : { "sun", "civil", "nautical", "astronomical", "moon" }) {
            // The reference has the Moon at the northernmost place only.
            if (level == "moon" && place != 2)
                continue;
            std::vector<SCrossing> here;
            std::copy_if(crossings.begin(), crossings.end(), std::back_inserter(here),
                         [&](const SCrossing& c) { return c.place == place && c.level == level; });
            // The reference's lines between two universal Julian dates.
            const auto within = [&here](double from, double to) {
                std::vector<SCrossing> found;
                std::copy_if(here.begin(), here.end(), std::back_inserter(found),
                             [&](const SCrossing& c) { return c.jd >= from && c.jd < to; });
                return found;
            };
            for (int event : { kRiseEvent, kSetEvent }) {
                const std::string kind = event == kRiseEvent ? "rise" : "set";
                int found = 0;
                for (CDateTime day { CDateTime::kLocal, 2026, 1, 1, 0, 0, 0 }; day.m_year == 2026; day.AddDays(1)) {
                    const std::string tag = std::to_string(place) + " " + level + " " + kind + " "
                        + std::to_string(day.m_month) + "-" + std::to_string(day.m_day);
                    const double dayStart = UniversalJd(context, day);
                    CDateTime result = day;
                    if (!Search(context, result, level, event)) {
                        // Only a crossing shallower than 0.01 degrees may go unreported.
                        for (const SCrossing& c : within(dayStart, dayStart + 1.0)) {
                            if (c.kind == kind) {
                                EXPECT_LT(c.depth, kShallow) << tag;
                            }
                        }
                        continue;
                    }
                    ++found;
                    const double jd = UniversalJd(context, result);
                    double h0 = 0.0;
                    const double altitude = Altitude(context, jd, level, h0);
                    EXPECT_LT(std::fabs(altitude - h0), kArcminToRad)
                        << tag << ": the body stands " << (altitude - h0) * kRadToDeg << " degrees from it";
                    // The reference has the crossing too, or at least a lowest or
                    // highest point within 0.01 degrees of the level.
                    bool matched = false;
                    for (const SCrossing& c : within(jd - 1.0 / 24.0, jd + 1.0 / 24.0)) {
                        const double seconds = std::fabs(c.jd - jd) * kSecondsPerDay;
                        if (c.kind == kind && seconds < (c.depth < kShallow ? 600.0 : 60.0))
                            matched = true;
                        if (c.kind == "miss" && c.depth < kShallow)
                            matched = true;
                    }
                    EXPECT_TRUE(matched) << tag << " at " << result.m_hour << ":" << result.m_minute;
                }
                std::cout << "place " << place << " " << level << " " << kind << ": " << found << " events\n";
            }
        }
    }
}
