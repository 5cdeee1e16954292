// A year of Sun and Moon risings and settings at two places, far from zone 0
// on either side, against the Swiss Ephemeris (tests/fixtures/events). With
// refraction off both time the upper limb of the topocentric disc at altitude
// zero, so the difference is the searches' own error; with it on the
// reference takes its standard atmosphere's horizon refraction instead of a
// fixed 34', which adds a few seconds.

#include "Constants.h"
#include "EventSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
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
