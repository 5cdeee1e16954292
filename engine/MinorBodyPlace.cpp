#include "MinorBodyPlace.h"

#include "Angles.h"
#include "ApparentPlace.h"
#include "Constants.h"
#include "Earth.h"
#include "Kepler.h"
#include "Location.h"
#include "Nutation.h"
#include "Obliquity.h"
#include "Orbit.h"
#include "Precession.h"
#include "Rotation.h"
#include "SiderealTime.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest orbit size used (AU), as OrbitPosition takes it.
constexpr double kMinimumOrbitSize = 1e-9;
// 2 G M / c^2 of the Sun in AU: the scale of the light's deflection.
constexpr double kSunDeflection = 1.974e-8;
// The light delay in the Sun's gravity field, days (2 G M / c^3).
constexpr double kRelativisticDelay = 1.97e-8;
// The interval over which the Earth's velocity is taken, days: the light-time
// and aberration corrections take it over the same minute.
constexpr double kVelocityInterval = 1.0 / 1440.0;
// The constant of diurnal aberration at the equator, radians (0.3191").
constexpr double kDiurnal = 1.5472e-6;

double OrbitSize(double value)
{
    return value > kMinimumOrbitSize ? value : kMinimumOrbitSize;
}

double Length(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

double SafeLength(const double v[3])
{
    return std::max(Length(v), kNearZero);
}

// From the ecliptic and equinox of `equinox` to the J2000 equator.
// The catalogues' orbits are all of J2000.0, whose obliquity is worked out once.
void EclipticToJ2000Equator(double v[3], double equinox)
{
    static const double kCosJ2000 = std::cos(MeanObliquity(kJ2000));
    static const double kSinJ2000 = std::sin(MeanObliquity(kJ2000));
    const bool j2000 = equinox == kJ2000;
    const double eps = j2000 ? 0.0 : MeanObliquity(equinox);
    const double c = j2000 ? kCosJ2000 : std::cos(eps);
    const double s = j2000 ? kSinJ2000 : std::sin(eps);
    const double y = v[1];
    const double z = v[2];
    v[1] = y * c - z * s;
    v[2] = y * s + z * c;
    PrecessVector(v, kToJ2000, equinox);
}

} // namespace

SKeplerOrbit MakeKeplerOrbit(const SOrbit& orbit)
{
    SKeplerOrbit kepler;
    // A negative eccentricity (or none at all) is read as a circle.
    const double e = orbit.eccentricity >= 0.0 ? orbit.eccentricity : 0.0;
    const double size = OrbitSize(orbit.axis);
    kepler.m_eccentricity = e;
    kepler.m_meanAnomaly = orbit.meanAnomaly * kDegToRad;
    kepler.m_epoch = orbit.epoch;
    if (e == 1.0) {
        kepler.m_size = size;
    } else {
        const double a = e < 1.0 ? (orbit.usesPerihelionDistance != 0 ? OrbitSize(size / (1.0 - e)) : size)
                                 : OrbitSize(size / (e - 1.0));
        kepler.m_size = a;
        kepler.m_dailyMotion = orbit.dailyMotion != 0.0 ? orbit.dailyMotion
                                                        : kGaussianGravitation / (a * std::sqrt(a));
    }

    const double w = orbit.perihelion * kDegToRad;
    const double node = orbit.node * kDegToRad;
    const double i = orbit.inclination * kDegToRad;
    const double cw = std::cos(w), sw = std::sin(w);
    const double cn = std::cos(node), sn = std::sin(node);
    const double ci = std::cos(i), si = std::sin(i);
    kepler.m_p[0] = cw * cn - sw * sn * ci;
    kepler.m_p[1] = cw * sn + sw * cn * ci;
    kepler.m_p[2] = sw * si;
    kepler.m_q[0] = -sw * cn - cw * sn * ci;
    kepler.m_q[1] = -sw * sn + cw * cn * ci;
    kepler.m_q[2] = cw * si;
    EclipticToJ2000Equator(kepler.m_p, orbit.equinox);
    EclipticToJ2000Equator(kepler.m_q, orbit.equinox);
    return kepler;
}

