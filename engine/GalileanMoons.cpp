#include "GalileanMoons.h"

#include "Angles.h"
#include "Constants.h"
#include "GalileanMoonsTable.h"
#include "Satellite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMoonCount = 4;
constexpr const char* kNames[kMoonCount] = { "Io", "Europa", "Ganymede", "Callisto" };
constexpr const char* kNumerals[kMoonCount] = { "I", "II", "III", "IV" };
// Mean distance (Jupiter radii), the divisor K of the light time across the
// system, absolute magnitude and radius (km).
constexpr double kMeanDistance[kMoonCount] = { 5.90569, 9.39657, 14.98832, 26.36273 };
constexpr double kLightTimeDivisor[kMoonCount] = { 17295.0, 21819.0, 27558.0, 36548.0 };
constexpr double kMagnitude[kMoonCount] = { -1.68, -1.41, -2.09, -1.05 };
constexpr double kRadius[kMoonCount] = { 1821.6, 1560.8, 2631.2, 2410.3 };

// Jupiter's equatorial radius (km) and its polar over equatorial radius.
constexpr double kJupiterRadius = 71492.0;
constexpr double kJupiterFlattening = 0.93513;
// Origin of the theory's time, JDE 2443000.5.
constexpr double kEpoch = 2443000.5;
// Jupiter's pole is given in centuries from B1950.0 (JDE 2433282.5).
constexpr double kPoleEpoch = 2433282.5;

// Sum of coefficient * f(argument) over one moon's terms.
template <typename F>
double SumSeries(const SGalileanTerm* terms, int count, int moon, const double* args, F f)
{
    double sum = 0.0;
    for (int n = 0; n < count; ++n) {
        const SGalileanTerm& term = terms[n];
        if (term.m_moon != moon)
            continue;
        double angle = term.m_phase * kDegToRad;
        for (int k = 0; k < kGalileanArgumentCount; ++k) {
            if (term.m_multipliers[k] != 0.0)
                angle += term.m_multipliers[k] * args[k];
        }
        sum += term.m_coefficient * f(angle);
    }
    return sum;
}

double Sine(double a) { return std::sin(a); }
double Cosine(double a) { return std::cos(a); }

// Jupiter-centred places of the four moons: X, Y, Z in Jupiter radii on
// Jupiter's orbit frame of the theory (the precession from B1950.0 applied),
// and the angle psi of that frame, radians; t in days from the epoch.
void TheoryPositions(double t, double jde, double xyz[kMoonCount][3], double& psiOut)
{
    double args[kGalileanArgumentCount] = {};
    const double l[4] = { 106.07719 + 203.488955790 * t, 175.73161 + 101.374724735 * t,
                          120.55883 + 50.317609207 * t, 84.44459 + 21.571071177 * t };
    const double pi[4] = { 97.0881 + 0.16138586 * t, 154.8663 + 0.04726307 * t,
                           188.1840 + 0.00712734 * t, 335.2868 + 0.00184000 * t };
    const double omega[4] = { 312.3346 - 0.13279386 * t, 100.4411 - 0.03263064 * t,
                              119.1942 - 0.00717703 * t, 322.6186 - 0.00175934 * t };
    for (int k = 0; k < 4; ++k) {
        args[kGalileanMeanLongitude1 + k] = l[k] * kDegToRad;
        args[kGalileanPerijove1 + k] = pi[k] * kDegToRad;
        args[kGalileanNode1 + k] = omega[k] * kDegToRad;
    }
    // The principal inequality of Jupiter and Saturn, in Jupiter's mean anomaly.
    const double gamma = 0.33033 * SinDeg(163.679 + 0.0010512 * t)
                       + 0.03439 * SinDeg(34.486 - 0.0161713 * t);
    args[kGalileanPhiLambda] = (199.6766 + 0.17379190 * t) * kDegToRad;
    double psi = (316.5182 - 0.00000208 * t) * kDegToRad;
    args[kGalileanPsi] = psi;
    args[kGalileanG] = (30.23756 + 0.0830925701 * t + gamma) * kDegToRad;
    args[kGalileanGPrime] = (31.97853 + 0.0334597339 * t) * kDegToRad;
    args[kGalileanPi] = 13.469942 * kDegToRad;

    double sigma[kMoonCount];
    for (int j = 0; j < kMoonCount; ++j) {
        sigma[j] = SumSeries(kGalileanLongitudeTerms, std::size(kGalileanLongitudeTerms), j, args, Sine)
                 * kDegToRad;
        args[kGalileanTrueLongitude1 + j] = args[kGalileanMeanLongitude1 + j] + sigma[j];
        if (j < 3)
            args[kGalileanSigma1 + j] = sigma[j];
    }

    // Precession from B1950.0 to the equinox of date, added to the longitudes.
    const double t0 = (jde - kJdB1950) / kDaysPerCentury;
    const double precession = (1.3966626 * t0 + 0.0003088 * t0 * t0) * kDegToRad;
    psi += precession;
    for (int j = 0; j < kMoonCount; ++j) {
        const double b = std::atan(
            SumSeries(kGalileanLatitudeTerms, std::size(kGalileanLatitudeTerms), j, args, Sine));
        const double r = kMeanDistance[j]
            * (1.0 + SumSeries(kGalileanRadiusTerms, std::size(kGalileanRadiusTerms), j, args, Cosine));
        const double L = args[kGalileanTrueLongitude1 + j] + precession;
        xyz[j][0] = r * std::cos(L - psi) * std::cos(b);
        xyz[j][1] = r * std::sin(L - psi) * std::cos(b);
        xyz[j][2] = r * std::sin(b);
    }
    psiOut = psi;
}

