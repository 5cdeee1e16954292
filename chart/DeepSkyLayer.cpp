// The deep-sky layer: a pre-pass that lists the objects on the chart with
// their symbol radii, and a drawer that draws exactly those, each with the
// symbol of its class, its outline when it has one and its label.

#include "DeepSkyLayer.h"

#include "Angles.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "Ellipse.h"
#include "LabelText.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "ClippedLine.h"
#include "OutlineLayer.h"
#include "PaintTarget.h"
#include "Precession.h"
#include "QtColor.h"
#include "RunParts.h"
#include "SkyCellIndex.h"
#include "StarLayer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Symbol lines on paper, millimetres.
constexpr double kPaperLineMm = 0.25;
// Objects are kept up to this many chart sizes from the centre, so that a
// large object whose centre lies far off still draws its visible part.
constexpr int kWindowCharts = 10;
// An open cluster's circle has at least this many points (six dashes).
constexpr int kMinDashPoints = 12;
// Dash points per millimetre of radius on paper.
constexpr double kDashPointsPerMm = 5.0;
// A planetary nebula's ring is this part of the radius; its spokes reach the
// full radius.
constexpr double kRingFraction = 3.0 / 10.0;
constexpr double kSpokeFraction = 2.0 / 10.0;

int RoundHalfAway(double v)
{
    return TruncToInt(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// The pen of a symbol class and whether its class is shown.
struct SClassStyle {
    const COLORREF* color;
    bool shown;
};

SClassStyle ClassStyle(const COrbeluneDoc& doc, int symbolClass)
{
    switch (symbolClass) {
    case kSymbolGalaxy: return {doc.m_dsosGalaxyColor, doc.m_dsosGalaxies};
    case kSymbolQuasar: return {doc.m_dsosQuasarColor, doc.m_dsosQuasars};
    case kSymbolGlobularCluster: return {doc.m_dsosGlobularClusterColor, doc.m_dsosGlobularClusters};
    case kSymbolBrightNebula: return {doc.m_dsosBrightNebulaColor, doc.m_dsosBrightNebulae};
    case kSymbolDarkNebula: return {doc.m_dsosDarkNebulaColor, doc.m_dsosDarkNebulae};
    case kSymbolPlanetaryNebula: return {doc.m_dsosPlanetaryNebulaColor, doc.m_dsosPlanetaryNebulae};
    case kSymbolSupernovaRemnant: return {doc.m_dsosSupernovaRemnantColor, doc.m_dsosSupernovaRemnants};
    default: return {doc.m_dsosOpenClusterColor, doc.m_dsosOpenClusters};
    }
}

// The box of a symbol of semi-axes a, b around (x, y), edges included.
QRect SymbolBox(int x, int y, int a, int b)
{
    return QRect(x - a, y - b, 2 * a + 1, 2 * b + 1);
}

// The points of an open cluster's dashed circle: an even number, at least
// twelve (six dashes).
int DashPointCount(int r2, double pixelsPerMm)
{
    // Counted in 64 bits: three radii of a deep zoom overflow an int.
    long long n = pixelsPerMm > 0.0 ? TruncToInt(kDashPointsPerMm * r2 / pixelsPerMm) : 3LL * r2 / 4;
    n = std::min<long long>(n, std::numeric_limits<int>::max() - 1);
    if (n % 2 != 0)
        ++n;
    return std::max(static_cast<int>(n), kMinDashPoints);
}

// cos and sin of point k of a circle of points `step` radians apart: the one
// expression of a dashed circle's table and of its points worked out one by
// one, so that both give the same points.
double UnitCos(int k, double step)
{
    return std::cos(k * step);
}

double UnitSin(int k, double step)
{
    return std::sin(k * step);
}

// A window in offsets from a circle's centre, edges included.
struct SOffsetWindow {
    double left, right, top, bottom;
};

// A run of point indices, first to last; empty when last < first.
struct SIndexRun {
    int first = 0;
    int last = -1;
};

// The first k of [lo, hi] where `holds`, false up to some k and true from
// there on, is true; hi + 1 when it never is.
template <class Holds>
int FirstWhere(int lo, int hi, Holds holds)
{
    int a = lo;
    int b = hi + 1;
    while (a < b) {
        const int m = a + (b - a) / 2;
        if (holds(m))
            b = m;
        else
            a = m + 1;
    }
    return a;
}

// The run of [lo, hi] where f, rising or falling along it, lies within
// [low, high].
template <class F>
SIndexRun RunWithin(int lo, int hi, bool rising, double low, double high, F f)
{
    if (rising)
        return {FirstWhere(lo, hi, [&](int k) { return f(k) >= low; }),
                FirstWhere(lo, hi, [&](int k) { return f(k) > high; }) - 1};
    return {FirstWhere(lo, hi, [&](int k) { return f(k) <= high; }),
            FirstWhere(lo, hi, [&](int k) { return f(k) < low; }) - 1};
}

// The points of one quarter of the circle (quarter q holds the points of
// angles from q pi / 2 up to the next quarter's) whose offsets from the
// centre lie within the window. Over a quarter cos and sin each only rise
// or only fall, so these points are one run, found by halving (the values as
// computed may wobble by far less than a unit, which the window's slack
// takes in).
SIndexRun QuarterPointsWithin(const SDashCircle& circle, int r1, int r2, int quarter, const SOffsetWindow& window)
{
    const long long n = circle.n;
    const int lo = static_cast<int>((quarter * n + 3) / 4);
    const int hi = static_cast<int>(((quarter + 1) * n + 3) / 4) - 1;
    const bool cosRises = quarter >= 2;
    const bool sinRises = quarter == 0 || quarter == 3;
    const SIndexRun across = RunWithin(lo, hi, cosRises, window.left, window.right,
                                       [&](int k) { return circle.Cos(k) * r1; });
    const SIndexRun down = RunWithin(lo, hi, sinRises, window.top, window.bottom,
                                     [&](int k) { return circle.Sin(k) * r2; });
    return {std::max(across.first, down.first), std::min(across.last, down.last)};
}

// The pens of one symbol class in one drawing call.
struct SClassPens {
    COLORREF color = 0;
    QPen symbol;
    QPen label;
};

// Units beyond a pen's width that an antialiased stroke or a rounded point
// may reach.
constexpr int kInkMarginUnits = 2;

// Whether an object of the class that has an outline shows the outline
// instead of its symbol (clusters and quasars show both or no outline).
bool OutlineReplacesSymbol(int symbolClass)
{
    return symbolClass == kSymbolGalaxy || symbolClass == kSymbolBrightNebula || symbolClass == kSymbolDarkNebula
        || symbolClass == kSymbolPlanetaryNebula || symbolClass == kSymbolSupernovaRemnant;
}

// One listed object as the drawing draws it, worked out beforehand by the
// chart's own thread: drawing it reads nothing else but the chart.
struct SDrawItem {
    int x = 0;
    int y = 0;
    int r1 = 0;
    int r2 = 0;
    int symbolClass = 0;
    const SClassPens* pens = nullptr;
    // The outline drawn first (0 none), and its lines when they were
    // worked out beforehand.
    int outline = 0;
    bool outlineWorkedOut = false;
    std::vector<QPolygon> outlineLines;
    // The symbol reaches the painted area; a galaxy's turns.
    bool symbol = false;
    double positionAngle = 0.0;
    double northAngle = 0.0;
    // The label (none when empty) and the start of its base line.
    QString label;
    QPoint labelAt;
    // The logical rows the object's ink may reach.
    int top = 0;
    int bottom = 0;
};

// What the drawing of every object shares.
struct SDrawSetup {
    const SChartContext& chart;
    int lineWidth = 1;
    bool flipX = false;
    bool flipY = false;
    // Printer pixels per millimetre on paper, 0 on the screen.
    double pixelsPerMm = 0.0;
    // Where a stroke can leave ink in the area the painter can change: that
    // area widened by the ink's margin. Parts of figures beyond it are not
    // drawn.
    QRect reach;
};

// Kept from one object to the next.
struct SDrawScratch {
    SDashCircle dashCircle;
    std::vector<QLine> dashes;
};

void DrawItem(QPainter& painter, const SDrawSetup& setup, const SDrawItem& item, SDrawScratch& scratch)
{
    const int x = item.x;
    const int y = item.y;
    const int r1 = item.r1;
    const int r2 = item.r2;
    painter.setPen(item.pens->symbol);
    if (item.outline != 0) {
        // Lines worked out beforehand are drawn as the outline layer draws
        // them, in the pen of the class (one unit wide on the screen).
        if (item.outlineWorkedOut) {
            for (const QPolygon& line : item.outlineLines)
                painter.drawPolyline(line);
        } else {
            DrawDsoOutline(painter, setup.chart, item.outline, item.pens->color);
        }
    }
    if (item.symbol) {
        switch (item.symbolClass) {
        case kSymbolGalaxy: {
            CEllipse ellipse(r1, r2);
            ellipse.m_penColor = item.pens->color;
            ellipse.m_penWidth = setup.lineWidth;
            ellipse.Draw(painter, x, y, item.positionAngle, item.northAngle, setup.flipX, setup.flipY, setup.reach);
            break;
        }
        case kSymbolQuasar:
            painter.drawEllipse(SymbolBox(x, y, r1, r2));
            painter.drawLine(x - r1, y - r2, x + r1, y + r2);
            break;
        case kSymbolGlobularCluster:
            painter.drawEllipse(SymbolBox(x, y, r1, r2));
            painter.drawLine(x - r1, y, x + r1, y);
            painter.drawLine(x, y - r2, x, y + r2);
            break;
        case kSymbolBrightNebula:
        case kSymbolDarkNebula:
            painter.drawRect(SymbolBox(x, y, r1, r2));
            break;
        case kSymbolPlanetaryNebula: {
            const int a = TruncToInt(2 * r1 * kRingFraction + 0.5);
            const int b = TruncToInt(2 * r2 * kRingFraction + 0.5);
            const int c = TruncToInt(2 * r1 * kSpokeFraction + 0.5);
            const int d = TruncToInt(2 * r2 * kSpokeFraction + 0.5);
            painter.drawEllipse(SymbolBox(x, y, a, b));
            painter.drawLine(x - a - c, y, x - a, y);
            painter.drawLine(x + a, y, x + a + c, y);
            painter.drawLine(x, y - b - d, x, y - b);
            painter.drawLine(x, y + b, x, y + b + d);
            break;
        }
        case kSymbolSupernovaRemnant: {
            const QPoint diamond[4] = {{x, y - r2}, {x + r1, y}, {x, y + r2}, {x - r1, y}};
            painter.drawPolygon(diamond, 4);
            break;
        }
        default: // open clusters and everything drawn like them
            OpenClusterDashes(x, y, r1, r2, setup.pixelsPerMm, setup.reach, scratch.dashCircle, scratch.dashes);
            painter.drawLines(scratch.dashes.data(), static_cast<int>(scratch.dashes.size()));
            break;
        }
    }
    if (!item.label.isEmpty()) {
        painter.setPen(item.pens->label);
        painter.drawText(item.labelAt, item.label);
    }
}

// Objects below which a drawing is not shared out among threads, and rows
// below which a band does not pay for itself.
constexpr std::size_t kItemsForBands = 512;
constexpr int kMinBandRows = 32;

} // namespace

double DsoAxisRadians(int tenths, char unit)
{
    const double value = tenths / 10.0 * kPi;
    if (unit == 'd')
        return value / 180.0;
    if (unit == 'm')
        return value / 10800.0;
    return value / 648000.0;
}

void DsoSymbolRadii(const CDsoEntry& object, double pixelsPerRadian, int smallest, int& r1, int& r2)
{
    const double major = object.m_majorAxis == -1 ? kArcminToRad
                                                  : DsoAxisRadians(object.m_majorAxis, object.m_majorAxisUnit);
    const double minor = object.m_minorAxis == -1 ? major
                                                  : DsoAxisRadians(object.m_minorAxis, object.m_minorAxisUnit);
    const int a = TruncToInt(major * 0.5 * pixelsPerRadian);
    const int b = TruncToInt(minor * 0.5 * pixelsPerRadian);
    if (object.m_symbolClass == kSymbolGalaxy) {
        r1 = std::max(a, smallest);
        r2 = std::max(b, smallest / 2);
    } else {
        r1 = r2 = std::max({a, b, smallest});
    }
}

void SDashCircle::SetCount(int count)
{
    if (count == n)
        return;
    n = count;
    step = kTwoPi / n;
    const std::size_t size = n <= kMaxTablePoints ? static_cast<std::size_t>(n) : 0;
    cosK.resize(size);
    sinK.resize(size);
    for (std::size_t k = 0; k < size; ++k) {
        cosK[k] = UnitCos(static_cast<int>(k), step);
        sinK[k] = UnitSin(static_cast<int>(k), step);
    }
}

double SDashCircle::Cos(int k) const
{
    return cosK.empty() ? UnitCos(k, step) : cosK[static_cast<std::size_t>(k)];
}

double SDashCircle::Sin(int k) const
{
    return sinK.empty() ? UnitSin(k, step) : sinK[static_cast<std::size_t>(k)];
}

void OpenClusterDashes(int x, int y, int r1, int r2, double pixelsPerMm, const QRect& reach, SDashCircle& circle,
                       std::vector<QLine>& dashes)
{
    circle.SetCount(DashPointCount(r2, pixelsPerMm));
    dashes.clear();
    auto point = [&](int k) {
        return QPoint(x + RoundHalfAway(circle.Cos(k) * r1), y + RoundHalfAway(circle.Sin(k) * r2));
    };
    // Qt draws a line's last point, so each dash ends on its point as it is;
    // dash j runs from point 2j to point 2j + 1.
    const int count = circle.n / 2;
    const bool whole = static_cast<long long>(x) - r1 >= reach.left() && static_cast<long long>(x) + r1 <= reach.right()
        && static_cast<long long>(y) - r2 >= reach.top() && static_cast<long long>(y) + r2 <= reach.bottom();
    if (whole) {
        for (int j = 0; j < count; ++j)
            dashes.emplace_back(point(2 * j), point(2 * j + 1));
        return;
    }
    // A dash that reaches `reach` has both ends within a dash's length (and
    // their rounding) of it: the points near it are found quarter by
    // quarter, and of their dashes those kept whose own box reaches it.
    const double slack = circle.step * std::max(r1, r2) + 2.0;
    const SOffsetWindow window{reach.left() - static_cast<double>(x) - slack,
                               reach.right() - static_cast<double>(x) + slack,
                               reach.top() - static_cast<double>(y) - slack,
                               reach.bottom() - static_cast<double>(y) + slack};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const SIndexRun run = QuarterPointsWithin(circle, r1, r2, quarter, window);
        for (int j = (run.first + 1) / 2; j <= run.last / 2 && j < count; ++j) {
            const QPoint a = point(2 * j);
            const QPoint b = point(2 * j + 1);
            if (SegmentBoxMeets(a, b, reach))
                dashes.emplace_back(a, b);
        }
    }
}

