#include "Saturn.h"

#include "Angles.h"
#include "Constants.h"
#include "CoordinateConversions.h"
#include "Obliquity.h"

#include <algorithm>
#include <cmath>

namespace {

// Saturn's equator on the ecliptic of B1950.0, radians and degrees.
constexpr double kEquatorNodeDeg = 168.8112;
constexpr double kEquatorInclination = 28.0817 * kDegToRad;
constexpr double kEquatorNode = kEquatorNodeDeg * kDegToRad;

constexpr const char* kNames[CSaturn::kMoonCount] = {
    "Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus" };
constexpr const char* kNumerals[CSaturn::kMoonCount] = {
    "I", "II", "III", "IV", "V", "VI", "VII", "VIII" };
// The divisor K of the light time across the system, absolute magnitude and
// radius (km).
constexpr double kLightTimeDivisor[CSaturn::kMoonCount] = {
    20947.0, 23715.0, 26382.0, 29876.0, 35313.0, 53800.0, 59222.0, 91820.0 };
constexpr double kMagnitude[CSaturn::kMoonCount] = { 3.3, 2.2, 0.7, 0.8, 0.1, -1.2, 4.8, 1.5 };
constexpr double kRadius[CSaturn::kMoonCount] = {
    198.8, 252.3, 536.3, 562.5, 764.5, 2575.5, 133.0, 734.5 };

// The unit of the theory's distances (km): Saturn's equatorial radius of the
// older standard semi-diameter, 83.33" at 1 AU, in which the theory's mean
// distances are given (Titan's 20.216 radii are its 1.2218 million km). The
// modern 1-bar radius, 60268 km, is 0.28% smaller and puts every moon that
// much too close to Saturn (Titan 0.5", Iapetus 1.6"); with this unit the
// offsets agree in scale with the JPL satellite ephemerides to 0.1% for every
// moon (Titan and Iapetus to 0.03%).
constexpr double kTheoryRadiusKm = 60436.83;
// Saturn's polar over equatorial radius, for the disk test.
constexpr double kSaturnFlattening = 0.90204;

double AsinDeg(double x)
{
    return std::asin(x) * kRadToDeg;
}

// A moon on Saturn's equator: longitude, inclination and node (degrees) and
// radius vector (Saturn radii).
struct SEquatorOrbit {
    double m_lon = 0.0;
    double m_gamma = 0.0;
    double m_node = 0.0;
    double m_r = 0.0;
};

// The time arguments of the theory, from t = jde less the light time.
struct STimeArguments {
    double t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11;
    double W0, W1, W2, W3, W4, W5, W6, W7, W8;

