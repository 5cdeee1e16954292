/*
 * Keeps each legend symbol's caption and its per-scheme document colour, builds the drawing sizes
 * for the screen or for paper, and draws one sample at a time. kSymbols is indexed by the
 * LegendSymbol value, so the table and the enum must stay in the same order. The caption and
 * colour lookups check the index and return an empty string or 0 when it is out of range. A size
 * builder's result is passed to DrawLegendSymbol, which saves and restores the painter around its
 * pen and brush changes.
 */
#include "LegendSymbols.h"

#include "Angles.h"
#include "Constants.h"
#include "Ellipse.h"
#include "OrbeluneDoc.h"
#include "PageLayout.h"
#include "QtColor.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

struct SSymbolInfo {
    const char* caption;
    // Pointer to a document member array with one colour per scheme; LegendSymbolColor applies it
    // to a given document.
    COLORREF (COrbeluneDoc::*color)[kColorSchemeCount];
};

// Entry i belongs to enum value i, so inserting or reordering a symbol means changing both lists
// together.
constexpr SSymbolInfo kSymbols[kLegendSymbolCount] = {
    {"Galaxy", &COrbeluneDoc::m_dsosGalaxyColor},
    {"Quasar", &COrbeluneDoc::m_dsosQuasarColor},
    {"Globular cluster", &COrbeluneDoc::m_dsosGlobularClusterColor},
    {"Open cluster", &COrbeluneDoc::m_dsosOpenClusterColor},
    {"Bright nebula", &COrbeluneDoc::m_dsosBrightNebulaColor},
    {"Dark nebula", &COrbeluneDoc::m_dsosDarkNebulaColor},
    {"Planetary nebula", &COrbeluneDoc::m_dsosPlanetaryNebulaColor},
    {"Supernova remnant", &COrbeluneDoc::m_dsosSupernovaRemnantColor},
    {"Antisolar point", &COrbeluneDoc::m_planetsAntisolarPointColor},
    {"Asteroid", &COrbeluneDoc::m_asteroidsAsteroidColor},
    {"Comet", &COrbeluneDoc::m_cometsCometColor},
    {"Meteor shower", &COrbeluneDoc::m_meteorShowersMeteorShowerColor},
};

// Dashes per millimetre of the open cluster's radius, and the fewest.
constexpr double kDashesPerMm = 5.0;
constexpr int kMinDashes = 12;
// On paper the asteroid's half diagonal, millimetres.
constexpr double kPaperAsteroidHalfMm = 0.75;

// Rounds half away from zero, as the dashed circle's points are placed.
int RoundAway(double v)
{
    // For example, 2.5 becomes 3 and -2.5 becomes -3, while -2.4 becomes -2.
    return TruncToInt(v > 0.0 ? v + 0.5 : v - 0.5);
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

void Line(QPainter& painter, int x1, int y1, int x2, int y2)
{
    painter.drawLine(x1, y1, x2, y2);
}

// A circle of radius r about (x, yc), as a box one unit larger to the right
// and below.
QRect CircleBox(int x, int yc, int r)
{
    // For example, r = 7 at (10, 20) gives corners (3, 13) and (18, 28).
    return QRect(QPoint(x - r, yc - r), QPoint(x + r + 1, yc + r + 1));
}

void DrawOpenCluster(QPainter& painter, int x, int yc, int r, int dashes)
{
    // The circle is split into `dashes` equal arcs; each even arc 2j becomes a straight dash to
    // the end of arc 2j+1, and the odd arcs are left as gaps.
    const double step = 2.0 * kPi / dashes;
    for (int j = 0; j <= dashes / 2; ++j) {
        const double a1 = 2 * j * step;
        const double a2 = (2 * j + 1) * step;
        const int u1 = RoundAway(r * std::cos(a1));
        const int v1 = RoundAway(r * std::sin(a1));
        const int u2 = RoundAway(r * std::cos(a2));
        const int v2 = RoundAway(r * std::sin(a2));
        // The far end is pushed one pixel further from the centre on each axis that has a nonzero
        // offset, so u2 = -3 ends at -4.
        Line(painter, x + u1, yc + v1, x + u2 + Sign(u2), yc + v2 + Sign(v2));
    }
}

void DrawComet(QPainter& painter, int x, int yc, int k)
{
    // The head circle of radius k sits 2k+h below and left of (x, yc), and three tail lines run up
    // and to the right from it. With k = 2: h = 1, the head is at (x-5, yc+5), and a = b = 2.
    const int h = k / 2;
    const int a = TruncToInt(k * SinDeg(45.0) + 1.0);
    const int b = TruncToInt(k * CosDeg(45.0) + 1.0);
    const int cx = x - 2 * k - h;
    const int cy = yc + 2 * k + h;
    painter.drawEllipse(CircleBox(cx, cy, k));
    Line(painter, cx, cy - k, cx + 2 * k + 1, cy - 6 * k - 1);
    Line(painter, cx + a, cy - b, cx + a + 3 * k + h + 1, cy - b - 3 * k - h - 1);
    Line(painter, cx + k, cy, cx + 6 * k + 1, cy - 2 * k - 1);
}

} // namespace