// Turns a point of the theory's frame onto the sky of an observer who sees
// Jupiter at ecliptic (lambda0, beta0): through Jupiter's equator (I), its
// orbit (Phi, i, Omega) and the line of sight. Angles in radians.
struct SSkyTurn {
    double m_sinI, m_cosI, m_sinPhi, m_cosPhi, m_sinIncl, m_cosIncl, m_sinNode, m_cosNode;
    double m_sinLambda, m_cosLambda, m_sinBeta, m_cosBeta;

    void Apply(const double in[3], double out[3]) const
    {
        const double a1 = in[0];
        const double b1 = in[1] * m_cosI - in[2] * m_sinI;
        const double c1 = in[1] * m_sinI + in[2] * m_cosI;
        const double a2 = a1 * m_cosPhi - b1 * m_sinPhi;
        const double b2 = a1 * m_sinPhi + b1 * m_cosPhi;
        const double c2 = c1;
        const double a3 = a2;
        const double b3 = b2 * m_cosIncl - c2 * m_sinIncl;
        const double c3 = b2 * m_sinIncl + c2 * m_cosIncl;
        const double a4 = a3 * m_cosNode - b3 * m_sinNode;
        const double b4 = a3 * m_sinNode + b3 * m_cosNode;
        const double c4 = c3;
        const double a5 = a4 * m_sinLambda - b4 * m_cosLambda;
        const double b5 = a4 * m_cosLambda + b4 * m_sinLambda;
        const double c5 = c4;
        out[0] = a5;
        out[1] = c5 * m_sinBeta + b5 * m_cosBeta;
        out[2] = c5 * m_cosBeta - b5 * m_sinBeta;
    }
};

} // namespace

void JupiterPoleAngles(double jde, double ra, double dec, double& poleDistance, double& positionAngle)
{
    const double T = (jde - kPoleEpoch) / kDaysPerCentury;
    const double ra0 = (268.0 + 0.1061 * T) * kDegToRad;
    const double dec0 = (64.5 - 0.0164 * T) * kDegToRad;
    const double c = std::cos(dec0) * std::cos(dec) * std::cos(ra - ra0) + std::sin(dec0) * std::sin(dec);
    poleDistance = std::acos(std::clamp(c, -1.0, 1.0));
    positionAngle = std::atan2(std::cos(dec0) * std::sin(ra0 - ra),
                               std::sin(dec0) * std::cos(dec) - std::cos(dec0) * std::sin(dec) * std::cos(ra0 - ra));
}

