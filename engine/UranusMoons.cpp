#include "UranusMoons.h"

#include "Constants.h"
#include "Precession.h"
#include "Satellite.h"
#include "UranusMoonsTable.h"

#include <cmath>

namespace {

constexpr int kMoonCount = 5;
constexpr const char* kNames[kMoonCount] = { "Ariel", "Umbriel", "Titania", "Oberon", "Miranda" };
constexpr const char* kNumerals[kMoonCount] = { "I", "II", "III", "IV", "V" };
// The theory's number of each record's moon (1 Miranda ... 5 Oberon).
constexpr int kTheoryNumber[kMoonCount] = { 2, 3, 4, 5, 1 };
// Absolute magnitude, radius (km) and the gravitational parameter of each
// record's orbit (km^3/s^2), by record.
constexpr double kMagnitude[kMoonCount] = { 1.45, 2.1, 1.02, 1.23, 3.6 };
constexpr double kRadius[kMoonCount] = { 578.9, 584.7, 788.9, 761.4, 235.8 };
constexpr double kMu[kMoonCount] = { 5794036.1, 5794034.0, 5794180.0, 5794150.0, 5793954.4 };

// Uranus's equatorial radius (km) and its polar over equatorial radius.
constexpr double kUranusRadius = 25559.0;
constexpr double kUranusFlattening = 0.9771;
// The theory's epoch, JDE 2444239.5 (1980 January 1.0).
constexpr double kEpoch = 2444239.5;
constexpr double kDaysPerYear = 365.25;
// Uranus's pole in the theory's B1950.0 frame, radians.
constexpr double kPoleRa = (76.0 + 36.0 / 60.0 + 24.0 / 3600.0) * kDegToRad;
constexpr double kPoleDec = (15.0 + 1.0 / 60.0 + 56.0 / 3600.0) * kDegToRad;
// The FK5 minus FK4 equinox at B1950.0, 0.525", radians.
constexpr double kEquinoxOffset = 0.525 * kArcsecToRad;
// 1e-6, the unit of the series.
constexpr double kMicro = 1e-6;

// The theory's secular arguments by its moon number less one: mean
// longitudes A (rate per day), pericentres E and nodes I (rates per year),
// radians.
constexpr double kLongitudeRate[kMoonCount] = { 4.44519055, 2.492952519, 1.516148111, 0.721718509, 0.46669212 };
constexpr double kLongitudePhase[kMoonCount] = { -0.238051, 3.098046, 2.285402, 0.856359, -0.915592 };
constexpr double kPericentreRate[kMoonCount] = {
    0.35049702038550123, 0.10850711959648746, 0.050003683069637546, 0.036267941856442165,
    0.0067369709126981125 };
constexpr double kPericentrePhase[kMoonCount] = { 0.611392, 2.408974, 2.067774, 0.735131, 0.426767 };
constexpr double kNodeRate[kMoonCount] = {
    -0.3544589177875284, -0.10974630336540345, -0.049497537586559184, -0.03216641811425549,
    -0.0045204027626653135 };
constexpr double kNodePhase[kMoonCount] = { 5.702313, 0.395757, 0.589326, 1.746237, 4.206896 };

// The theory's elements of one moon at t days (y years) from the epoch.
struct SElements {
    double m_a = 0.0;       // km
    double m_lambda = 0.0;  // [0, 2 pi)
    double m_k = 0.0, m_h = 0.0, m_q = 0.0, m_p = 0.0;
};

SElements Elements(int record, double t, const double args[kGust86ArgumentCount])
{
    const int number = kTheoryNumber[record];
    const SGust86Constants& constants = kGust86Constants[number - 1];
    double n = constants.m_meanMotion;
    double lambda = constants.m_longitude + constants.m_rate * t;
    double k = 0.0, h = 0.0, q = 0.0, p = 0.0;
    for (const SGust86Term& term : kGust86Terms) {
        if (term.m_moon != number)
            continue;
        double angle = 0.0;
        for (int i = 0; i < kGust86ArgumentCount; ++i)
            angle += term.m_multipliers[i] * args[i];
        const double c = term.m_coefficient;
        switch (term.m_element) {
        case kGust86MeanMotion:
            n += c * std::cos(angle);
            break;
        case kGust86MeanLongitude:
            lambda += c * std::sin(angle);
            break;
        case kGust86Eccentricity:
            k += c * std::cos(angle);
            h += c * std::sin(angle);
            break;
        default:
            q += c * std::cos(angle);
            p += c * std::sin(angle);
            break;
        }
    }
    SElements el;
    const double nPerDay = n * kMicro;
    el.m_a = std::cbrt(kMu[record] * (kSecondsPerDay / nPerDay) * (kSecondsPerDay / nPerDay));
    el.m_lambda = std::fmod(lambda * kMicro, kTwoPi);
    if (el.m_lambda < 0.0)
        el.m_lambda += kTwoPi;
    el.m_k = k * kMicro;
    el.m_h = h * kMicro;
    el.m_q = q * kMicro;
    el.m_p = p * kMicro;
    return el;
}

// Kepler's equation in the eccentric longitude: F - k sin F + h cos F = lambda.
double SolveEccentricLongitude(double lambda, double k, double h)
{
    constexpr int kMaxSteps = 20;
    // A step is halved at most this often; far more than a double can need.
    constexpr int kMaxHalvings = 64;
    constexpr double kTolerance = 1e-16;
    if (lambda == 0.0)
        return 0.0;
    double f0 = lambda;
    double limit = std::fabs(lambda);
    double f = f0;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double residual = f0 - k * std::sin(f0) + h * std::cos(f0) - lambda;
        const double slope = 1.0 - k * std::cos(f0) - h * std::sin(f0);
        const double s = residual / slope;
        double divisor = 1.0;
        f = f0 - s;
        bool halved = false;
        for (int halving = 0; halving < kMaxHalvings && std::fabs(f - f0) > limit; ++halving) {
            divisor *= 2.0;
            f = f0 - s / divisor;
            halved = true;
        }
        if (!halved && std::fabs(f - f0) <= kTolerance && residual <= kTolerance)
            return f;
        limit = std::fabs(f - f0);
        f0 = f;
    }
    return f;
}

} // namespace