QString LegendSymbolCaption(int symbol)
{
    if (symbol < 0 || symbol >= kLegendSymbolCount)
        return {};
    return QString::fromLatin1(kSymbols[symbol].caption);
}

COLORREF LegendSymbolColor(const COrbeluneDoc& doc, int symbol, int scheme)
{
    if (symbol < 0 || symbol >= kLegendSymbolCount || scheme < 0 || scheme >= kColorSchemeCount)
        return 0;
    return (doc.*kSymbols[symbol].color)[scheme];
}

SLegendSymbolSize ScreenLegendSymbolSize()
{
    SLegendSymbolSize size;
    size.r = 7;
    // From r = 7: galaxy semi-axes 8 and 4, and a comet head of 2*7/7 = 2 through integer
    // division.
    size.galaxyA = size.r + 1;
    size.galaxyB = (size.r + 1) / 2;
    size.asteroidHalf = 3;
    size.cometHead = 2 * size.r / 7;
    size.pen = 1;
    size.asteroidPen = 1;
    size.openClusterDashes = kMinDashes;
    return size;
}

SLegendSymbolSize PaperLegendSymbolSize(double pixelsPerMm)
{
    // A negative scale is clamped to 0, which makes every paper size 0 except the pens and dashes,
    // which keep their minimums.
    const double mm = std::max(pixelsPerMm, 0.0);
    SLegendSymbolSize size;
    size.r = TruncToInt(kPaperSymbolRadiusMm * mm);
    size.galaxyA = size.r;
    size.galaxyB = size.r / 2;
    size.asteroidHalf = TruncToInt(kPaperAsteroidHalfMm * mm);
    size.cometHead = TruncToInt(2.0 * kPaperSymbolRadiusMm / 7.0 * mm);
    size.pen = std::max(1, TruncToInt(kPaperFramePenMm * mm + 0.5));
    size.asteroidPen = std::max(1, TruncToInt(kPaperThinPenMm * mm + 0.5));
    size.openClusterDashes = OpenClusterDashCount(size.r, mm);
    return size;
}

int OpenClusterDashCount(int radius, double pixelsPerMm)
{
    // Written as a negation, so NaN is also treated as an unknown scale and gets the minimum.
    if (!(pixelsPerMm > 0.0))
        return kMinDashes;
    // For example, a radius of 40 px at 8 px/mm gives 25, which the odd-count step raises to 26;
    // radius 8 at 4 px/mm gives 10, which rises to 12.
    int n = TruncToInt(kDashesPerMm * radius / pixelsPerMm);
    if (n % 2 != 0)
        ++n;
    return std::max(n, kMinDashes);
}

