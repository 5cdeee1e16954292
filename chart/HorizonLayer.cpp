// The horizon line and the ground below it.
//
// The ground is filled as a shape, not by flood filling from the corners: the
// seen horizon is a small circle of the sphere (the true altitude at which
// altitude 0 is seen), and the stereographic projection maps circles to
// circles or straight lines, so the ground on the chart is exactly the inside
// or the outside of one circle, or one side of a line. A shape does not leak
// through a gap in the line, does not depend on what an earlier layer painted,
// and costs the same on every device.

#include "BackgroundLayer.h"

#include "Angles.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "ClippedLine.h"
#include "Constants.h"
#include "OrbeluneDoc.h"
#include "QtColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr int kSamplesPerStep = 24;
// Printed horizon line width, millimetres.
constexpr double kHorizonPenMm = 0.25;
// The ground shape is cut to the chart widened by this many units, so that
// its edge never shows.
constexpr double kWindowMargin = 4.0;
// Points on a drawn circle; the sagitta stays well below a pixel.
constexpr int kCirclePoints = 720;
// A circle this many chart heights wide is drawn as its chord-free arc near
// the chart, and one beyond kLineRadiusFactor as a straight line (the bend
// over the chart is then a small fraction of a pixel).
constexpr double kArcRadiusFactor = 4.0;
constexpr double kLineRadiusFactor = 1e6;

// Keeps the part of a convex or simple polygon on the side a x + b y + c <= 0.
QPolygonF ClipToHalfPlane(const QPolygonF& polygon, double a, double b, double c)
{
    QPolygonF out;
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QPointF& p = polygon[i];
        const QPointF& q = polygon[(i + 1) % n];
        const double fp = a * p.x() + b * p.y() + c;
        const double fq = a * q.x() + b * q.y() + c;
        if (fp <= 0.0)
            out << p;
        if ((fp < 0.0 && fq > 0.0) || (fp > 0.0 && fq < 0.0)) {
            const double t = fp / (fp - fq);
            out << p + (q - p) * t;
        }
    }
    return out;
}

QPolygonF ClipToRect(QPolygonF polygon, const QRectF& r)
{
    polygon = ClipToHalfPlane(polygon, -1.0, 0.0, r.left());
    polygon = ClipToHalfPlane(polygon, 1.0, 0.0, -r.right());
    polygon = ClipToHalfPlane(polygon, 0.0, -1.0, r.top());
    return ClipToHalfPlane(polygon, 0.0, 1.0, -r.bottom());
}

QPolygonF RectPolygon(const QRectF& r)
{
    return QPolygonF() << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
}

} // namespace

void DrawHorizon(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(doc.m_backgroundHorFillColor)), chart.PenWidth(kHorizonPenMm)));

    const double h0 = chart.geometry.m_horizonAltitude;
    const SCoordSpan& span = chart.geometry.m_horSpan;
    const int n = span.lonCount;
    bool penDown = false;
    QPoint last;
    for (int i = -kSamplesPerStep / 2 * n; i <= kSamplesPerStep / 2 * n; ++i) {
        const double azimuth = NormalizeAngle(span.firstLon + i * span.lonStep / kSamplesPerStep);
        QPoint point;
        if (!chart.projector.HorizontalToChart(azimuth, h0, point)) {
            penDown = false;
            continue;
        }
        if (penDown) {
            int segment[4] = {last.x(), last.y(), point.x(), point.y()};
            DrawClippedLine(painter, segment, chart.Cx(), chart.Cy(), chart.Chart());
        }
        last = point;
        penDown = true;
    }
    painter.restore();
}

