#include "OrbeluneView.h"

#include "Angles.h"
#include "BackgroundLayer.h"
#include "ChartMouse.h"
#include "ChartSpans.h"
#include "Constants.h"
#include "DrawLayers.h"
#include "MinorBodyLayer.h"
#include "OrbeluneDoc.h"
#include "PagePanels.h"
#include "Refraction.h"
#include "SolarSystemLayer.h"

#include <QElapsedTimer>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The initial centre of a horizontal chart: due south, 42.5 degrees up.
constexpr double kInitialAzimuth = kPi;
constexpr double kInitialAltitude = 42.5 * kDegToRad;

// Fixed entries of the solar-system draw list besides asteroids and comets:
// the Sun, Moon, planets, their moons and the shadows on Jupiter.
constexpr int kSolarSystemFixedEntries = 36;

// Automatic magnitude limit: 5.5 at a field of 100 degrees, 4 magnitudes
// fainter per tenfold zoom, never brighter than 5, cut to three decimals.
constexpr double kMagLimitReferenceFov = 100.0 * kDegToRad;
constexpr double kMagLimitAtReference = 5.5;
constexpr double kBrightestMagLimit = 5.0;

int SolarSystemHitCapacity(const COrbeluneDoc* doc)
{
    if (doc == nullptr)
        return kSolarSystemFixedEntries;
    return kSolarSystemFixedEntries + ShownMinorBodyCount(*doc);
}

int MeteorShowerHitCapacity(const COrbeluneDoc* doc)
{
    return doc == nullptr ? 0 : std::max(0, doc->m_meteorShowerCount);
}

// A field of view of zero or less has no projection; the smallest positive one
// keeps the scale finite.
double UsableFov(const COrbeluneDoc& doc)
{
    return doc.m_viewFov > 0.0 ? doc.m_viewFov : kNearZero;
}

} // namespace

COrbeluneView::COrbeluneView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("COrbeluneView"));
    // Every pixel is painted from the back buffer: Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // The right button's release opens the chart's own menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // A measuring aid: with ORBELUNE_LOG_RENDERS set, each screen render
    // writes its duration to the standard error (frames per second while
    // dragging are measured from these lines).
    m_logRenders = qEnvironmentVariableIsSet("ORBELUNE_LOG_RENDERS");
    m_geometry.m_horSpan.centerLon = kInitialAzimuth;
    m_geometry.m_horSpan.centerLat = kInitialAltitude;
    m_hits.m_antisolarHit.Allocate(1);
    m_hits.m_earthShadowHit.Allocate(1);
    AllocateSolarSystemHitList();
}

COrbeluneView::~COrbeluneView() = default;

void COrbeluneView::SetDocument(COrbeluneDoc* doc)
{
    if (m_doc != nullptr)
        m_doc->m_copyViewState = {};
    m_doc = doc;
    if (doc == nullptr)
        return;
    // The document saves the centre and the target this view shows.
    doc->m_copyViewState = [view = QPointer<COrbeluneView>(this), doc] {
        if (view.isNull())
            return;
        const SChartGeometry& geometry = view->m_geometry;
        doc->m_viewRightAscCtr = geometry.m_equSpan.centerLon;
        doc->m_viewDecCtr = geometry.m_equSpan.centerLat;
        doc->m_viewAziCtr = geometry.m_horSpan.centerLon;
        doc->m_viewAltCtr = geometry.m_horSpan.centerLat;
        const SChartTarget& target = view->m_target;
        doc->m_savedCentered = target.m_centerPending;
        doc->m_savedLocked = target.m_locked;
        doc->m_savedObjectType = target.m_target.type;
        doc->m_savedObjectIndex = target.m_target.index;
        doc->m_savedMarked = target.m_marked;
    };
}

void COrbeluneView::AllocateCatalogHitLists()
{
    m_hits.m_starHits.Allocate(m_doc != nullptr ? m_doc->m_starCatalog.Count() : 0);
    m_hits.m_dsoHits.Allocate(m_doc != nullptr ? m_doc->m_dsoCatalog.Count() : 0);
}

void COrbeluneView::AllocateSolarSystemHitList()
{
    m_hits.m_solarHits.Allocate(SolarSystemHitCapacity(m_doc));
}

