// The single markers of the chart: the antisolar point, the Earth's shadow at
// the Moon's distance, and the mark on the centred or locked object. The
// first two keep a one-entry hit list each; the mark has none.

#include "MarkerLayers.h"

#include "Angles.h"
#include "Constants.h"
#include "EarthShadow.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "QtColor.h"

#include <QPainter>

namespace {

// Pens on paper, millimetres.
constexpr double kAntisolarPaperPenMm = 0.25;
constexpr double kShadowPaperPenMm = 0.1;
// The Moon's radius, metres: shadow radii come in Earth radii and the Moon's
// apparent size gives the scale.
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
    const double moonRadiiPerEarthRadius = kEarthRadiusMetres / kMoonRadiusM;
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

void PrepareAntisolarPoint(const SChartContext& chart, SHitList<SMarkerHitEntry>& hit)
{
    hit.count = 0;
    const COrbeluneDoc& doc = chart.doc;
    if (!doc.m_planetsAntisolarPoint)
        return;
    QPoint p;
    // Opposite the Sun as the observer sees it.
    if (!chart.projector.ToChart(doc.m_sun.m_topocentricRa + kPi, -doc.m_sun.m_topocentricDec, p))
        return;
    if (!InBox(p, chart.Cx(), chart.Cy(), chart.Chart(), 1))
        return;
    hit.Add({p.x(), p.y(), chart.SymbolRadius()});
}

void DrawAntisolarPoint(QPainter& painter, const SChartContext& chart, const SHitList<SMarkerHitEntry>& hit)
{
    if (hit.count < 1)
        return;
    const SMarkerHitEntry& e = hit[0];
    const int x = e.x;
    const int y = e.y;
    const int r = e.radius;
    const int h = r / 2;
    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(chart.doc.m_planetsAntisolarPointColor)),
                        chart.PenWidth(kAntisolarPaperPenMm)));
    painter.setBrush(Qt::NoBrush);
    // Four ticks from h to r off the centre; the centre stays empty.
    const QLine ticks[4] = {{x, y - h, x, y - r}, {x + h, y, x + r, y}, {x, y + h, x, y + r}, {x - h, y, x - r, y}};
    painter.drawLines(ticks, 4);
    painter.restore();
}

void PrepareEarthShadow(const SChartContext& chart, SHitList<SMarkerHitEntry>& hit)
{
    hit.count = 0;
    const COrbeluneDoc& doc = chart.doc;
    if (!doc.m_planetsEarthShadow)
        return;
    double ra = 0.0, dec = 0.0;
    EarthShadowCenter(doc.m_sun.m_ra, doc.m_sun.m_dec, doc.m_moon.m_ra, doc.m_moon.m_dec, doc.m_moon.m_topocentricRa,
                      doc.m_moon.m_topocentricDec, ra, dec);
    QPoint p;
    if (!chart.projector.ToChart(ra, dec, p))
        return;
    if (!InBox(p, chart.Cx(), chart.Cy(), chart.Chart(), kShadowWindowCharts))
        return;
    // The pointer finds the shadow anywhere on its penumbra.
    const SShadowRadii radii = EarthShadowRadii(doc.m_jde, doc.m_moon.m_diameter, chart.geometry.m_pixelsPerRadian);
    hit.Add({p.x(), p.y(), radii.penumbra});
}

void DrawEarthShadow(QPainter& painter, const SChartContext& chart, const SHitList<SMarkerHitEntry>& hit)
{
    if (hit.count < 1)
        return;
    const COrbeluneDoc& doc = chart.doc;
    const SMarkerHitEntry& e = hit[0];
    const SShadowRadii radii = EarthShadowRadii(doc.m_jde, doc.m_moon.m_diameter, chart.geometry.m_pixelsPerRadian);

    const bool blackAndWhite = chart.schemes.blackAndWhite;
    const int pen = chart.PenWidth(kShadowPaperPenMm);
    const QColor penumbra = ToQColor(chart.Color(doc.m_planetsEarthPenumbraColor));
    const QColor umbra = ToQColor(chart.Color(doc.m_planetsEarthUmbraColor));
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

void DrawMark(QPainter& painter, const SChartContext& chart, double ra, double dec)
{
    // The mark belongs to the screen: a printed chart never carries it.
    if (chart.schemes.printing)
        return;
    // No horizon test: an object below the horizon is marked too.
    QPoint p;
    if (!chart.projector.EquatorialToChart(ra, dec, p) || !InBox(p, chart.Cx(), chart.Cy(), chart.Chart(), 1))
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
