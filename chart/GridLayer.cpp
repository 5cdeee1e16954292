#include "GridLayer.h"

#include "Angles.h"
#include "AngleText.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "LabelGlyphs.h"
#include "QtColor.h"
#include "Refraction.h"
#include "ClippedLine.h"
#include "Constants.h"
#include "OrbeluneDoc.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Grid steps in seconds of arc: 1" ... 30 deg. The last is taken when none of
// the others fits.
constexpr double kGridStepTable[21] = {1,    2,    3,    5,    10,    20,    30,
                                       60,   120,  180,  300,  600,   1200,  1800,
                                       3600, 7200, 10800, 18000, 36000, 72000, 108000};
// Right-ascension steps in seconds of time: 1s ... 2h.
constexpr double kRaStepTable[16] = {1, 2, 3, 5, 10, 20, 30, 60, 120, 180, 300, 600, 1200, 1800, 3600, 7200};

// A step fits when the span holds it fewer than this many whole times.
constexpr double kMaxLinesPerSpan = 6.0;

// Samples per grid step along a line.
constexpr int kSamplesPerStep = 24;

// Labels kept per family of lines.
constexpr std::size_t kMaxLabels = 128;

// Printed line widths and tick half-length, in millimetres.
constexpr double kGridPenMm = 0.1;
constexpr double kCirclePenMm = 0.25;
constexpr double kTickMm = 1.75;
constexpr int kScreenTick = 5;

// Latitudes closer to zero than this (radians, far below an arcsecond) are
// the zero parallel.
constexpr double kZeroLatitude = 1e-12;

// Spans and steps are radians, so a span of exactly six steps or of a whole
// number of steps comes out a rounding error off; ratios this close to a
// whole number count as that number.
constexpr double kRatioSlack = 1e-9;

int Count(double span, double step)
{
    return TruncToInt(std::ceil(span / step - kRatioSlack) + 2.0);
}

// Whether the span holds the step fewer than six whole times.
bool Fits(double spanSeconds, double stepSeconds)
{
    return std::floor(spanSeconds / stepSeconds + kRatioSlack) < kMaxLinesPerSpan;
}

struct SLabel {
    QPoint point;
    QString text;
};

// One call's state: the system, the pen position of the line being drawn and
// the segments on their way to the painter, which go in one call per pen.
class CGridPainter {
public:
    CGridPainter(QPainter& painter, const SChartContext& chart, int system)
        : m_painter(painter), m_chart(chart), m_system(system), m_segments(painter, chart.Cx(), chart.Cy(), chart.Chart())
    {
    }

    // The pen of the segments that follow; those before are drawn first.
    void SetPen(const QPen& pen)
    {
        if (&pen == m_pen)
            return;
        m_segments.Flush();
        m_painter.setPen(pen);
        m_pen = &pen;
    }
    // Draws the segments added so far, before anything else is drawn.
    void Flush() { m_segments.Flush(); }

    // The logical point of a sample of this system; false when it is not
    // drawn. The samples are numbered in the order the drawing asks for them,
    // the same from one chart to the next, for the projector to keep.
    bool Project(double lon, double lat, QPoint& point)
    {
        return m_chart.projector.GridPointToChart(m_system, m_next++, lon, lat, point);
    }

    void LiftPen() { m_penDown = false; }

    // Projects a sample and continues the line to it; false when skipped.
    bool Plot(double lon, double lat, QPoint& point)
    {
        if (!Project(lon, lat, point)) {
            m_penDown = false;
            return false;
        }
        if (m_penDown)
            m_segments.Add(m_last.x(), m_last.y(), point.x(), point.y());
        m_last = point;
        m_penDown = true;
        return true;
    }

    void DrawCross(const QPoint& p, int t)
    {
        m_segments.Add(p.x() - t, p.y(), p.x() + t + 1, p.y());
        m_segments.Add(p.x(), p.y() - t, p.x(), p.y() + t + 1);
    }

private:
    QPainter& m_painter;
    const SChartContext& m_chart;
    int m_system;
    bool m_penDown = false;
    QPoint m_last;
    const QPen* m_pen = nullptr;
    CClippedLineBatch m_segments;
    std::size_t m_next = 0; // the number of the sample asked for next
};

struct SSystemSettings {
    bool grid;
    bool circle;
    const COLORREF* gridColor;
    const COLORREF* circleColor;
};

