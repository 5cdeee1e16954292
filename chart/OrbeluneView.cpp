#include "OrbeluneView.h"

#include "Angles.h"
#include "Constants.h"
#include "Asterisms.h"
#include "Constellations.h"
#include "CoordConversions.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "MilkyWayLevel.h"
#include "Nutation.h"
#include "OrbeluneDoc.h"
#include "Precession.h"
#include "Projection.h"
#include "SkyCellIndex.h"
#include "SolarSystemLayer.h"
#include "StarCatalog.h"

#include <QPaintDevice>
#include <QPaintEvent>
#include <QPointer>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// The initial centre of a horizontal chart: due south, 42.5 degrees up.
constexpr double kInitialAzimuth = kPi;
constexpr double kInitialAltitude = 0.7417649320975901;

// Bodies of the solar system with their own north angle: Sun, Mercury,
// Venus, Moon, Mars ... Pluto.
constexpr int kSolarSystemBodies = 10;
// Fixed entries of the solar-system draw list besides asteroids and comets:
// the Sun, Moon, planets, their moons and the shadows on Jupiter.
constexpr int kSolarSystemFixedEntries = 36;

// Automatic magnitude limit: 5.5 at a field of 100 degrees, 4 magnitudes
// fainter per tenfold zoom, never brighter than 5, cut to three decimals.
constexpr double kMagLimitReferenceFov = 1.7453292519943295; // 100 deg
constexpr double kMagLimitAtReference = 5.5;
constexpr double kBrightestMagLimit = 5.0;

// Half a step, radians, between the points by which north is found on the chart.
constexpr double kNorthStep = 0.00174532925199;        // 0.1 deg
constexpr double kNorthMaxLatitude = 1.56905099754;    // 89.9 deg

// The unit vector of a horizontal direction: through the longitude pi - A.
void HorizontalVector(double azimuth, double altitude, double v[3])
{
    DirectionToVector(kPi - azimuth, altitude, v);
}

} // namespace

COrbeluneView::COrbeluneView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("COrbeluneView"));
    // Every pixel is painted from the back buffer: Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    m_horSpan.centerLon = kInitialAzimuth;
    m_horSpan.centerLat = kInitialAltitude;
    m_projEqu.m_scale = 0.0;
    m_projHor.m_scale = 0.0;
    m_invProjEqu.m_scale = 0.0;
    m_invProjHor.m_scale = 0.0;
    m_antisolarHit.resize(1);
    m_earthShadowHit.resize(1);
    AllocateSolarSystemHitList();
}

COrbeluneView::~COrbeluneView() = default;

void COrbeluneView::SetDocument(COrbeluneDoc* doc)
{
    if (m_doc != nullptr)
        m_doc->m_copyViewState = {};
    m_doc = doc;
    if (doc == nullptr) {
        SetCatalogs({});
        return;
    }
    // The document saves the centre and the target this view shows.
    doc->m_copyViewState = [view = QPointer<COrbeluneView>(this), doc] {
        if (view.isNull())
            return;
        doc->m_viewRightAscCtr = view->m_equSpan.centerLon;
        doc->m_viewDecCtr = view->m_equSpan.centerLat;
        doc->m_viewAziCtr = view->m_horSpan.centerLon;
        doc->m_viewAltCtr = view->m_horSpan.centerLat;
        doc->m_savedCentered = view->m_centerPending;
        doc->m_savedLocked = view->m_locked;
        doc->m_savedObjectType = view->m_target.type;
        doc->m_savedObjectIndex = view->m_target.index;
        doc->m_savedMarked = view->m_marked;
    };
    SetCatalogs({&doc->m_starCatalog, &doc->m_dsoCatalog, &doc->m_dsoOutlines, doc->m_milkyWayLevels,
                 &doc->m_constellations, &doc->m_asterisms, &doc->m_skyCells});
}

void COrbeluneView::SetCatalogs(const SChartCatalogs& catalogs)
{
    m_catalogs = catalogs;
    AllocateCatalogHitLists();
}

bool COrbeluneView::IsSkyCellVisible(int subCell) const
{
    return m_catalogs.skyCells == nullptr || m_catalogs.skyCells->IsVisible(subCell);
}

void COrbeluneView::AllocateCatalogHitLists()
{
    m_starHits.assign(m_catalogs.stars != nullptr ? static_cast<std::size_t>(m_catalogs.stars->Count()) : 0, {});
    m_starHitCount = 0;
    m_dsoHits.assign(m_catalogs.dsos != nullptr ? static_cast<std::size_t>(m_catalogs.dsos->Count()) : 0, {});
    m_dsoHitCount = 0;
}

