#include "Ellipse.h"

#include "Angles.h"
#include "Constants.h"
#include "QtColor.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Outline points per quadrant at most: enough for the largest symbols.
constexpr int kMaxPointsPerQuadrant = 32;

} // namespace

CEllipse::CEllipse(int a, int b)
    : m_a(a), m_b(b)
{
    m_maxAxis = std::clamp(std::max(a, b), 0, kMaxPointsPerQuadrant);
    m_pointsPerQuadrant = m_maxAxis;
    m_halfCount = 2 * m_pointsPerQuadrant;
    m_threeQuarterCount = 3 * m_pointsPerQuadrant;
    m_pointCount = 4 * m_pointsPerQuadrant;
    m_points.assign(static_cast<std::size_t>(m_pointCount), QPoint(0, 0));
}

void CEllipse::Draw(QPainter& painter, int x, int y, double positionAngle, double northAngle, bool flipX, bool flipY)
{
    m_sinPositionAngle = std::sin(positionAngle);
    m_cosPositionAngle = std::cos(positionAngle);
    m_sinNorth = std::sin(northAngle);
    m_cosNorth = std::cos(northAngle);
    DrawOutline(painter, flipX, flipY, x, y);
}

void CEllipse::ComputePoints(bool flipX, bool flipY, int x, int y)
{
    const int n = m_pointCount;
    for (int i = 0; i < n; ++i) {
        const double t = i * kTwoPi / n;
        // The a semi-axis lies along y before turning.
        const double bx = m_b * std::cos(t);
        const double by = m_a * std::sin(t);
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
    // An ellipse without size has no outline.
    if (m_pointCount == 0)
        return;
    ComputePoints(flipX, flipY, x, y);
    QPen pen(ToQColor(m_penColor));
    pen.setWidth(m_penWidth);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(m_points.data(), m_pointCount);
    painter.restore();
}
