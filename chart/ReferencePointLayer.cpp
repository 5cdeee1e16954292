#include "ReferencePointLayer.h"

#include "Angles.h"
#include "ChartRefraction.h"
#include "Constants.h"
#include "CoordConversions.h"
#include "GridLayer.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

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
// The galactic centre (Sgr A*) in the B1950.0 galactic system.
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

int CrossHalfLength(const QPainter& painter, const COrbeluneView& view)
{
    return COrbeluneView::IsPrinting(painter) ? TruncToInt(view.m_pixelsPerMm * kCrossMm + 0.5) : kScreenCross;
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

// A point of the grid's system on the chart, by the grid's own rules:
// apparent altitudes are refracted down to their true places and the horizon
// rule applies; false when the point is not drawn.
bool ProjectPoint(CCoordGrid& grid, COrbeluneView& view, double lon, double lat, int cx, int cy, int height,
                  QPoint& point)
{
    const COrbeluneDoc& doc = *view.GetDocument();
    double ra = lon, dec = lat;
    switch (grid.m_system) {
    case CoordHorizontal:
        if (doc.m_viewAtmRef)
            lat -= RefractionAtApparentAltitude(lat, view.WeatherCelsius(), view.WeatherMillibars());
        if (lat < view.m_horizonAltitude && !doc.m_viewBelowHorizon)
            return false;
        return view.ProjectHorizontal(lon, lat, cx, cy, height, point);
    case CoordEcliptic:
        EclipticToEquatorial(lon, lat, doc.m_obliquity, ra, dec);
        break;
    case CoordGalactic:
        GalacticToEquatorialOfDate(grid.m_j2000ToDate, lon, lat, ra, dec);
        break;
    default:
        break;
    }
    return view.ProjectToChart(ra, dec, cx, cy, height, point);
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

void DrawReferencePoints(CCoordGrid& grid, QPainter& painter, COrbeluneView& view, int cx, int cy,
                         const QRect& chart)
{
    COrbeluneDoc& doc = *view.GetDocument();
    grid.J2000ToDate(doc.m_jde);

    const int scheme = view.GetColorScheme(painter);
    const bool blackAndWhite = view.IsBlackAndWhite(painter);
    const COLORREF circleColor = blackAndWhite ? RGB(0, 0, 0) : GreatCircleColors(doc, grid.m_system)[scheme];
    const COLORREF labelColor = blackAndWhite ? RGB(0, 0, 0) : doc.m_linesLabelColor[scheme];
    const bool printing = COrbeluneView::IsPrinting(painter);

    painter.save();
    QPen pen(ToQColor(circleColor));
    pen.setWidth(printing ? TruncToInt(view.m_pixelsPerMm * kPenMm + 0.5) : 1);
    const QFont font = ToQFont(doc.m_linesLabelFont[view.GetFontScheme(painter)], painter.device()->logicalDpiY());
    const QFontMetrics metrics(font, painter.device());
    const int w = metrics.horizontalAdvance(QStringLiteral("e"));
    const int hh = metrics.height() / 2;
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QColor textColor = ToQColor(doc.m_linesLabelColorMode == 1 ? circleColor : labelColor);
    const int t = CrossHalfLength(painter, view);

    for (const SReferencePoint& p : ReferencePointsOf(grid.m_system)) {
        QPoint at;
        if (!ProjectPoint(grid, view, p.lonDeg * kDegToRad, p.latDeg * kDegToRad, cx, cy, chart.height(), at))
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

void DrawCompassPoints(QPainter& painter, COrbeluneView& view, int cx, int cy, const QRect& chart)
{
    const COrbeluneDoc& doc = *view.GetDocument();
    const int scheme = view.GetColorScheme(painter);
    COLORREF color =
        doc.m_linesLabelColorMode == 1 ? doc.m_linesHorColor[scheme] : doc.m_linesCompassPointColor[scheme];
    if (view.IsBlackAndWhite(painter))
        color = RGB(0, 0, 0);

    const int fontScheme = view.GetFontScheme(painter);
    const int dpi = painter.device()->logicalDpiY();
    const int labelHeight =
        QFontMetrics(ToQFont(doc.m_linesLabelFont[fontScheme], dpi), painter.device()).height();
    const QFont font = ToQFont(doc.m_linesCompassPointFont[fontScheme], dpi);
    const QFontMetrics metrics(font, painter.device());
    const int compassHeight = metrics.height();
    const int t = CrossHalfLength(painter, view);

    // The horizon is seen at apparent altitude 0, which refraction lifts from
    // a true altitude just below it.
    double h = 0.0;
    if (doc.m_viewAtmRef)
        h = -RefractionAtApparentAltitude(0.0, view.WeatherCelsius(), view.WeatherMillibars());

    painter.save();
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const SCompassPoint& p : kCompassPoints) {
        const double azimuth = p.azimuthDeg * kDegToRad;
        if (h < view.m_horizonAltitude && !doc.m_viewBelowHorizon)
            continue;
        QPoint at;
        if (!view.ProjectHorizontal(azimuth, h, cx, cy, chart.height(), at))
            continue;
        const QPoint offset = CompassLetterOffset(view.GetLocalOrientationHorizontal(azimuth, h), labelHeight,
                                                  compassHeight, t, doc.m_viewFlipX, doc.m_viewFlipY);
        const QString text = QString::fromUtf8(p.name);
        const QPoint centre = at + offset;
        DrawTextTopLeft(painter, metrics, centre.x() - metrics.horizontalAdvance(text) / 2,
                        centre.y() - metrics.height() / 2, text);
    }
    painter.restore();
}
