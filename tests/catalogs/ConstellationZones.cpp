#include "ConstellationZones.h"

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