void ComputeGalileanMoons(SSatellite moons[4], const CLocation& place, int set, double jd, double jde)
{
    SSatelliteParent parent;
    ComputeSatelliteParent(parent, kPlanetJupiter, jd, jde, place);
    const SPlanet& jupiter = parent.m_retarded;
    const double delta = jupiter.m_distance;
    const double rho = 0.5 * jupiter.m_diameter;
    const double lambda0 = set == kGalileanSetSun ? jupiter.m_heliocentricLongitude : jupiter.m_longitude;
    const double beta0 = set == kGalileanSetSun ? jupiter.m_heliocentricLatitude : jupiter.m_latitude;

    double xyz[kMoonCount][3];
    double psi = 0.0;
    TheoryPositions(jde - kEpoch - parent.m_lightTime, jde, xyz, psi);

    // The orbit elements of Jupiter's equator are polynomials in centuries
    // from J1900.0.
    const double T = (jde - kJ1900) / kDaysPerCentury;
    const double equator = (3.120262 + 0.0006 * T) * kDegToRad;
    const double node = (100.464441 + 1.020955 * T + 0.00040117 * T * T) * kDegToRad;
    const double incl = (1.30327 - 0.0054966 * T + 0.00000465 * T * T) * kDegToRad;
    const double phi = psi - node;
    const SSkyTurn turn = { std::sin(equator), std::cos(equator), std::sin(phi), std::cos(phi),
                            std::sin(incl), std::cos(incl), std::sin(node), std::cos(node),
                            std::sin(lambda0), std::cos(lambda0), std::sin(beta0), std::cos(beta0) };
    // A point on the pole of Jupiter's equator fixes the turn D that brings
    // that pole to the north of the sky plane.
    const double pole[3] = { 0.0, 0.0, 1.0 };
    double turned[3];
    turn.Apply(pole, turned);
    const double D = std::atan2(turned[0], turned[2]);
    const double cosD = std::cos(D);
    const double sinD = std::sin(D);

    double poleDistance = 0.0;
    double positionAngle = 0.0;
    JupiterPoleAngles(jde, parent.m_ra, parent.m_dec, poleDistance, positionAngle);
    const double phase = jupiter.m_phaseAngle * kRadToDeg;
    const double auInRadii = kKilometresPerAu / kJupiterRadius;
    for (int j = 0; j < kMoonCount; ++j) {
        turn.Apply(xyz[j], turned);
        double x = turned[0] * cosD - turned[2] * sinD;
        const double y = turned[0] * sinD + turned[2] * cosD;
        const double z = turned[1];
        // The light from the far side of the orbit left earlier.
        const double r = std::sqrt(xyz[j][0] * xyz[j][0] + xyz[j][1] * xyz[j][1] + xyz[j][2] * xyz[j][2]);
        x += SatelliteLightTimeShift(x, r, z, kLightTimeDivisor[j]);
        const double perspective = delta / (delta + z / auInRadii);

        SSatellite& moon = moons[j];
        moon.m_x = x * perspective;
        moon.m_y = y * perspective;
        moon.m_z = z;
        SetSatelliteGeometry(moon, kJupiterFlattening);
        PlaceByPoleAngle(moon, parent.m_ra, parent.m_dec, positionAngle, rho);
        moon.m_magnitude = SatelliteMagnitude(kMagnitude[j], jupiter.m_radiusVector, delta) + 0.005 * phase;
        moon.m_angularRadius = SatelliteAngularRadius(kRadius[j], delta);
        moon.m_planet = kPlanetJupiter;
        moon.m_index = j;
        moon.m_name = kNames[j];
        moon.m_numeral = kNumerals[j];
    }
}