std::vector<QLine> OpenClusterDashes(int x, int y, int r1, int r2, double pixelsPerMm, const QRect& reach)
{
    SDashCircle circle;
    std::vector<QLine> dashes;
    OpenClusterDashes(x, y, r1, r2, pixelsPerMm, reach, circle, dashes);
    return dashes;
}

std::vector<QLine> OpenClusterDashes(int x, int y, int r1, int r2, double pixelsPerMm)
{
    return OpenClusterDashes(x, y, r1, r2, pixelsPerMm, EverywhereRect());
}

QString DsoLabelText(const COrbeluneDoc& doc, const CDsoCatalog& catalog, const CDsoEntry& object)
{
    QString text;
    if (doc.m_dsosLabelName)
        text = catalog.GetCommonName(object.m_commonName);
    if (doc.m_dsosLabelCatNum)
        AppendLabelPart(text, object.m_catalogNumber);
    if (doc.m_dsosLabelMag && object.m_magnitude < kNoDsoMagnitude)
        AppendLabelPart(text, QString::asprintf("%.1f", object.m_magnitude / 10.0));
    return text;
}

void PrepareDeepSkyObjects(const SChartContext& chart, SHitList<SDsoHitEntry>& hits)
{
    hits.count = 0;
    const COrbeluneDoc& doc = chart.doc;
    const CDsoCatalog& catalog = doc.m_dsoCatalog;
    if (!doc.m_showDsos || catalog.m_dsos.empty())
        return;
    const int count = catalog.Count();
    if (static_cast<int>(hits.entries.size()) < count)
        hits.entries.resize(static_cast<std::size_t>(count));

    const int cutoff = MagnitudeCutoff(doc.m_viewMagLim, 10.0);
    const bool cull = doc.m_dsosMagLimMode == 1;
    const bool darkNebulaeCulled = doc.m_dsosDarkNebulaMagLim > doc.m_viewMagLim;
    const int cx = chart.Cx();
    const int cy = chart.Cy();
    const int w = chart.Chart().width();
    const int h = chart.Chart().height();
    const long long left = cx - static_cast<long long>(kWindowCharts) * w;
    const long long right = cx + static_cast<long long>(kWindowCharts) * w;
    const long long top = cy - static_cast<long long>(kWindowCharts) * h;
    const long long bottom = cy + static_cast<long long>(kWindowCharts) * h;
    const int smallest = chart.schemes.printing ? TruncToInt(kDiskThresholdMm * chart.geometry.m_pixelsPerMm)
                                                : kDiskThresholdPx;

    for (int i = count - 1; i >= 0; --i) {
        const CDsoEntry& object = catalog.m_dsos[static_cast<std::size_t>(i)];
        if (cull) {
            // A dark nebula has no magnitude of its own: one limit serves them all.
            if (object.m_symbolClass == kSymbolDarkNebula ? darkNebulaeCulled : object.m_magnitude > cutoff)
                continue;
        }
        // Objects with an outline are drawn from anywhere: their outline may
        // reach the chart when their centre does not.
        if (object.m_outline == 0 && !doc.m_skyCells.IsVisible(object.m_skyCell))
            continue;
        if (!ClassStyle(doc, object.m_symbolClass).shown)
            continue;
        // The catalogue may keep the unit vector of the place.
        QPoint p;
        const double* unit = catalog.UnitOfDate(i);
        if (unit != nullptr ? !chart.projector.ToChart(unit, p)
                            : !chart.projector.ToChart(object.m_raOfDate, object.m_decOfDate, p))
            continue;
        if (p.x() < left || p.x() > right || p.y() < top || p.y() > bottom)
            continue;
        int r1 = 0;
        int r2 = 0;
        DsoSymbolRadii(object, chart.geometry.m_pixelsPerRadian, smallest, r1, r2);
        hits.Add({i, p.x(), p.y(), r1, r2});
    }
}

