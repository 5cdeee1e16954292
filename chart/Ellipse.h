#pragma once

#include "Color.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <span>

class QPainter;

// The outline of an ellipse turned by a position angle and by the chart's
// local north, mirrored with the chart's flips, drawn as a closed chain of
// short lines: galaxy symbols and their legend samples. The number of points
// follows the size (one per quadrant and unit of the larger semi-axis, at most
// 32 per quadrant), so small symbols cost a few lines.
//
// A chart draws thousands of these, so an ellipse costs no allocation (its
// points live in the object) and takes the cosines and sines of its unit
// circle from a table made once per point count.
class CEllipse {
public:
    // Outline points per quadrant at most: enough for the largest symbols.
    static constexpr int kMaxPointsPerQuadrant = 32;
    static constexpr int kMaxPoints = 4 * kMaxPointsPerQuadrant;

    // a lies along the position angle, b across it (logical units).
    CEllipse(int a, int b);
    virtual ~CEllipse() = default;

    // Stores the two angles (radians) and draws the outline centred on (x, y).
    void Draw(QPainter& painter, int x, int y, double positionAngle, double northAngle, bool flipX, bool flipY);
    void DrawOutline(QPainter& painter, bool flipX, bool flipY, int x, int y);
    // The same, drawing only the sides of the outline that reach `reach`
    // (logical units, edges included; the caller widens it by the ink's
    // margin), as polylines from and to points beyond it, so that the pixels
    // within it are the whole outline's. At a deep zoom an outline millions
    // of units across crosses the chart with a few sides, or none.
    void Draw(QPainter& painter, int x, int y, double positionAngle, double northAngle, bool flipX, bool flipY,
              const QRect& reach);
    void DrawOutline(QPainter& painter, bool flipX, bool flipY, int x, int y, const QRect& reach);

    // The points of the last outline.
    std::span<const QPoint> Points() const
    {
        return std::span<const QPoint>(m_points.data(), static_cast<std::size_t>(m_pointCount));
    }

    double m_sinPositionAngle = 0.0;
    double m_cosPositionAngle = 0.0;
    double m_sinNorth = 0.0;
    double m_cosNorth = 0.0;
    int m_a = 0;
    int m_b = 0;
    COLORREF m_penColor = 0;
    int m_penWidth = 1;
    int m_maxAxis = 0;
    int m_pointsPerQuadrant = 0;
    int m_halfCount = 0;
    int m_threeQuarterCount = 0;
    int m_pointCount = 0;

private:
    // Computes the outline points from the stored angles.
    void ComputePoints(bool flipX, bool flipY, int x, int y);

    std::array<QPoint, kMaxPoints> m_points{};
};
