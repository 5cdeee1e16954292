#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <vector>

class QPainter;

// Whether the box of the segment from a to b, edges included, meets `rect`:
// only then can a stroke of it leave ink in `rect`, once `rect` is widened
// by the ink's margin. Figures of a deep zoom, millions of units across, keep
// the few parts of them that can reach the chart with it.
// Inline: a layer asks it for each side of thousands of figures.
inline bool SegmentBoxMeets(QPoint a, QPoint b, const QRect& rect)
{
    return std::max(a.x(), b.x()) >= rect.left() && std::min(a.x(), b.x()) <= rect.right()
        && std::max(a.y(), b.y()) >= rect.top() && std::min(a.y(), b.y()) <= rect.bottom();
}

// A rectangle that takes in every point a layer hands a painter: for
// figures drawn whole.
QRect EverywhereRect();

// Draws the segment (x1, y1)-(x2, y2) in the painter's pen after clipping it to
// the chart rectangle widened by half its size on every side, around the chart
// centre (cx, cy): segments that run far off the chart (a projected point near
// the antipode lands millions of pixels away) are cut before they reach the
// painter. The segment keeps its clipped ends; nothing is drawn when it lies
// wholly beyond one side of the window.
void DrawClippedLine(QPainter& painter, int segment[4], int cx, int cy, const QRect& chart);

// Segments clipped as DrawClippedLine clips them, handed to the painter
// together: a layer that draws many segments in one pen adds them here, and
// they reach the painter in one call, in the order added, which draws the
// very pixels that the calls one by one draw, without the painter's setting
// up for each. Whatever else is drawn, and any change of the pen, waits for
// Flush; the destructor flushes what is left.
class CClippedLineBatch {
public:
    CClippedLineBatch(QPainter& painter, int cx, int cy, const QRect& chart);
    ~CClippedLineBatch();
    CClippedLineBatch(const CClippedLineBatch&) = delete;
    CClippedLineBatch& operator=(const CClippedLineBatch&) = delete;

    // The segment (x1, y1)-(x2, y2), clipped; nothing when it lies wholly
    // beyond one side of the window.
    void Add(int x1, int y1, int x2, int y2);
    // Draws the segments added so far in the painter's pen.
    void Flush();

private:
    QPainter& m_painter;
    int m_cx;
    int m_cy;
    QRect m_chart;
    std::vector<QLine> m_lines;
};
