#include "ConstellationZones.h"

#include "Constants.h"
#include "Precession.h"
#include "Rotation.h"

#include "ConstellationNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

TEST(ConstellationZones, TableHoldsThePublishedRows)
{
    const struct {
        int row;
        double raLow, raHigh, decLow;
        int constellation;
    } telling[] = {
        {0, 0.0, 24.0, 88.0, 84},
        {1, 8.0, 14.5, 86.5, 84},
        {2, 21.0, 23.0, 86.1667, 84},
        {4, 0.0, 8.0, 85.0, 19},
        {130, 15.9167, 16.0333, 22.0, 75},
        {177, 18.25, 18.425, 4.5, 76},
        {182, 18.5833, 18.8667, 2.0, 76},
        {196, 15.0833, 16.2667, -3.25, 75},
        {199, 17.8333, 17.9667, -4.0, 76},
        {200, 18.25, 18.5833, -4.0, 76},
        {222, 17.1667, 18.25, -16.0, 76},
        {355, 3.5, 7.6667, -85.0, 52},
        {356, 0.0, 24.0, -90.0, 57},
    };
    for (const auto& t : telling) {
        const SConstellationZone& zone = ConstellationZones[static_cast<std::size_t>(t.row)];
        EXPECT_EQ(zone.raLow, t.raLow) << "row " << t.row;
        EXPECT_EQ(zone.raHigh, t.raHigh) << "row " << t.row;
        EXPECT_EQ(zone.decLow, t.decLow) << "row " << t.row;
        EXPECT_EQ(zone.constellation, t.constellation) << "row " << t.row;
    }

    std::set<int> owners;
    std::set<int> serpensRows;
    for (int row = 0; row < kConstellationZoneCount; ++row) {
        const SConstellationZone& zone = ConstellationZones[static_cast<std::size_t>(row)];
        owners.insert(zone.constellation);
        if (zone.constellation == kSerpensCaput || zone.constellation == kSerpensCauda)
            serpensRows.insert(row);
        if (row > 0) {
            EXPECT_LE(zone.decLow, ConstellationZones[static_cast<std::size_t>(row - 1)].decLow) << "row " << row;
        }
    }
    EXPECT_EQ(owners.size(), static_cast<std::size_t>(kConstellationCount));
    EXPECT_EQ(serpensRows, (std::set<int>{130, 177, 182, 196, 199, 200, 222}));
}

TEST(ConstellationZones, PositionsOfB1875FindTheirConstellation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        double raHours, decDegrees;
        int constellation;
    } cases[] = {
        {"north pole", 0.0, 90.0, 84},
        {"south pole", 0.0, -90.0, 57},
        {"Serpens west of Ophiuchus", 15.5, 10.0, kSerpensCaput},
        {"Serpens east of Ophiuchus", 18.5, -1.0, kSerpensCauda},
        {"on a zone's lower declination bound", 4.0, 85.0, 19},
        {"on a zone's upper right-ascension bound: the next matching row", 8.0, 85.0, 10},
        {"Orion", 5.5, -5.0, 59},
        {"a right ascension of 24 hours matches no row", 24.0, 0.0, 0},
        {"NaN matches no row", nan, 10.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConstellationFromB1875(c.raHours, c.decDegrees), c.constellation) << c.what;
}

TEST(ConstellationZones, PositionsOfDateArePrecessedToB1875)
{
    // Places of B1875.0 a little inside the edges of Serpens and of their
    // neighbours, given as places of the equinox of other dates: over a
    // century or more precession moves them by more than the margins, so
    // only a lookup that precesses back finds them. The dates alternate, so
    // the lookup's matrix of the last date must follow.
    const struct {
        double raHours, decDegrees;
        int constellation;
        const char* name;
    } places[] = {
        {15.10, -3.20, kSerpensCaput, "Serpens Caput"}, {15.07, -3.20, 48, "Libra"},
        {15.10, -3.30, 48, "Libra"},                    {16.00, 22.02, kSerpensCaput, "Serpens Caput"},
        {16.00, 21.98, 39, "Hercules"},                 {18.26, -3.98, kSerpensCauda, "Serpens Cauda"},
        {18.50, -1.00, kSerpensCauda, "Serpens Cauda"}, {0.0, 90.0, 84, "Ursa Minor"},
        {0.0, -90.0, 57, "Octans"},
    };
    for (double jd : {2415020.5, kJ2000, 2488069.5, 2415020.5, kJdB1875}) {
        SRotation fromB1875;
        PrecessionMatrix(fromB1875, kJdB1875, jd);
        for (const auto& p : places) {
            double ra = 0.0;
            double dec = 0.0;
            ApplyMatrixToRaDec(fromB1875, ra, dec, p.raHours * kHourToRad, p.decDegrees * kDegToRad);
            EXPECT_EQ(ConstellationFromPosition(jd, ra, dec), p.constellation) << jd << " " << p.name;
            EXPECT_EQ(GetConstellationNameAt(jd, ra, dec), QString::fromLatin1(p.name)) << jd;
        }
    }
    // A Serpens place of 2100 taken as one of B1875.0 falls elsewhere.
    SRotation to2100;
    PrecessionMatrix(to2100, kJdB1875, 2488069.5);
    double ra = 0.0;
    double dec = 0.0;
    ApplyMatrixToRaDec(to2100, ra, dec, 15.10 * kHourToRad, -3.20 * kDegToRad);
    EXPECT_NE(ConstellationFromPosition(kJdB1875, ra, dec), kSerpensCaput);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ConstellationFromPosition(kJ2000, nan, 0.3), 0);
    EXPECT_EQ(ConstellationFromPosition(nan, 1.0, 0.3), 0);
    EXPECT_EQ(ConstellationFromPosition(kJ2000, 15.5 * kHourToRad, 10.0 * kDegToRad), kSerpensCaput)
        << "a NaN date is not kept as a date";
}
