#include "RiseSet.h"

#include "Constants.h"

#include <gtest/gtest.h>

namespace {

constexpr double kUnset = -1.0;
// Half the sidereal day in hours: the time from transit to transit a half turn on.
constexpr double kHalfSiderealDay = 0.5 * 23.934469655999997;

struct Expected
{
    double rise, transit, set, riseAzimuth, transitAltitude, setAzimuth;  // hours, degrees
};

TEST(RiseSet, EventsOfFixedPlaces)
{
    const double lst = 2.0;
    struct Case { const char* name; double latitude; double ra; double dec; double h0; Expected expected; };
    const Case cases[] = {
        {"equator star from 45 N", 45.0, lst, 0.0, 0.0,
         {12.0 - kHalfSiderealDay / 2, 12.0, 12.0 + kHalfSiderealDay / 2, 90.0, 45.0, 270.0}},
        {"a half turn from noon is not wrapped", 45.0, lst + kPi, 0.0, 0.0,
         {12.0 + kHalfSiderealDay / 2, 12.0 + kHalfSiderealDay, 12.0 - kHalfSiderealDay / 2, 90.0, 45.0, 270.0}},
        {"circumpolar: transit only", 45.0, lst, 80.0, 0.0,
         {kUnset, 12.0, kUnset, kUnset, 55.0, kUnset}},
        {"never rises: nothing", 45.0, lst, -80.0, 0.0,
         {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset}},
        {"from the north pole, above h0", 90.0, lst, 10.0, 0.0,
         {kUnset, 12.0, kUnset, kUnset, 10.0, kUnset}},
        {"from the north pole, below h0", 90.0, lst, -10.0, 0.0,
         {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset}},
        {"twilight depth lowers the event", 0.0, lst, 0.0, -18.0,
         {12.0 - 0.6 * kHalfSiderealDay, 12.0, 12.0 + 0.6 * kHalfSiderealDay, 90.0, 90.0, 270.0}},
    };
    for (const Case& c : cases) {
        double results[6] = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
        RiseTransitSet(results, lst, c.latitude * kDegToRad, c.ra, c.dec * kDegToRad, c.h0 * kDegToRad);
        const Expected& e = c.expected;
        const double hours[] = {e.rise, e.transit, e.set};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(results[k], hours[k], 1e-4) << c.name << " time " << k;
        const double angles[] = {e.riseAzimuth, e.transitAltitude, e.setAzimuth};
        for (int k = 0; k < 3; ++k) {
            const double actual = angles[k] == kUnset ? results[3 + k] : results[3 + k] * kRadToDeg;
            EXPECT_NEAR(actual, angles[k], 1e-6) << c.name << " angle " << k;
        }
    }
}

TEST(RiseSet, RiseAndSetHoursFromTransit)
{
    // Equator star from 45 N: H0 = 90 deg, a quarter of the sidereal day.
    double results[6] = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};
    RiseTransitSet(results, 0.0, 45.0 * kDegToRad, 0.0, 0.0, 0.0);
    EXPECT_NEAR(results[kTransitTime] - results[kRiseTime], 5.9836, 1e-4);
    EXPECT_NEAR(results[kSetTime] - results[kTransitTime], 5.9836, 1e-4);
}

}  // namespace