    explicit STimeArguments(double t)
    {
        t1 = t - 2411093.0;
        t2 = t1 / 365.25;
        t3 = (t - kJdB1950) / 365.25 + 1950.0;
        t4 = t - 2411368.0;
        t5 = t4 / 365.25;
        t6 = t - kJ1900;
        t7 = t6 / 36525.0;
        t8 = t6 / 365.25;
        t9 = (t - 2442000.5) / 365.25;
        t10 = t - 2409786.0;
        t11 = t10 / 36525.0;
        W0 = 5.095 * (t3 - 1866.39);
        W1 = 74.4 + 32.39 * t2;
        W2 = 134.3 + 92.62 * t2;
        W3 = 42.0 - 0.5118 * t5;
        W4 = 276.59 + 0.5118 * t5;
        W5 = 267.2635 + 1222.1136 * t7;
        W6 = 175.4762 + 1221.5515 * t7;
        W7 = 2.4891 + 0.002435 * t7;
        W8 = 113.35 - 0.2597 * t7;
    }
};

// The inner four moons come straight on Saturn's equator.
SEquatorOrbit Mimas(const STimeArguments& a)
{
    const double L = 127.64 + 381.994497 * a.t1 - 43.57 * SinDeg(a.W0) - 0.72 * SinDeg(3.0 * a.W0)
                   - 0.02144 * SinDeg(5.0 * a.W0);
    const double p = 106.1 + 365.549 * a.t2;
    const double M = L - p;
    const double C = 2.18287 * SinDeg(M) + 0.025988 * SinDeg(2.0 * M) + 0.00043 * SinDeg(3.0 * M);
    return { L + C, 1.563, 54.5 - 365.072 * a.t2, 3.06879 / (1.0 + 0.01905 * CosDeg(M + C)) };
}

SEquatorOrbit Enceladus(const STimeArguments& a)
{
    const double L = 200.317 + 262.7319002 * a.t1 + 0.25667 * SinDeg(a.W1) + 0.20883 * SinDeg(a.W2);
    const double p = 309.107 + 123.44121 * a.t2;
    const double M = L - p;
    const double C = 0.55577 * SinDeg(M) + 0.00168 * SinDeg(2.0 * M);
    return { L + C, 0.0262, 348.0 - 151.95 * a.t2, 3.94118 / (1.0 + 0.00485 * CosDeg(M + C)) };
}

SEquatorOrbit Tethys(const STimeArguments& a)
{
    const double lon = 285.306 + 190.69791226 * a.t1 + 2.063 * SinDeg(a.W0) + 0.03409 * SinDeg(3.0 * a.W0)
                     + 0.001015 * SinDeg(5.0 * a.W0);
    return { lon, 1.0976, 111.33 - 72.2441 * a.t2, 4.880998 };
}

SEquatorOrbit Dione(const STimeArguments& a)
{
    const double L = 254.712 + 131.53493193 * a.t1 - 0.0215 * SinDeg(a.W1) - 0.01733 * SinDeg(a.W2);
    const double p = 174.8 + 30.82 * a.t2;
    const double M = L - p;
    const double C = 0.24717 * SinDeg(M) + 0.00033 * SinDeg(2.0 * M);
    return { L + C, 0.0139, 232.0 - 30.27 * a.t2, 6.24871 / (1.0 + 0.002157 * CosDeg(M + C)) };
}

// The outer four: mean elements on the ecliptic of B1950.0 (degrees, Saturn
// radii), reduced to the equator by ReduceToSaturnEquator.
struct SEclipticOrbit {
    double m_meanLon;
    double m_pericentre;
    double m_e;
    double m_a;
    double m_incl;
    double m_node;
};

SEclipticOrbit Rhea(const STimeArguments& a)
{
    const double pPrime = 342.7 + 10.057 * a.t2;
    // Titan forces an eccentricity of about 0.001 on Rhea (0.001 sin W4 and
    // cos W4); with ten times that Rhea strays 0.15 Saturn radii from Meeus's
    // worked example.
    const double a1 = 0.000265 * SinDeg(pPrime) + 0.001 * SinDeg(a.W4);
    const double a2 = 0.000265 * CosDeg(pPrime) + 0.001 * CosDeg(a.W4);
    const double N = 345.0 - 10.057 * a.t2;
    return { 359.244 + 79.6900472 * a.t1 + 0.086754 * SinDeg(N),
             Atan2Deg(a1, a2),
             std::sqrt(a1 * a1 + a2 * a2),
             8.725924,
             28.0362 + 0.34689 * CosDeg(N) + 0.0193 * CosDeg(a.W3),
             168.8034 + 0.73693 * SinDeg(N) + 0.041 * SinDeg(a.W3) };
}

SEclipticOrbit Titan(const STimeArguments& a)
{
    // Twice the pericentre argument g0 = 102.8623 deg of the forced terms.
    constexpr double kTwoG0 = 205.7246;
    const double L = 261.1582 + 22.57697855 * a.t4;
    const double iPrime = 27.45141 + 0.295999 * CosDeg(a.W3);
    const double nodePrime = 168.66925 + 0.628808 * SinDeg(a.W3);
    const double a1 = SinDeg(a.W7) * SinDeg(nodePrime - a.W8);
    const double a2 = CosDeg(a.W7) * SinDeg(iPrime) - SinDeg(a.W7) * CosDeg(iPrime) * CosDeg(nodePrime - a.W8);
    const double psi = Atan2Deg(a1, a2);
    const double s = std::sqrt(a1 * a1 + a2 * a2);
    double g = a.W4 - nodePrime - psi;
    double varpi = 0.0;
    for (int pass = 0; pass < 3; ++pass) {
        varpi = a.W4 + 0.37515 * (SinDeg(2.0 * g) - SinDeg(kTwoG0));
        g = varpi - nodePrime - psi;
    }
    const double ePrime = 0.029092 + 0.00019048 * (CosDeg(2.0 * g) - CosDeg(kTwoG0));
    const double q = 2.0 * (a.W5 - varpi);
    const double b1 = SinDeg(iPrime) * SinDeg(nodePrime - a.W8);
    const double b2 = CosDeg(a.W7) * SinDeg(iPrime) * CosDeg(nodePrime - a.W8) - SinDeg(a.W7) * CosDeg(iPrime);
    const double theta = Atan2Deg(b1, b2) + a.W8;
    const double u = 2.0 * a.W5 - 2.0 * theta + psi;
    const double h = 0.9375 * ePrime * ePrime * SinDeg(q) + 0.1875 * s * s * SinDeg(2.0 * (a.W5 - theta));
    return { L + 0.074025 * SinDeg(a.W3)
                 - 0.254744 * (ePrime * SinDeg(a.W6) + 0.75 * ePrime * ePrime * SinDeg(2.0 * a.W6) + h),
             varpi + 0.159215 * SinDeg(q),
             ePrime + 0.002778797 * ePrime * CosDeg(q),
             20.216193,
             iPrime + 0.031843 * s * CosDeg(u),
             nodePrime + 0.031843 * s * SinDeg(u) / SinDeg(iPrime) };
}

SEclipticOrbit Hyperion(const STimeArguments& a)
{
    const double eta = 92.39 + 0.5621071 * a.t6;
    const double zeta = 148.19 - 19.18 * a.t8;
    const double theta = 184.8 - 35.41 * a.t9;
    const double thetaPrime = theta - 7.5;
    const double as = 176.0 + 12.22 * a.t8;
    const double bs = 8.0 + 24.44 * a.t8;
    const double cs = bs + 5.0;
    const double varpi = 69.898 - 18.67088 * a.t8;
    const double phi = 2.0 * (varpi - a.W5);
    const double chi = 94.9 - 2.292 * a.t8;
    return { 177.047 + 16.91993829 * a.t6 + 0.15648 * SinDeg(chi) + 9.142 * SinDeg(eta)
                 + 0.007 * SinDeg(2.0 * eta) - 0.014 * SinDeg(3.0 * eta) + 0.2275 * SinDeg(zeta + eta)
                 + 0.2112 * SinDeg(zeta - eta) - 0.26 * SinDeg(zeta) - 0.0098 * SinDeg(2.0 * zeta)
                 - 0.013 * SinDeg(as) + 0.017 * SinDeg(bs) - 0.0303 * SinDeg(phi),
             varpi + 0.15648 * SinDeg(chi) - 0.4457 * SinDeg(eta) - 0.2657 * SinDeg(zeta + eta)
                 - 0.3573 * SinDeg(zeta - eta) - 12.872 * SinDeg(zeta) + 1.668 * SinDeg(2.0 * zeta)
                 - 0.2419 * SinDeg(3.0 * zeta) - 0.07 * SinDeg(phi),
             0.103458 - 0.004099 * CosDeg(eta) - 0.000167 * CosDeg(zeta + eta) + 0.000235 * CosDeg(zeta - eta)
                 + 0.02303 * CosDeg(zeta) - 0.00212 * CosDeg(2.0 * zeta) + 0.000151 * CosDeg(3.0 * zeta)
                 + 0.00013 * CosDeg(phi),
             24.50601 - 0.08686 * CosDeg(eta) - 0.00166 * CosDeg(zeta + eta) + 0.00175 * CosDeg(zeta - eta),
             27.3347 + 0.643486 * CosDeg(chi) + 0.315 * CosDeg(a.W3) + 0.018 * CosDeg(theta)
                 - 0.018 * CosDeg(cs),
             168.6812 + 1.40136 * CosDeg(chi) + 0.68599 * SinDeg(a.W3) - 0.0392 * SinDeg(cs)
                 + 0.0366 * SinDeg(thetaPrime) };
}

SEclipticOrbit Iapetus(const STimeArguments& a)
{
    const double L = 261.1582 + 22.57697855 * a.t4;
    const double varpiPrime = 91.769 + 0.562 * a.t7;
    const double psi = 4.367 - 0.195 * a.t7;
    const double theta = 146.819 - 3.198 * a.t7;
    const double phi = 60.47 + 1.521 * a.t7;
    const double Phi = 205.055 - 2.091 * a.t7;
    const double ePrime = 0.028298 + 0.001156 * a.t11;
    const double varpi0 = 352.91 + 11.71 * a.t11;
    const double mu = 76.3852 + 4.53795125 * a.t10;
    const double t11 = a.t11;
    const double iPrime = 18.4602 - 0.9518 * t11 - 0.072 * t11 * t11 + 0.0054 * t11 * t11 * t11;
    const double nodePrime = 143.198 - 3.919 * t11 + 0.116 * t11 * t11 + 0.008 * t11 * t11 * t11;
    const double l = mu - varpi0;
    const double g = varpi0 - nodePrime - psi;
    const double g1 = varpi0 - nodePrime - phi;
    const double ls = a.W5 - varpiPrime;
    const double gs = varpiPrime - theta;
    const double lT = L - a.W4;
    const double gT = a.W4 - Phi;
    const double u1 = 2.0 * (l + g - ls - gs);
    const double u2 = l + g1 - lT - gT;
    const double u3 = l + 2.0 * (g - ls - gs);
    const double u4 = lT + gT - g1;
    const double u5 = 2.0 * (ls + gs);
    const double w = 0.08077 * SinDeg(g1 - gT) + 0.02139 * SinDeg(u5 - 2.0 * g) - 0.00676 * SinDeg(u3)
                   + 0.0138 * SinDeg(l) + 0.01632 * SinDeg(l + u2) + 0.03547 * SinDeg(u4);
    // The node moves with the sine companions of the inclination's terms.
    const double wNode = 0.04204 * SinDeg(u5 + psi) + 0.00235 * SinDeg(l + g1 + lT + gT + phi)
                       + 0.00358 * SinDeg(u2 + phi);
    return { mu - 0.04299 * SinDeg(u2) - 0.00789 * SinDeg(u1) - 0.06312 * SinDeg(ls)
                 - 0.00295 * SinDeg(2.0 * ls) - 0.02231 * SinDeg(u5) + 0.0065 * SinDeg(u5 + psi),
             varpi0 + w / ePrime,
             ePrime - 0.0014097 * CosDeg(g1 - gT) + 0.0003733 * CosDeg(u5 - 2.0 * g) + 0.000118 * CosDeg(u3)
                 + 0.0002408 * CosDeg(l) + 0.0002849 * CosDeg(l + u2) + 0.000619 * CosDeg(u4),
             58.935028 + 0.004638 * CosDeg(u1) + 0.058222 * CosDeg(u2),
             iPrime + 0.04204 * CosDeg(u5 + psi) + 0.00235 * CosDeg(l + g1 + lT + gT + phi)
                 + 0.0036 * CosDeg(u2 + phi),
             nodePrime + wNode / SinDeg(iPrime) };
}

} // namespace

