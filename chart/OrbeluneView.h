#pragma once

#include "ChartCatalogs.h"
#include "ChartTypes.h"
#include "Color.h"
#include "GridLayer.h"
#include "LogFont.h"
#include "PageLayout.h"
#include "PlanetImages.h"
#include "Rotation.h"
#include "StarSprites.h"
#include "StatusPanes.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class COrbeluneDoc;
class QPainter;
class QTransform;
struct SMoon;
struct SPlanet;
struct SSatellite;
struct SSun;

// The sky chart: the one view of the main window. It owns what lives from one
// render to the next: the chart centre in the four coordinate systems, the
// rotation and projection records, the back buffers, the hit lists that the
// layers fill and the hit tests search, the render flag, and the centred,
// locked and marked object. It draws only in OnDraw; every other part changes
// the document or the view's members and then calls RequestRender.
//
// The view receives its document once (SetDocument) and reads it directly.
// RenderChart draws onto any QPainter, so a chart renders into a QImage without
// a window (RenderToImage) as it does into the screen back buffer.
class COrbeluneView : public QWidget {
    Q_OBJECT
public:
    explicit COrbeluneView(QWidget* parent = nullptr);
    ~COrbeluneView() override;

    // --- Lifecycle ---------------------------------------------------------

    // The document whose sky this view draws; called once, before the first
    // OnInitialUpdate. The view becomes the source of the centre that the
    // document saves with its settings, until it is destroyed or shows
    // another document.
    void SetDocument(COrbeluneDoc* doc);
    COrbeluneDoc* GetDocument() const { return m_doc; }

    // The catalogues the chart draws; sizes the star and deep-sky hit lists
    // for them. Called once with the document's catalogues, and again after
    // any of them is read anew.
    void SetCatalogs(const SChartCatalogs& catalogs);
    const SChartCatalogs& Catalogs() const { return m_catalogs; }
    // Whether a sub-cell was marked visible for the chart of this render;
    // every sub-cell is when there is no sky-cell index.
    bool IsSkyCellVisible(int subCell) const;

    // After every New and Open: takes the centre from the document's azimuth
    // and altitude and the centred, locked and marked object from its saved
    // state, and requests a render.
    void OnInitialUpdate();

    // Sets the render flag and asks for a repaint; the chart is drawn at the
    // next paint.
    void RequestRender();

    // The status bar's place panes: the frame installs the writer; the view
    // rewrites all four panes from the document's current place on every
    // call, changed or not (at each initial update and each change of place).
    void SetStatusPaneWriter(StatusPaneWriter writer) { m_statusPaneWriter = std::move(writer); }
    void UpdateStatusPanes();

    // Called after each paint that rendered a new screen chart; the main frame
    // brings the control panel's read-outs up to the document there.
    void SetRenderListener(std::function<void()> listener) { m_renderListener = std::move(listener); }

    // Mirrors the main frame's night-vision state: while set, the chart is
    // drawn in the night-vision colours.
    void SetNightVision(bool on) { m_nightVision = on; }

    // The hit lists of the classes whose sizes follow the user's catalogues,
    // sized for the document's current counts: the solar-system draw list for
    // every asteroid and comet besides the fixed bodies, the radiant list for
    // every shower. The initial update sizes them, and every render sizes
    // them again when a catalogue was read anew with another count, so no
    // body of a reloaded catalogue is left off the chart.
    void AllocateSolarSystemHitList();
    void AllocateMeteorShowerHitList();
    // The star and deep-sky hit lists, one entry per catalogue record.
    void AllocateCatalogHitLists();

    // --- Paint and render ----------------------------------------------------

    // The paint: renders when asked to (or when printing), else only copies
    // the back buffer; clears the render flag.
    void OnDraw(QPainter& painter);

    // Renders one chart onto the painter. On a printer the page layout decides
    // the chart area; otherwise the chart is {0, 0, width, height}.
    void RenderChart(QPainter& painter, int width, int height);

    // Renders a chart of the image's size into the image, as the image export
    // does; needs no window.
    void RenderToImage(QImage& image);

    // --- Image export and copy ------------------------------------------------

    // The size of an exported image from the document's "Images" settings.
    QSize ExportImageSize() const;
    // Renders the chart once more at the export size into the export buffer
    // and writes it to `path` in the format of its extension; on failure shows
    // the write-failure message with the path. The render flag stays set, so
    // the next paint renders the screen chart again. True when written.
    bool SaveAsImage(const QString& path);
    void ReleaseExportBuffer();
    // Puts the chart shown on the screen (the back buffer) on the clipboard.
    void OnMapCopy();