void EllipticToRectangular(double a, double lambda, double k, double h, double q, double p, double xyz[3])
{
    const double chi = std::sqrt(1.0 - q * q - p * p);
    const double phi = std::sqrt(1.0 - k * k - h * h);
    const double psi = 1.0 / (1.0 + phi);
    const double F = SolveEccentricLongitude(lambda, k, h);
    const double ell = -k * std::sin(F) + h * std::cos(F);
    const double xi = a * (std::cos(F) - psi * h * ell - k);
    const double eta = a * (std::sin(F) + psi * k * ell - h);
    xyz[0] = (1.0 - 2.0 * p * p) * xi + 2.0 * p * q * eta;
    xyz[1] = 2.0 * p * q * xi + (1.0 - 2.0 * q * q) * eta;
    xyz[2] = -2.0 * p * chi * xi + 2.0 * q * chi * eta;
}

void UranusEquatorToEquator(double v[3])
{
    const double sa = std::sin(kPoleRa);
    const double ca = std::cos(kPoleRa);
    const double sd = std::sin(kPoleDec);
    const double cd = std::cos(kPoleDec);
    const double x = sa * v[0] + ca * sd * v[1] + ca * cd * v[2];
    const double y = -ca * v[0] + sa * sd * v[1] + sa * cd * v[2];
    const double z = -cd * v[1] + sd * v[2];
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

void RotateEquinoxOffset(double v[3], int back)
{
    const double theta = back == 0 ? kEquinoxOffset : -kEquinoxOffset;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double x = c * v[0] + s * v[1];
    v[1] = c * v[1] - s * v[0];
    v[0] = x;
}

void ComputeUranusSatellites(SSatellite* moons, double jd, double jde, const CLocation& place)
{
    SSatelliteParent parent;
    ComputeSatelliteParent(parent, kPlanetUranus, jd, jde, place);
    const SPlanet& uranus = parent.m_retarded;

    // Uranus into the theory's frame and back again, as the moons will go,
    // so that both end on the same mean equator of date.
    double uranusKm[3] = { uranus.m_geocentric[0], uranus.m_geocentric[1], uranus.m_geocentric[2] };
    PrecessVector(uranusKm, kToDate, kJdB1950);
    RotateEquinoxOffset(uranusKm, 0);
    for (double& c : uranusKm)
        c *= kKilometresPerAu;
    auto toDate = [jde](double v[3]) {
        RotateEquinoxOffset(v, 1);
        PrecessVector(v, kToJ2000, kJdB1950);
        PrecessVector(v, kToDate, jde);
    };
    toDate(uranusKm);

    const double t = jde - kEpoch - parent.m_lightTime;
    const double y = t / kDaysPerYear;
    double args[kGust86ArgumentCount];
    for (int j = 0; j < kMoonCount; ++j) {
        args[j] = std::fmod(kLongitudeRate[j] * t + kLongitudePhase[j], kTwoPi);
        args[5 + j] = std::fmod(kPericentreRate[j] * y + kPericentrePhase[j], kTwoPi);
        args[10 + j] = std::fmod(kNodePhase[j] + kNodeRate[j] * y, kTwoPi);
    }

    for (int record = 0; record < kMoonCount; ++record) {
        const SElements el = Elements(record, t, args);
        double v[3];
        EllipticToRectangular(el.m_a, el.m_lambda, el.m_k, el.m_h, el.m_q, el.m_p, v);
        UranusEquatorToEquator(v);
        toDate(v);

        SSatellite& moon = moons[record];
        PlaceBesidePlanet(moon, parent, uranusKm, v, kUranusRadius);
        SetSatelliteGeometry(moon, kUranusFlattening);
        moon.m_magnitude = SatelliteMagnitude(kMagnitude[record], uranus.m_radiusVector, uranus.m_distance);
        moon.m_angularRadius = SatelliteAngularRadius(kRadius[record], uranus.m_distance);
        moon.m_planet = kPlanetUranus;
        moon.m_index = record;
        moon.m_name = kNames[record];
        moon.m_numeral = kNumerals[record];
    }
}
