/*
 * Tests of the document's time setters: a local time with an overflowing hour, its conversion to
 * universal time with a zone and daylight saving, a Julian date with the values derived from it,
 * and a sidereal time reached by moving the clock within the same local date. PlaceDoc sets the
 * zone, daylight saving and longitude these depend on.
 */
#include "Constants.h"
#include "DocFormats.h"
#include "OrbeluneDoc.h"
#include "SiderealTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectTime(const CDateTime& t, int y, int mo, int d, int h, int mi, int s, int kind)
{
    EXPECT_EQ(t.m_year, y);
    EXPECT_EQ(t.m_month, mo);
    EXPECT_EQ(t.m_day, d);
    EXPECT_EQ(t.m_hour, h);
    EXPECT_EQ(t.m_minute, mi);
    EXPECT_EQ(t.m_second, s);
    EXPECT_EQ(t.m_kind, kind);
}

void PlaceDoc(COrbeluneDoc& doc, double zone, bool dst, double longitudeDeg = 0.0)
{
    // The longitude is converted from degrees to radians; the latitude is fixed at 45° and the
    // elevation is zero.
    doc.m_location.Set("Test", longitudeDeg * kDegToRad, 45.0 * kDegToRad, zone, 0.0, 0);
    doc.m_dst = dst;
}

} // namespace

TEST(DocTime, LocalTimeCarriesOutOfRangeFieldsAndDerivesUniversal)
{
    COrbeluneDoc doc;
    PlaceDoc(doc, 0.0, false);
    // Hour 25 carries into 01:30 the next day. The kind passed in is universal, yet the stored
    // local time is kLocal.
    doc.SetLocalTime(CDateTime { CDateTime::kUniversal, 2000, 3, 1, 25, 30, 0 });
    ExpectTime(doc.m_localTime, 2000, 3, 2, 1, 30, 0, CDateTime::kLocal);
    ExpectTime(doc.m_universalTime, 2000, 3, 2, 1, 30, 0, CDateTime::kUniversal);

    COrbeluneDoc east;
    PlaceDoc(east, 10.0, true);
    // At zone +10 with daylight saving, 12:00 − 10 h − 1 h = 01:00 UT.
    east.SetLocalTime(CDateTime { CDateTime::kLocal, 2000, 1, 1, 12, 0, 0 });
    ExpectTime(east.m_universalTime, 2000, 1, 1, 1, 0, 0, CDateTime::kUniversal);
    EXPECT_DOUBLE_EQ(east.GetDstCorrection(), -1.0);

    // And back: universal time gives the same local time.
    east.SetUniversalTime(east.m_universalTime);
    ExpectTime(east.m_localTime, 2000, 1, 1, 12, 0, 0, CDateTime::kLocal);
}

TEST(DocTime, JulianDateSetsBothTimesAndTheDerivedValues)
{
    COrbeluneDoc doc;
    PlaceDoc(doc, -5.0, false);
    // JD 2451545.0 is 2000 January 1 at 12:00 UT, which is 07:00 at zone −5.
    doc.SetJulianDate(2451545.0);
    ExpectTime(doc.m_universalTime, 2000, 1, 1, 12, 0, 0, CDateTime::kUniversal);
    ExpectTime(doc.m_localTime, 2000, 1, 1, 7, 0, 0, CDateTime::kLocal);
    EXPECT_EQ(doc.m_jd, 2451545.0);
    EXPECT_EQ(FormatJulianDate(doc), QStringLiteral("2451545.00000"));
    // JDE − JD is ΔT, about 63.8 seconds in 2000.
    EXPECT_NEAR((doc.m_jde - doc.m_jd) * 86400.0, 63.8, 0.5);
    // True obliquity at J2000: 23 26' 21.448" less 5.77" of nutation.
    EXPECT_NEAR(doc.m_obliquity * kRadToDeg * 3600.0, 84381.448 - 5.774, 0.05);

    // Between whole seconds: the stored instant is the rounded one.
    doc.SetJulianDate(2451545.0 + 0.4 / 86400.0);
    EXPECT_EQ(doc.m_jd, 2451545.0);
}

TEST(DocTime, SiderealTimeMovesTheClockWithinTheLocalDate)
{
    COrbeluneDoc doc;
    PlaceDoc(doc, 1.0, false, 15.0);
    doc.SetLocalTime(CDateTime { CDateTime::kLocal, 2024, 3, 20, 9, 0, 0 });
    // 6.5 sidereal hours are converted to radians.
    const double wanted = 6.5 * kHourToRad;
    doc.SetSiderealTime(wanted);
    EXPECT_EQ(doc.m_localTime.m_year, 2024);
    EXPECT_EQ(doc.m_localTime.m_month, 3);
    EXPECT_EQ(doc.m_localTime.m_day, 20);
    EXPECT_EQ(doc.m_universalTime.m_kind, CDateTime::kUniversal);
    // The sidereal time reached is the one asked for, to the rounding of the clock.
    double difference = std::remainder(doc.m_siderealTime - wanted, kTwoPi);
    EXPECT_LT(std::fabs(difference) * kRadToHour * 3600.0, 1.0);
}
