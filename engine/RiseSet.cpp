#include "RiseSet.h"

#include "Angles.h"
#include "Constants.h"

#include <cmath>

namespace {

// Clock hours of an hour-angle offset measured from noon: the offset in turns is
// brought to within half a turn of noon and scaled by the sidereal day.
double HoursFromNoon(double angle)
{
    double x = angle / kTwoPi;
    if (x < -0.5)
        x += 1.0;
    if (x > 0.5)
        x -= 1.0;
    return 12.0 + x * kSiderealDayHours;
}

}  // namespace

double HorizonAzimuth(double hourAngle, double latitude, double dec)
{
    return NormalizeAngle(std::atan2(std::sin(hourAngle),
                                     std::cos(hourAngle) * std::sin(latitude) - std::tan(dec) * std::cos(latitude))
                          + kPi);
}

void RiseTransitSet(double results[6], double lst, double latitude, double ra, double dec, double h0)
{
    const double cosProduct = GuardNearZero(std::cos(latitude) * std::cos(dec));
    const double sinProduct = std::sin(latitude) * std::sin(dec);
    const double c = (std::sin(h0) - sinProduct) / cosProduct;
    if (c > 1.0)
        return;
    results[kTransitTime] = HoursFromNoon(ra - lst);
    results[kTransitAltitude] = ClampedAsin(sinProduct + cosProduct);
    if (c < -1.0)
        return;
    const double h = std::acos(c);
    results[kRiseTime] = HoursFromNoon(ra - lst - h);
    results[kSetTime] = HoursFromNoon(ra - lst + h);
    results[kRiseAzimuth] = HorizonAzimuth(-h, latitude, dec);
    results[kSetAzimuth] = HorizonAzimuth(h, latitude, dec);
}
