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
#include "OrbeluneView.h"
#include "Precession.h"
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

void COrbeluneView::PrepareStars(QPainter& painter, int cx, int cy, const QRect& chart)
{
    m_starHitCount = 0;
    const CStarCatalog* catalog = m_catalogs.stars;
    if (!m_doc->m_showStars || catalog == nullptr || catalog->m_stars.empty())
        return;
    const int count = catalog->Count();
    if (static_cast<int>(m_starHits.size()) < count)
        m_starHits.resize(static_cast<std::size_t>(count));

    const COrbeluneDoc& doc = *m_doc;
    const double limit = StarMagnitudeLimit(doc.m_viewMagLim);
    const int cutoff = MagnitudeCutoff(limit, 1000.0);
    const bool cull = doc.m_starsMagLimMode == 1;
    const bool printing = IsPrinting(painter);
    const int w = chart.width();
    const int h = chart.height();
    // Stars up to half a chart beyond each edge are kept, so that a large
    // disc whose centre lies just off the chart still shows its part.
    const QRect window(cx - w, cy - h, 2 * w + 1, 2 * h + 1);

    // With the cull on, the walk starts below the first star fainter than the
    // cut-off: the catalogue is sorted by magnitude, and the position update
    // stops at that same star, so no later place of date is current.
    int first = count;
    if (cull) {
        first = 0;
        while (first < count && catalog->m_stars[static_cast<std::size_t>(first)].v <= cutoff)
            ++first;
    }
    for (int i = first - 1; i >= 0; --i) {
        const SStar& star = catalog->m_stars[static_cast<std::size_t>(i)];
        if (!IsSkyCellVisible(star.skyCell))
            continue;
        QPoint p;
        if (!ProjectToChart(star.raOfDate, star.decOfDate, cx, cy, h, p))
            continue;
        if (!window.contains(p))
            continue;
        const int k = StarSizeClass(limit, star.v);
        const int radius = printing ? PaperStarRadius(k, m_pixelsPerMm, m_starRadiusMinMm, m_starRadiusMaxMm) : k;
        m_starHits[static_cast<std::size_t>(m_starHitCount++)] = {i, p.x(), p.y(), radius};
    }
}

void COrbeluneView::DrawStars(QPainter& painter, int cx, int cy, const QRect& chart)
{
    const CStarCatalog* catalog = m_catalogs.stars;
    if (catalog == nullptr || catalog->m_stars.empty())
        return;
    const COrbeluneDoc& doc = *m_doc;
    const bool printing = IsPrinting(painter);
    const bool night = !printing && m_nightVision;
    const ColorScheme scheme = GetColorScheme(painter);

    // One colour per colour class, the vector colour and the label colour.
    std::array<COLORREF, kStarColorClasses> colors{};
    COLORREF vectorColor = doc.m_starsVectorColor[scheme];
    COLORREF labelColor = doc.m_starsLabelColor[scheme];
    if (IsBlackAndWhite(painter)) {
        colors.fill(RGB(0, 0, 0));
        vectorColor = labelColor = RGB(0, 0, 0);
    } else if (!night && doc.m_starsStarColorMode == 1) {
        for (int c = 0; c < kStarColorClasses; ++c)
            colors[static_cast<std::size_t>(c)] = StarColorClassColor(c);
    } else {
        colors.fill(doc.m_starsStarColor[scheme]);
    }

    const int lineWidth = printing ? TruncToInt(kPaperOutlineMm * m_pixelsPerMm + 0.5) : 1;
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
        const QFont font = ToQFont(doc.m_starsLabelFont[GetFontScheme(painter)], painter.device()->logicalDpiY());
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
    SRotation precession;
    PrecessionMatrix(precession, kJ2000, doc.m_jde);
    const double vectorYears = doc.m_starsVectorFactor * kVectorYearsPerFactor;

    const int n = std::min(m_starHitCount, static_cast<int>(m_starHits.size()));
    for (int e = 0; e < n; ++e) {
        SHitEntry& entry = m_starHits[static_cast<std::size_t>(e)];
        if (entry.index < 0 || entry.index >= catalog->Count())
            continue;
        const SStar& star = catalog->m_stars[static_cast<std::size_t>(entry.index)];
        const int c = std::clamp(static_cast<int>(star.colorClass), 0, kStarColorClasses - 1);
        const int x = entry.x;
        const int y = entry.y;
        const int r = entry.radius;
        painter.setPen(pens[static_cast<std::size_t>(c)]);
        painter.setBrush(brushes[static_cast<std::size_t>(c)]);

        if (images) {
            const int colour = night ? kNightSprites : doc.m_starsStarColorMode == 0 ? kScreenSprites : c;
            m_starSprites.DrawSprite(painter, x, y, colour, StarSizeClass(limit, star.v));
        } else if (r > 0) {
            painter.drawEllipse(QRect(x - r, y - r, 2 * r + 1, 2 * r + 1));
        } else {
            painter.fillRect(QRect(x, y, 1, 1), ToQColor(colors[static_cast<std::size_t>(c)]));
        }

        if (doc.m_starsVectors) {
            // From the place of date to where the proper motion carries the
            // star in the chosen number of years.
            double ra = star.ra + star.pmRa * kArcsecToRad * vectorYears * kArcsecondsPerTimeSecond;
            double dec = star.dec + star.pmDec * kArcsecToRad * vectorYears;
            ApplyMatrixToRaDec(precession, ra, dec, ra, dec);
            QPoint end(x, y);
            QPoint projected;
            if (ProjectToChart(ra, dec, cx, cy, chart.height(), projected))
                end = projected;
            if (printing || doc.m_starsVectorColorMode == 0)
                painter.setPen(vectorPen);
            if (end != QPoint(x, y)) {
                int segment[4] = {x, y, end.x(), end.y()};
                DrawClippedLine(painter, segment, cx, cy, chart);
            }
        }

        entry.radius = r + 2;

        if (doc.m_starsLabels && (doc.m_starsLabelMagLimMode != 1 || star.v <= labelCutoff)) {
            const QString text = StarLabelText(doc, *catalog, star);
            if (!text.isEmpty()) {
                const bool starColor = !printing && doc.m_starsLabelColorMode == 1;
                painter.setPen(ToQColor(starColor ? colors[static_cast<std::size_t>(c)] : labelColor));
                painter.drawText(QPoint(x + r + widthE, y - halfHeightEq + ascent), text);
            }
        }
    }
    painter.restore();
}