void SaturnRingPlane(double jde, double& inclination, double& node)
{
    const double t = (jde - kJ2000) / kDaysPerCentury;
    inclination = (28.075216 - 0.012998 * t + 0.000004 * t * t) * kDegToRad;
    node = (169.50847 + 1.394681 * t + 0.000412 * t * t) * kDegToRad;
}

double SaturnRingTilt(double jde, double longitude, double latitude)
{
    double incl = 0.0;
    double node = 0.0;
    SaturnRingPlane(jde, incl, node);
    return std::sin(incl) * std::cos(latitude) * std::sin(longitude - node) - std::cos(incl) * std::sin(latitude);
}

void SaturnRingGeometry(double& poleDistance, double& positionAngle, double jde, double ra, double dec)
{
    double incl = 0.0;
    double node = 0.0;
    SaturnRingPlane(jde, incl, node);
    // The ring plane's pole on the ecliptic of date, then on the true equator.
    double ra0 = 0.0;
    double dec0 = 0.0;
    EclipticToEquatorial(ra0, dec0, TrueObliquity(jde), node - kHalfPi, kHalfPi - incl);

    poleDistance = ClampedAcos(std::cos(dec0) * std::cos(dec) * std::cos(ra - ra0) + std::sin(dec0) * std::sin(dec));
    positionAngle = std::atan2(std::cos(dec0) * std::sin(ra0 - ra),
                               std::sin(dec0) * std::cos(dec) - std::cos(dec0) * std::sin(dec) * std::cos(ra0 - ra));
}

