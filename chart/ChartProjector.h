#pragma once

#include "Precession.h"

#include <QPoint>

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

// Where one render puts the sky: the chart's centre in both frames, its scale
// and orientation, the logical centre and height of the chart area, the drawn
// horizon, and the weather for apparent altitudes. Angles are radians.
struct SProjectorSetup {
    double scale = 0.0; // 0.5 / tan(FOV / 4): a point at FOV / 2 lands on the half height
    double centerRa = 0.0;
    double centerDec = 0.0;
    double centerAzimuth = 0.0;
    double centerAltitude = 0.0;
    bool horizontal = false; // a horizontal chart (m_viewOrientation 1), else equatorial
    bool flipX = false;
    bool flipY = false;
    int centerX = 0; // the chart centre in logical units
    int centerY = 0;
    int height = 0;  // the chart height in logical units
    double horizonAltitude = 0.0; // the true altitude at which the horizon is drawn
    bool belowHorizon = false;    // the chart shows what lies below the horizon
    bool refraction = false;      // the horizontal grid's altitudes are apparent ones
    double celsius = 10.0;
    double millibars = 1010.0;
};

// The chart's one projector: it owns the rotation and projection records of a
// render and answers, for every layer, the hit tests and the pointer, where a
// direction lands on the chart ("to chart"), which direction lies under a
// chart point ("from chart") and which way north points at a place. Each
// render gives it the time and place first (SetTime: the frames, in which the
// chart's centre is found) and then, once the centre is final, the projection
// (SetUp). Positions on the chart are logical units.
class CChartProjector {
public:
    // The frames of one time and place: the rotations between the equator of
    // date and the horizon of a place at geographic latitude `latitude` whose
    // local sidereal time is given, the precession from J2000.0 to jde (TT;
    // rebuilt only when the date changes) for the galactic frame, and the true
    // obliquity of date for the ecliptic.
    void SetTime(double latitude, double siderealTime, double jde, double obliquity);
    // The projection records for the setup's centre and scale: the forward
    // ones of both frames and their inverses.
    void SetUp(const SProjectorSetup& setup);
    const SProjectorSetup& Setup() const { return m_setup; }

    // --- To the chart -----------------------------------------------------

    // A place of date; false when it lies below the drawn horizon (and the
    // chart does not look below it) or on the back side.
    bool ToChart(double ra, double dec, QPoint& point) const;
    // The same for the unit vector of a place of date (DirectionToVector of
    // it), which a catalogue may keep from one chart to the next.
    bool ToChart(const double v[3], QPoint& point) const;
    // The same without the horizon rule.
    bool EquatorialToChart(double ra, double dec, QPoint& point) const;
    // A horizontal direction (true altitude), without the horizon rule.
    bool HorizontalToChart(double azimuth, double altitude, QPoint& point) const;
    // A point of one coordinate system (CoordSystem) by the rules of its grid:
    // horizontal altitudes are apparent ones, refracted down to their true
    // places when refraction is on, and kept to the horizon rule; ecliptic and
    // galactic points go through the equator of date.
    bool SystemToChart(int system, double lon, double lat, QPoint& point) const;
    // A unit vector of the equatorial frame of date (or the horizontal one),
    // without the horizon rule.
    bool VectorToChart(const double v[3], bool horizontalVector, QPoint& point) const;

    // SystemToChart for the coordinate grids, which ask for the same points
    // in the same order render after render while the chart turns (until
    // its centre crosses a grid line): the index-th point a grid of `system`
    // asks for keeps its direction, made again only when its longitude or
    // latitude differs or the date, the obliquity or the weather changed, so
    // that a turned chart's grid costs no trigonometry. The same point as
    // SystemToChart gives.
    bool GridPointToChart(int system, std::size_t index, double lon, double lat, QPoint& point) const;

    // --- From the chart -----------------------------------------------------

    // The place of date under a logical point of the chart; false off the
    // projected sky (the antipode's neighbourhood) or on a chart too small
    // to have a plane.
    bool ChartToEquatorial(QPoint point, double& ra, double& dec) const;
    // The horizontal direction (true altitude) under a logical point.
    bool ChartToHorizontal(QPoint point, double& azimuth, double& altitude) const;
    bool IsOnSky(QPoint point) const;
    // The place of date at plane coordinates (in half chart heights from the
    // centre, unflipped), through the equatorial inverse whatever the
    // orientation: the chart's angular extent is measured with it.
    bool PlaneToEquatorial(double planeX, double planeY, double& ra, double& dec) const;

    // --- North on the chart --------------------------------------------------

