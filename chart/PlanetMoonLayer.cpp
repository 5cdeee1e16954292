// Planetary moons, the shadows of Jupiter's large moons on its disk, and the
// labels of the Sun, the Moon and the planets.

#include "PlanetMoonLayer.h"

#include "AngleText.h"
#include "Angles.h"
#include "LabelText.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartTypes.h"
#include "QtColor.h"
#include "Satellite.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr double kPaperOutlineMm = 0.1;
constexpr double kPaperSmallestMm = 0.25;

void DrawDot(QPainter& painter, int x, int y, int r)
{
    if (r < 1)
        painter.drawPoint(x, y);
    else
        painter.drawEllipse(QRect(x - r, y - r, 2 * r + 1, 2 * r + 1));
}

// Writes text with its top-left corner right of a symbol of radius r at
// (x, y), in the painter's font, with a transparent background.
void WriteLabel(QPainter& painter, const QString& text, int x, int y, int r)
{
    const QFontMetrics metrics(painter.font(), painter.device());
    const int w = metrics.horizontalAdvance(QLatin1Char('e'));
    const int h = metrics.height();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(QPoint(x + r + w, y - h / 2 + metrics.ascent()), text);
}

} // namespace

QString PlanetLabelText(const COrbeluneDoc& doc, const SSun* sun, const SMoon* moon, const SPlanet* planet)
{
    QString name;
    QString magnitude;
    QString distance;
    if (sun != nullptr) {
        name = QString::fromStdString(sun->m_name);
        magnitude = QString::asprintf("%.2f", sun->m_magnitude);
        distance = QString::asprintf("%.4f AU", sun->m_distance);
    } else if (moon != nullptr) {
        name = QString::fromStdString(moon->m_name);
        magnitude = QString::asprintf("%.2f", moon->m_magnitude);
        distance = MoonDistanceText(doc, moon->m_distanceEarthRadii);
    } else if (planet != nullptr) {
        name = QString::fromStdString(planet->m_name);
        magnitude = QString::asprintf("%.1f", planet->m_magnitude);
        distance = QString::asprintf("%.4f AU", planet->m_distance);
    }
    QString text;
    if (doc.m_planetsLabelName)
        AppendLabelPart(text, name);
    if (doc.m_planetsLabelMag)
        AppendLabelPart(text, magnitude);
    if (doc.m_planetsLabelDist)
        AppendLabelPart(text, distance);
    return text;
}

QString PlanetMoonLabelText(const COrbeluneDoc& doc, const SSatellite& moon)
{
    QString text;
    if (doc.m_planetsMoonLabelName)
        AppendLabelPart(text, QString::fromStdString(moon.m_name));
    if (doc.m_planetsMoonLabelNum)
        AppendLabelPart(text, QString::fromStdString(moon.m_numeral));
    if (doc.m_planetsMoonLabelMag)
        AppendLabelPart(text, QString::asprintf("%.1f", moon.m_magnitude));
    return text;
}

void DrawPlanetMoon(QPainter& painter, const SChartContext& chart, int parent, const SSatellite& moon,
                    const SSatellite* fromSun, SDrawEntry& e)
{
    const COrbeluneDoc& doc = chart.doc;
    const bool parentShown[5] = {doc.m_planetsMars, doc.m_planetsJupiter, doc.m_planetsSaturn, doc.m_planetsUranus,
                                 doc.m_planetsNeptune};
    if (!doc.m_showPlanets || parent < kPlanetMars || parent > kPlanetNeptune || !parentShown[parent - kPlanetMars])
        return;
    if (doc.m_planetsMagLimMode == 1 && moon.m_magnitude > doc.m_viewMagLim)
        return;
    // Hidden behind its planet's disk.
    if (moon.m_inDisk != 0 && moon.m_behind != 0)
        return;

    const bool printing = chart.schemes.printing;
    const ColorScheme scheme = chart.schemes.color;
    COLORREF color = doc.m_planetsPlanetMoonColor[scheme];
    COLORREF dimmed = RGB(GetRValue(color) / 2, GetGValue(color) / 2, GetBValue(color) / 2);
    COLORREF labelColor = doc.m_planetsLabelColor[scheme];
    if (!printing && doc.m_planetsLabelColorMode == 1)
        labelColor = color;
    if (chart.schemes.blackAndWhite) {
        color = RGB(255, 255, 255);
        dimmed = RGB(0, 0, 0);
        labelColor = RGB(0, 0, 0);
    }
    const double p = chart.geometry.m_pixelsPerMm;
    // A moon in Jupiter's shadow (seen from the Sun, behind the disk) is dim.
    const bool eclipsed = fromSun != nullptr && fromSun->m_inDisk != 0 && fromSun->m_behind != 0;
    const COLORREF fill = eclipsed ? dimmed : color;

    painter.save();
    painter.setPen(printing ? QPen(Qt::black, TruncToInt(kPaperOutlineMm * p + 0.5)) : QPen(ToQColor(fill), 1));
    painter.setBrush(ToQColor(fill));
    const int smallest = printing ? TruncToInt(kPaperSmallestMm * p + 0.5) : 1;
    e.radius = std::max(e.radius, smallest);
    DrawDot(painter, e.x, e.y, e.radius);

    if (doc.m_planetsLabels && !(doc.m_planetsLabelMagLimMode == 1 && moon.m_magnitude > doc.m_planetsLabelMagLim)) {
        const QString text = PlanetMoonLabelText(doc, moon);
        if (!text.isEmpty()) {
            painter.setFont(chart.Font(doc.m_planetsLabelFont));
            painter.setPen(ToQColor(labelColor));
            WriteLabel(painter, text, e.x, e.y, e.radius);
        }
    }
    painter.restore();
}

void DrawMoonShadow(QPainter& painter, const SChartContext& chart, const SSatellite& fromSun,
                    const SSatellite& fromEarth, SDrawEntry& e)
{
    const COrbeluneDoc& doc = chart.doc;
    if (!doc.m_showPlanets || !doc.m_planetsJupiter)
        return;
    if (doc.m_planetsMagLimMode == 1 && fromEarth.m_magnitude > doc.m_viewMagLim)
        return;
    if (fromSun.m_inDisk == 0 || fromSun.m_inFront == 0)
        return;
    const bool printing = chart.schemes.printing;
    const COLORREF color = chart.Color(doc.m_planetsPlanetDarkSideColor);
    const double p = chart.geometry.m_pixelsPerMm;
    painter.save();
    painter.setPen(QPen(ToQColor(color), chart.PenWidth(kPaperOutlineMm)));
    painter.setBrush(ToQColor(color));
    e.radius = std::max(e.radius, printing ? TruncToInt(kPaperSmallestMm * p + 0.5) : 1);
    DrawDot(painter, e.x, e.y, e.radius);
    painter.restore();
}

void DrawPlanetLabel(QPainter& painter, const SChartContext& chart, const SSun* sun, const SMoon* moon,
                     const SPlanet* planet, COLORREF color, int x, int y, int radius)
{
    const QString text = PlanetLabelText(chart.doc, sun, moon, planet);
    if (text.isEmpty())
        return;
    painter.save();
    painter.setFont(chart.Font(chart.doc.m_planetsLabelFont));
    painter.setPen(ToQColor(color));
    WriteLabel(painter, text, x, y, radius);
    painter.restore();
}