void PrecessEclipticToB1950(double& lon, double& lat, double jde)
{
    const double T = (jde - kJ2000) / kDaysPerCentury;
    const double S = (kJdB1950 - jde) / kDaysPerCentury;
    const double eta = ((47.0029 - 0.06603 * T + 0.000598 * T * T) * S + (-0.03302 + 0.000598 * T) * S * S
                        + 0.00006 * S * S * S) * kArcsecToRad;
    const double Pi = (629554.9824 + 3289.4789 * T + 0.60622 * T * T - (869.8089 + 0.50491 * T) * S
                       + 0.03536 * S * S) * kArcsecToRad;
    const double p = ((5029.0966 + 2.22226 * T - 0.000042 * T * T) * S + (1.11113 - 0.000042 * T) * S * S
                      - 0.000006 * S * S * S) * kArcsecToRad;
    const double A = std::cos(eta) * std::cos(lat) * std::sin(Pi - lon) - std::sin(eta) * std::sin(lat);
    const double B = std::cos(lat) * std::cos(Pi - lon);
    const double C = std::cos(eta) * std::sin(lat) + std::sin(eta) * std::cos(lat) * std::sin(Pi - lon);
    lon = p + Pi - std::atan2(A, B);
    lat = std::asin(C);
}

CSaturn::CSaturn()
    : m_sinIncl(std::sin(kEquatorInclination))
    , m_cosIncl(std::cos(kEquatorInclination))
    , m_sinNode(std::sin(kEquatorNode))
    , m_cosNode(std::cos(kEquatorNode))
{
}