    // The direction of north on the chart at an equatorial position, and at a
    // horizontal one (always through the horizontal projection); 0 when the
    // point lies on the back side.
    double GetLocalOrientation(double ra, double dec);
    double GetLocalOrientationHorizontal(double azimuth, double altitude);

    // --- Projection ------------------------------------------------------------

    // Logical units of the chart on the painter: the chart's top left lies at
    // the device point (originX, originY); one logical unit is one pixel.
    void SetChartMapping(QPainter& painter, int originX, int originY, const QRect& viewport) const;
    void SetupProjection();
    void ComputeChartSpan();
    void ComputeEquatorialSpan();
    void ComputeHorizontalSpan();
    void ComputeEclipticSpan();
    void ComputeGalacticSpan();

    // The logical point of an object at (ra, dec) of date: false when it lies
    // below the drawn horizon (and the chart does not look below it) or on the
    // back side.
    bool ProjectToChart(double ra, double dec, int cx, int cy, int height, QPoint& point);
    // The same without the horizon rule.
    bool ProjectEquatorial(double ra, double dec, int cx, int cy, int height, QPoint& point);
    // A horizontal direction, without the horizon rule.
    bool ProjectHorizontal(double azimuth, double altitude, int cx, int cy, int height, QPoint& point);

    // Temperature in degrees Celsius and pressure in millibars of the weather
    // settings, whatever units they are kept in.
    double WeatherCelsius() const;
    double WeatherMillibars() const;
    // Minus the refraction at the horizon when refraction is on, else 0: the
    // true altitude at which the horizon is seen.
    double ComputeHorizonAltitude() const;

    // --- Hit tests and positions (on the state of the last render) ------------

    bool HitTestStars(int& type, int& index, int x, int y) const;
    bool HitTestDeepSky(int& type, int& index, int x, int y) const;
    bool HitTestSolarSystem(int& type, int& index, int x, int y) const;
    bool HitTestAntisolarPoint(int& type, int& index, int x, int y) const;
    bool HitTestEarthShadow(int& type, int& index, int x, int y) const;
    bool HitTestMeteorShowers(int& type, int& index, int x, int y) const;
    // The path position nearest the point within 6 units, among the positions
    // the paths layer drew in the last render: the path's object and the
    // position's Julian date (universal time). Without one: false, type 0,
    // index -1, 0.0.
    bool HitTestPaths(int& type, int& index, double& jd, int x, int y) const;
    bool IsPointOnSky(int x, int y) const;
    bool PointToEquatorial(double& ra, double& dec, int x, int y);
    bool PointToHorizontal(double& azimuth, double& altitude, int x, int y);
    // The galactic longitude and latitude under a client point: the pointer's
    // galactic read-out. Through the galactic grid's own precession, so that
    // a point on a drawn grid line reads that line's value.
    bool PointToGalactic(double& l, double& b, int x, int y);
    bool GetObjectPosition(int type, int index, double& ra, double& dec);

    // --- Layers --------------------------------------------------------------

    void DrawLayers(QPainter& painter, int width, int height);
    COLORREF ComputeSkyColor(QPainter& painter);
    void DrawHorizon(QPainter& painter, int cx, int cy, const QRect& chart);
    void FillGround(QPainter& painter, int cx, int cy, const QRect& chart);

