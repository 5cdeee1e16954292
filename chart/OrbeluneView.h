#pragma once

#include "ChartContext.h"
#include "ChartProjector.h"
#include "ChartTarget.h"
#include "ChartTypes.h"
#include "PageLayout.h"
#include "PlanetImages.h"
#include "StarSprites.h"
#include "StatusPanes.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class COrbeluneDoc;
class QPainter;
class QMouseEvent;
struct SChartCenter;
class QTransform;
class QWheelEvent;

// One end of a measurement on the chart: the object there (ObjectPointer for
// bare sky) and its place of date, radians.
struct SMeasureEnd {
    SObjectRef object;
    double ra = 0.0;
    double dec = 0.0;
};

// The sky chart: the one view of the main window. It owns what lives from one
// render to the next, each part in a record of its own: the chart's geometry
// and the centre in the four coordinate systems (SChartGeometry), the
// projector with the rotation and projection records, the hit lists the
// layers fill and the hit tests search (SChartHits), the target state
// (SChartTarget), the back buffers and the star and planet images. It draws
// only in OnDraw; every other part changes the document or the view's target
// and centre and then calls RequestRender.
//
// The view receives its document once (SetDocument) and reads it, its
// catalogues included, directly. RenderChart draws onto any QPainter, so a
// chart renders into a QImage without a window (RenderToImage) as it does
// into the screen back buffer. Each render is a list of named steps: lay out
// the chart, set the magnitude limit, centre, set up the projection once,
// measure the systems' extents, have the document bring the field to the
// date, turn the bodies' north, and draw the layers (DrawLayers) in their
// fixed order, each through one context of what it reads.
//
// The view also answers the mouse (ChartMouse.h): a left drag turns the chart
// under the grabbed sky point, the wheel zooms about the centre, a double
// click centres, locks or opens the properties as the preferences say, a
// right click opens the context menu of what lies there, and a measurement
// draws its line over the chart until the left button is released.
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

    // After every New and Open: takes the centre from the document's azimuth
    // and altitude and the centred, locked and marked object from its saved
    // state, and requests a render. The first call also tints the images and
    // links the deep-sky outlines to their objects.
    void OnInitialUpdate();

    // Sets the render flag and asks for a repaint; the chart is drawn at the
    // next paint.
    void RequestRender();
    bool NeedsRender() const { return m_needsRender; }
    // A render for a turn or zoom of the view alone (drag, wheel, scroll):
    // when nothing else asked for one since the last, the render keeps the
    // positions of date the document already has and redoes only what the
    // new field brings into view.
    void RequestViewRender();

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

    // The star images and the planet images tinted again with the document's
    // colours, after the colours changed.
    void RebuildStarSprites();
    void RebuildPlanetSprites();
    const CStarSpriteSet& StarSprites() const { return m_starSprites; }
    const CPlanetSpriteSet& PlanetSprites() const { return m_planetSprites; }

    // --- The chart's centre ---------------------------------------------------

    // Moves the centre to a place of date, the horizontal centre following for
    // the document's time and place; or to a horizontal direction, the
    // equatorial centre following. The next render keeps the centre in the
    // chart's own frame.
    void SetEquatorialCenter(double ra, double dec);
    void SetHorizontalCenter(double azimuth, double altitude);

    // Scrolls the centre of the chart's frame by `fraction` of that frame's
    // grid step of the last render (ScrollDirection) and requests a render.
    void Scroll(int direction, double fraction);
    // Whether the centre's declination (equatorial chart) or altitude
    // (horizontal chart) can still go up, or down.
    bool CanScrollUp() const;
    bool CanScrollDown() const;

    // --- The target: centre once, lock, mark ------------------------------------

    // Each applies its rule (ChartTarget.h) with the document's "Mark"
    // preference and requests a render where the rule asks for one.
    void CenterObject(const SObjectRef& object);
    void LockObject(const SObjectRef& object);
    // Centres once on a fixed point of one system (ObjectFixedEquatorial ...
    // ObjectFixedGalactic); any other type does nothing.
    void CenterFixedPoint(int type, double longitude, double latitude);
    // The context menu's Center and a double click in centre mode: centres
    // once on the clicked object; bare sky becomes a fixed equatorial point
    // at the place under the click.
    void OnContextCenter();
    // The context menu's Lock and a double click in lock mode: unlocks when
    // the chart is locked on the clicked object, else locks on it. Bare sky
    // is neither locked nor unlocked.
    void OnContextLock();
    // Search > Center again, Lock and Mark object.
    void OnCenterAgain();
    void OnToggleLock();
    void OnToggleMark();
    bool MarkPreference() const;

    // --- The pointer -------------------------------------------------------------

    // The pointer's state: idle, dragging the chart with the left button, or
    // measuring from the context menu's Measure to the next left release.
    bool IsDragging() const { return m_dragging; }
    bool IsMeasuring() const { return m_measuring; }
    bool IsPointerIdle() const { return !m_dragging && !m_measuring; }
    // The context menu's Measure: starts a measurement at the clicked object
    // or point; nothing while the time runs.
    void StartMeasuring();
    QPoint MeasureStart() const { return m_measureStart; }
    QPoint MeasureEnd() const { return m_measureEnd; }
    // Whether the time moves by itself: the computer's clock is followed or
    // the animation runs. Measuring waits while it does.
    bool TimeRuns() const;

    // The object under a client point by the pick order: the solar system,
    // stars, meteor-shower radiants, the antisolar point, deep-sky objects,
    // the Earth's shadow and, when `skyPoint`, bare sky (ObjectPointer).
    // ObjectNone when nothing is there.
    SObjectRef PickObject(int x, int y, bool skyPoint) const;
    // The context menu's commands for a client point (ContextMenuItems of
    // what lies there, with path positions after the solar system); stores
    // the click in the target's click fields.
    std::vector<int> BuildContextMenu(int x, int y);

    // What the window around the chart does for the mouse; each may stay
    // empty. The menu shows commands at a screen point and runs the chosen
    // one; the properties hook opens an object's properties (double click in
    // properties mode); the separation hook shows a finished measurement; the
    // animation query tells whether the animation runs.
    void SetMenuHook(std::function<void(const std::vector<int>&, const QPoint&)> hook) { m_showMenu = std::move(hook); }
    void SetPropertiesHook(std::function<void(const SObjectRef&)> hook) { m_showProperties = std::move(hook); }
    void SetSeparationHook(std::function<void(const SMeasureEnd&, const SMeasureEnd&)> hook)
    {
        m_showSeparation = std::move(hook);
    }
    void SetAnimationQuery(std::function<bool()> query) { m_animationRuns = std::move(query); }

    // --- Paint and render ----------------------------------------------------

    // The paint: renders when asked to (or when printing), else only copies
    // the back buffer; clears the render flag.
    void OnDraw(QPainter& painter);
    // Whether a new chart can be painted straight through the painter of a
    // paint of the whole view into the window's own image, which then needs
    // no copy of the back buffer.
    bool CanRenderInPlace(const QPainter& painter) const;

    // Renders one chart onto the painter. On a printer the page layout decides
    // the chart area; otherwise the chart is {0, 0, width, height}.
    void RenderChart(QPainter& painter, int width, int height);

    // Renders a chart of the image's size into the image, as the image export
    // does; needs no window.
    void RenderToImage(QImage& image);

    // The context a layer draws a chart of the last render with on this
    // painter.
    SChartContext LayerContext(const QPainter& painter) const;

    // --- Image export and copy ------------------------------------------------

    // The size of an exported image from the document's "Images" settings.
    QSize ExportImageSize() const;
    // Renders the chart once more at the export size into the export buffer
    // and writes it to `path` in the format of its extension; on failure shows
    // the write-failure message with the path. The render flag stays set, so
    // the next paint renders the screen chart again. True when written.
    bool SaveAsImage(const QString& path);
    void ReleaseExportBuffer();
    const QImage& ExportBuffer() const { return m_exportBuffer; }
    // Puts the chart shown on the screen on the clipboard: the back buffer,
    // rendered first when the window's paint drew the chart straight into
    // the window and left the buffer behind.
    void OnMapCopy();
    // The client size the screen back buffer was last made for.
    QSize BufferSize() const { return {m_bufferWidth, m_bufferHeight}; }

    // --- The state of the last render ------------------------------------------

    const SChartGeometry& Geometry() const { return m_geometry; }
    // The printed page of the last render on paper; empty after a screen render.
    const SPageLayout& PageLayout() const { return m_pageLayout; }
    const CChartProjector& Projector() const { return m_projector; }
    const SChartHits& Hits() const { return m_hits; }
    // The hit lists themselves, for laying entries by hand where no render
    // can place objects over one another (the tests of the hit order).
    SChartHits& MutableHits() { return m_hits; }
    SChartTarget& Target() { return m_target; }
    const SChartTarget& Target() const { return m_target; }
    COLORREF SkyColor() const { return m_skyColor; }

    // Logical units of the chart on the painter: the chart's top left lies at
    // the device point (originX, originY); one logical unit is one pixel.
    void SetChartMapping(QPainter& painter, int originX, int originY, const QRect& viewport) const;

    // Minus the refraction at the horizon when refraction is on, else 0: the
    // true altitude at which the horizon is seen.
    double ComputeHorizonAltitude() const;

    // --- Hit tests and positions (on the state of the last render) ------------

    // The object of a layer under the point, as PickObject names it; an
    // empty reference (ObjectNone) when the layer has none there.
    SObjectRef HitTestStars(int x, int y) const;
    SObjectRef HitTestDeepSky(int x, int y) const;
    SObjectRef HitTestSolarSystem(int x, int y) const;
    SObjectRef HitTestAntisolarPoint(int x, int y) const;
    SObjectRef HitTestEarthShadow(int x, int y) const;
    SObjectRef HitTestMeteorShowers(int x, int y) const;
    // The path position nearest the point within 6 units, among the positions
    // the paths layer drew in the last render: the path's object and the
    // position's Julian date (universal time). Without one: an empty
    // reference and 0.0.
    struct SPathPositionHit {
        SObjectRef object;
        double jd = 0.0;
    };
    SPathPositionHit HitTestPaths(int x, int y) const;
    bool IsPointOnSky(int x, int y) const;
    bool PointToEquatorial(double& ra, double& dec, int x, int y) const;
    // The altitude is apparent when the chart refracts.
    bool PointToHorizontal(double& azimuth, double& altitude, int x, int y) const;
    // The galactic longitude and latitude under a client point: the pointer's
    // galactic read-out, through the projector's galactic frame, so that a
    // point on a drawn grid line reads that line's value.
    bool PointToGalactic(double& l, double& b, int x, int y) const;
    bool GetObjectPosition(int type, int index, double& ra, double& dec) const;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Renders the screen chart into the back buffer, which then holds it.
    void RenderIntoBuffer();

    // The steps of RenderChart, in their order.
    void LayOutChartArea(QPainter& painter, int width, int height);
    void LayOutPage(QPainter& painter);
    void SizeUserCatalogueHitLists();
    void SetAutomaticMagnitudeLimit();
    void CenterOnTarget();
    void SetupProjection();
    void ComputeBodyNorthAngles();

    // The star and deep-sky hit lists, one entry per catalogue record.
    void AllocateCatalogHitLists();
    // The centre of the other frame follows the centre of the chart's own.
    void DeriveHorizontalCenter();
    void DeriveEquatorialCenter();
    QPoint ClientToLogical(int x, int y) const;

    // The centre in the frame of the last render's projection, and setting it
    // there (the other frame following).
    SChartCenter ChartCenter() const;
    void SetChartCenter(const SChartCenter& center);
    void EndMeasuring(QPoint end);
    // While measuring the chart holds the mouse, over the whole window, as
    // long as its window is in front: a dialog in front must have the mouse.
    void HoldMouseForMeasuring(bool hold);
    // The measurement's line over the chart on the screen (not in the back
    // buffer, so moving it costs no render).
    void DrawMeasureLine(QPainter& painter) const;
    bool MeasureEndAt(const SObjectRef& object, QPoint point, SMeasureEnd& end) const;
    void OnDoubleClick(QPoint point);
    void OnWheel(int delta);
    void ShowContextMenu(QPoint point);
    QTransform ChartMapping(int originX, int originY, const QRect& viewport) const;

    COrbeluneDoc* m_doc = nullptr;
    SChartGeometry m_geometry;
    SPageLayout m_pageLayout;
    CChartProjector m_projector;
    SChartHits m_hits;
    SChartTarget m_target;
    COLORREF m_skyColor = 0;

    // The screen back buffer, of the client size; the image export's buffer.
    QImage m_buffer;
    int m_bufferWidth = 0;
    int m_bufferHeight = 0;
    // The last chart went straight into the window (a paint of the whole
    // view), not into m_buffer: the next paint that needs the buffer renders
    // it first.
    bool m_bufferStale = false;
    // The paint under way covers the whole view.
    bool m_paintCoversView = false;
    QImage m_exportBuffer;
    bool m_needsRender = true;
    // The render asked for follows only view turns since the last render.
    bool m_viewOnlyRender = false;
    bool m_logRenders = false;

    // Star images, tinted with the document's star colours at the first
    // initial update (and again when the star colours change); images of the
    // solar-system bodies, tinted with the body colours.
    CStarSpriteSet m_starSprites;
    CPlanetSpriteSet m_planetSprites;

    StatusPaneWriter m_statusPaneWriter;
    std::function<void()> m_renderListener;
    bool m_nightVision = false;
    // The one-time work of the first initial update is done.
    bool m_initialised = false;

    // The pointer: a drag holds the sky point grabbed at the press (in the
    // frame of the chart, valid when the press was on the sky); a measurement
    // its two client ends and the object at the start.
    bool m_dragging = false;
    bool m_dragAnchorValid = false;
    double m_dragAnchor[2] = {};
    // Where the pointer stood at the last move of the drag.
    QPoint m_dragLast;
    bool m_measuring = false;
    QPoint m_measureStart;
    QPoint m_measureEnd;
    SObjectRef m_measureFrom;

    std::function<void(const std::vector<int>&, const QPoint&)> m_showMenu;
    std::function<void(const SObjectRef&)> m_showProperties;
    std::function<void(const SMeasureEnd&, const SMeasureEnd&)> m_showSeparation;
    std::function<bool()> m_animationRuns;
};