void CSaturn::ReduceToSaturnEquator(double e, double M, double a, double node, double incl, double meanLon,
                                    double& lon, double& gamma, double& nodeOut, double& r) const
{
    const double e2 = e * e;
    const double e3 = e2 * e;
    const double e4 = e3 * e;
    const double e5 = e4 * e;
    // The equation of the centre to e^5.
    const double C = kRadToDeg * ((2.0 * e - 0.25 * e3 + 0.0520833333 * e5) * SinDeg(M)
                                  + (1.25 * e2 - 0.458333333 * e4) * SinDeg(2.0 * M)
                                  + (1.083333333 * e3 - 0.671875 * e5) * SinDeg(3.0 * M)
                                  + 1.072917 * e4 * SinDeg(4.0 * M) + 1.142708 * e5 * SinDeg(5.0 * M));
    r = a * (1.0 - e2) / (1.0 + e * CosDeg(M + C));
    const double g = node - kEquatorNodeDeg;
    const double a1 = SinDeg(incl) * SinDeg(g);
    const double a2 = m_cosIncl * SinDeg(incl) * CosDeg(g) - m_sinIncl * CosDeg(incl);
    gamma = AsinDeg(std::sqrt(a1 * a1 + a2 * a2));
    const double u = Atan2Deg(a1, a2);
    nodeOut = kEquatorNodeDeg + u;
    const double h = m_cosIncl * SinDeg(incl) - m_sinIncl * CosDeg(incl) * CosDeg(g);
    const double psi = Atan2Deg(m_sinIncl * SinDeg(g), h);
    lon = meanLon + C + u - g - psi;
}