    // The direction of north on the chart at a place of date (the angle of a
    // southward step from the +y axis toward +x, unflipped); 0 when the place
    // lies on the back side.
    double NorthAngle(double ra, double dec) const;
    // At a horizontal direction, always through the horizontal projection.
    double NorthAngleHorizontal(double azimuth, double altitude) const;

    // --- Between the frames of the chart -------------------------------------

    void EquatorialToHorizontal(double ra, double dec, double& azimuth, double& altitude) const;
    void HorizontalToEquatorial(double azimuth, double altitude, double& ra, double& dec) const;
    // The ecliptic of date through the time's obliquity.
    void EclipticToEquatorial(double lon, double lat, double& ra, double& dec) const;
    void EquatorialToEcliptic(double ra, double dec, double& lon, double& lat) const;
    // The galactic frame, through the date's one precession from J2000.0, so
    // that the grid, the reference points, the centre and the pointer agree.
    void GalacticToEquatorial(double l, double b, double& ra, double& dec) const;
    void EquatorialToGalactic(double ra, double dec, double& l, double& b) const;
    // The precession from J2000.0 to the time's date.
    const SRotation& J2000ToDate() const { return m_j2000ToDate.m_rotation; }
    // The zenith as a unit vector of the chart's projection frame.
    void ZenithInChartFrame(double n[3]) const;

    // --- The records, as the rest of the chart names them --------------------

    const SRotation& EquToHor() const { return m_equToHor; }
    const SRotation& HorToEqu() const { return m_horToEqu; }
    const SProjection& ProjEqu() const { return m_projEqu; }
    const SProjection& ProjHor() const { return m_projHor; }
    const SProjection& InvProjEqu() const { return m_invProjEqu; }
    const SProjection& InvProjHor() const { return m_invProjHor; }

private:
    // SystemToChart in its two steps: the direction of the point, which
    // depends on the time's date and obliquity and on the weather alone, and
    // where that direction lands on this chart.
    struct SSystemDirection {
        double v[3] = {};          // unit vector, equatorial of date or (horizontal system) horizontal
        double trueAltitude = 0.0; // the horizontal system's true altitude, for the horizon rule
        bool horizontal = false;
    };
    void SystemDirection(int system, double lon, double lat, SSystemDirection& direction) const;
    bool SystemDirectionToChart(const SSystemDirection& direction, QPoint& point) const;
    // What SystemDirection takes besides its point: directions made while
    // these stay equal are those it would make now.
    struct SSystemDirectionKey {
        double jde = kEmptyCacheKey;
        double obliquity = 0.0;
        bool refraction = false;
        double celsius = 0.0;
        double millibars = 0.0;
        bool operator==(const SSystemDirectionKey&) const = default;
    };
    SSystemDirectionKey SystemDirectionKey() const;

    // The forward record of the chart's orientation.
    const SProjection& Forward() const { return m_setup.horizontal ? m_projHor : m_projEqu; }
    // Plane coordinates of a logical point; false on a chart under two units.
    bool ChartToPlane(QPoint point, double& planeX, double& planeY) const;
    bool PlaneToChart(const SProjection& projection, const double v[3], QPoint& point) const;
    double NorthFromTriple(const double vectors[3][3], const SProjection& projection) const;

    SProjectorSetup m_setup;
    SRotation m_equToHor;
    SRotation m_horToEqu;
    SProjection m_projEqu;
    SProjection m_projHor;
    SProjection m_invProjEqu;
    SProjection m_invProjHor;
    double m_sinHorizon = 0.0;
    double m_obliquity = 0.0;
    SJ2000Precession m_j2000ToDate;

    // The grids' points of each system in the order of the last walk, with
    // their directions: a one-entry cache per system keyed by what the
    // directions depend on (empty while its key is the empty one), each point
    // checked against its own longitude and latitude. A copy of the projector
    // (the mouse tries centres on copies) starts without them, and an
    // assignment leaves them alone: whatever they hold is checked before it
    // is used. It relies on the single UI thread.
    struct SGridDirections {
        struct SPoint {
            // Not a number until made, which no point equals.
            double lon = std::numeric_limits<double>::quiet_NaN();
            double lat = std::numeric_limits<double>::quiet_NaN();
            SSystemDirection direction;
        };
        SSystemDirectionKey key;
        std::vector<SPoint> points;
    };
    struct SKeptGridDirections {
        SKeptGridDirections() = default;
        SKeptGridDirections(const SKeptGridDirections&) {}
        SKeptGridDirections& operator=(const SKeptGridDirections&) { return *this; }
        std::array<SGridDirections, 4> systems;
    };
    mutable SKeptGridDirections m_gridDirections;
};
