// The star layer: a pre-pass that decides which stars land on the chart and
// how large each is, and a drawer that draws exactly those, faintest first so
// that brighter stars cover fainter ones.

#include "StarLayer.h"

#include "Angles.h"
#include "AngleText.h"
#include "BayerLetter.h"
#include "ClippedLine.h"
#include "Constants.h"
#include "LabelText.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "QtColor.h"
#include "StarSprites.h"
#include "SkyCellIndex.h"
#include "StarCatalog.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kLargestSizeClass = 11;

// Proper motion is drawn for this many years per unit of the vector factor.
constexpr double kVectorYearsPerFactor = 1000.0;
// Seconds of time to seconds of arc.
constexpr double kArcsecondsPerTimeSecond = 15.0;
// Light years per parsec: distance from a parallax in arcseconds.
constexpr double kLightYearsPerParsec = 3.2616;
// Outline pens of symbols on paper, millimetres.
constexpr double kPaperOutlineMm = 0.1;

// Star colour indices of the sprite set for the screen and night-vision tints.
constexpr int kScreenSprites = -2;
constexpr int kNightSprites = -1;

} // namespace

double StarMagnitudeLimit(double viewMagLimit)
{
    return std::min(viewMagLimit, kStarFaintestLimit);
}

int MagnitudeCutoff(double limit, double unitsPerMagnitude)
{
    // Limits are kept to thousandths; a limit of 7.591 must give 7591, not the
    // 7590 that its binary product truncates to.
    constexpr double kRoundingGuard = 1.0e-6;
    const double scaled = limit * unitsPerMagnitude;
    const double units = std::trunc(scaled + (scaled < 0.0 ? -kRoundingGuard : kRoundingGuard));
    if (!(units >= std::numeric_limits<std::int16_t>::min()))
        return std::numeric_limits<std::int16_t>::min();
    if (units > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<int>(units);
}

int StarSizeClass(double limit, int vThousandths)
{
    const double whole = std::trunc(limit + 0.0001);
    const double k = std::trunc(whole - vThousandths / 1000.0 + 0.5);
    return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(kLargestSizeClass)));
}

int PaperStarRadius(int sizeClass, double pixelsPerMm, double minMm, double maxMm)
{
    const int r0 = TruncToInt(minMm * pixelsPerMm + 0.5);
    const int r11 = TruncToInt(maxMm * pixelsPerMm + 0.5);
    return TruncToInt(r0 + (r11 - r0) / static_cast<double>(kLargestSizeClass) * sizeClass);
}

QString StarLabelText(const COrbeluneDoc& doc, const CStarCatalog& catalog, const SStar& star)
{
    QString text;
    if (doc.m_starsLabelName && star.nameNumber != 0)
        text = catalog.GetStarName(star.nameNumber);
    if (doc.m_starsLabelBayer) {
        const QString bayer = star.BayerText().trimmed();
        if (!bayer.isEmpty())
            AppendLabelPart(text, FormatBayerLetter(bayer, doc.m_prefsBayerType));
    }
    if (doc.m_starsLabelFlamsteed && star.flamsteed != 0)
        AppendLabelPart(text, QString::number(star.flamsteed));
    if (doc.m_starsLabelMag)
        AppendLabelPart(text, QString::asprintf("%.3f", star.v / 1000.0));
    if (doc.m_starsLabelDist && star.parallax > 0.0f)
        AppendLabelPart(text, QString::fromStdString(FormatLightYears(kLightYearsPerParsec / star.parallax)));
    return text;
}

void PrepareStars(const SChartContext& chart, SHitList<SHitEntry>& hits)
{
    hits.count = 0;
    const COrbeluneDoc& doc = chart.doc;
    const CStarCatalog& catalog = doc.m_starCatalog;
    if (!doc.m_showStars || catalog.m_stars.empty())
        return;
    const int count = catalog.Count();
    if (static_cast<int>(hits.entries.size()) < count)
        hits.entries.resize(static_cast<std::size_t>(count));

    const double limit = StarMagnitudeLimit(doc.m_viewMagLim);
    const int cutoff = MagnitudeCutoff(limit, 1000.0);
    const bool cull = doc.m_starsMagLimMode == 1;
    const bool printing = chart.schemes.printing;
    const int w = chart.Chart().width();
    const int h = chart.Chart().height();
    // Stars up to half a chart beyond each edge are kept, so that a large
    // disc whose centre lies just off the chart still shows its part.
    const QRect window(chart.Cx() - w, chart.Cy() - h, 2 * w + 1, 2 * h + 1);

    // With the cull on, the walk starts below the first star fainter than the
    // cut-off: the catalogue is sorted by magnitude, and the position update
    // stops at that same star, so no later place of date is current.
    int first = count;
    if (cull) {
        first = 0;
        while (first < count && catalog.m_stars[static_cast<std::size_t>(first)].v <= cutoff)
            ++first;
    }
    for (int i = first - 1; i >= 0; --i) {
        const SStar& star = catalog.m_stars[static_cast<std::size_t>(i)];
        if (!doc.m_skyCells.IsVisible(star.skyCell))
            continue;
        QPoint p;
        if (!chart.projector.ToChart(star.raOfDate, star.decOfDate, p))
            continue;
        if (!window.contains(p))
            continue;
        const int k = StarSizeClass(limit, star.v);
        const int radius =
            printing ? PaperStarRadius(k, chart.geometry.m_pixelsPerMm, kStarRadiusMinMm, kStarRadiusMaxMm) : k;
        hits.Add({i, p.x(), p.y(), radius});
    }
}

