#include "ReferencePointLayer.h"

#include "Angles.h"
#include "QtColor.h"
#include "Refraction.h"
#include "Constants.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "ChartTypes.h"
#include "OrbeluneDoc.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

constexpr SReferencePoint kEquatorialPoints[] = {
    {"Vernal equinox", 0.0, 0.0},
    {"Autumnal equinox", 180.0, 0.0},
    {"North celestial pole", 0.0, 90.0},
    {"South celestial pole", 0.0, -90.0},
};
constexpr SReferencePoint kHorizontalPoints[] = {
    {"Zenith", 0.0, 90.0},
    {"Nadir", 0.0, -90.0},
};
constexpr SReferencePoint kEclipticPoints[] = {
    {"Vernal equinox", 0.0, 0.0},        {"Summer solstice", 90.0, 0.0},      {"Autumnal equinox", 180.0, 0.0},
    {"Winter solstice", 270.0, 0.0},     {"North ecliptic pole", 0.0, 90.0},  {"South ecliptic pole", 0.0, -90.0},
};
// The galactic centre (Sgr A*).
constexpr SReferencePoint kGalacticPoints[] = {
    {"Galactic center", 359.9443056, -0.046194444},
    {"North galactic pole", 0.0, 90.0},
    {"South galactic pole", 0.0, -90.0},
};

struct SCompassPoint {
    const char* name;
    double azimuthDeg;
};
constexpr SCompassPoint kCompassPoints[] = {{"N", 0.0},   {"NE", 45.0},  {"E", 90.0},  {"SE", 135.0},
                                            {"S", 180.0}, {"SW", 225.0}, {"W", 270.0}, {"NW", 315.0}};

// Printed pen width and cross half-length in millimetres; the screen sizes in pixels.
constexpr double kPenMm = 0.1;
constexpr double kCrossMm = 1.75;
constexpr int kScreenCross = 5;

int CrossHalfLength(const SChartContext& chart)
{
    return chart.schemes.printing ? TruncToInt(chart.geometry.m_pixelsPerMm * kCrossMm + 0.5) : kScreenCross;
}

const COLORREF* GreatCircleColors(const COrbeluneDoc& doc, int system)
{
    switch (system) {
    case CoordHorizontal:
        return doc.m_linesHorColor;
    case CoordEcliptic:
        return doc.m_linesEclColor;
    case CoordGalactic:
        return doc.m_linesGalEquColor;
    default:
        return doc.m_linesCelEquColor;
    }
}

// Text with its top left corner at (x, y).
void DrawTextTopLeft(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& text)
{
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace

std::span<const SReferencePoint> ReferencePointsOf(int system)
{
    switch (system) {
    case CoordEquatorial:
        return kEquatorialPoints;
    case CoordHorizontal:
        return kHorizontalPoints;
    case CoordEcliptic:
        return kEclipticPoints;
    case CoordGalactic:
        return kGalacticPoints;
    default:
        return {};
    }
}

void DrawReferencePoints(QPainter& painter, const SChartContext& chart, int system)
{
    const COrbeluneDoc& doc = chart.doc;
    const COLORREF circleColor = chart.Color(GreatCircleColors(doc, system));
    const COLORREF labelColor = chart.Color(doc.m_linesLabelColor);

    painter.save();
    const QPen pen(ToQColor(circleColor), chart.PenWidth(kPenMm));
    const QFont font = chart.Font(doc.m_linesLabelFont);
    const QFontMetrics metrics(font, painter.device());
    const int w = metrics.horizontalAdvance(QStringLiteral("e"));
    const int hh = metrics.height() / 2;
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QColor textColor = ToQColor(doc.m_linesLabelColorMode == 1 ? circleColor : labelColor);
    const int t = CrossHalfLength(chart);

    for (const SReferencePoint& p : ReferencePointsOf(system)) {
        QPoint at;
        if (!chart.projector.SystemToChart(system, p.lonDeg * kDegToRad, p.latDeg * kDegToRad, at))
            continue;
        painter.setPen(pen);
        painter.drawLine(at.x() - t, at.y(), at.x() + t, at.y());
        painter.drawLine(at.x(), at.y() - t, at.x(), at.y() + t);
        if (doc.m_linesLabels) {
            painter.setPen(textColor);
            DrawTextTopLeft(painter, metrics, at.x() + t + w, at.y() - hh, QString::fromUtf8(p.name));
        }
    }
    painter.restore();
}

QPoint CompassLetterOffset(double down, int labelHeight, int compassHeight, int tick, bool flipX, bool flipY)
{
    const double theta = down + kPi;
    const int d = (-2 * labelHeight) / 3 - (2 * compassHeight) / 3 - tick;
    int dx = TruncToInt(d * std::sin(theta));
    int dy = TruncToInt(d * std::cos(theta));
    if (flipX)
        dx = -dx;
    if (flipY)
        dy = -dy;
    return {dx, dy};
}

void DrawCompassPoints(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    const COLORREF color =
        chart.Color(doc.m_linesLabelColorMode == 1 ? doc.m_linesHorColor : doc.m_linesCompassPointColor);

    const int labelHeight = QFontMetrics(chart.Font(doc.m_linesLabelFont), painter.device()).height();
    const QFont font = chart.Font(doc.m_linesCompassPointFont);
    const QFontMetrics metrics(font, painter.device());
    const int compassHeight = metrics.height();
    const int t = CrossHalfLength(chart);

    // The horizon is seen at apparent altitude 0, which refraction lifts from
    // a true altitude just below it.
    double h = 0.0;
    if (doc.m_viewAtmRef)
        h = -RefractionAtApparentAltitude(0.0, doc.WeatherCelsius(), doc.WeatherMillibars());

    painter.save();
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const SCompassPoint& p : kCompassPoints) {
        const double azimuth = p.azimuthDeg * kDegToRad;
        if (h < chart.geometry.m_horizonAltitude && !doc.m_viewBelowHorizon)
            continue;
        QPoint at;
        if (!chart.projector.HorizontalToChart(azimuth, h, at))
            continue;
        const QPoint offset = CompassLetterOffset(chart.projector.NorthAngleHorizontal(azimuth, h), labelHeight,
                                                  compassHeight, t, doc.m_viewFlipX, doc.m_viewFlipY);
        const QString text = QString::fromUtf8(p.name);
        const QPoint centre = at + offset;
        DrawTextTopLeft(painter, metrics, centre.x() - metrics.horizontalAdvance(text) / 2,
                        centre.y() - metrics.height() / 2, text);
    }
    painter.restore();
}
