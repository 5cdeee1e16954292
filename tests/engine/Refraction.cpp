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
    // Around the pole of the formula, -4.4 deg, nothing runs away.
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

TEST(Refraction, FarBelowTheHorizonThereIsNone)
{
    // Bennett's formula near its pole at -4.4 degrees put Sirius, at a true
    // -7 11' 24", at -7 17' 06" and had points between about -5 and -4
    // degrees jump about.
    const double sirius = -(7.0 + 11.0 / 60.0 + 24.0 / 3600.0);
    for (double degrees : {-90.0, -45.0, -10.0, sirius, -6.0, -5.0, -4.4}) {
        for (double celsius : {-30.0, 10.0, 35.0}) {
            double altitude = degrees * kDegToRad;
            Refraction(altitude, celsius, 1010.0);
            EXPECT_EQ(altitude, degrees * kDegToRad) << degrees << " " << celsius;
            EXPECT_EQ(RefractionAtApparentAltitude(degrees * kDegToRad, celsius, 1010.0), 0.0) << degrees;
        }
    }
}

TEST(Refraction, ApparentAltitudeRisesSmoothlyWithTheTrueOne)
{
    // From well below the horizon to well above it, in steps of 0.001 deg:
    // the apparent altitude is never below the true one nor above it by more
    // than the greatest refraction, rises with it without a jump, and the
    // refraction at the apparent altitude leads back to the true one.
    struct Weather { double celsius; double millibars; };
    for (const Weather w : {Weather{10.0, 1010.0}, Weather{-30.0, 1050.0}, Weather{35.0, 950.0}}) {
        const double scale = (w.millibars / 1010.0) * (283.0 / (273.0 + w.celsius));
        const double largest = 56.9 * scale * kArcminToRad;
        const double step = 0.001 * kDegToRad;
        double previous = -8.001 * kDegToRad;
        for (double degrees = -8.0; degrees <= 10.0; degrees += 0.001) {
            const double trueAltitude = degrees * kDegToRad;
            double apparent = trueAltitude;
            Refraction(apparent, w.celsius, w.millibars);
            ASSERT_GE(apparent, trueAltitude) << degrees << " " << w.celsius;
            ASSERT_LE(apparent - trueAltitude, largest) << degrees << " " << w.celsius;
            ASSERT_GT(apparent, previous) << degrees << " " << w.celsius;
            ASSERT_LT(apparent - previous, 3.0 * step) << degrees << " " << w.celsius;
            const double back = apparent - RefractionAtApparentAltitude(apparent, w.celsius, w.millibars);
            ASSERT_NEAR((back - trueAltitude) * kRadToArcsec, 0.0, 0.1) << degrees << " " << w.celsius;
            previous = apparent;
        }
    }
}

TEST(Refraction, AbsurdWeatherKeepsTheHorizon)
{
    // The weather values can hold a temperature a hair above absolute zero or
    // a pressure of thousands of millibars. Such weather scaled the refraction
    // hundreds of times and put Crux, 10 degrees below the horizon at Denver,
    // above it. Its refraction is now that of the densest air there is: the
    // apparent altitude still rises with the true one, lifts by at most 1.5
    // times the greatest standard refraction, and below -4.4 deg not at all.
    struct Weather { double celsius; double millibars; };
    const double largest = 1.5 * 56.9 * kArcminToRad;
    for (const Weather w : {Weather{-272.0, 1010.0}, Weather{10.0, 9999.0}, Weather{-272.9, 9999.0},
                            Weather{-273.1, 1010.0}, Weather{-999.0, 1010.0}}) {
        double previous = -90.0 * kDegToRad;
        for (double degrees = -12.0; degrees <= 10.0; degrees += 0.001) {
            const double trueAltitude = degrees * kDegToRad;
            double apparent = trueAltitude;
            Refraction(apparent, w.celsius, w.millibars);
            ASSERT_GE(apparent, trueAltitude) << degrees << " " << w.celsius << " " << w.millibars;
            ASSERT_LE(apparent - trueAltitude, largest) << degrees << " " << w.celsius << " " << w.millibars;
            ASSERT_GT(apparent, previous) << degrees << " " << w.celsius << " " << w.millibars;
            if (degrees < -4.4) {
                ASSERT_EQ(apparent, trueAltitude) << degrees << " " << w.celsius << " " << w.millibars;
            }
            previous = apparent;
        }
    }
}

TEST(Refraction, WeatherUnits)
{
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(50.0), 10.0);
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(-40.0), -40.0);
    EXPECT_DOUBLE_EQ(InchesOfMercuryToMillibars(29.92), 29.92 * 33.8653);
}

}  // namespace