void COrbeluneView::RequestRender()
{
    m_needsRender = true;
    update();
}

namespace {

int SolarSystemHitCapacity(const COrbeluneDoc* doc)
{
    if (doc == nullptr)
        return kSolarSystemFixedEntries;
    return kSolarSystemFixedEntries + std::max(0, doc->m_asteroidCatalog.Count())
        + std::max(0, doc->m_cometCatalog.Count());
}

int MeteorShowerHitCapacity(const COrbeluneDoc* doc)
{
    return doc == nullptr ? 0 : std::max(0, doc->m_meteorShowerCount);
}

} // namespace

void COrbeluneView::AllocateSolarSystemHitList()
{
    m_solarHits.assign(static_cast<std::size_t>(SolarSystemHitCapacity(m_doc)), {});
    m_solarHitCount = 0;
}

void COrbeluneView::AllocateMeteorShowerHitList()
{
    m_showerHits.assign(static_cast<std::size_t>(MeteorShowerHitCapacity(m_doc)), {});
    m_showerHitCount = 0;
}

void COrbeluneView::SizeUserCatalogueHitLists()
{
    if (static_cast<int>(m_solarHits.size()) != SolarSystemHitCapacity(m_doc))
        AllocateSolarSystemHitList();
    if (static_cast<int>(m_showerHits.size()) != MeteorShowerHitCapacity(m_doc))
        AllocateMeteorShowerHitList();
}

void COrbeluneView::OnInitialUpdate()
{
    if (m_doc == nullptr)
        return;
    if (!m_spritesBuilt) {
        m_spritesBuilt = true;
        m_starSprites.BuildScreenSprites(m_doc->m_starsStarColor[ColorSchemeScreen]);
        m_starSprites.BuildNightSprites(m_doc->m_starsStarColor[ColorSchemeNightVision]);
        m_starSprites.BuildSpectralSprites();
        m_planetSprites.BuildScreenSprites(*m_doc);
        m_planetSprites.BuildNightSprites(*m_doc);
    }
    if (!m_outlinesLinked && m_catalogs.outlines != nullptr && m_catalogs.dsos != nullptr) {
        m_outlinesLinked = true;
        m_catalogs.outlines->LinkObjects(*m_catalogs.dsos);
    }
    AllocateCatalogHitLists();
    AllocateSolarSystemHitList();
    AllocateMeteorShowerHitList();
    m_doc->m_timeUseClock = false;
    m_animating = false;

    // The centre comes from the document's azimuth and altitude.
    HorToEquMatrix(m_horToEqu, m_doc->m_location.m_latitude, m_doc->m_siderealTime);
    m_horSpan.centerLon = m_doc->m_viewAziCtr;
    m_horSpan.centerLat = m_doc->m_viewAltCtr;
    DeriveEquatorialCenter();

    m_centerPending = m_doc->m_savedCentered;
    m_locked = m_doc->m_savedLocked;
    m_target = {m_doc->m_savedObjectType, m_doc->m_savedObjectIndex};
    m_marked = m_doc->m_savedMarked;
    UpdateStatusPanes();
    RequestRender();
}

void COrbeluneView::UpdateStatusPanes()
{
    if (m_doc != nullptr)
        WriteStatusPanes(m_statusPaneWriter, m_doc->m_location);
}

// --- Paint ---------------------------------------------------------------------

void COrbeluneView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

void COrbeluneView::resizeEvent(QResizeEvent* event)
{
    const int cx = event->size().width();
    const int cy = event->size().height();
    m_chartRect = QRect(0, 0, cx, cy);
    m_buffer = QImage(std::max(cx, 1), std::max(cy, 1), QImage::Format_RGB32);
    m_bufferWidth = cx;
    m_bufferHeight = cy;
    RequestRender();
}