void DrawLegendSymbol(QPainter& painter, int symbol, int x, int yc, const SLegendSymbolSize& size,
                      const QColor& color)
{
    const int r = size.r;
    const int h = r / 2;
    painter.save();
    // Only the asteroid gets its own pen width and a filled brush; every other sample is drawn as
    // an outline.
    QPen pen(color, symbol == LegendAsteroid ? size.asteroidPen : size.pen);
    // Flat caps stop each line at its given end points instead of extending past them.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(symbol == LegendAsteroid ? QBrush(color) : QBrush(Qt::NoBrush));
    switch (symbol) {
    case LegendGalaxy: {
        CEllipse ellipse(size.galaxyA, size.galaxyB);
        ellipse.m_penColor = FromQColor(color);
        ellipse.m_penWidth = size.pen;
        ellipse.Draw(painter, x, yc, kHalfPi, 0.0, false, false);
        break;
    }
    case LegendQuasar:
        painter.drawEllipse(CircleBox(x, yc, r));
        Line(painter, x - r, yc - r, x + r + 1, yc + r + 1);
        break;
    case LegendGlobularCluster:
        painter.drawEllipse(CircleBox(x, yc, r));
        Line(painter, x - r, yc, x + r + 1, yc);
        Line(painter, x, yc - r, x, yc + r + 1);
        break;
    case LegendOpenCluster:
        DrawOpenCluster(painter, x, yc, r, size.openClusterDashes);
        break;
    case LegendBrightNebula:
    case LegendDarkNebula:
        painter.drawRect(CircleBox(x, yc, r));
        break;
    case LegendPlanetaryNebula: {
        // The planetary nebula is a circle of about 0.6 r with four spokes of about 0.4 r outside
        // it; r = 7 gives a = 4 and b = 3.
        const int a = TruncToInt(2 * r * 3 / 10.0 + 0.5);
        const int b = TruncToInt(2 * r * 2 / 10.0 + 0.5);
        painter.drawEllipse(CircleBox(x, yc, a));
        Line(painter, x - a - b, yc, x - a + 1, yc);
        Line(painter, x + a, yc, x + a + b + 1, yc);
        Line(painter, x, yc - a - b, x, yc - a + 1);
        Line(painter, x, yc + a, x, yc + a + b + 1);
        break;
    }
    case LegendSupernovaRemnant:
        // Repeating the first point closes the diamond, and because it is drawn as a polyline it
        // stays unfilled.
        painter.drawPolyline(QPolygon({QPoint(x, yc - r), QPoint(x + r, yc), QPoint(x, yc + r), QPoint(x - r, yc),
                                       QPoint(x, yc - r)}));
        break;
    case LegendAntisolarPoint:
        // Four ticks run from h to r off the centre, leaving the middle empty; with r = 7, h = 3.
        Line(painter, x, yc - h, x, yc - r - 1);
        Line(painter, x + h, yc, x + r + 1, yc);
        Line(painter, x, yc + h, x, yc + r + 1);
        Line(painter, x - h, yc, x - r - 1, yc);
        break;
    case LegendAsteroid: {
        const int s = size.asteroidHalf;
        painter.drawPolygon(QPolygon({QPoint(x, yc - s), QPoint(x + s, yc), QPoint(x, yc + s), QPoint(x - s, yc)}));
        break;
    }
    case LegendComet:
        DrawComet(painter, x, yc, size.cometHead);
        break;
    case LegendMeteorShower:
        // Eight rays, in the four axis and four diagonal directions, run from h to r out of an
        // empty centre.
        Line(painter, x + h, yc, x + r + 1, yc);
        Line(painter, x + h, yc - h, x + r + 1, yc - r - 1);
        Line(painter, x, yc - h, x, yc - r - 1);
        Line(painter, x - h, yc - h, x - r - 1, yc - r - 1);
        Line(painter, x - h, yc, x - r - 1, yc);
        Line(painter, x - h, yc + h, x - r - 1, yc + r + 1);
        Line(painter, x, yc + h, x, yc + r + 1);
        Line(painter, x + h, yc + h, x + r + 1, yc + r + 1);
        break;
    // An unknown symbol draws nothing, but the painter is still restored below.
    default:
        break;
    }
    painter.restore();
}