void DrawDeepSkyObjects(QPainter& painter, const SChartContext& chart, const SHitList<SDsoHitEntry>& hits)
{
    const COrbeluneDoc& doc = chart.doc;
    const CDsoCatalog& catalog = doc.m_dsoCatalog;
    if (catalog.m_dsos.empty())
        return;
    const bool printing = chart.schemes.printing;
    // What lies wholly beside the area the painter can change is not drawn:
    // it would leave no pixel. The margin takes in the pen's width, its
    // softened edge and the rounding of the symbols' points.
    const QRect area = PaintableArea(painter);
    const int lineWidth = chart.PenWidth(kPaperLineMm);
    const int inkMargin = lineWidth + kInkMarginUnits;
    const SDrawSetup setup{chart,
                           lineWidth,
                           doc.m_viewFlipX,
                           doc.m_viewFlipY,
                           printing ? chart.geometry.m_pixelsPerMm : 0.0,
                           area.adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin)};
    const bool outlines = doc.m_dsosOutlines;
    const bool ownLabelColor = !printing && doc.m_dsosLabelColorMode == 1;

    // The pens of the symbol classes (and of their labels) are made once for
    // the call, not once per object.
    std::array<SClassPens, kDsoTypeCount> pens;
    for (int symbolClass = 0; symbolClass < kDsoTypeCount; ++symbolClass) {
        SClassPens& p = pens[static_cast<std::size_t>(symbolClass)];
        p.color = chart.Color(ClassStyle(doc, symbolClass).color);
        p.symbol = QPen(ToQColor(p.color), setup.lineWidth);
        p.label = QPen(ToQColor(ownLabelColor ? p.color : chart.Color(doc.m_dsosLabelColor)));
    }

    QImage* shared = SharedTarget(painter);

    painter.save();
    // With a clip of its own (the whole area: nothing is cut) the painter
    // draws thin lines straight into 32-bit images, several times faster than
    // through its general span blending, with the same pixels.
    if (PaintsPixels(painter) && !painter.hasClipping())
        painter.setClipRect(area);
    painter.setBrush(Qt::NoBrush);
    int widthE = 0;
    int halfHeightEq = 0;
    int ascent = 0;
    int lineHeight = 0;
    std::optional<QFontMetrics> metrics;
    if (doc.m_dsosLabels) {
        const QFont font = chart.Font(doc.m_dsosLabelFont);
        painter.setFont(font);
        metrics.emplace(font, painter.device());
        widthE = metrics->horizontalAdvance(QLatin1Char('e'));
        lineHeight = metrics->height();
        halfHeightEq = lineHeight / 2;
        ascent = metrics->ascent();
        painter.setBackgroundMode(Qt::TransparentMode);
    }
    const int labelCutoff = MagnitudeCutoff(doc.m_dsosLabelMagLim, 10.0);

    // Every object as it will be drawn, in the list's order.
    std::vector<SDrawItem> items;
    const int n = std::min(hits.count, static_cast<int>(hits.entries.size()));
    items.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int e = 0; e < n; ++e) {
        const SDsoHitEntry& entry = hits[e];
        if (entry.index < 0 || entry.index >= catalog.Count())
            continue;
        const CDsoEntry& o = catalog.m_dsos[static_cast<std::size_t>(entry.index)];
        SDrawItem item;
        item.x = entry.x;
        item.y = entry.y;
        item.r1 = entry.radius1;
        item.r2 = entry.radius2;
        item.symbolClass = o.m_symbolClass;
        item.pens = &pens[std::min<std::size_t>(o.m_symbolClass, kDsoTypeCount - 1)];
        const bool hasOutline = outlines && o.m_outline != 0;
        if (hasOutline)
            item.outline = o.m_outline;
        const bool symbolShown = !hasOutline || !OutlineReplacesSymbol(item.symbolClass);
        // Every symbol lies within its larger radius (a planetary nebula's
        // spokes and a dash's last point one unit beyond).
        const long long reach = std::max(item.r1, item.r2) + 1LL + inkMargin;
        item.symbol = symbolShown && item.x + reach >= area.left() && item.x - reach <= area.right()
            && item.y + reach >= area.top() && item.y - reach <= area.bottom();
        item.top = item.y - static_cast<int>(std::min<long long>(reach, std::numeric_limits<int>::max() / 4));
        item.bottom = item.y + static_cast<int>(std::min<long long>(reach, std::numeric_limits<int>::max() / 4));
        if (item.symbol && item.symbolClass == kSymbolGalaxy) {
            item.positionAngle = o.m_positionAngle == -1
                                     ? 0.0
                                     : PrecessPositionAngle(doc.m_jde, o.m_raOfDate, o.m_decOfDate,
                                                            o.m_positionAngle * kDegToRad);
            item.northAngle = chart.projector.NorthAngle(o.m_raOfDate, o.m_decOfDate);
        }
        if (doc.m_dsosLabels && (doc.m_dsosLabelMagLimMode != 1 || o.m_magnitude <= labelCutoff)) {
            // The text's top left corner; a line's height around it covers
            // any glyph's overhang.
            const int textX = item.x + item.r1 + widthE;
            const int textTop = item.y - halfHeightEq;
            if (textX - lineHeight <= area.right() && textTop - lineHeight <= area.bottom()
                && textTop + 2 * lineHeight >= area.top()) {
                QString text = DsoLabelText(doc, catalog, o);
                if (!text.isEmpty()
                    && (textX >= area.left() - lineHeight
                        || textX + metrics->horizontalAdvance(text) + lineHeight >= area.left())) {
                    item.label = std::move(text);
                    item.labelAt = QPoint(textX, textTop + ascent);
                    item.top = std::min(item.top, textTop - lineHeight);
                    item.bottom = std::max(item.bottom, textTop + 2 * lineHeight);
                }
            }
        }
        if (item.outline != 0 || item.symbol || !item.label.isEmpty())
            items.push_back(std::move(item));
    }

    const int bands = shared != nullptr && items.size() >= kItemsForBands
        ? std::min(2 * QThreadPool::globalInstance()->maxThreadCount(), area.height() / kMinBandRows)
        : 1;
    if (bands < 2) {
        SDrawScratch scratch;
        for (const SDrawItem& item : items)
            DrawItem(painter, setup, item, scratch);
        painter.restore();
        return;
    }

    // Shared out in bands of rows, each drawn by a painter of its own over
    // the same image, clipped to its rows, with the objects that reach them
    // in the list's order: every pixel gets the same paint in the same order
    // as from one painter. The outlines' lines are worked out here first.
    for (SDrawItem& item : items) {
        if (item.outline == 0)
            continue;
        item.outlineWorkedOut = true;
        if (item.outline < 0 || item.outline >= kOutlineSlots)
            continue;
        item.outlineLines = ComputeOutlinePolylines(
            chart, doc.m_dsoOutlines.m_points[static_cast<std::size_t>(item.outline)]);
        for (const QPolygon& line : item.outlineLines) {
            const QRect box = line.boundingRect();
            item.top = std::min(item.top, box.top() - inkMargin);
            item.bottom = std::max(item.bottom, box.bottom() + inkMargin);
        }
    }
    const QTransform transform = painter.deviceTransform();
    const QPainter::RenderHints hints = painter.renderHints();
    uchar* const bits = shared->bits();
    RunParts(bands, [&](int band) {
        const int from = area.top() + static_cast<int>(static_cast<long long>(area.height()) * band / bands);
        const int to = area.top() + static_cast<int>(static_cast<long long>(area.height()) * (band + 1) / bands) - 1;
        QImage pixels(bits, shared->width(), shared->height(), shared->bytesPerLine(), shared->format());
        QPainter bandPainter(&pixels);
        bandPainter.setRenderHints(hints);
        bandPainter.setTransform(transform);
        bandPainter.setClipRect(QRect(QPoint(area.left(), from), QPoint(area.right(), to)));
        bandPainter.setBrush(Qt::NoBrush);
        if (doc.m_dsosLabels) {
            // A font of the thread's own: fonts keep what they find per thread.
            bandPainter.setFont(chart.Font(doc.m_dsosLabelFont));
            bandPainter.setBackgroundMode(Qt::TransparentMode);
        }
        SDrawScratch scratch;
        for (const SDrawItem& item : items) {
            if (item.bottom >= from && item.top <= to)
                DrawItem(bandPainter, setup, item, scratch);
        }
    });
    painter.restore();
}