void CSaturn::ComputeSatellites(double jd, double jde, const CLocation& place)
{
    SSatelliteParent parent;
    ComputeSatelliteParent(parent, kPlanetSaturn, jd, jde, place);
    const SPlanet& saturn = parent.m_retarded;
    const double delta = saturn.m_distance;
    // The offsets are in the theory's radius unit, which the perspective
    // factor uses too. The planet record's diameter is built on a smaller
    // radius (82.73" at 1 AU, about 60000 km), which would shrink every
    // offset by 0.7%.
    const double rho = SatelliteAngularRadius(kTheoryRadiusKm, delta);
    double lambda0 = saturn.m_longitude;
    double beta0 = saturn.m_latitude;
    PrecessEclipticToB1950(lambda0, beta0, jde);
    lambda0 *= kRadToDeg;
    beta0 *= kRadToDeg;

    const STimeArguments args(jde - parent.m_lightTime);
    SEquatorOrbit orbits[kMoonCount] = { Mimas(args), Enceladus(args), Tethys(args), Dione(args) };
    const SEclipticOrbit outer[4] = { Rhea(args), Titan(args), Hyperion(args), Iapetus(args) };
    for (int k = 0; k < 4; ++k) {
        const SEclipticOrbit& el = outer[k];
        SEquatorOrbit& orbit = orbits[4 + k];
        ReduceToSaturnEquator(el.m_e, el.m_meanLon - el.m_pericentre, el.m_a, el.m_node, el.m_incl,
                              el.m_meanLon, orbit.m_lon, orbit.m_gamma, orbit.m_node, orbit.m_r);
    }

    // Turns a point on Saturn's equator to the observer's sky: through the
    // equator's inclination and node on the B1950.0 ecliptic, then Saturn's
    // ecliptic place (degrees).
    const double sinL = SinDeg(lambda0);
    const double cosL = CosDeg(lambda0);
    const double sinB = SinDeg(beta0);
    const double cosB = CosDeg(beta0);
    auto toSky = [&](double x, double y, double z, double out[3]) {
        const double a1 = x;
        const double b1 = m_cosIncl * y - m_sinIncl * z;
        const double c1 = m_sinIncl * y + m_cosIncl * z;
        const double a2 = m_cosNode * a1 - m_sinNode * b1;
        const double b2 = m_sinNode * a1 + m_cosNode * b1;
        const double a3 = a2 * sinL - b2 * cosL;
        const double b3 = a2 * cosL + b2 * sinL;
        out[0] = a3;
        out[1] = b3 * cosB + c1 * sinB;
        out[2] = c1 * cosB - b3 * sinB;
    };
    // A point on Saturn's pole fixes the turn D that brings the pole to the
    // north of the sky plane.
    double turned[3];
    toSky(0.0, 0.0, 1.0, turned);
    const double D = std::atan2(turned[0], turned[2]);
    const double cosD = std::cos(D);
    const double sinD = std::sin(D);

    double poleDistance = 0.0;
    double positionAngle = 0.0;
    SaturnRingGeometry(poleDistance, positionAngle, jde, parent.m_ra, parent.m_dec);
    const double phase = saturn.m_phaseAngle * kRadToDeg;
    const double auInRadii = kKilometresPerAu / kTheoryRadiusKm;
    for (int j = 0; j < kMoonCount; ++j) {
        const SEquatorOrbit& orbit = orbits[j];
        const double u = orbit.m_lon - orbit.m_node;
        const double w = orbit.m_node - kEquatorNodeDeg;
        const double cosGamma = CosDeg(orbit.m_gamma);
        toSky(orbit.m_r * (CosDeg(u) * CosDeg(w) - SinDeg(u) * cosGamma * SinDeg(w)),
              orbit.m_r * (SinDeg(u) * CosDeg(w) * cosGamma + CosDeg(u) * SinDeg(w)),
              orbit.m_r * SinDeg(u) * SinDeg(orbit.m_gamma), turned);
        const double xPrime = turned[0] * cosD - turned[2] * sinD;
        const double yPrime = turned[0] * sinD + turned[2] * cosD;
        const double z = turned[1];
        const double perspective = delta / (delta + z / auInRadii);
        // The light from the far side of the orbit left earlier.
        const double lightTime = SatelliteLightTimeShift(xPrime, orbit.m_r, z, kLightTimeDivisor[j]);

        SSatellite& moon = m_moons[j];
        moon.m_x = (xPrime + lightTime) * perspective;
        moon.m_y = yPrime * perspective;
        moon.m_z = z;
        SetSatelliteGeometry(moon, kSaturnFlattening);
        PlaceByPoleAngle(moon, parent.m_ra, parent.m_dec, positionAngle, rho);
        moon.m_magnitude = SatelliteMagnitude(kMagnitude[j], saturn.m_radiusVector, delta) + 0.044 * phase;
        moon.m_angularRadius = SatelliteAngularRadius(kRadius[j], delta);
        moon.m_planet = kPlanetSaturn;
        moon.m_index = j;
        moon.m_name = kNames[j];
        moon.m_numeral = kNumerals[j];
    }
}
