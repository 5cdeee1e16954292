// Asteroids and comets on the chart: a filled diamond for an asteroid, an
// open head with a three-line tail for a comet, each with an optional label.
// Both go through the solar-system draw list, which sorts them with the
// planets by distance and serves as their hit list.

#include "MinorBodyLayer.h"

#include "Angles.h"
#include "Constants.h"
#include "LabelText.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "QtColor.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Paper sizes of the symbols, millimetres.
constexpr double kAsteroidPaperPenMm = 0.1;
constexpr double kAsteroidPaperHalfDiagonalMm = 0.75;
constexpr double kCometPaperPenMm = 0.25;
// The comet's head radius on the screen, pixels.
constexpr int kCometScreenHeadRadius = 2;
// Bodies are kept in the list while they land within this many chart sizes
// of the centre: a label or tail may reach the chart from beyond its edge.
constexpr long long kWindowCharts = 10;
// What a label or tail reaches into the chart from a body beyond its edge, in
// chart sizes.
constexpr double kFieldMarginCharts = 0.5;

// Half away from zero, as the tail's turned points are rounded.
int RoundAway(double v)
{
    return TruncToInt(v > 0.0 ? v + 0.5 : v - 0.5);
}

const SMinorBodyResults* ResultsOf(const COrbeluneDoc& doc, int kind)
{
    if (kind == ObjectAsteroid)
        return &doc.m_asteroidCatalog.Results();
    if (kind == ObjectComet)
        return &doc.m_cometCatalog.Results();
    return nullptr;
}

// The records whose results every array holds.
std::size_t ComputedCount(const SMinorBodyResults& results)
{
    return std::min({results.m_magnitude.size(), results.m_distance.size(), results.m_raTopocentric.size(),
                     results.m_decTopocentric.size()});
}

// The part of the sky a render can show a body of: within half the chart's
// diagonal of its centre, widened by what a label or a tail reaches in from
// beyond the edge (at the centre's scale, which no projection exceeds away
// from it). A field of a hemisphere or more holds everything.
class SFieldTest {
public:
    SFieldTest(const SChartGeometry& geometry, long long width, long long height)
        : m_ra(geometry.m_equSpan.centerLon)
        , m_sinDec(std::sin(geometry.m_equSpan.centerLat))
        , m_cosDec(std::cos(geometry.m_equSpan.centerLat))
    {
        const double reach = static_cast<double>(std::max(width, height)) * kFieldMarginCharts
            / std::max(geometry.m_pixelsPerRadian, kNearZero);
        const double radius = 0.5 * geometry.m_diagonalSpan + reach;
        m_all = !(radius < kHalfPi);
        m_cosRadius = m_all ? -1.0 : std::cos(radius);
    }

    bool Holds(double ra, double dec) const
    {
        return m_all
            || m_sinDec * std::sin(dec) + m_cosDec * std::cos(dec) * std::cos(ra - m_ra) >= m_cosRadius;
    }

private:
    double m_ra;
    double m_sinDec;
    double m_cosDec;
    bool m_all = true;
    double m_cosRadius = -1.0;
};

// Writes a label right of a symbol reaching `offset` from (x, y), in the
// class's font and colour; nothing for an empty text.
void WriteLabel(QPainter& painter, const SChartContext& chart, const SLogFont fonts[kFontSchemeCount],
                COLORREF color, const QString& text, int x, int y, int offset)
{
    if (text.isEmpty())
        return;
    const QFont font = chart.Font(fonts);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(ToQColor(color));
    painter.drawText(QPoint(x + metrics.horizontalAdvance(QLatin1Char('e')) + offset,
                            y - metrics.height() / 2 + metrics.ascent()),
                     text);
}