void COrbeluneView::AllocateMeteorShowerHitList()
{
    m_hits.m_showerHits.Allocate(MeteorShowerHitCapacity(m_doc));
}

void COrbeluneView::SizeUserCatalogueHitLists()
{
    if (static_cast<int>(m_hits.m_solarHits.entries.size()) != SolarSystemHitCapacity(m_doc))
        AllocateSolarSystemHitList();
    if (static_cast<int>(m_hits.m_showerHits.entries.size()) != MeteorShowerHitCapacity(m_doc))
        AllocateMeteorShowerHitList();
}

void COrbeluneView::RequestRender()
{
    m_needsRender = true;
    m_viewOnlyRender = false;
    update();
}

void COrbeluneView::RequestViewRender()
{
    // A request already pending for something else stays a full one.
    if (!m_needsRender)
        m_viewOnlyRender = true;
    m_needsRender = true;
    update();
}

void COrbeluneView::RebuildStarSprites()
{
    if (m_doc == nullptr)
        return;
    m_starSprites.BuildScreenSprites(m_doc->m_starsStarColor[ColorSchemeScreen]);
    m_starSprites.BuildNightSprites(m_doc->m_starsStarColor[ColorSchemeNightVision]);
    m_starSprites.BuildSpectralSprites();
}

void COrbeluneView::RebuildPlanetSprites()
{
    if (m_doc == nullptr)
        return;
    m_planetSprites.BuildScreenSprites(*m_doc);
    m_planetSprites.BuildNightSprites(*m_doc);
}

void COrbeluneView::OnInitialUpdate()
{
    if (m_doc == nullptr)
        return;
    if (!m_initialised) {
        m_initialised = true;
        RebuildStarSprites();
        RebuildPlanetSprites();
        m_doc->m_dsoOutlines.LinkObjects(m_doc->m_dsoCatalog);
        // Once: New and Open never read the catalogues again.
        AllocateCatalogHitLists();
    }
    AllocateSolarSystemHitList();
    AllocateMeteorShowerHitList();
    m_doc->m_timeUseClock = false;

    // The centre comes from the document's azimuth and altitude.
    SetHorizontalCenter(m_doc->m_viewAziCtr, m_doc->m_viewAltCtr);

    m_target.m_centerPending = m_doc->m_savedCentered;
    m_target.m_locked = m_doc->m_savedLocked;
    m_target.m_target = {m_doc->m_savedObjectType, m_doc->m_savedObjectIndex};
    m_target.m_marked = m_doc->m_savedMarked;
    UpdateStatusPanes();
    RequestRender();
}

void COrbeluneView::UpdateStatusPanes()
{
    if (m_doc != nullptr)
        WriteStatusPanes(m_statusPaneWriter, m_doc->m_location);
}

// --- The centre ------------------------------------------------------------------

void COrbeluneView::SetEquatorialCenter(double ra, double dec)
{
    m_geometry.m_equSpan.centerLon = ra;
    m_geometry.m_equSpan.centerLat = dec;
    if (m_doc != nullptr) {
        m_projector.SetTime(m_doc->m_location.m_latitude, m_doc->m_siderealTime, m_doc->m_jde, m_doc->m_obliquity);
        DeriveHorizontalCenter();
    }
}

void COrbeluneView::SetHorizontalCenter(double azimuth, double altitude)
{
    m_geometry.m_horSpan.centerLon = azimuth;
    m_geometry.m_horSpan.centerLat = altitude;
    if (m_doc != nullptr) {
        m_projector.SetTime(m_doc->m_location.m_latitude, m_doc->m_siderealTime, m_doc->m_jde, m_doc->m_obliquity);
        DeriveEquatorialCenter();
    }
}

void COrbeluneView::DeriveHorizontalCenter()
{
    m_projector.EquatorialToHorizontal(m_geometry.m_equSpan.centerLon, m_geometry.m_equSpan.centerLat,
                                       m_geometry.m_horSpan.centerLon, m_geometry.m_horSpan.centerLat);
}

