#pragma once

#include "Orbit.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

class CAsteroidCatalog;
class CCometCatalog;

// What the orrery shows of the solar system for one instant: the Sun, the
// nine planets and, on request, one asteroid and one comet of the user's
// catalogues, as heliocentric positions on their sampled orbit curves, and
// the camera that projects them onto the window.
//
// Coordinates are heliocentric, ecliptic and rectangular, in AU: +X towards
// the vernal equinox, +Y towards ecliptic longitude 90°, +Z towards the north
// ecliptic pole. Every position comes from the engine's OrbitPosition (on the
// J2000 equator), turned onto the ecliptic with the mean obliquity of the
// date the computation is for.

// Rows of the bodies, in the order of the include flags, the colours and the
// names: 0 the Sun, 1 to 9 Mercury ... Pluto (the PlanetNumber), 10 the
// asteroid, 11 the comet.
inline constexpr int kOrreryBodyCount = 12;
inline constexpr int kOrreryPlanetCount = 9;
inline constexpr int kOrreryAsteroidRow = 10;
inline constexpr int kOrreryCometRow = 11;
// Orbit curves: 0 to 8 Mercury ... Pluto, 9 the asteroid, 10 the comet; the
// curve of row r is slot r - 1.
inline constexpr int kOrreryCurveCount = 11;
// Samples of one curve: 360 for a planet, up to 720 on each side of the
// perihelion for the asteroid and the comet.
inline constexpr int kOrreryPlanetSamples = 360;
inline constexpr int kOrreryPassSamples = 720;
inline constexpr int kOrreryMaxSamples = 2 * kOrreryPassSamples;
// The orbit curves are sampled again once the date has moved this far, days.
inline constexpr double kOrreryResampleDays = 36525.0;
// A date no computation has been made for, far from any date shown.
inline constexpr double kOrreryNoDate = 1e9;
// An asteroid's or comet's curve stops where it passes this distance, AU.
inline constexpr double kOrreryMaxDistance = 100.0;

// One point of an orbit curve, or one body's position (whose jde is unused).
struct SOrreryPoint {
    double jde = kOrreryNoDate;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One sampled curve: the first `count` points are valid, in increasing jde.
struct SOrreryOrbit {
    std::vector<SOrreryPoint> points = std::vector<SOrreryPoint>(kOrreryMaxSamples);
    int count = 0;
    // Drawn with a line from the last sample back to the first.
    bool closed = false;
};

// The order of the samples: true when a's jde is the smaller.
bool CompareSampleTimes(const SOrreryPoint& a, const SOrreryPoint& b);

// Days between two samples of an asteroid or comet at distance r (AU): half
// a day within 0.5 AU of the Sun, up to 320 days beyond 40 AU.
double OrrerySampleStep(double r);

// Samples a Keplerian orbit around its perihelion passage at tp (JDE): a pass
// back in time into the first 720 points and one forward into the others,
// each stopping at the first sample farther than 100 AU, after 720 samples,
// or at the first sample nearer the Sun than the one before it (the far end
// of a bound orbit, which closes the curve; that sample is not stored). The
// points are then sorted by time, the perihelion sample standing twice.
// obliquity: radians, turns the samples onto the ecliptic.
void SampleMinorOrbit(SOrbit& orbit, double tp, double obliquity, SOrreryOrbit& curve);

// The camera: the orthographic projection of a point seen from inclination
// i (0 from above the north ecliptic pole, 90° from within the ecliptic
// plane, 180° from below) and azimuth a (a turn about the pole), both
// radians; scale in pixels per AU. At 0 and 0 the vernal equinox lies to the
// right and longitude 90° up, so the planets run anticlockwise.
QPointF ProjectOrreryPoint(double x, double y, double z, const QPointF& centre, double scale, double inclination,
                           double azimuth);

// The view angles (degrees) a drag gives: 180° of azimuth per canvas width to
// the right (one turn added or taken away when the result falls below 0 or
// above 360, once), 180° of inclination per canvas height upwards, held to 0
// to 180. A canvas without width or height leaves the angle as it started.
double DragAzimuth(double startAzimuth, double dx, double width);
double DragInclination(double startInclination, double dy, double height);

// The orrery's model: what it shows, the curves and positions, the camera.
class COrreryModel {
public:
    COrreryModel();

    // Brings the model to a Julian ephemeris date: the curves are sampled
    // again when the date is more than a century from the one they were
    // sampled for (always the first time), the positions whenever the date
    // changes.
    void SetDate(double jde);
    // All eleven curves for a date (the planets always, the asteroid and the
    // comet when one is chosen).
    void ComputeOrbits(double jde);
    // All twelve positions for a date (the Sun at the origin; the asteroid and
    // the comet when one is chosen, else as they were).
    void ComputePositions(double jde);

    // Makes a catalogue entry the orrery's asteroid or comet: its index, its
    // name for row 10 or 11 and its orbit record. An index outside the
    // catalogue changes nothing (false). Nothing is computed here.
    bool SelectAsteroid(const CAsteroidCatalog& catalog, int index);
    bool SelectComet(const CCometCatalog& catalog, int index);

    // Whether row r is drawn: its include flag is set and, for the asteroid
    // and the comet, one has been chosen (an included body without an index
    // has no place to draw).
    bool IsRowShown(int row) const;

    // Pixels per AU for a canvas: the aphelion of the outermost included
    // planet spans 1 / (2.2 cos inclination) of the smaller side. With no
    // planet included, the farthest point of the shown asteroid's and comet's
    // curves and places takes the planet's part, and with neither the Earth's
    // orbit sets the scale.
    double ComputeScale(double width, double height) const;

    // How many times the curves and the positions have been computed.
    int OrbitSamplings() const { return m_orbitSamplings; }
    int PositionComputations() const { return m_positionComputations; }

    // --- What is shown (the window's controls and saved settings) -----------
    std::array<bool, kOrreryPlanetCount + 1> m_include{};
    bool m_includeAsteroid = false;
    bool m_includeComet = false;
    bool m_axes = false;
    bool m_orbits = true;
    bool m_labels = true;

    // --- The computed model ---------------------------------------------------
    double m_orbitsJde = kOrreryNoDate;
    double m_positionsJde = 0.0;
    int m_asteroidIndex = -1;
    int m_cometIndex = -1;
    SOrbit m_asteroidOrbit{};
    SOrbit m_cometOrbit{};
    std::array<SOrreryOrbit, kOrreryCurveCount> m_orbitCurves;
    std::array<SOrreryPoint, kOrreryBodyCount> m_positions{};
    // The names drawn beside the dots: "Sun" ... "Pluto", then "Asteroid"
    // and "Comet" until one is chosen.
    std::array<QString, kOrreryBodyCount> m_names;

    // --- The camera -----------------------------------------------------------
    // Pixels per AU of the last drawing.
    double m_scale = 0.0;
    // Degrees: 0 to 180 from the north ecliptic pole, and about the pole.
    double m_inclination = 0.0;
    double m_azimuth = 0.0;

private:
    int m_orbitSamplings = 0;
    int m_positionComputations = 0;
};