// The asteroid's diamond, drawn once into an image and then copied for every
// body: a filled and outlined polygon per body costs the painter's stroker
// each time. Kept for the last colour, size, pen and smoothing (the chart is
// painted on the UI thread only).
class CAsteroidStamp {
public:
    // The image and the offset of its centre, for these symbol properties.
    const QImage& Image(const QColor& color, int halfDiagonal, int pen, bool antialiased, int& centre)
    {
        const QRgb rgba = color.rgba();
        if (m_image.isNull() || rgba != m_rgba || halfDiagonal != m_halfDiagonal || pen != m_pen
            || antialiased != m_antialiased) {
            m_rgba = rgba;
            m_halfDiagonal = halfDiagonal;
            m_pen = pen;
            m_antialiased = antialiased;
            m_centre = halfDiagonal + pen + 1;
            m_image = QImage(2 * m_centre + 1, 2 * m_centre + 1, QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
            QPainter stamp(&m_image);
            stamp.setRenderHint(QPainter::Antialiasing, antialiased);
            stamp.setPen(QPen(color, pen));
            stamp.setBrush(color);
            const int c = m_centre;
            const int d = halfDiagonal;
            const QPoint diamond[4] = {{c, c - d}, {c + d, c}, {c, c + d}, {c - d, c}};
            stamp.drawPolygon(diamond, 4);
        }
        centre = m_centre;
        return m_image;
    }

private:
    QImage m_image;
    QRgb m_rgba = 0;
    int m_halfDiagonal = -1;
    int m_pen = -1;
    bool m_antialiased = false;
    int m_centre = 0;
};

// True where a copied image lands on the same pixels as the painter's own
// drawing: on the screen or an image, moved by whole pixels only, blended
// over what is there.
bool StampsMatchDrawing(const QPainter& painter, const SChartContext& chart)
{
    if (chart.schemes.printing || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
        && transform.dy() == std::floor(transform.dy());
}

} // namespace

SMinorBodySizes MinorBodySizes(double pixelsPerMm, double paperHeadMm)
{
    SMinorBodySizes sizes;
    if (pixelsPerMm <= 0.0)
        return sizes;
    sizes.asteroidPen = TruncToInt(kAsteroidPaperPenMm * pixelsPerMm + 0.5);
    sizes.asteroidHalfDiagonal = TruncToInt(kAsteroidPaperHalfDiagonalMm * pixelsPerMm);
    sizes.cometPen = TruncToInt(kCometPaperPenMm * pixelsPerMm + 0.5);
    sizes.cometHeadRadius = TruncToInt(paperHeadMm * pixelsPerMm);
    return sizes;
}

QString MinorBodyLabel(const QString& name, double magnitude, double distance, bool withName, bool withMagnitude,
                       bool withDistance)
{
    QString text;
    if (withName)
        AppendLabelPart(text, name);
    if (withMagnitude)
        AppendLabelPart(text, QString::asprintf("%.1f", magnitude));
    if (withDistance)
        AppendLabelPart(text, QString::asprintf("%.4f AU", distance));
    return text;
}

void CometTailLines(int r, bool turned, double theta, QLine lines[3], bool flipX, bool flipY)
{
    const int a = TruncToInt(r * SinDeg(45.0) + 1.0);
    const int b = TruncToInt(r * CosDeg(45.0) + 1.0);
    const int middle = 1 + 3 * r + r / 2;
    const int ends[3][4] = {
        {0, -r, 2 * r + 1, -6 * r - 1},
        {a, -b, a + middle, -(b + middle)},
        {r, 0, 6 * r + 1, -2 * r - 1},
    };
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    auto turn = [&](int u, int v) {
        if (!turned)
            return QPoint(u, v);
        const int x = RoundAway(u * c + v * s);
        const int y = RoundAway(v * c - u * s);
        return QPoint(flipX ? -x : x, flipY ? -y : y);
    };
    for (int i = 0; i < 3; ++i)
        lines[i] = QLine(turn(ends[i][0], ends[i][1]), turn(ends[i][2], ends[i][3]));
}

double CometTailAngle(double cometRa, double cometDec, double sunRa, double sunDec, double northAngle)
{
    // The Sun's direction seen from the comet, from north through east, on
    // the sphere: the plain differences of right ascension and declination
    // would turn the tail by up to 13 degrees at declination 80 degrees. The
    // unturned figure points 45 degrees off the chart's up, hence the extra
    // quarter of a half turn.
    const double p = PositionAngle(cometRa, cometDec, sunRa, sunDec);
    return NormalizeAngle(northAngle + p + kPi + kPi / 4.0);
}

namespace {

// The results of record `index`, or none: they are empty until the first
// update, and a catalogue read anew may hold more records than its last
// results.
const SMinorBodyResults* ComputedResults(const COrbeluneDoc& doc, int kind, int index)
{
    const SMinorBodyResults* results = ResultsOf(doc, kind);
    if (results == nullptr || index < 0)
        return nullptr;
    const int count = kind == ObjectAsteroid ? doc.m_asteroidCatalog.Count() : doc.m_cometCatalog.Count();
    if (index >= count || static_cast<std::size_t>(index) >= ComputedCount(*results))
        return nullptr;
    return results;
}

} // namespace

bool GetMinorBodyState(const COrbeluneDoc& doc, int kind, int index, SMinorBodyState& state)
{
    const SMinorBodyResults* results = ComputedResults(doc, kind, index);
    if (results == nullptr)
        return false;
    const std::size_t i = static_cast<std::size_t>(index);
    state.magnitude = results->m_magnitude[i];
    state.distance = results->m_distance[i];
    state.ra = results->m_raTopocentric[i];
    state.dec = results->m_decTopocentric[i];
    return true;
}

QString MinorBodyName(const COrbeluneDoc& doc, int kind, int index)
{
    return kind == ObjectAsteroid ? doc.m_asteroidCatalog.Name(index) : doc.m_cometCatalog.Name(index);
}

int ShownMinorBodyCount(const COrbeluneDoc& doc)
{
    return (doc.m_showAsteroids ? std::max(0, doc.m_asteroidCatalog.Count()) : 0)
        + (doc.m_showComets ? std::max(0, doc.m_cometCatalog.Count()) : 0);
}

void AppendMinorBodies(const SChartContext& chart, SHitList<SDrawEntry>& list)
{
    const COrbeluneDoc& doc = chart.doc;
    const int asteroidRadius = MinorBodySizes(chart.schemes.printing ? chart.geometry.m_pixelsPerMm : 0.0, 0.0)
                                   .asteroidHalfDiagonal;
    const int cometRadius = chart.SymbolRadius();
    const int cx = chart.Cx();
    const int cy = chart.Cy();
    const long long w = chart.Chart().width();
    const long long h = chart.Chart().height();
    const SFieldTest field(chart.geometry, w, h);

    struct SClass {
        bool shown;
        int kind;
        int magLimMode;
        int radius;
    };
    const SClass classes[2] = {
        {doc.m_showAsteroids, ObjectAsteroid, doc.m_asteroidsMagLimMode, asteroidRadius},
        {doc.m_showComets, ObjectComet, doc.m_cometsMagLimMode, cometRadius},
    };
    for (const SClass& c : classes) {
        if (!c.shown)
            continue;
        const SMinorBodyResults& results = *ResultsOf(doc, c.kind);
        const int catalogued = c.kind == ObjectAsteroid ? doc.m_asteroidCatalog.Count() : doc.m_cometCatalog.Count();
        const std::size_t count = std::min(static_cast<std::size_t>(std::max(catalogued, 0)), ComputedCount(results));
        const bool limited = c.magLimMode == 1;
        const double limit = doc.m_viewMagLim;
        for (std::size_t i = 0; i < count; ++i) {
            // The cheap tests first: the magnitude, then the field.
            if (limited && results.m_magnitude[i] > limit)
                continue;
            const double ra = results.m_raTopocentric[i];
            const double dec = results.m_decTopocentric[i];
            if (!field.Holds(ra, dec))
                continue;
            // A point: its centre alone decides the horizon test.
            QPoint p;
            if (!chart.projector.ToChart(ra, dec, p))
                continue;
            if (p.x() < cx - kWindowCharts * w || p.x() > cx + kWindowCharts * w || p.y() < cy - kWindowCharts * h
                || p.y() > cy + kWindowCharts * h)
                continue;
            // The list was sized for every body of the shown catalogues.
            if (!list.Add({c.kind, static_cast<int>(i), p.x(), p.y(), c.radius, results.m_distance[i]}))
                return;
        }
    }
}

void DrawAsteroid(QPainter& painter, const SChartContext& chart, const SDrawEntry& e)
{
    const COrbeluneDoc& doc = chart.doc;
    // Tens of thousands of diamonds a frame, in the order of their distance:
    // the body's results are read only when its limit or label needs them.
    const bool limited = doc.m_asteroidsMagLimMode == 1;
    SMinorBodyState body;
    if (!doc.m_showAsteroids)
        return;
    if (limited || doc.m_asteroidsLabels) {
        if (!GetMinorBodyState(doc, ObjectAsteroid, e.index, body))
            return;
    } else if (ComputedResults(doc, ObjectAsteroid, e.index) == nullptr) {
        return;
    }
    if (limited && body.magnitude > doc.m_viewMagLim)
        return;
    const SMinorBodySizes sizes = MinorBodySizes(chart.schemes.printing ? chart.geometry.m_pixelsPerMm : 0.0, 0.0);
    const int d = sizes.asteroidHalfDiagonal;
    const QColor color = ToQColor(chart.Color(doc.m_asteroidsAsteroidColor));

    if (StampsMatchDrawing(painter, chart)) {
        static CAsteroidStamp stamp;
        int centre = 0;
        const QImage& image = stamp.Image(color, d, sizes.asteroidPen,
                                          painter.testRenderHint(QPainter::Antialiasing), centre);
        painter.drawImage(QPoint(e.x - centre, e.y - centre), image);
    } else {
        painter.save();
        painter.setPen(QPen(color, sizes.asteroidPen));
        painter.setBrush(color);
        const QPoint diamond[4] = {{e.x, e.y - d}, {e.x + d, e.y}, {e.x, e.y + d}, {e.x - d, e.y}};
        painter.drawPolygon(diamond, 4);
        painter.restore();
    }

    if (doc.m_asteroidsLabels && (doc.m_asteroidsLabelMagLimMode != 1 || body.magnitude <= doc.m_asteroidsLabelMagLim)) {
        const QString text = MinorBodyLabel(MinorBodyName(doc, ObjectAsteroid, e.index), body.magnitude, body.distance,
                                            doc.m_asteroidsLabelName, doc.m_asteroidsLabelMag, doc.m_asteroidsLabelDist);
        painter.save();
        WriteLabel(painter, chart, doc.m_asteroidsLabelFont, chart.Color(doc.m_asteroidsLabelColor), text, e.x, e.y, d);
        painter.restore();
    }
}

void DrawComet(QPainter& painter, const SChartContext& chart, const SDrawEntry& e)
{
    const COrbeluneDoc& doc = chart.doc;
    SMinorBodyState body;
    if (!doc.m_showComets || !GetMinorBodyState(doc, ObjectComet, e.index, body))
        return;
    if (doc.m_cometsMagLimMode == 1 && body.magnitude > doc.m_viewMagLim)
        return;
    // On paper the head keeps its screen size relative to a symbol radius.
    const SMinorBodySizes sizes = MinorBodySizes(chart.schemes.printing ? chart.geometry.m_pixelsPerMm : 0.0,
                                                 kCometScreenHeadRadius * kDiskThresholdMm / kDiskThresholdPx);
    const int r = sizes.cometHeadRadius;
    const QColor color = ToQColor(chart.Color(doc.m_cometsCometColor));

    painter.save();
    painter.setPen(QPen(color, sizes.cometPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(e.x - r, e.y - r, 2 * r, 2 * r));
    double theta = 0.0;
    if (doc.m_cometsTailsPointingAway) {
        const double north = chart.projector.NorthAngle(body.ra, body.dec);
        theta = CometTailAngle(body.ra, body.dec, doc.m_sun.m_topocentricRa, doc.m_sun.m_topocentricDec, north);
    }
    QLine tail[3];
    CometTailLines(r, doc.m_cometsTailsPointingAway, theta, tail, doc.m_viewFlipX, doc.m_viewFlipY);
    for (QLine& line : tail)
        line.translate(e.x, e.y);
    painter.drawLines(tail, 3);

    if (doc.m_cometsLabels && (doc.m_cometsLabelMagLimMode != 1 || body.magnitude <= doc.m_cometsLabelMagLim)) {
        const QString text = MinorBodyLabel(MinorBodyName(doc, ObjectComet, e.index), body.magnitude, body.distance,
                                            doc.m_cometsLabelName, doc.m_cometsLabelMag, doc.m_cometsLabelDist);
        WriteLabel(painter, chart, doc.m_cometsLabelFont, chart.Color(doc.m_cometsLabelColor), text, e.x, e.y, 5 * r);
    }
    painter.restore();
}
