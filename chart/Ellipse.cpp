#include "Ellipse.h"

#include "Angles.h"
#include "ClippedLine.h"
#include "Constants.h"
#include "QtColor.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The unit circle of every point count an outline can have, N = 4n for n = 1
// to 32 points per quadrant: cos t and sin t for t = i 2 pi / N, each
// computed by the very expression an outline would use, so that an outline
// from the table is the outline computed afresh. Made once, on first use,
// and only read after that.
struct SUnitCircles {
    SUnitCircles()
    {
        for (int perQuadrant = 1; perQuadrant <= CEllipse::kMaxPointsPerQuadrant; ++perQuadrant) {
            const int n = 4 * perQuadrant;
            first[static_cast<std::size_t>(perQuadrant)] = static_cast<int>(cosT.size());
            for (int i = 0; i < n; ++i) {
                const double t = i * kTwoPi / n;
                cosT.push_back(std::cos(t));
                sinT.push_back(std::sin(t));
            }
        }
    }

    // Where the circle of n points per quadrant starts in cosT and sinT.
    std::array<int, CEllipse::kMaxPointsPerQuadrant + 1> first{};
    std::vector<double> cosT;
    std::vector<double> sinT;
};

const SUnitCircles& UnitCircles()
{
    static const SUnitCircles circles;
    return circles;
}

} // namespace

CEllipse::CEllipse(int a, int b)
    : m_a(a), m_b(b)
{
    m_maxAxis = std::clamp(std::max(a, b), 0, kMaxPointsPerQuadrant);
    m_pointsPerQuadrant = m_maxAxis;
    m_halfCount = 2 * m_pointsPerQuadrant;
    m_threeQuarterCount = 3 * m_pointsPerQuadrant;
    m_pointCount = 4 * m_pointsPerQuadrant;
}

void CEllipse::Draw(QPainter& painter, int x, int y, double positionAngle, double northAngle, bool flipX, bool flipY)
{
    Draw(painter, x, y, positionAngle, northAngle, flipX, flipY, EverywhereRect());
}

void CEllipse::Draw(QPainter& painter, int x, int y, double positionAngle, double northAngle, bool flipX, bool flipY,
                    const QRect& reach)
{
    m_sinPositionAngle = std::sin(positionAngle);
    m_cosPositionAngle = std::cos(positionAngle);
    m_sinNorth = std::sin(northAngle);
    m_cosNorth = std::cos(northAngle);
    DrawOutline(painter, flipX, flipY, x, y, reach);
}

void CEllipse::ComputePoints(bool flipX, bool flipY, int x, int y)
{
    const int n = m_pointCount;
    const SUnitCircles& circles = UnitCircles();
    const double* cosT = circles.cosT.data() + circles.first[static_cast<std::size_t>(m_pointsPerQuadrant)];
    const double* sinT = circles.sinT.data() + circles.first[static_cast<std::size_t>(m_pointsPerQuadrant)];
    for (int i = 0; i < n; ++i) {
        // The a semi-axis lies along y before turning.
        const double bx = m_b * cosT[i];
        const double by = m_a * sinT[i];
        const double u = by * m_sinPositionAngle + bx * m_cosPositionAngle;
        const double v = by * m_cosPositionAngle - bx * m_sinPositionAngle;
        const double un = u * m_cosNorth + v * m_sinNorth;
        const double vn = v * m_cosNorth - u * m_sinNorth;
        int dx = TruncToInt(un + 0.5);
        int dy = TruncToInt(vn + 0.5);
        if (flipX)
            dx = -dx;
        if (flipY)
            dy = -dy;
        m_points[static_cast<std::size_t>(i)] = QPoint(x + dx, y + dy);
    }
}

void CEllipse::DrawOutline(QPainter& painter, bool flipX, bool flipY, int x, int y)
{
    DrawOutline(painter, flipX, flipY, x, y, EverywhereRect());
}

void CEllipse::DrawOutline(QPainter& painter, bool flipX, bool flipY, int x, int y, const QRect& reach)
{
    // An ellipse without size has no outline.
    if (m_pointCount == 0)
        return;
    ComputePoints(flipX, flipY, x, y);
    const int n = m_pointCount;
    // Side i runs from point i to the next, the last back to the first.
    auto sideReaches = [&](int i) {
        return SegmentBoxMeets(m_points[static_cast<std::size_t>(i)], m_points[static_cast<std::size_t>((i + 1) % n)],
                               reach);
    };
    // Every point lies within the larger semi-axis (and its rounding) of
    // the centre: most outlines lie wholly within `reach`, and all their
    // sides reach it.
    const long long extent = std::max(m_a, m_b) + 1LL;
    int reaching = n;
    int beside = -1;
    if (x - extent < reach.left() || x + extent > reach.right() || y - extent < reach.top()
        || y + extent > reach.bottom()) {
        reaching = 0;
        for (int i = 0; i < n; ++i) {
            if (sideReaches(i))
                ++reaching;
            else
                beside = i;
        }
    }
    if (reaching == 0)
        return;

    QPen pen(ToQColor(m_penColor));
    pen.setWidth(m_penWidth);
    // Only the pen and the brush change: keeping them is far cheaper than
    // keeping the painter's whole state.
    const QPen previousPen = painter.pen();
    const QBrush previousBrush = painter.brush();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (beside < 0) {
        painter.drawPolygon(m_points.data(), m_pointCount);
    } else {
        // Each run of sides that reach, walked from a side that does not,
        // is one polyline: within it each join is the outline's, and its
        // ends lie beyond `reach`. A closed outline has no caps, and the
        // polylines have none either: the painter's thin antialiased lines
        // place a capped side a part of a pixel apart along its whole length.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        std::array<QPoint, kMaxPoints + 1> run{};
        int length = 0;
        for (int step = 1; step <= n; ++step) {
            const int i = (beside + step) % n;
            if (sideReaches(i)) {
                if (length == 0)
                    run[static_cast<std::size_t>(length++)] = m_points[static_cast<std::size_t>(i)];
                run[static_cast<std::size_t>(length++)] = m_points[static_cast<std::size_t>((i + 1) % n)];
            } else if (length > 0) {
                painter.drawPolyline(run.data(), length);
                length = 0;
            }
        }
    }
    painter.setPen(previousPen);
    painter.setBrush(previousBrush);
}
