#include "Constants.h"
#include "Seasons.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kSecond = 1.0 / kSecondsPerDay;

} // namespace

// The instants at which the Swiss Ephemeris (swetest, DE431) puts the Sun's
// apparent longitude of date at 0, 90, 180 and 270 degrees, universal time.
TEST(Seasons, InstantsMatchAnIndependentEphemeris)
{
    struct Case {
        int year;
        int event;
        double jd;
        int month;
        int day;
    };
    const Case cases[] = {
        { 1962, kJuneSolstice, 2437837.391725, 6, 21 },
        { 2000, kMarchEquinox, 2451623.816142, 3, 20 },
        { 2000, kJuneSolstice, 2451716.574795, 6, 21 },
        { 2000, kSeptemberEquinox, 2451810.227494, 9, 22 },
        { 2000, kDecemberSolstice, 2451900.067657, 12, 21 },
        { 2001, kMarchEquinox, 2451989.062990, 3, 20 },
    };
    for (const Case& c : cases) {
        const CDateTime t = SeasonInstant(c.year, c.event);
        EXPECT_EQ(t.m_kind, CDateTime::kUniversal);
        EXPECT_EQ(t.m_year, c.year);
        EXPECT_EQ(t.m_month, c.month);
        EXPECT_EQ(t.m_day, c.day);
        EXPECT_NEAR(t.GetJulianDate(), c.jd, 3.0 * kSecond) << c.year << " " << c.event;
    }
    // The named operations are the four events.
    EXPECT_EQ(VernalEquinox(2000).GetJulianDate(), SeasonInstant(2000, kMarchEquinox).GetJulianDate());
    EXPECT_EQ(SummerSolstice(2000).GetJulianDate(), SeasonInstant(2000, kJuneSolstice).GetJulianDate());
    EXPECT_EQ(AutumnalEquinox(2000).GetJulianDate(), SeasonInstant(2000, kSeptemberEquinox).GetJulianDate());
    EXPECT_EQ(WinterSolstice(2000).GetJulianDate(), SeasonInstant(2000, kDecemberSolstice).GetJulianDate());
}

TEST(Seasons, LengthsAreDifferencesOfWholeSeconds)
{
    // From the reference instants of the previous test.
    EXPECT_NEAR(SpringLength(2000), 92.758653, 3.0 * kSecond);
    EXPECT_NEAR(SummerLength(2000), 93.652699, 3.0 * kSecond);
    EXPECT_NEAR(FallLength(2000), 89.840163, 3.0 * kSecond);
    EXPECT_NEAR(WinterLength(2000), 88.995333, 3.0 * kSecond);
    for (double length : { SpringLength(2000), WinterLength(2000) }) {
        const double seconds = length * kSecondsPerDay;
        EXPECT_NEAR(seconds, std::round(seconds), 1e-3);
    }
}

// Either polynomial only starts the iteration, so the instants run on
// smoothly where the tables meet (999 / 1000) and far outside their spans;
// the year 0 and negative years are astronomical.
TEST(Seasons, EveryYearGivesAnInstant)
{
    const int years[] = { -4000, -1001, -1, 0, 999, 1000, 2999, 3000, 6000 };
    for (int year : years) {
        const double march = VernalEquinox(year).GetJulianDate();
        const double next = VernalEquinox(year + 1).GetJulianDate();
        EXPECT_NEAR(next - march, 365.2422, 0.03) << year;
        const double sum = SpringLength(year) + SummerLength(year) + FallLength(year) + WinterLength(year);
        EXPECT_NEAR(sum, next - march, 1e-6) << year;
        const CDateTime t = AutumnalEquinox(year);
        EXPECT_EQ(t.m_year, year);
    }
    // Where the tables meet, against the Swiss Ephemeris: the two Delta T
    // models of that age differ by a minute or two.
    EXPECT_NEAR(VernalEquinox(999).GetJulianDate(), 2086016.229708, 300.0 * kSecond);
    EXPECT_NEAR(VernalEquinox(1000).GetJulianDate(), 2086381.467500, 300.0 * kSecond);
    // An unknown event number is the March equinox.
    EXPECT_EQ(SeasonInstant(2000, 9).GetJulianDate(), VernalEquinox(2000).GetJulianDate());
}