void COrbeluneView::DeriveEquatorialCenter()
{
    m_projector.HorizontalToEquatorial(m_geometry.m_horSpan.centerLon, m_geometry.m_horSpan.centerLat,
                                       m_geometry.m_equSpan.centerLon, m_geometry.m_equSpan.centerLat);
}

// --- Paint -----------------------------------------------------------------------

// The chart looks the same whether its window is active or not, and whether
// it has the keys or not: it has no use for the repaints QWidget gives a
// palette whose active and inactive colours differ or a widget that gains or
// loses the focus, each of which would draw the whole chart again (as the
// start's activation of the window and the keys given to the chart did,
// right after the first chart, and a click into the search box and back).
bool COrbeluneView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        if (m_measuring)
            HoldMouseForMeasuring(event->type() == QEvent::WindowActivate);
        return true;
    }
    return QWidget::event(event);
}

void COrbeluneView::focusInEvent(QFocusEvent*) {}

void COrbeluneView::focusOutEvent(QFocusEvent*) {}

void COrbeluneView::paintEvent(QPaintEvent* event)
{
    m_paintCoversView = event->region().contains(rect());
    QPainter painter(this);
    OnDraw(painter);
    m_paintCoversView = false;
}

bool COrbeluneView::CanRenderInPlace(const QPainter& painter) const
{
    if (!m_paintCoversView || painter.device() != this || m_bufferWidth != width() || m_bufferHeight != height())
        return false;
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr
        || engine->paintDevice()->devType() != QInternal::Image)
        return false;
    const auto* image = static_cast<const QImage*>(engine->paintDevice());
    if (image->devicePixelRatio() != 1.0
        || (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
        && transform.dy() == std::floor(transform.dy());
}

void COrbeluneView::resizeEvent(QResizeEvent* event)
{
    const int cx = event->size().width();
    const int cy = event->size().height();
    m_geometry.m_chartRect = QRect(0, 0, cx, cy);
    m_buffer = QImage(std::max(cx, 1), std::max(cy, 1), QImage::Format_RGB32);
    m_bufferStale = false;
    m_bufferWidth = cx;
    m_bufferHeight = cy;
    RequestRender();
}

void COrbeluneView::OnDraw(QPainter& painter)
{
    if (m_doc == nullptr)
        return;
    if (IsPrinting(painter)) {
        RenderChart(painter, m_bufferWidth, m_bufferHeight);
    } else {
        const bool rendering = m_needsRender && !m_buffer.isNull();
        // A new chart over the whole view goes straight into the window's
        // image (a drag's every frame): no copy of a full-window buffer. The
        // buffer is brought up to date when a paint of a part of the view,
        // or one over a chart already drawn, needs it.
        const bool inPlace = rendering && CanRenderInPlace(painter);
        if (rendering || m_bufferStale) {
            QElapsedTimer timer;
            timer.start();
            if (inPlace) {
                painter.save();
                RenderChart(painter, m_bufferWidth, m_bufferHeight);
                painter.restore();
                m_bufferStale = true;
            } else {
                RenderIntoBuffer();
            }
            if (m_logRenders && rendering)
                std::fprintf(stderr, "render %lld.%03lld ms\n", timer.nsecsElapsed() / 1000000,
                             timer.nsecsElapsed() / 1000 % 1000);
        }
        if (!inPlace)
            painter.drawImage(0, 0, m_buffer);
        DrawMeasureLine(painter);
        // The frame's read-outs follow each new chart.
        if (rendering && m_renderListener)
            m_renderListener();
    }
    m_needsRender = false;
}

void COrbeluneView::RenderIntoBuffer()
{
    QPainter bufferPainter(&m_buffer);
    RenderChart(bufferPainter, m_bufferWidth, m_bufferHeight);
    m_bufferStale = false;
}

void COrbeluneView::RenderToImage(QImage& image)
{
    QPainter painter(&image);
    RenderChart(painter, image.width(), image.height());
}

// --- Render driver ---------------------------------------------------------------

void COrbeluneView::RenderChart(QPainter& painter, int width, int height)
{
    if (m_doc == nullptr)
        return;
    COrbeluneDoc& doc = *m_doc;
    m_geometry.m_projScale = ProjectionScale(doc.m_viewFov);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    LayOutChartArea(painter, width, height);
    SizeUserCatalogueHitLists();
    SetAutomaticMagnitudeLimit();
    CenterOnTarget();
    SetupProjection();
    ComputeChartSpan(m_projector, m_geometry);
    ComputeEquatorialSpan(m_projector, m_geometry);
    ComputeHorizontalSpan(m_projector, doc, m_geometry);
    ComputeEclipticSpan(m_projector, m_geometry);
    ComputeGalacticSpan(m_projector, m_geometry);
    doc.BringToDate({m_geometry.m_equSpan.centerLon, m_geometry.m_equSpan.centerLat, m_geometry.m_diagonalSpan,
                     doc.m_viewMagLim, std::exchange(m_viewOnlyRender, false)});
    ComputeBodyNorthAngles();

    SChartContext chart = LayerContext(painter);
    m_skyColor = ComputeSkyColor(chart);
    chart.schemes.skyColor = m_skyColor;
    double mark[2] = {};
    const bool marked = m_target.m_marked && m_target.m_target.type != ObjectNone
        && GetObjectPosition(m_target.m_target.type, m_target.m_target.index, mark[0], mark[1]);
    if (marked) {
        m_target.m_markRa = mark[0];
        m_target.m_markDec = mark[1];
    }
    DrawLayers(painter, chart, m_hits, marked ? mark : nullptr);
    // On paper the title, notes, legend and information panels go around it.
    if (chart.schemes.printing)
        DrawPagePanels(painter, doc, m_pageLayout,
                       {m_geometry.m_equSpan.centerLon, m_geometry.m_equSpan.centerLat, m_geometry.m_horSpan.centerLon,
                        m_geometry.m_horSpan.centerLat});
    SetChartMapping(painter, IsPrinting(painter) ? m_geometry.m_marginLeft : 0,
                    IsPrinting(painter) ? m_geometry.m_marginTop : 0, m_geometry.m_chartRect);
}

void COrbeluneView::LayOutChartArea(QPainter& painter, int width, int height)
{
    if (IsPrinting(painter)) {
        LayOutPage(painter);
        return;
    }
    m_geometry.m_pixelsPerMm = 0.0;
    m_pageLayout = SPageLayout();
    m_geometry.m_marginTop = m_geometry.m_marginLeft = m_geometry.m_marginRight = m_geometry.m_marginBottom = 0;
    m_geometry.m_chartRect = QRect(0, 0, width, height);
    m_geometry.m_chartCenterX = width / 2;
    m_geometry.m_chartCenterY = height / 2;
    SetChartMapping(painter, 0, 0, m_geometry.m_chartRect);
}

void COrbeluneView::LayOutPage(QPainter& painter)
{
    const SPageLayout& page = m_pageLayout = ComputePageLayout(MeasurePage(*m_doc, *painter.device()));
    SChartGeometry& g = m_geometry;
    g.m_marginTop = page.m_printMarginTop;
    g.m_marginBottom = page.m_printMarginBottom;
    g.m_marginLeft = page.m_printMarginLeft;
    g.m_marginRight = page.m_printMarginRight;
    g.m_pixelsPerMm = page.m_pixelsPerMm;
    // The chart stands below the title box: its sky, clip and placed symbols
    // (the compass rose) keep out of the title.
    g.m_chartRect = page.m_chartBox;
    g.m_chartCenterX = page.m_chartCenterX;
    g.m_chartCenterY = page.m_chartCenterY;
    SetChartMapping(painter, g.m_marginLeft, g.m_marginTop, g.m_chartRect);
}

void COrbeluneView::SetAutomaticMagnitudeLimit()
{
    if (m_doc->m_viewMagLimMode != 0)
        return;
    const double limit = std::max(kBrightestMagLimit, kMagLimitAtReference
                                                          + std::log(kMagLimitReferenceFov / UsableFov(*m_doc)) * 8.0
                                                              / std::log(100.0));
    m_doc->m_viewMagLim = std::trunc(1000.0 * limit) / 1000.0;
}

void COrbeluneView::CenterOnTarget()
{
    COrbeluneDoc& doc = *m_doc;
    m_projector.SetTime(doc.m_location.m_latitude, doc.m_siderealTime, doc.m_jde, doc.m_obliquity);
    if (!m_target.m_centerPending && !m_target.m_locked) {
        if (doc.m_viewOrientation == 0)
            DeriveHorizontalCenter();
        else
            DeriveEquatorialCenter();
        return;
    }
    // The target is brought to the date by itself, so that it is right while
    // its layer is hidden.
    doc.BringObjectToDate(m_target.m_target.type, m_target.m_target.index);
    double ra = 0.0;
    double dec = 0.0;
    if (GetObjectPosition(m_target.m_target.type, m_target.m_target.index, ra, dec)) {
        m_geometry.m_equSpan.centerLon = ra;
        m_geometry.m_equSpan.centerLat = dec;
        DeriveHorizontalCenter();
    }
    m_target.m_centerPending = false;
}

void COrbeluneView::SetupProjection()
{
    const COrbeluneDoc& doc = *m_doc;
    SProjectorSetup setup;
    setup.scale = m_geometry.m_projScale;
    setup.centerRa = m_geometry.m_equSpan.centerLon;
    setup.centerDec = m_geometry.m_equSpan.centerLat;
    setup.centerAzimuth = m_geometry.m_horSpan.centerLon;
    setup.centerAltitude = m_geometry.m_horSpan.centerLat;
    setup.horizontal = doc.m_viewOrientation != 0;
    setup.flipX = doc.m_viewFlipX;
    setup.flipY = doc.m_viewFlipY;
    setup.centerX = m_geometry.m_chartCenterX;
    setup.centerY = m_geometry.m_chartCenterY;
    setup.height = m_geometry.m_chartRect.height();
    m_geometry.m_horizonAltitude = ComputeHorizonAltitude();
    setup.horizonAltitude = m_geometry.m_horizonAltitude;
    setup.belowHorizon = doc.m_viewBelowHorizon;
    setup.refraction = doc.m_viewAtmRef;
    setup.celsius = doc.WeatherCelsius();
    setup.millibars = doc.WeatherMillibars();
    m_projector.SetUp(setup);
}

void COrbeluneView::ComputeBodyNorthAngles()
{
    // North at the place where the draw list puts each body, so that phases
    // and rings turn with the chart.
    for (int i = 0; i < kBodiesWithNorth; ++i) {
        SBodyPlace body;
        m_geometry.m_bodyNorthAngle[i] = GetBodyPlace(*m_doc, i, body) ? m_projector.NorthAngle(body.ra, body.dec)
                                                                       : 0.0;
    }
}

double COrbeluneView::ComputeHorizonAltitude() const
{
    if (m_doc == nullptr || !m_doc->m_viewAtmRef)
        return 0.0;
    return -RefractionAtApparentAltitude(0.0, m_doc->WeatherCelsius(), m_doc->WeatherMillibars());
}

// --- Schemes and the layers' context ---------------------------------------------

SChartContext COrbeluneView::LayerContext(const QPainter& painter) const
{
    SChartSchemes schemes = ChartSchemes(painter, m_doc->m_pageOutputSel, m_nightVision);
    schemes.skyColor = m_skyColor;
    return {*m_doc, m_projector, m_geometry, schemes, m_starSprites, m_planetSprites};
}

// --- Mapping ---------------------------------------------------------------------

QTransform COrbeluneView::ChartMapping(int originX, int originY, const QRect& viewport) const
{
    // Isotropic: one scale for both axes, the smaller of the two ratios.
    const QRect& chart = m_geometry.m_chartRect;
    double scale = 1.0;
    if (chart.width() > 0 && chart.height() > 0 && viewport.width() > 0 && viewport.height() > 0)
        scale = std::min(static_cast<double>(viewport.width()) / chart.width(),
                         static_cast<double>(viewport.height()) / chart.height());
    return QTransform(scale, 0.0, 0.0, scale, originX, originY);
}

void COrbeluneView::SetChartMapping(QPainter& painter, int originX, int originY, const QRect& viewport) const
{
    painter.setTransform(ChartMapping(originX, originY, viewport));
}

QPoint COrbeluneView::ClientToLogical(int x, int y) const
{
    return ChartMapping(0, 0, m_geometry.m_chartRect).inverted().map(QPoint(x, y));
}

