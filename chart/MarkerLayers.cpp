// The single markers of the chart: the antisolar point, the Earth's shadow at
// the Moon's distance, and the mark on the centred or locked object. The
// first two keep a one-entry hit list each; the mark has none.

#include "MarkerLayers.h"

#include "Angles.h"
#include "Constants.h"
#include "EarthShadow.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QPainter>

namespace {

// Pens on paper, millimetres.
constexpr double kAntisolarPaperPenMm = 0.25;
constexpr double kShadowPaperPenMm = 0.1;
// The Earth's and the Moon's equatorial radius, metres: shadow radii come in
// Earth radii and the Moon's apparent size gives the scale.
constexpr double kEarthRadiusM = 6378137.0;
constexpr double kMoonRadiusM = 1738000.0;
// Half the length of each arm of the mark's cross-hair, pixels.
constexpr int kMarkArm = 16;
// The shadow may be drawn from up to this many chart sizes off the centre:
// its discs are large at a small field.
constexpr long long kShadowWindowCharts = 10;

bool InBox(const QPoint& p, int cx, int cy, const QRect& chart, long long charts)
{
    const long long w = charts * chart.width();
    const long long h = charts * chart.height();
    return p.x() >= cx - w && p.x() <= cx + w && p.y() >= cy - h && p.y() <= cy + h;
}

} // namespace

SShadowRadii EarthShadowRadii(double jde, double moonDiameter, double pixelsPerRadian)
{
    const SEarthShadow shadow = EarthShadowElements(jde);
    const double moonRadiiPerEarthRadius = kEarthRadiusM / kMoonRadiusM;
    const double moonRadius = 0.5 * moonDiameter * pixelsPerRadian;
    SShadowRadii radii;
    radii.penumbra = TruncToInt(moonRadius * shadow.penumbra * moonRadiiPerEarthRadius);
    radii.umbra = TruncToInt(moonRadius * shadow.umbra * moonRadiiPerEarthRadius);
    return radii;
}

void EarthShadowCenter(double sunRa, double sunDec, double moonRa, double moonDec, double moonTopoRa,
                       double moonTopoDec, double& ra, double& dec)
{
    ra = sunRa + kPi - (moonRa - moonTopoRa);
    dec = -sunDec - (moonDec - moonTopoDec);
}

void COrbeluneView::PrepareAntisolarPoint(QPainter& painter, int cx, int cy, const QRect& chart)
{
    m_antisolarHitCount = 0;
    const COrbeluneDoc& doc = *m_doc;
    if (!doc.m_planetsAntisolarPoint || m_antisolarHit.empty())
        return;
    const int r = IsPrinting(painter) ? TruncToInt(m_diskThresholdMm * m_pixelsPerMm) : m_diskThresholdPx;
    QPoint p;
    // Opposite the Sun as the observer sees it.
    if (!ProjectToChart(doc.m_sun.m_topocentricRa + kPi, -doc.m_sun.m_topocentricDec, cx, cy, chart.height(), p))
        return;
    if (!InBox(p, cx, cy, chart, 1))
        return;
    m_antisolarHit[0] = {p.x(), p.y(), r};
    m_antisolarHitCount = 1;
}

void COrbeluneView::DrawAntisolarPoint(QPainter& painter, int, int, const QRect&)
{
    if (m_antisolarHitCount < 1 || m_antisolarHit.empty())
        return;
    const COrbeluneDoc& doc = *m_doc;
    const SMarkerHitEntry& e = m_antisolarHit[0];
    const int pen = IsPrinting(painter) ? TruncToInt(kAntisolarPaperPenMm * m_pixelsPerMm + 0.5) : 1;
    const COLORREF color = IsBlackAndWhite(painter) ? RGB(0, 0, 0)
                                                    : doc.m_planetsAntisolarPointColor[GetColorScheme(painter)];
    const int x = e.x;
    const int y = e.y;
    const int r = e.radius;
    const int h = r / 2;
    painter.save();
    painter.setPen(QPen(ToQColor(color), pen));
    painter.setBrush(Qt::NoBrush);
    // Four ticks from h to r off the centre; the centre stays empty.
    const QLine ticks[4] = {{x, y - h, x, y - r}, {x + h, y, x + r, y}, {x, y + h, x, y + r}, {x - h, y, x - r, y}};
    painter.drawLines(ticks, 4);
    painter.restore();
}