void DrawStars(QPainter& painter, const SChartContext& chart, SHitList<SHitEntry>& hits)
{
    const COrbeluneDoc& doc = chart.doc;
    const CStarCatalog& catalog = doc.m_starCatalog;
    if (catalog.m_stars.empty())
        return;
    const bool printing = chart.schemes.printing;
    const bool night = chart.schemes.color == ColorSchemeNightVision;

    // One colour per colour class, the vector colour and the label colour.
    std::array<COLORREF, kStarColorClasses> colors{};
    const COLORREF vectorColor = chart.Color(doc.m_starsVectorColor);
    const COLORREF labelColor = chart.Color(doc.m_starsLabelColor);
    if (chart.schemes.blackAndWhite) {
        colors.fill(RGB(0, 0, 0));
    } else if (!night && doc.m_starsStarColorMode == 1) {
        for (int c = 0; c < kStarColorClasses; ++c)
            colors[static_cast<std::size_t>(c)] = StarColorClassColor(c);
    } else {
        colors.fill(chart.Color(doc.m_starsStarColor));
    }

    const int lineWidth = chart.PenWidth(kPaperOutlineMm);
    std::array<QPen, kStarColorClasses> pens;
    std::array<QBrush, kStarColorClasses> brushes;
    for (int c = 0; c < kStarColorClasses; ++c) {
        const QColor color = ToQColor(colors[static_cast<std::size_t>(c)]);
        // On paper every disc has a black rim, so that pale stars show on white.
        pens[static_cast<std::size_t>(c)] = QPen(printing ? QColor(Qt::black) : color, lineWidth);
        brushes[static_cast<std::size_t>(c)] = QBrush(color);
    }
    const QPen vectorPen(ToQColor(vectorColor), lineWidth);

    painter.save();
    int widthE = 0;
    int halfHeightEq = 0;
    int ascent = 0;
    if (doc.m_starsLabels) {
        const QFont font = chart.Font(doc.m_starsLabelFont);
        painter.setFont(font);
        const QFontMetrics metrics(font, painter.device());
        widthE = metrics.horizontalAdvance(QLatin1Char('e'));
        halfHeightEq = metrics.height() / 2;
        ascent = metrics.ascent();
        painter.setBackgroundMode(Qt::TransparentMode);
    }

    const double limit = StarMagnitudeLimit(doc.m_viewMagLim);
    const int labelCutoff = MagnitudeCutoff(doc.m_starsLabelMagLim, 1000.0);
    const bool images = !printing && doc.m_starsSymbolMode != 0;
    const SRotation& precession = chart.projector.J2000ToDate();
    const double vectorYears = doc.m_starsVectorFactor * kVectorYearsPerFactor;

    const int n = std::min(hits.count, static_cast<int>(hits.entries.size()));
    for (int e = 0; e < n; ++e) {
        SHitEntry& entry = hits[e];
        if (entry.index < 0 || entry.index >= catalog.Count())
            continue;
        const SStar& star = catalog.m_stars[static_cast<std::size_t>(entry.index)];
        const int c = std::clamp(static_cast<int>(star.colorClass), 0, kStarColorClasses - 1);
        const int x = entry.x;
        const int y = entry.y;
        const int r = entry.radius;
        painter.setPen(pens[static_cast<std::size_t>(c)]);
        painter.setBrush(brushes[static_cast<std::size_t>(c)]);

        if (images) {
            const int colour = night ? kNightSprites : doc.m_starsStarColorMode == 0 ? kScreenSprites : c;
            chart.starSprites.DrawSprite(painter, x, y, colour, StarSizeClass(limit, star.v));
        } else if (r > 0) {
            painter.drawEllipse(QRect(x - r, y - r, 2 * r + 1, 2 * r + 1));
        } else {
            painter.fillRect(QRect(x, y, 1, 1), ToQColor(colors[static_cast<std::size_t>(c)]));
        }

        if (doc.m_starsVectors) {
            // From the place of date to where the proper motion carries the
            // star in the chosen number of years.
            double v[3];
            DirectionToVector(star.ra + star.pmRa * kArcsecToRad * vectorYears * kArcsecondsPerTimeSecond,
                              star.dec + star.pmDec * kArcsecToRad * vectorYears, v);
            double moved[3];
            MultiplyMatrixVector(precession.m_matrix, v, moved);
            double ra = 0.0;
            double dec = 0.0;
            VectorToRaDec(moved, ra, dec);
            QPoint end(x, y);
            QPoint projected;
            if (chart.projector.ToChart(ra, dec, projected))
                end = projected;
            if (printing || doc.m_starsVectorColorMode == 0)
                painter.setPen(vectorPen);
            if (end != QPoint(x, y)) {
                int segment[4] = {x, y, end.x(), end.y()};
                DrawClippedLine(painter, segment, chart.Cx(), chart.Cy(), chart.Chart());
            }
        }

        entry.radius = r + 2;

        if (doc.m_starsLabels && (doc.m_starsLabelMagLimMode != 1 || star.v <= labelCutoff)) {
            const QString text = StarLabelText(doc, catalog, star);
            if (!text.isEmpty()) {
                const bool starColor = !printing && doc.m_starsLabelColorMode == 1;
                painter.setPen(ToQColor(starColor ? colors[static_cast<std::size_t>(c)] : labelColor));
                painter.drawText(QPoint(x + r + widthE, y - halfHeightEq + ascent), text);
            }
        }
    }
    painter.restore();
}
