#include "ConstellationZones.h"

int ConstellationFromB1875(double raHours, double decDegrees)
{
    // The last row covers the whole circle from -90 degrees, so every position
    // with a right ascension in [0, 24) hours finds a row.
    for (const SConstellationZone& zone : ConstellationZones) {
        if (raHours >= zone.raLow && raHours < zone.raHigh && decDegrees >= zone.decLow)
            return zone.constellation;
    }
    return 0;
}
