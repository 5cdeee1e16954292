#include "ClippedLine.h"

#include <QLine>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

enum : int { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

struct SWindow {
    std::int64_t xmin, xmax, ymin, ymax;
};

int Outcode(std::int64_t x, std::int64_t y, const SWindow& w)
{
    int code = 0;
    if (x < w.xmin)
        code |= kLeft;
    else if (x > w.xmax)
        code |= kRight;
    if (y < w.ymin)
        code |= kTop;
    else if (y > w.ymax)
        code |= kBottom;
    return code;
}

// a * b / c rounded to the nearest whole number. The differences of two ints
// may exceed the int range, so the product is formed in floating point.
std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return std::llround(static_cast<double>(a) * static_cast<double>(b) / static_cast<double>(c));
}

// Clips the segment to the window of DrawClippedLine; false when nothing of
// it is left to draw.
bool ClipSegment(int segment[4], int cx, int cy, const QRect& chart)
{
    const std::int64_t w = chart.width();
    const std::int64_t h = chart.height();
    const SWindow window {cx - w, cx + w, cy - h, cy + h};
    std::int64_t x1 = segment[0], y1 = segment[1], x2 = segment[2], y2 = segment[3];
    int c1 = Outcode(x1, y1, window);
    int c2 = Outcode(x2, y2, window);
    // Each pass moves one end onto an edge; rounding can leave a crossing a
    // pixel beyond a neighbouring edge, so the passes are bounded.
    constexpr int kMaxPasses = 8;
    for (int pass = 0; c1 != 0 || c2 != 0; ++pass) {
        if ((c1 & c2) != 0 || pass == kMaxPasses)
            return false;
        const int c = c1 != 0 ? c1 : c2;
        std::int64_t x = 0;
        std::int64_t y = 0;
        // A code bit on an axis means the segment crosses that edge, so the
        // divisor is never zero.
        if (c & kLeft) {
            x = window.xmin;
            y = y1 + MulDiv(y2 - y1, window.xmin - x1, x2 - x1);
        } else if (c & kRight) {
            x = window.xmax;
            y = y1 + MulDiv(y2 - y1, window.xmax - x1, x2 - x1);
        } else if (c & kTop) {
            y = window.ymin;
            x = x1 + MulDiv(x2 - x1, window.ymin - y1, y2 - y1);
        } else {
            y = window.ymax;
            x = x1 + MulDiv(x2 - x1, window.ymax - y1, y2 - y1);
        }
        if (c == c1) {
            x1 = x;
            y1 = y;
            c1 = Outcode(x1, y1, window);
        } else {
            x2 = x;
            y2 = y;
            c2 = Outcode(x2, y2, window);
        }
    }
    segment[0] = static_cast<int>(x1);
    segment[1] = static_cast<int>(y1);
    segment[2] = static_cast<int>(x2);
    segment[3] = static_cast<int>(y2);
    return true;
}

} // namespace

QRect EverywhereRect()
{
    // Far inside the int range, so that widening it by a margin stays there.
    constexpr int kFar = std::numeric_limits<int>::max() / 4;
    return QRect(QPoint(-kFar, -kFar), QPoint(kFar, kFar));
}

void DrawClippedLine(QPainter& painter, int segment[4], int cx, int cy, const QRect& chart)
{
    if (ClipSegment(segment, cx, cy, chart))
        painter.drawLine(QLine(segment[0], segment[1], segment[2], segment[3]));
}

CClippedLineBatch::CClippedLineBatch(QPainter& painter, int cx, int cy, const QRect& chart)
    : m_painter(painter)
    , m_cx(cx)
    , m_cy(cy)
    , m_chart(chart)
{
}

CClippedLineBatch::~CClippedLineBatch()
{
    Flush();
}

void CClippedLineBatch::Add(int x1, int y1, int x2, int y2)
{
    int segment[4] = {x1, y1, x2, y2};
    if (ClipSegment(segment, m_cx, m_cy, m_chart))
        m_lines.emplace_back(segment[0], segment[1], segment[2], segment[3]);
}

void CClippedLineBatch::Flush()
{
    if (m_lines.empty())
        return;
    m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
    m_lines.clear();
}