SSystemSettings SettingsOf(const COrbeluneDoc& doc, int system)
{
    switch (system) {
    case CoordHorizontal:
        return {doc.m_linesHorGrid, doc.m_linesHor, doc.m_linesHorGridColor, doc.m_linesHorColor};
    case CoordEcliptic:
        return {doc.m_linesEclGrid, doc.m_linesEcl, doc.m_linesEclGridColor, doc.m_linesEclColor};
    case CoordGalactic:
        return {doc.m_linesGalGrid, doc.m_linesGalEqu, doc.m_linesGalGridColor, doc.m_linesGalEquColor};
    default:
        return {doc.m_linesEquGrid, doc.m_linesCelEqu, doc.m_linesEquGridColor, doc.m_linesCelEquColor};
    }
}

// The latitude beyond which meridians stop: half a sampling interval past the
// last parallel short of each pole.
double PoleLimit(double latStep)
{
    if (!(latStep > 0.0))
        return kHalfPi;
    double k = std::floor(kHalfPi / latStep);
    if (k * latStep >= kHalfPi)
        k -= 1.0;
    return k * latStep + latStep / (2.0 * kSamplesPerStep);
}

QPen SolidPen(COLORREF color, int width)
{
    QPen pen(ToQColor(color));
    pen.setWidth(width);
    return pen;
}

} // namespace

void ChooseGridStep(double span, double& step, int& count)
{
    const double seconds = span * kRadToArcsec;
    int i = 0;
    while (i < 20 && !Fits(seconds, kGridStepTable[i]))
        ++i;
    step = kGridStepTable[i] / kRadToArcsec;
    count = Count(span, step);
}

void ChooseRaGridStep(double span, double& step, int& count)
{
    const double seconds = span * kRadToTimeSeconds;
    int i = 0;
    while (i < 15 && !Fits(seconds, kRaStepTable[i]))
        ++i;
    step = kRaStepTable[i] / kRadToTimeSeconds;
    count = Count(span, step);
}

QString GridLongitudeLabel(int system, double lon, double lonStep)
{
    // A step a hair below a whole unit still labels in that unit.
    constexpr double kSlack = 1e-9;
    if (system == CoordEquatorial) {
        int h = 0, m = 0, s = 0;
        SplitHms(std::fabs(lon) * kRadToHour, h, m, s);
        if (lonStep >= 15.0 * kDegToRad - kSlack)
            return QString::asprintf("%02dh", h);
        if (lonStep >= 15.0 / 60.0 * kDegToRad - kSlack)
            return QString::asprintf("%02dh %02dm", h, m);
        return QString::fromStdString(FormatHms(std::fabs(lon)));
    }
    if (lonStep >= kDegToRad - kSlack)
        return QString::fromStdString(FormatDeg(0, lon));
    if (lonStep >= kDegToRad / 60.0 - kSlack)
        return QString::fromStdString(FormatDm(0, lon));
    return QString::fromStdString(FormatDms(0, lon));
}

QString GridLatitudeLabel(double lat, double latStep)
{
    constexpr double kSlack = 1e-9;
    if (latStep >= kDegToRad - kSlack)
        return QString::fromStdString(FormatDeg(1, lat));
    if (latStep >= kDegToRad / 60.0 - kSlack)
        return QString::fromStdString(FormatDm(1, lat));
    return QString::fromStdString(FormatDms(1, lat));
}

