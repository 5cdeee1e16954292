#include "Refraction.h"

#include "Constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Refraction, TrueToApparentAltitude)
{
    struct Case { double trueAltitude; double temperature; double pressure; double apparent; };
    const Case cases[] = {
        {0.0, 10.0, 1010.0, 0.4822},
        {-0.5, 10.0, 1010.0, 0.0616},
        {5.0, 10.0, 1010.0, 5.1606},
        {45.0, 10.0, 1010.0, 45.0166},
        {90.0, 10.0, 1010.0, 90.0},
        {0.0, -20.0, 1040.0, 0.5437},
    };
    for (const Case& c : cases) {
        double altitude = c.trueAltitude * kDegToRad;
        Refraction(altitude, c.temperature, c.pressure);
        EXPECT_NEAR(altitude * kRadToDeg, c.apparent, 5e-5) << c.trueAltitude;
    }
}

TEST(Refraction, EndsNearThePoleOfItsFormula)
{
    // Around -4.4 deg the formula oscillates and the secant steps never settle.
    for (double degrees : {-4.472, -4.469, -4.4, -4.339, -4.332, -90.0}) {
        double altitude = degrees * kDegToRad;
        Refraction(altitude, 10.0, 1010.0);
        ASSERT_TRUE(std::isfinite(altitude)) << degrees;
        EXPECT_NEAR(altitude * kRadToDeg, degrees, 0.2) << degrees;
    }
}

TEST(Refraction, ApparentAltitudeInvertsTheSearch)
{
    // The refraction at the apparent altitude that Refraction finds brings it
    // back to the true altitude it started from.
    for (double degrees : {-1.0, 0.0, 2.0, 10.0, 45.0}) {
        for (double celsius : {-20.0, 10.0, 35.0}) {
            double apparent = degrees * kDegToRad;
            Refraction(apparent, celsius, 1000.0);
            const double back = apparent - RefractionAtApparentAltitude(apparent, celsius, 1000.0);
            EXPECT_NEAR(back * kRadToArcsec, degrees * 3600.0, 0.1) << degrees << " " << celsius;
        }
    }
    EXPECT_NEAR(RefractionAtApparentAltitude(kHalfPi, 10.0, 1010.0) * kRadToArcsec, 0.0, 1e-6);
    // Around the formula's pole the value stays finite.
    for (double degrees = -4.41; degrees < -4.39; degrees += 0.001)
        EXPECT_TRUE(std::isfinite(RefractionAtApparentAltitude(degrees * kDegToRad, 10.0, 1010.0))) << degrees;
}

TEST(Refraction, WeatherUnits)
{
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(50.0), 10.0);
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(-40.0), -40.0);
    EXPECT_DOUBLE_EQ(InchesOfMercuryToMillibars(29.92), 29.92 * 33.8653);
}

}  // namespace