    // The star layer: the pre-pass lists the stars that land on the chart
    // (faintest first), the drawer draws exactly those.
    void PrepareStars(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawStars(QPainter& painter, int cx, int cy, const QRect& chart);
    // The deep-sky layer, in the same two steps.
    void PrepareDeepSkyObjects(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawDeepSkyObjects(QPainter& painter, int cx, int cy, const QRect& chart);

    // Asteroids and comets. They have no list of their own: the solar-system
    // draw list is theirs. AppendMinorBodies adds the shown ones to it
    // (unsorted; the list's builder sorts), and the list's drawer hands each
    // entry of kind ObjectAsteroid or ObjectComet to DrawAsteroid or DrawComet.
    void AppendMinorBodies(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawAsteroid(QPainter& painter, int entry);
    void DrawComet(QPainter& painter, int entry);
    // Meteor-shower radiants: the pre-pass lists the radiants placed on this
    // chart, the drawer draws one entry of that list.
    void PrepareMeteorShowers(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawMeteorShowerRadiant(QPainter& painter, int entry);
    // The single markers: the antisolar point, the Earth's shadow at the
    // Moon's distance, and the cross-hair on the marked object (screen only).
    void PrepareAntisolarPoint(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawAntisolarPoint(QPainter& painter, int cx, int cy, const QRect& chart);
    void PrepareEarthShadow(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawEarthShadow(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawMark(QPainter& painter, int cx, int cy, const QRect& chart);
    // The document's object paths, in list order; stores the screen point of
    // every position it projects in the path record, and lists the positions
    // it draws (m_pathHits) for the hit test.
    void DrawPaths(QPainter& painter, int cx, int cy, const QRect& chart);
    // The solar-system layer: the draw list of the Sun, Moon, planets, their
    // moons, the shadows on Jupiter, asteroids and comets, farthest first, and
    // the drawers it hands each entry to (the entry's position in the list).
    void BuildSolarSystemDrawList(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawSolarSystemDrawList(QPainter& painter, int cx, int cy, const QRect& chart);
    void DrawPlanet(QPainter& painter, int entry);
    void DrawPlanetMoon(QPainter& painter, int parentPlanet, const SSatellite& moon, const SSatellite* fromSun,
                        int entry);
    void DrawMoonShadow(QPainter& painter, const SSatellite& fromSun, const SSatellite& fromEarth, int entry);
    void DrawPlanetLabel(QPainter& painter, const SSun* sun, const SMoon* moon, const SPlanet* planet,
                         COLORREF color, int x, int y, int radius);
    // The place of a Sun, Moon, planet (type 5) or planetary moon (type 6).
    bool GetSolarSystemPosition(int type, int index, double& ra, double& dec) const;

    // The colour scheme a drawer uses on this painter: printer on paper, else
    // night vision while it is on, else screen; and the font scheme.
    ColorScheme GetColorScheme(const QPainter& painter) const;
    FontScheme GetFontScheme(const QPainter& painter) const;
    // Whether the painter draws on paper (printing or print preview).
    static bool IsPrinting(const QPainter& painter);
    // Whether the painter prints in black and white.
    bool IsBlackAndWhite(const QPainter& painter) const;

    // --- Members, grouped as the chart uses them ------------------------------

    // The four coordinate systems: centre, extent and grid of the last render.
    SCoordSpan m_equSpan;
    SCoordSpan m_horSpan;
    SCoordSpan m_eclSpan;
    SCoordSpan m_galSpan;

    int m_timerId = 8;
    int m_timerElapse = 1; // milliseconds
    int m_lastStepClock = 0;

    // The screen back buffer, of the client size; the image export's buffer.
    QImage m_buffer;
    int m_bufferWidth = 0;
    int m_bufferHeight = 0;
    QImage m_exportBuffer;
    int m_exportWidth = 0;
    int m_exportHeight = 0;

    // The printed page, in printer pixels (zero on the screen).
    int m_marginTop = 0;
    int m_marginLeft = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    QRect m_titleBox;
    QRect m_titleTextRect;
    // The whole printed page of the last render on paper; empty on the screen.
    SPageLayout m_pageLayout;

    // The chart area of the last render: always {0, 0, width, height}, and its
    // centre in logical units.
    QRect m_chartRect;
    int m_chartCenterX = 0;
    int m_chartCenterY = 0;
    double m_pixelsPerMm = 0.0; // printer pixels per millimetre; 0 on the screen

    // The projection: scale, angular size, and the rotation records.
    double m_projScale = 0.0;
    double m_verticalSpan = 1.0;
    double m_diagonalSpan = 1.0;
    double m_pixelsPerRadian = 1.0;
    SRotation m_equToHor;
    SProjection m_projEqu;
    SRotation m_horToEqu;
    SProjection m_projHor;
    SProjection m_invProjEqu;
    SProjection m_invProjHor;
    double m_horizonAltitude = 0.0; // of the drawn horizon, radians
    COLORREF m_skyColor = 0;

    // Hit lists of the last render: each holds a count of valid entries.
    std::vector<SHitEntry> m_starHits;
    int m_starHitCount = 0;
    std::vector<SDsoHitEntry> m_dsoHits;
    int m_dsoHitCount = 0;
    std::vector<SDrawEntry> m_solarHits;
    int m_solarHitCount = 0;
    std::vector<SMarkerHitEntry> m_antisolarHit;
    int m_antisolarHitCount = 0;
    std::vector<SMarkerHitEntry> m_earthShadowHit;
    int m_earthShadowHitCount = 0;
    std::vector<SHitEntry> m_showerHits;
    int m_showerHitCount = 0;
    // The path positions drawn, in path and position order.
    std::vector<SPathHitEntry> m_pathHits;

    // Star images, tinted with the document's star colours at the first
    // initial update (and again when the star colours change).
    CStarSpriteSet m_starSprites;
    // Images of the solar-system bodies, tinted with the body colours.
    CPlanetSpriteSet m_planetSprites;

    // North on the chart at the Sun, Mercury, Venus, Moon, Mars ... Pluto.
    double m_bodyNorthAngle[10] = {};

    bool m_needsRender = true;
    bool m_animating = false;
    bool m_measuring = false;
    bool m_dragging = false;
    double m_dragAnchors[4][2] = {};

    SObjectRef m_clickObject;
    double m_clickPathTime = 0.0;
    QPoint m_clickPoint;
    bool m_centerPending = false;
    bool m_locked = false;
    SObjectRef m_target;
    SObjectRef m_tipObject;
    double m_fixedEqu[2] = {};
    double m_fixedHor[2] = {};
    double m_fixedEcl[2] = {};
    double m_fixedGal[2] = {};
    bool m_marked = false;
    double m_markRa = 0.0;
    double m_markDec = 0.0;

    double m_scrollLarge = 0.5;
    double m_scrollSmall = 0.1;
    double m_starRadiusMaxMm = 2.4;
    double m_starRadiusMinMm = 0.2;
    int m_diskThresholdPx = 7;
    int m_sunMoonDiskThresholdPx = 9;
    double m_diskThresholdMm = 1.85;
    double m_sunMoonDiskThresholdMm = 2.4;

    // The grid objects of the four systems, each with its cached precession
    // from B1950.0.
    CCoordGrid m_coordGrids[4] = {CCoordGrid(CoordEquatorial), CCoordGrid(CoordHorizontal),
                                  CCoordGrid(CoordEcliptic), CCoordGrid(CoordGalactic)};

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The steps of RenderChart, in their order.
    void LayOutChartArea(QPainter& painter, int width, int height);
    void LayOutPage(QPainter& painter);
    void SetAutomaticMagnitudeLimit();
    void SizeUserCatalogueHitLists();
    void UpdateClassPositions();
    void CenterOnTarget();
    void SetupProjectionAndSpans();
    void ComputeBodyNorthAngles();
    void UpdateCatalogsInVisibleCells();

    // The centre of the other frame follows the centre of the chart's own.
    void DeriveHorizontalCenter();
    void DeriveEquatorialCenter();
    // A deep-sky object's place of date from its J2000.0 place.
    void PrecessDeepSkyTarget(int index);

    // Plane coordinates of a client point; see the hit tests.
    bool ClientToPlane(int x, int y, double& planeX, double& planeY) const;
    QPoint ClientToLogical(int x, int y) const;
    QTransform ChartMapping(int originX, int originY, const QRect& viewport) const;
    // Whether the pole of a system, given in equatorial coordinates of date
    // (or horizontal ones for the horizontal system), falls on the chart.
    bool IsPoleOnChart(const double poleVector[3], bool horizontalVector);
    void FinishSpan(SCoordSpan& span, bool raSteps);
    void FillSpan(SCoordSpan& span, const double northPole[3], const double southPole[3],
                  bool horizontalVectors, bool raSteps);

    COrbeluneDoc* m_doc = nullptr;
    SChartCatalogs m_catalogs;
    StatusPaneWriter m_statusPaneWriter;
    std::function<void()> m_renderListener;
    bool m_nightVision = false;
    // The outlines were linked to their deep-sky objects.
    bool m_outlinesLinked = false;
    // Precession from J2000.0 for a centred deep-sky object, cached by date.
    SRotation m_dsoPrecession;
    double m_dsoPrecessionJde = 1e9;
    // The sine of m_horizonAltitude, and the altitude it belongs to.
    double m_sinHorizon = 0.0;
    double m_sinHorizonFor = 0.0;
    // The one-time work of the first initial update is done.
    bool m_spritesBuilt = false;
};