void CCoordGrid::DrawCoordinateGrids(QPainter& painter, const SChartContext& chart) const
{
    const COrbeluneDoc& doc = chart.doc;
    const SSystemSettings settings = SettingsOf(doc, m_system);
    if (!settings.grid && !settings.circle)
        return;
    const SCoordSpan& span = chart.geometry.Span(m_system);

    // Colours, pens and the tick size for the device.
    const COLORREF gridColor = chart.Color(settings.gridColor);
    const COLORREF circleColor = chart.Color(settings.circleColor);
    const COLORREF labelColor = chart.Color(doc.m_linesLabelColor);
    const QPen gridPen = SolidPen(gridColor, chart.PenWidth(kGridPenMm));
    const QPen circlePen = SolidPen(circleColor, chart.PenWidth(kCirclePenMm));
    const int tick = chart.schemes.printing ? TruncToInt(chart.geometry.m_pixelsPerMm * kTickMm + 0.5) : kScreenTick;
    const double poleLimit = PoleLimit(span.latStep);
    const int labelPhase = settings.grid ? kSamplesPerStep / 2 : 0;

    painter.save();
    painter.setBrush(Qt::NoBrush);
    CGridPainter lines(painter, chart, m_system);
    std::vector<SLabel> meridianLabels;
    std::vector<SLabel> parallelLabels;
    QPoint point;

    // Meridians. With only the great circle shown this pass draws nothing and
    // collects one label per meridian, where it crosses the circle.
    lines.SetPen(gridPen);
    const int lonHalf = span.lonCount / 2;
    const int latHalf = span.latCount / 2;
    for (int i = -lonHalf; i <= lonHalf; ++i) {
        const double lon = NormalizeAngle(span.firstLon + i * span.lonStep);
        lines.LiftPen();
        const int n = settings.grid ? kSamplesPerStep / 2 * span.latCount : 0;
        for (int j = -n; j <= n; ++j) {
            double lat = settings.grid ? span.firstLat + j * span.latStep / kSamplesPerStep : 0.0;
            if (doc.m_linesThroughPoles)
                lat = std::clamp(lat, -kHalfPi, kHalfPi);
            else if (std::fabs(lat) > poleLimit) {
                lines.LiftPen();
                continue;
            }
            if (!lines.Plot(lon, lat, point))
                continue;
            if (std::abs(j) % kSamplesPerStep == labelPhase && std::fabs(lat) <= poleLimit
                && meridianLabels.size() < kMaxLabels)
                meridianLabels.push_back({point, GridLongitudeLabel(m_system, lon, span.lonStep)});
        }
    }

    // Parallels; the zero parallel is the great circle when that is shown.
    const int parallelHalf = settings.grid ? latHalf : 0;
    for (int i = -parallelHalf; i <= parallelHalf; ++i) {
        double lat = settings.grid ? span.firstLat + i * span.latStep : 0.0;
        // The first line is a multiple of the step only to rounding; the zero
        // parallel must be recognised as the great circle all the same.
        if (std::fabs(lat) < kZeroLatitude)
            lat = 0.0;
        lines.SetPen(settings.circle && lat == 0.0 ? circlePen : gridPen);
        if (std::fabs(lat) > poleLimit)
            continue;
        if (m_system == CoordHorizontal) {
            double trueLat = lat;
            if (doc.m_viewAtmRef)
                trueLat -= RefractionAtApparentAltitude(lat, doc.WeatherCelsius(), doc.WeatherMillibars());
            if (trueLat < chart.geometry.m_horizonAltitude && !doc.m_viewBelowHorizon)
                continue;
        }
        lines.LiftPen();
        const int m = kSamplesPerStep / 2 * span.lonCount;
        for (int j = -m; j <= m; ++j) {
            const double lon = NormalizeAngle(span.firstLon + j * span.lonStep / kSamplesPerStep);
            if (lines.Plot(lon, lat, point) && settings.grid && std::abs(j) % kSamplesPerStep == kSamplesPerStep / 2
                && parallelLabels.size() < kMaxLabels)
                parallelLabels.push_back({point, GridLatitudeLabel(lat, span.latStep)});
        }
    }

    // Tick crosses where the meridians cross the great circle.
    if (settings.circle) {
        lines.SetPen(circlePen);
        for (int i = -lonHalf; i <= lonHalf; ++i) {
            if (lines.Project(NormalizeAngle(span.firstLon + i * span.lonStep), 0.0, point))
                lines.DrawCross(point, tick);
        }
    }

    // Labels, centred on their points (under the tick crosses when only the
    // great circle is shown).
    lines.Flush();
    if (doc.m_linesLabels) {
        const QFont font = chart.Font(doc.m_linesLabelFont);
        painter.setFont(font);
        painter.setPen(ToQColor(doc.m_linesLabelColorMode == 1 ? circleColor : labelColor));
        const QFontMetrics metrics(font, painter.device());
        const int h = metrics.height();
        auto drawTopCentred = [&](const SLabel& label, int top) {
            const int width = LabelWidth(painter, label.text);
            DrawLabel(painter, QPoint(label.point.x() - width / 2, top + metrics.ascent()), label.text);
        };
        if (settings.grid) {
            for (const SLabel& label : meridianLabels)
                drawTopCentred(label, label.point.y() - h / 2);
            for (const SLabel& label : parallelLabels)
                drawTopCentred(label, label.point.y() - h / 2);
        } else {
            for (const SLabel& label : meridianLabels)
                drawTopCentred(label, label.point.y() + tick + 1);
        }
    }
    painter.restore();
}