void COrbeluneView::OnDraw(QPainter& painter)
{
    if (m_doc == nullptr)
        return;
    const bool printing = IsPrinting(painter);
    if (printing) {
        RenderChart(painter, m_bufferWidth, m_bufferHeight);
    } else {
        const bool rendering = m_needsRender && !m_buffer.isNull();
        if (rendering) {
            QPainter bufferPainter(&m_buffer);
            RenderChart(bufferPainter, m_bufferWidth, m_bufferHeight);
        }
        painter.drawImage(0, 0, m_buffer);
        // The frame's read-outs follow each new chart.
        if (rendering && m_renderListener)
            m_renderListener();
    }
    m_needsRender = false;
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
    // A field of view of zero or less has no projection; the smallest positive
    // one keeps the scale finite.
    const double fov = m_doc->m_viewFov > 0.0 ? m_doc->m_viewFov : kNearZero;
    const double s = std::sin(kHalfPi - fov / 2.0);
    const double c = std::sqrt(std::max(0.0, 1.0 - s * s));
    m_projScale = 0.5 / std::max(c / (s + 1.0), kNearZero);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    LayOutChartArea(painter, width, height);
    SizeUserCatalogueHitLists();
    SetAutomaticMagnitudeLimit();
    SetupProjection();
    ComputeChartSpan();
    UpdateClassPositions();
    CenterOnTarget();
    SetupProjectionAndSpans();
    ComputeBodyNorthAngles();
    UpdateCatalogsInVisibleCells();
    DrawLayers(painter, m_chartRect.width(), m_chartRect.height());
    if (IsPrinting(painter))
        SetChartMapping(painter, m_marginLeft, m_marginTop, m_chartRect);
    else
        SetChartMapping(painter, 0, 0, m_chartRect);
}

void COrbeluneView::LayOutChartArea(QPainter& painter, int width, int height)
{
    if (IsPrinting(painter)) {
        LayOutPage(painter);
        return;
    }
    m_pixelsPerMm = 0.0;
    m_pageLayout = SPageLayout();
    m_titleBox = QRect();
    m_titleTextRect = QRect();
    m_chartRect = QRect(0, 0, width, height);
    m_chartCenterX = width / 2;
    m_chartCenterY = height / 2;
    SetChartMapping(painter, 0, 0, m_chartRect);
}

void COrbeluneView::LayOutPage(QPainter& painter)
{
    const SPageLayout& page = m_pageLayout = ComputePageLayout(MeasurePage(*m_doc, *painter.device()));
    m_marginTop = page.m_printMarginTop;
    m_marginBottom = page.m_printMarginBottom;
    m_marginLeft = page.m_printMarginLeft;
    m_marginRight = page.m_printMarginRight;
    m_pixelsPerMm = page.m_pixelsPerMm;
    m_titleBox = page.m_titleBox;
    m_titleTextRect = page.m_titleTextRect;
    m_chartRect = QRect(0, 0, page.m_chartBox.width(), page.m_chartBox.height());
    m_chartCenterX = page.m_chartCenterX;
    m_chartCenterY = page.m_chartCenterY;
    SetChartMapping(painter, m_marginLeft, m_marginTop, m_chartRect);
}

void COrbeluneView::SetAutomaticMagnitudeLimit()
{
    if (m_doc->m_viewMagLimMode != 0)
        return;
    const double fov = m_doc->m_viewFov > 0.0 ? m_doc->m_viewFov : kNearZero;
    const double limit = std::max(kBrightestMagLimit,
                                  kMagLimitAtReference + std::log(kMagLimitReferenceFov / fov) * 8.0 / std::log(100.0));
    m_doc->m_viewMagLim = std::trunc(1000.0 * limit) / 1000.0;
}

void COrbeluneView::UpdateClassPositions()
{
    COrbeluneDoc& doc = *m_doc;
    if (m_catalogs.constellations != nullptr
        && (doc.m_constelsBoundaries || doc.m_constelsFigures || doc.m_constelsLabels))
        m_catalogs.constellations->UpdatePositions(doc.m_jde);
    if (m_catalogs.asterisms != nullptr && (doc.m_asterismsFigures || doc.m_asterismsLabels))
        m_catalogs.asterisms->UpdatePositions(doc.m_jde);
    // The Sun always: the star places' aberration and the sky colour read it.
    doc.UpdateSun();
    if (doc.m_showPlanets)
        doc.UpdatePlanets();
    // The Earth's shadow stands where the Moon would be in mid-eclipse, and a
    // varying sky follows the Moon's altitude, phase and place against the
    // Sun: those need the Moon of this time even with the planets hidden.
    if (doc.m_showPlanets || doc.m_planetsEarthShadow || doc.m_backgroundVary)
        doc.UpdateMoon();
    if (doc.m_showAsteroids)
        doc.UpdateAsteroids();
    if (doc.m_showComets)
        doc.UpdateComets();
    if (doc.m_showMeteorShowers)
        doc.UpdateMeteorShowers();
}

