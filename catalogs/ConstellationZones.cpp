#include "ConstellationZones.h"

#include "ConstellationNames.h"
#include "Constants.h"
#include "Precession.h"
#include "Rotation.h"

namespace {

// The precession from the equinox of the last date asked for to B1875.0.
struct SB1875Cache {
    double m_jd = kEmptyCacheKey;
    SRotation m_rotation;
};
SB1875Cache g_toB1875;

} // namespace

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

int ConstellationFromPosition(double jd, double ra, double dec)
{
    if (jd != g_toB1875.m_jd) {
        g_toB1875.m_jd = jd;
        PrecessionMatrix(g_toB1875.m_rotation, jd, kJdB1875);
    }
    double ra1875 = 0.0;
    double dec1875 = 0.0;
    ApplyMatrixToRaDec(g_toB1875.m_rotation, ra1875, dec1875, ra, dec);
    return ConstellationFromB1875(ra1875 * kRadToHour, dec1875 * kRadToDeg);
}

QString GetConstellationNameAt(double jd, double ra, double dec)
{
    return GetConstellationName(ConstellationFromPosition(jd, ra, dec));
}