void FillGround(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    const QRectF area = chart.Chart();
    const QRectF window = area.adjusted(-kWindowMargin, -kWindowMargin, kWindowMargin, kWindowMargin);
    const int cx = chart.Cx();
    const int cy = chart.Cy();
    const int height = chart.Chart().height();

    // The zenith in the chart frame, and the sine of the altitude of the
    // seen horizon: the ground is where n . u < s.
    double n[3];
    chart.projector.ZenithInChartFrame(n);
    const double s = std::sin(chart.geometry.m_horizonAltitude);

    // With p the plane point divided by the scale (p = 2 (x, y) / (1 + z)),
    // the ground is where f(p) = nx px + ny py + (nz - s) - a |p|^2 < 0,
    // a = (s + nz) / 4. On the chart a plane unit is half the chart height
    // times the scale, mirrored by the flips.
    const double unitX = 0.5 * height * chart.geometry.m_projScale * (doc.m_viewFlipX ? -1.0 : 1.0);
    const double unitY = 0.5 * height * chart.geometry.m_projScale * (doc.m_viewFlipY ? -1.0 : 1.0);
    const double unit = std::fabs(unitX);
    if (!(unit > 0.0) || !std::isfinite(unit))
        return;
    const double a = (s + n[2]) / 4.0;
    const double c0 = n[2] - s;
    // f at a chart point, for the cases where the ground covers all or nothing.
    auto groundAt = [&](const QPointF& q) {
        const double px = (q.x() - cx) / unitX;
        const double py = (q.y() - cy) / unitY;
        return n[0] * px + n[1] * py + c0 - a * (px * px + py * py) < 0.0;
    };

    QPainterPath ground;
    ground.setFillRule(Qt::OddEvenFill);
    const double chartSize = std::hypot(area.width(), area.height());
    // Circle: centre n / (2a), radius^2 = |centre|^2 + (nz - s) / a.
    const double centreX = a != 0.0 ? n[0] / (2.0 * a) : 0.0;
    const double centreY = a != 0.0 ? n[1] / (2.0 * a) : 0.0;
    const double radius2 = a != 0.0 ? centreX * centreX + centreY * centreY + c0 / a : 0.0;
    const double radius = radius2 > 0.0 ? std::sqrt(radius2) * unit : 0.0;
    if (a == 0.0 || radius > kLineRadiusFactor * height) {
        // The horizon runs through the projection's far point: a straight
        // line nx px + ny py + (nz - s) = 0, the ground on its negative side.
        const double la = n[0] / unitX;
        const double lb = n[1] / unitY;
        const double lc = c0 - la * cx - lb * cy;
        ground.addPolygon(ClipToHalfPlane(RectPolygon(window), la, lb, lc));
    } else if (radius2 <= 0.0) {
        // No horizon on the sphere's image: all ground or none.
        if (groundAt(area.center()))
            ground.addRect(window);
    } else {
        const QPointF centre(cx + centreX * unitX, cy + centreY * unitY);
        const QPointF toChart = area.center() - centre;
        const double distance = std::hypot(toChart.x(), toChart.y());
        QPolygonF disc;
        if (std::fabs(distance - radius) > chartSize) {
            // The circle passes nowhere near the chart.
            if (groundAt(area.center()))
                ground.addRect(window);
        } else {
            if (radius > kArcRadiusFactor * chartSize) {
                // Only the arc near the chart, closed through the centre: a
                // slice that equals the disc wherever the chart can be.
                const double span = 2.0 * kArcRadiusFactor * chartSize / radius;
                const double from = std::atan2(toChart.y(), toChart.x()) - span / 2.0;
                disc << centre;
                for (int i = 0; i <= kCirclePoints; ++i) {
                    const double angle = from + span * i / kCirclePoints;
                    disc << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
                }
            } else {
                for (int i = 0; i < kCirclePoints; ++i) {
                    const double angle = kTwoPi * i / kCirclePoints;
                    disc << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
                }
            }
            disc = ClipToRect(disc, window);
            // Inside the circle is ground when a < 0; outside when a > 0.
            if (a > 0.0)
                ground.addRect(window);
            ground.addPolygon(disc);
        }
    }
    if (ground.isEmpty())
        return;

    const COLORREF color =
        chart.schemes.blackAndWhite ? RGB(255, 255, 255) : chart.Color(doc.m_backgroundHorFillColor);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(color));
    painter.drawPath(ground);
    painter.restore();
}