void COrbeluneView::CenterOnTarget()
{
    if (!m_centerPending && !m_locked) {
        if (m_doc->m_viewOrientation == 0)
            DeriveHorizontalCenter();
        else
            DeriveEquatorialCenter();
        return;
    }
    // Each target is brought to the date by itself, so that it is right while
    // its layer is hidden.
    if (m_target.type == ObjectStar && m_catalogs.stars != nullptr)
        m_catalogs.stars->UpdateStarPosition(m_target.index, m_doc->m_jde, m_doc->m_sun.m_apparentLongitude);
    if (m_target.type == ObjectDeepSky)
        PrecessDeepSkyTarget(m_target.index);
    double ra = 0.0;
    double dec = 0.0;
    if (GetObjectPosition(m_target.type, m_target.index, ra, dec)) {
        m_equSpan.centerLon = ra;
        m_equSpan.centerLat = dec;
        DeriveHorizontalCenter();
    }
    m_centerPending = false;
}

void COrbeluneView::PrecessDeepSkyTarget(int index)
{
    CDsoCatalog* catalog = m_catalogs.dsos;
    if (catalog == nullptr || catalog->m_dsos.empty())
        return;
    if (m_doc->m_jde != m_dsoPrecessionJde) {
        m_dsoPrecessionJde = m_doc->m_jde;
        PrecessionMatrix(m_dsoPrecession, kJ2000, m_doc->m_jde);
    }
    if (index < 0 || index >= catalog->Count())
        return;
    CDsoEntry& object = catalog->m_dsos[static_cast<std::size_t>(index)];
    double v[3];
    DirectionToVector(object.m_ra, object.m_dec, v);
    double d[3];
    MultiplyMatrixVector(m_dsoPrecession.m_matrix, v, d);
    object.m_raOfDate = NormalizeAngle(std::atan2(d[1], d[0]));
    object.m_decOfDate = std::atan2(d[2], std::sqrt(d[0] * d[0] + d[1] * d[1]));
}

void COrbeluneView::DeriveHorizontalCenter()
{
    RotateDirection(m_equToHor, m_horSpan.centerLon, m_horSpan.centerLat, m_equSpan.centerLon,
                    m_equSpan.centerLat);
}

void COrbeluneView::DeriveEquatorialCenter()
{
    double v[3];
    HorizontalVector(m_horSpan.centerLon, m_horSpan.centerLat, v);
    double e[3];
    MultiplyMatrixVector(m_horToEqu.m_matrix, v, e);
    m_equSpan.centerLon = NormalizeAngle(std::atan2(e[1], e[0]));
    m_equSpan.centerLat = std::atan2(e[2], std::sqrt(e[0] * e[0] + e[1] * e[1]));
}

void COrbeluneView::SetupProjectionAndSpans()
{
    SetupProjection();
    ComputeChartSpan();
    ComputeEquatorialSpan();
    ComputeHorizontalSpan();
    EquatorialToEcliptic(m_eclSpan.centerLon, m_eclSpan.centerLat, m_doc->m_obliquity, m_equSpan.centerLon,
                         m_equSpan.centerLat);
    ComputeEclipticSpan();

    // The galactic centre: the chart centre carried back to J2000.0, through
    // the matrix the galactic grid draws with.
    EquatorialOfDateToGalactic(m_coordGrids[CoordGalactic].J2000ToDate(m_doc->m_jde), m_equSpan.centerLon,
                               m_equSpan.centerLat, m_galSpan.centerLon, m_galSpan.centerLat);
    ComputeGalacticSpan();

    SetupProjection();
    ComputeChartSpan();
}

void COrbeluneView::ComputeBodyNorthAngles()
{
    // North at the place where the draw list puts each body, so that phases
    // and rings turn with the chart.
    for (int i = 0; i < kSolarSystemBodies; ++i) {
        SBodyPlace body;
        m_bodyNorthAngle[i] = GetBodyPlace(*m_doc, i, body) ? GetLocalOrientation(body.ra, body.dec) : 0.0;
    }
}