void COrbeluneView::PrepareEarthShadow(QPainter&, int cx, int cy, const QRect& chart)
{
    m_earthShadowHitCount = 0;
    const COrbeluneDoc& doc = *m_doc;
    if (!doc.m_planetsEarthShadow || m_earthShadowHit.empty())
        return;
    double ra = 0.0, dec = 0.0;
    EarthShadowCenter(doc.m_sun.m_ra, doc.m_sun.m_dec, doc.m_moon.m_ra, doc.m_moon.m_dec, doc.m_moon.m_topocentricRa,
                      doc.m_moon.m_topocentricDec, ra, dec);
    QPoint p;
    if (!ProjectToChart(ra, dec, cx, cy, chart.height(), p))
        return;
    if (!InBox(p, cx, cy, chart, kShadowWindowCharts))
        return;
    m_earthShadowHit[0] = {p.x(), p.y(), 0};
    m_earthShadowHitCount = 1;
}

void COrbeluneView::DrawEarthShadow(QPainter& painter, int, int, const QRect&)
{
    if (m_earthShadowHitCount < 1 || m_earthShadowHit.empty())
        return;
    const COrbeluneDoc& doc = *m_doc;
    SMarkerHitEntry& e = m_earthShadowHit[0];
    const SShadowRadii radii = EarthShadowRadii(doc.m_jde, doc.m_moon.m_diameter, m_pixelsPerRadian);
    // The pointer finds the shadow anywhere on its penumbra.
    e.radius = radii.penumbra;

    const bool blackAndWhite = IsBlackAndWhite(painter);
    const ColorScheme scheme = GetColorScheme(painter);
    const int pen = IsPrinting(painter) ? TruncToInt(kShadowPaperPenMm * m_pixelsPerMm + 0.5) : 1;
    const QColor penumbra = ToQColor(blackAndWhite ? RGB(0, 0, 0) : doc.m_planetsEarthPenumbraColor[scheme]);
    const QColor umbra = ToQColor(blackAndWhite ? RGB(0, 0, 0) : doc.m_planetsEarthUmbraColor[scheme]);
    painter.save();
    // In black and white only the two outlines are drawn.
    painter.setPen(QPen(penumbra, pen));
    painter.setBrush(blackAndWhite ? QBrush(Qt::NoBrush) : QBrush(penumbra));
    painter.drawEllipse(QRect(e.x - radii.penumbra, e.y - radii.penumbra, 2 * radii.penumbra, 2 * radii.penumbra));
    painter.setPen(QPen(umbra, pen));
    painter.setBrush(blackAndWhite ? QBrush(Qt::NoBrush) : QBrush(umbra));
    painter.drawEllipse(QRect(e.x - radii.umbra, e.y - radii.umbra, 2 * radii.umbra, 2 * radii.umbra));
    painter.restore();
}

void COrbeluneView::DrawMark(QPainter& painter, int cx, int cy, const QRect& chart)
{
    // The mark belongs to the screen: a printed chart never carries it.
    if (IsPrinting(painter))
        return;
    // No horizon test: an object below the horizon is marked too.
    QPoint p;
    if (!ProjectEquatorial(m_markRa, m_markDec, cx, cy, chart.height(), p) || !InBox(p, cx, cy, chart, 1))
        return;
    painter.save();
    // Inverting what lies under it keeps the cross visible on any background.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    const QLine arms[2] = {{p.x() - kMarkArm, p.y(), p.x() + kMarkArm, p.y()},
                           {p.x(), p.y() - kMarkArm, p.x(), p.y() + kMarkArm}};
    painter.drawLines(arms, 2);
    painter.restore();
}