namespace {

// Below this eccentricity the light-time places are found by Newton's steps
// from the anomaly of the instant, which lies within a few light-minutes'
// motion of theirs.
constexpr double kNewtonEccentricity = 0.9;
// A step below this ends the steps: the error left is about
// e / (2 (1 - e)) times its square, far below a double's last bit of a
// radian up to kNewtonEccentricity; the sine and cosine of the anomaly are
// then carried over the step to first order (the second is of its square).
constexpr double kNewtonSettled = 1e-8;
constexpr int kNewtonSteps = 8;

// Newton's steps on Kepler's equation for an ellipse of e < kNewtonEccentricity
// from `anomaly` to the root for mean anomaly m: the root and its sine and
// cosine. False when the steps do not settle (the caller then solves it in
// full).
bool NewtonSteps(double m, double e, double& anomaly, double& s, double& c)
{
    double E = anomaly;
    for (int step = 0; step < kNewtonSteps; ++step) {
        s = std::sin(E);
        c = std::cos(E);
        const double delta = (E - e * s - m) / (1.0 - e * c);
        E -= delta;
        if (std::fabs(delta) < kNewtonSettled) {
            const double carried = s - c * delta;
            c += s * delta;
            s = carried;
            anomaly = E;
            return true;
        }
    }
    return false;
}

// The position of an ellipse from the sine and cosine of its eccentric anomaly.
double EllipsePosition(const SKeplerOrbit& orbit, double s, double c, double position[3])
{
    const double e = orbit.m_eccentricity;
    const double a = orbit.m_size;
    const double x = a * (c - e);
    const double y = a * std::sqrt((1.0 - e) * (1.0 + e)) * s;
    for (int k = 0; k < 3; ++k)
        position[k] = x * orbit.m_p[k] + y * orbit.m_q[k];
    return a * (1.0 - e * c);
}

// The position (returns r) and, for an ellipse, the eccentric anomaly.
double KeplerAt(const SKeplerOrbit& orbit, double jde, double position[3], double* eccentricAnomaly)
{
    const double e = orbit.m_eccentricity;
    double x = 0.0;
    double y = 0.0;
    double r = 0.0;
    if (e < 1.0) {
        const double m = orbit.m_dailyMotion * (jde - orbit.m_epoch) + orbit.m_meanAnomaly;
        if (e < kNewtonEccentricity && eccentricAnomaly != nullptr && std::isfinite(m)) {
            // Started within e^3 of the root.
            double start = m + e * std::sin(m) * (1.0 + e * std::cos(m));
            double s = 0.0;
            double c = 0.0;
            if (NewtonSteps(m, e, start, s, c)) {
                *eccentricAnomaly = start;
                return EllipsePosition(orbit, s, c, position);
            }
        }
        const double a = orbit.m_size;
        const double anomaly = SolveKepler(m, e);
        if (eccentricAnomaly != nullptr)
            *eccentricAnomaly = anomaly;
        const double h = std::sin(0.5 * anomaly);
        const double c = std::cos(0.5 * anomaly);
        // a (cos E - e) and a (1 - e cos E), kept from cancelling near perihelion.
        x = a * ((1.0 - e) - 2.0 * h * h);
        y = a * std::sqrt((1.0 - e) * (1.0 + e)) * 2.0 * h * c;
        r = a * (1.0 - e) + 2.0 * a * e * h * h;
    } else if (e == 1.0) {
        const double q = orbit.m_size;
        const double w = 3.0 * kGaussianGravitation * (jde - orbit.m_epoch) / std::sqrt(2.0) / (q * std::sqrt(q));
        const double s = SolveBarker(w);
        x = q * (1.0 - s * s);
        y = 2.0 * q * s;
        r = q * (1.0 + s * s);
    } else {
        const double a = orbit.m_size;
        const double anomaly = SolveKepler(orbit.m_dailyMotion * (jde - orbit.m_epoch) + orbit.m_meanAnomaly, e);
        const double h = std::sinh(0.5 * anomaly);
        const double c = std::cosh(0.5 * anomaly);
        x = a * ((e - 1.0) - 2.0 * h * h);
        y = a * std::sqrt((e - 1.0) * (e + 1.0)) * 2.0 * h * c;
        r = a * (e - 1.0) + 2.0 * a * e * h * h;
    }
    for (int k = 0; k < 3; ++k)
        position[k] = x * orbit.m_p[k] + y * orbit.m_q[k];
    return r;
}

// The position of an ellipse of e < kNewtonEccentricity at jde, its
// eccentric anomaly found from `anomaly`, that of a date close by, and
// written back; anything else goes to the full solution.
void KeplerNear(const SKeplerOrbit& orbit, double jde, double& anomaly, double position[3])
{
    const double e = orbit.m_eccentricity;
    if (e < kNewtonEccentricity && std::isfinite(anomaly)) {
        const double m = orbit.m_dailyMotion * (jde - orbit.m_epoch) + orbit.m_meanAnomaly;
        double s = 0.0;
        double c = 0.0;
        if (NewtonSteps(m, e, anomaly, s, c)) {
            EllipsePosition(orbit, s, c, position);
            return;
        }
    }
    KeplerAt(orbit, jde, position, &anomaly);
}

} // namespace

double KeplerPosition(const SKeplerOrbit& orbit, double jde, double position[3])
{
    return KeplerAt(orbit, jde, position, nullptr);
}

