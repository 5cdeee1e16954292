/*
 * Computes what the orrery shows. Each planet curve is sampled over one period starting from the
 * date. The asteroid and comet curves are sampled outward from perihelion in both time directions,
 * with steps that grow with distance. The model also holds the bodies' current positions and the
 * view's scale and drag angles. Every place comes from OrbitPosition and is turned onto the
 * ecliptic by EclipticPoint. SetDate drives recomputation: curves after a century's change of
 * date, positions on any change. SelectAsteroid and SelectComet only store elements for the next
 * computation. ComputeScale falls back on the stored curves and positions when no planet is
 * included.
 */
#include "OrreryModel.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "Constants.h"
#include "Obliquity.h"

#include <algorithm>
#include <cmath>

namespace {

// The planets' orbital periods (days), Mercury ... Pluto: each curve spans
// one revolution.
constexpr double kPlanetPeriods[kOrreryPlanetCount] = {
    87.97, 224.7, 365.26, 686.98, 4332.71, 10759.5, 30685.0, 60190.0, 90800.0,
};
// Days per year of the time of perihelion passage from the mean anomaly.
constexpr double kDaysPerYear = 365.24218967;
// The outermost orbit's aphelion spans 1 / kExtentFactor of the canvas.
constexpr double kExtentFactor = 2.2;
constexpr double kFullTurn = 360.0;
constexpr double kHalfTurn = 180.0;
// Default names per row; SelectAsteroid and SelectComet replace rows 10 and 11 with catalogue
// names.
const char* const kBodyNames[kOrreryBodyCount] = {
    "Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
    "Asteroid", "Comet",
};

// The heliocentric ecliptic place of an orbit record at jde, turned from the
// equator with the obliquity given; r receives the distance from the Sun.
SOrreryPoint EclipticPoint(SOrbit& orbit, double jde, double obliquity, double* r = nullptr)
{
    double equatorial[3] = {};
    double polar[3] = {};
    // The third element of the polar triple is the heliocentric distance; it is returned through
    // r.
    OrbitPosition(orbit, equatorial, jde, polar);
    const double c = std::cos(obliquity);
    const double s = std::sin(obliquity);
    if (r != nullptr)
        *r = polar[2];
    // A rotation about X by the obliquity: x is unchanged because the equinox lies in both the
    // equator and the ecliptic, while y and z turn by the obliquity angle.
    return {jde, equatorial[0], equatorial[1] * c + equatorial[2] * s, equatorial[2] * c - equatorial[1] * s};
}

// One pass from the perihelion, into points [first, first + 720).
void SamplePass(SOrbit& orbit, double tp, double obliquity, double direction, int first, SOrreryOrbit& curve)
{
    double t = tp;
    // Starting at zero means the first sample (the perihelion) always passes the
    // shrinking-distance test.
    double previous = 0.0;
    for (int n = 0; n < kOrreryPassSamples; ++n) {
        double r = 0.0;
        const SOrreryPoint point = EclipticPoint(orbit, t, obliquity, &r);
        // Stepping away from perihelion, the distance grows until aphelion, so a smaller distance
        // means the pass has gone past the far end. Both passes then meet there, and the curve is
        // closed.
        if (r < previous) {
            curve.closed = true;
            return;
        }
        // Written as a negation so a NaN distance also ends the pass.
        if (!(r <= kOrreryMaxDistance))
            return;
        previous = r;
        curve.points[static_cast<std::size_t>(first + n)] = point;
        ++curve.count;
        // The step follows the current distance, so the curve is dense near the Sun; at r = 2.5 AU
        // the next sample is 4 days away.
        t += direction * OrrerySampleStep(r);
    }
}

double Distance(const SOrreryPoint& p)
{
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

} // namespace

bool CompareSampleTimes(const SOrreryPoint& a, const SOrreryPoint& b)
{
    return a.jde < b.jde;
}

double OrrerySampleStep(double r)
{
    static constexpr struct {
        double below;
        double days;
    } kSteps[] = {
        {0.5, 0.5}, {1.0, 1.0}, {2.0, 2.0}, {3.0, 4.0}, {5.0, 10.0}, {10.0, 40.0}, {20.0, 80.0}, {40.0, 160.0},
    };
    // Returns the days of the first bound above r; r = 0.7 gives 1 day, and anything at or beyond
    // 40 AU gives 320 days.
    for (const auto& step : kSteps)
        if (r < step.below)
            return step.days;
    return 320.0;
}

void SampleMinorOrbit(SOrbit& orbit, double tp, double obliquity, SOrreryOrbit& curve)
{
    // Every point is reset to jde kOrreryNoDate, so unfilled slots sort after every real sample
    // and the first count points stay the valid ones.
    for (SOrreryPoint& point : curve.points)
        point = SOrreryPoint{};
    curve.count = 0;
    curve.closed = false;
    // The backward pass fills slots from 0 in decreasing time and the forward pass fills slots
    // from 720 in increasing time; the sort then merges them into one time-ordered run.
    SamplePass(orbit, tp, obliquity, -1.0, 0, curve);
    SamplePass(orbit, tp, obliquity, 1.0, kOrreryPassSamples, curve);
    std::sort(curve.points.begin(), curve.points.end(), CompareSampleTimes);
}

QPointF ProjectOrreryPoint(double x, double y, double z, const QPointF& centre, double scale, double inclination,
                           double azimuth)
{
    const double ca = std::cos(azimuth);
    const double sa = std::sin(azimuth);
    // Turns the point by the azimuth about the pole. The tilt then mixes the in-plane depth with
    // z: at inclination 0, v is the rotated y; at 90°, v is z.
    const double h = x * ca - y * sa;
    const double v = (x * sa + y * ca) * std::cos(inclination) + z * std::sin(inclination);
    // Screen y grows downward, so v is subtracted to keep positive v above the centre.
    return {centre.x() + h * scale, centre.y() - v * scale};
}

double DragAzimuth(double startAzimuth, double dx, double width)
{
    if (!(width > 0.0))
        return startAzimuth;
    // Example: on an 800-pixel-wide canvas, a 400-pixel drag right adds 90°.
    double azimuth = startAzimuth + dx * kHalfTurn / width;
    // Wraps only once: -30 becomes 330 and 370 becomes 10; a result beyond one extra turn stays
    // outside 0 to 360.
    if (azimuth < 0.0)
        azimuth += kFullTurn;
    else if (azimuth > kFullTurn)
        azimuth -= kFullTurn;
    return azimuth;
}

double DragInclination(double startInclination, double dy, double height)
{
    if (!(height > 0.0))
        return startInclination;
    // Dragging up (negative dy) raises the inclination; on a 600-pixel-high canvas, dy = -300 adds
    // 90° before the clamp.
    return std::clamp(startInclination - dy * kHalfTurn / height, 0.0, kHalfTurn);
}

COrreryModel::COrreryModel()
{
    // The Sun and all nine planets start included.
    m_include.fill(true);
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_names[i] = QString::fromLatin1(kBodyNames[i]);
}

void COrreryModel::SetDate(double jde)
{
    // m_orbitsJde starts at kOrreryNoDate, far from any real date, so the first call always
    // samples.
    if (std::fabs(m_orbitsJde - jde) > kOrreryResampleDays) {
        m_orbitsJde = jde;
        ComputeOrbits(jde);
    }
    // An exact comparison: any change of date, however small, recomputes the positions.
    if (m_positionsJde != jde) {
        m_positionsJde = jde;
        ComputePositions(jde);
    }
}

void COrreryModel::ComputeOrbits(double jde)
{
    ++m_orbitSamplings;
    const double obliquity = MeanObliquity(jde);
    for (int k = 0; k < kOrreryPlanetCount; ++k) {
        // PlanetOrbit takes planet numbers 1 to 9, while the curve slots run 0 to 8.
        SOrbit* orbit = PlanetOrbit(k + 1);
        SOrreryOrbit& curve = m_orbitCurves[static_cast<std::size_t>(k)];
        curve.count = kOrreryPlanetSamples;
        const double period = kPlanetPeriods[k];
        // The samples are spread evenly in time over one period, so the 360 points trace one
        // revolution and the curve can be closed.
        for (int i = 0; i < kOrreryPlanetSamples; ++i)
            curve.points[static_cast<std::size_t>(i)] =
                EclipticPoint(*orbit, jde + i * period / kOrreryPlanetSamples, obliquity);
        curve.closed = true;
    }
    if (m_asteroidIndex >= 0) {
        const SOrbit& a = m_asteroidOrbit;
        // Time of perihelion from the mean anomaly: period in years is axis^1.5. For axis 2.7 AU,
        // 4.437 years × 365.24 ≈ 1620.6 days, and a mean anomaly of 90° puts perihelion about 405
        // days before the epoch.
        const double tp = a.epoch - std::sqrt(a.axis * a.axis * a.axis) * kDaysPerYear * (a.meanAnomaly / kFullTurn);
        SampleMinorOrbit(m_asteroidOrbit, tp, obliquity, m_orbitCurves[kOrreryAsteroidRow - 1]);
    }
    if (m_cometIndex >= 0)
        SampleMinorOrbit(m_cometOrbit, m_cometOrbit.epoch, obliquity, m_orbitCurves[kOrreryCometRow - 1]);
}

void COrreryModel::ComputePositions(double jde)
{
    ++m_positionComputations;
    const double obliquity = MeanObliquity(jde);
    // The Sun sits at the heliocentric origin.
    m_positions[0] = SOrreryPoint{jde, 0.0, 0.0, 0.0};
    for (int k = 1; k <= kOrreryPlanetCount; ++k)
        m_positions[static_cast<std::size_t>(k)] = EclipticPoint(*PlanetOrbit(k), jde, obliquity);
    // Without a chosen asteroid or comet, rows 10 and 11 keep their previous values.
    if (m_asteroidIndex >= 0)
        m_positions[kOrreryAsteroidRow] = EclipticPoint(m_asteroidOrbit, jde, obliquity);
    if (m_cometIndex >= 0)
        m_positions[kOrreryCometRow] = EclipticPoint(m_cometOrbit, jde, obliquity);
}

bool COrreryModel::SelectAsteroid(const CAsteroidCatalog& catalog, int index)
{
    if (index < 0 || index >= catalog.Count())
        return false;
    const CAsteroidElems elements = catalog.Elements(index);
    m_asteroidIndex = index;
    m_names[kOrreryAsteroidRow] = elements.m_name;
    // The record starts zeroed; the elements are referred to the J2000 equinox.
    SOrbit orbit{};
    orbit.epoch = elements.m_epoch;
    orbit.inclination = elements.m_inclination;
    orbit.node = elements.m_node;
    orbit.perihelion = elements.m_perihelionArg;
    orbit.axis = elements.m_semiMajorAxis;
    orbit.eccentricity = elements.m_eccentricity;
    orbit.meanAnomaly = elements.m_meanAnomaly;
    orbit.equinox = kJ2000;
    orbit.magnitude = elements.m_absoluteMagnitude;
    m_asteroidOrbit = orbit;
    return true;
}

bool COrreryModel::SelectComet(const CCometCatalog& catalog, int index)
{
    if (index < 0 || index >= catalog.Count())
        return false;
    const CCometElems elements = catalog.Elements(index);
    m_cometIndex = index;
    m_names[kOrreryCometRow] = elements.m_name;
    SOrbit orbit{};
    orbit.epoch = elements.m_perihelionTime;
    orbit.inclination = elements.m_inclination;
    orbit.node = elements.m_node;
    orbit.perihelion = elements.m_perihelionArg;
    // For a comet, axis carries the perihelion distance, and usesPerihelionDistance marks that
    // reading.
    orbit.axis = elements.m_perihelionDistance;
    orbit.eccentricity = elements.m_eccentricity;
    // The epoch is the perihelion time, where the mean anomaly is zero.
    orbit.meanAnomaly = 0.0;
    orbit.equinox = kJ2000;
    orbit.magnitude = elements.m_absoluteMagnitude;
    orbit.usesPerihelionDistance = 1;
    m_cometOrbit = orbit;
    return true;
}

bool COrreryModel::IsRowShown(int row) const
{
    // Rows 0 to 9 depend only on their include flag.
    if (row >= 0 && row <= kOrreryPlanetCount)
        return m_include[static_cast<std::size_t>(row)];
    if (row == kOrreryAsteroidRow)
        return m_includeAsteroid && m_asteroidIndex >= 0;
    if (row == kOrreryCometRow)
        return m_includeComet && m_cometIndex >= 0;
    return false;
}

double COrreryModel::ComputeScale(double width, double height) const
{
    double extent = 0.0;
    // Searches from Pluto inward and stops at the first included planet, whose positive extent
    // ends the loop.
    for (int k = kOrreryPlanetCount; k >= 1 && extent <= 0.0; --k) {
        if (!m_include[static_cast<std::size_t>(k)])
            continue;
        const SOrbit& orbit = *PlanetOrbit(k);
        // Example: an aphelion of 30 AU at zero inclination gives an extent of 66.
        extent = kExtentFactor * orbit.axis * (1.0 + orbit.eccentricity) * std::cos(orbit.inclination * kDegToRad);
    }
    if (extent <= 0.0) {
        double farthest = 0.0;
        // Takes the farthest of the shown bodies' current places and every valid curve sample.
        for (const int row : {kOrreryAsteroidRow, kOrreryCometRow}) {
            if (!IsRowShown(row))
                continue;
            farthest = std::max(farthest, Distance(m_positions[static_cast<std::size_t>(row)]));
            const SOrreryOrbit& curve = m_orbitCurves[static_cast<std::size_t>(row - 1)];
            for (int i = 0; i < curve.count; ++i)
                farthest = std::max(farthest, Distance(curve.points[static_cast<std::size_t>(i)]));
        }
        extent = kExtentFactor * farthest;
    }
    // Written as a negation so a NaN extent also falls back to the Earth's orbit.
    if (!(extent > 0.0)) {
        const SOrbit& earth = *PlanetOrbit(3);
        extent = kExtentFactor * earth.axis * (1.0 + earth.eccentricity);
    }
    // Example: an extent of 66 on an 800 by 660 canvas gives 660 / 66 = 10 pixels per AU.
    return std::min(width, height) / extent;
}