void COrbeluneView::UpdateCatalogsInVisibleCells()
{
    CSkyCellIndex* cells = m_catalogs.skyCells;
    if (cells == nullptr)
        return;
    const COrbeluneDoc& doc = *m_doc;
    cells->UpdateVisibleCells(doc.m_jde, m_equSpan.centerLon, m_equSpan.centerLat, m_diagonalSpan);
    // Only what lies in the visible cells comes to the date; the layers read
    // nothing else.
    if (m_catalogs.stars != nullptr && doc.m_showStars && (doc.m_starsMagLimMode == 0 || doc.m_starsMagLimMode == 1))
        m_catalogs.stars->UpdatePositions(doc.m_starsMagLimMode == 1, true, *cells, false, doc.m_jde,
                                          doc.m_viewMagLim, doc.m_sun.m_apparentLongitude);
    if (m_catalogs.dsos != nullptr && doc.m_showDsos && (doc.m_dsosMagLimMode == 0 || doc.m_dsosMagLimMode == 1))
        m_catalogs.dsos->UpdatePositions(doc.m_dsosMagLimMode == 1, true, *cells, doc.m_jde, doc.m_viewMagLim);
    if (m_catalogs.outlines != nullptr && doc.m_dsosOutlines)
        m_catalogs.outlines->UpdatePositions(doc.m_jde, *cells);
    if (m_catalogs.milkyWayLevels != nullptr && doc.m_showMilkyWay) {
        const bool levelShown[kMilkyWayLevelCount] = {doc.m_milkyWayLevel1, doc.m_milkyWayLevel2,
                                                      doc.m_milkyWayLevel3, doc.m_milkyWayLevel4,
                                                      doc.m_milkyWayLevel5};
        for (int level = 0; level < kMilkyWayLevelCount; ++level) {
            if (levelShown[level])
                m_catalogs.milkyWayLevels[level].UpdatePositions(doc.m_jde, *cells);
        }
    }
}

// --- North on the chart --------------------------------------------------------

namespace {

// Plane point of a vector of the record's frame, with the guard of the
// projection; false on the back side.
bool NorthPlanePoint(const SProjection& projection, const double v[3], double& u, double& w)
{
    double t[3];
    MultiplyMatrixVector(projection.m_rotation.m_matrix, v, t);
    if (t[2] < kBackSideLimit)
        return false;
    const double q = std::max(kNearZero, (t[2] + 1.0) / 2.0);
    u = projection.m_scale * t[0] / q;
    w = projection.m_scale * t[1] / q;
    return true;
}

// atan2(du, dv) of the southward step through three points A, B, C from north
// to south; 0 when B is hidden or both neighbours are.
double NorthFromPoints(bool visible[3], const double u[3], const double v[3])
{
    if (!visible[1])
        return 0.0;
    if (visible[0])
        return std::atan2(u[1] - u[0], v[1] - v[0]);
    if (visible[2])
        return std::atan2(u[2] - u[1], v[2] - v[1]);
    return 0.0;
}

} // namespace

double COrbeluneView::GetLocalOrientation(double ra, double dec)
{
    const double d = std::clamp(dec, -kNorthMaxLatitude, kNorthMaxLatitude);
    const double decs[3] = {d + kNorthStep, d, d - kNorthStep};
    bool visible[3];
    double u[3] = {}, v[3] = {};
    for (int i = 0; i < 3; ++i) {
        double vec[3];
        if (m_doc != nullptr && m_doc->m_viewOrientation != 0) {
            double az = 0.0, alt = 0.0;
            RotateDirection(m_equToHor, az, alt, ra, decs[i]);
            HorizontalVector(az, alt, vec);
            visible[i] = NorthPlanePoint(m_projHor, vec, u[i], v[i]);
        } else {
            DirectionToVector(ra, decs[i], vec);
            visible[i] = NorthPlanePoint(m_projEqu, vec, u[i], v[i]);
        }
    }
    return NorthFromPoints(visible, u, v);
}

double COrbeluneView::GetLocalOrientationHorizontal(double azimuth, double altitude)
{
    const double h = std::clamp(altitude, -kNorthMaxLatitude, kNorthMaxLatitude);
    const double alts[3] = {h + kNorthStep, h, h - kNorthStep};
    bool visible[3];
    double u[3] = {}, v[3] = {};
    for (int i = 0; i < 3; ++i) {
        double vec[3];
        HorizontalVector(azimuth, alts[i], vec);
        visible[i] = NorthPlanePoint(m_projHor, vec, u[i], v[i]);
    }
    return NorthFromPoints(visible, u, v);
}

// --- Schemes -------------------------------------------------------------------

bool COrbeluneView::IsPrinting(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device != nullptr && device->devType() == QInternal::Printer;
}

bool COrbeluneView::IsBlackAndWhite(const QPainter& painter) const
{
    return IsPrinting(painter) && m_doc != nullptr && m_doc->m_pageOutputSel == 0;
}

ColorScheme COrbeluneView::GetColorScheme(const QPainter& painter) const
{
    if (IsPrinting(painter))
        return ColorSchemePrinter;
    return m_nightVision ? ColorSchemeNightVision : ColorSchemeScreen;
}

FontScheme COrbeluneView::GetFontScheme(const QPainter& painter) const
{
    return IsPrinting(painter) ? FontSchemePrinter : FontSchemeScreen;
}