void PrepareInstant(SMinorBodyInstant& instant, const SObservation& seen)
{
    const double jde = seen.m_jde;
    instant.m_jde = jde;
    const double* earth = EarthAtDate(jde).m_position;
    double earlier[3];
    EarthPosition(jde - kVelocityInterval, earlier);
    instant.m_earthLength = SafeLength(earth);
    double b2 = 0.0;
    for (int k = 0; k < 3; ++k) {
        instant.m_earth[k] = earth[k];
        instant.m_earthUnit[k] = earth[k] / instant.m_earthLength;
        instant.m_beta[k] = (earth[k] - earlier[k]) / kVelocityInterval / kSpeedOfLightAuPerDay;
        b2 += instant.m_beta[k] * instant.m_beta[k];
    }
    instant.m_gamma = std::sqrt(1.0 - b2);

    // The rotation to date, column by column: precession, then nutation.
    for (int column = 0; column < 3; ++column) {
        double v[3] = { 0.0, 0.0, 0.0 };
        v[column] = 1.0;
        PrecessVector(v, kToDate, jde);
        double dpsi, deps, dRa, dDec;
        ApplyNutation(v, dpsi, deps, dRa, dDec, jde);
        for (int row = 0; row < 3; ++row)
            instant.m_toDate[3 * row + column] = v[row];
    }

    const CLocation& place = *seen.m_place;
    const double lst = SiderealTime(seen.m_jd, jde, place.m_longitude);
    instant.m_siderealTime = lst;
    const double rhoCos = place.m_geocentricRadius * std::cos(place.m_geocentricLatitude);
    const double rhoSin = place.m_geocentricRadius * std::sin(place.m_geocentricLatitude);
    instant.m_observer[0] = rhoCos * std::cos(lst);
    instant.m_observer[1] = rhoCos * std::sin(lst);
    instant.m_observer[2] = rhoSin;
    instant.m_diurnal[0] = -kDiurnal * rhoCos * std::sin(lst);
    instant.m_diurnal[1] = kDiurnal * rhoCos * std::cos(lst);
    instant.m_diurnal[2] = 0.0;
    instant.m_sunDistance = seen.m_sunDistance;
}

void ComputeMinorBodyPlace(SMinorBodyPlace& place, const SKeplerOrbit& orbit, const SMinorBodyInstant& instant)
{
    const double jde = instant.m_jde;
    const double* earth = instant.m_earth;
    double body[3];
    double anomaly = 0.0;
    place.m_radiusVector = KeplerAt(orbit, jde, body, &anomaly);

    // Light time in two passes, with the relativistic delay.
    const double e = instant.m_earthLength;
    for (int pass = 0; pass < 2; ++pass) {
        const double q = Length(body);
        const double d[3] = { body[0] - earth[0], body[1] - earth[1], body[2] - earth[2] };
        const double dist = Length(d);
        double delay = 0.0;
        if (e + q - dist > 0.0)
            delay = kRelativisticDelay * std::log((e + q + dist) / (e + q - dist));
        const double tau = (dist + delay) / kSpeedOfLightAuPerDay;
        KeplerNear(orbit, jde - tau, anomaly, body);
    }

    const double geocentric[3] = { body[0] - earth[0], body[1] - earth[1], body[2] - earth[2] };
    const double distance = SafeLength(geocentric);
    const double bodyLength = SafeLength(body);
    const double* eu = instant.m_earthUnit;
    double p[3];
    double q[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = geocentric[k] / distance;
        q[k] = body[k] / bodyLength;
    }
    const double pq = p[0] * q[0] + p[1] * q[1] + p[2] * q[2];
    const double qe = q[0] * eu[0] + q[1] * eu[1] + q[2] * eu[2];
    const double ep = eu[0] * p[0] + eu[1] * p[1] + eu[2] * p[2];

    // Deflection by the Sun, then relativistic annual aberration.
    const double deflection = kSunDeflection / (e * GuardNearZero(1.0 + qe));
    double apparent[3];
    for (int k = 0; k < 3; ++k)
        apparent[k] = p[k] + deflection * (pq * eu[k] - ep * q[k]);
    const double* beta = instant.m_beta;
    const double pb = apparent[0] * beta[0] + apparent[1] * beta[1] + apparent[2] * beta[2];
    const double k1 = instant.m_gamma / (1.0 + pb);
    const double k2 = (1.0 + pb / (1.0 + instant.m_gamma)) / (1.0 + pb);
    double turned[3];
    for (int k = 0; k < 3; ++k)
        turned[k] = k1 * apparent[k] + k2 * beta[k];

    // To the true equator of date, as a unit vector.
    const double* m = instant.m_toDate;
    double u[3];
    for (int row = 0; row < 3; ++row)
        u[row] = m[3 * row] * turned[0] + m[3 * row + 1] * turned[1] + m[3 * row + 2] * turned[2];
    const double length = SafeLength(u);
    for (double& component : u)
        component /= length;

    // Diurnal aberration shifts the direction by the observer's velocity
    // across it; the parallax then moves the body by the observer's offset.
    const double* v = instant.m_diurnal;
    const double uv = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    const double r = distance * (kMetresPerAu / kEarthRadiusMetres);
    double topo[3];
    for (int k = 0; k < 3; ++k)
        topo[k] = r * (u[k] + v[k] - uv * u[k]) - instant.m_observer[k];
    place.m_ra = NormalizeAngle(std::atan2(topo[1], topo[0]));
    place.m_dec = std::atan2(topo[2], std::sqrt(topo[0] * topo[0] + topo[1] * topo[1]));
    place.m_distance = distance;

    const double rv = std::max(place.m_radiusVector, kNearZero);
    const double sun = instant.m_sunDistance;
    place.m_phaseAngle = ClampedAcos((rv * rv + distance * distance - sun * sun) / (2.0 * rv * distance));
}
