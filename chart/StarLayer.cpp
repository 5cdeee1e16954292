// The star layer: a pre-pass that decides which stars land on the chart and
// how large each is, and a drawer that draws exactly those, faintest first so
// that brighter stars cover fainter ones.

#include "StarLayer.h"

#include "Angles.h"
#include "AngleText.h"
#include "BayerLetter.h"
#include "ClippedLine.h"
#include "Projection.h"
#include "Constants.h"
#include "LabelGlyphs.h"
#include "LabelText.h"
#include "OrbeluneDoc.h"
#include "PaintTarget.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "QtColor.h"
#include "RunParts.h"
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
#include <optional>
#include <vector>

namespace {

constexpr int kLargestSizeClass = 11;

// Proper motion is drawn for this many years per unit of the vector factor.
constexpr double kVectorYearsPerFactor = 1000.0;
// Light years per parsec: distance from a parallax in arcseconds.
constexpr double kLightYearsPerParsec = 3.2616;
// Outline pens of symbols on paper, millimetres.
constexpr double kPaperOutlineMm = 0.1;

// Star colour indices of the sprite set for the screen and night-vision tints.
constexpr int kScreenSprites = -2;
constexpr int kNightSprites = -1;

// The walks over the catalogue and the hit list read records far apart in
// memory one after the other: asking for the record a few steps ahead keeps
// them from waiting on each read.
constexpr int kPrefetchAhead = 16;

inline void Prefetch(const void* address)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // As an instruction of its own, which the optimiser always keeps (it was
    // seen to drop the built-in from the hit-list walks).
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#elif defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// The star of a hit entry ahead of the one at hand (n entries in all).
inline void PrefetchStar(const CStarCatalog& catalog, const SHitList<SHitEntry>& hits, int entry, int n)
{
    if (entry >= n)
        return;
    const int index = hits[entry].index;
    if (index >= 0 && index < catalog.Count())
        Prefetch(catalog.m_stars.data() + index);
}

// The walks over every star are cut into parts of this many stars at least,
// so that a part is worth handing to another thread.
constexpr int kStarsPerPart = 16384;
constexpr int kMostParts = 32;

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

namespace {

// The pre-pass's projection of the unit vectors of date the position update
// keeps: the chart's rotation and the horizon test folded into one matrix and
// one row, so that a star costs two small products and no trigonometry. It
// gives the points the projector gives for the same places (the vectors are
// single precision, some 1e-7 radian), and is used only where that error stays
// below a hundredth of a pixel.
class CUnitVectorProjector {
public:
    explicit CUnitVectorProjector(const CChartProjector& projector)
        : m_setup(projector.Setup())
    {
        const double* toHorizon = projector.EquToHor().m_matrix;
        for (int i = 0; i < 3; ++i)
            m_horizonRow[i] = toHorizon[6 + i];
        m_sinHorizon = std::sin(m_setup.horizonAltitude);
        const SProjection& forward = m_setup.horizontal ? projector.ProjHor() : projector.ProjEqu();
        m_scale = forward.m_scale;
        const double* chart = forward.m_rotation.m_matrix;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (!m_setup.horizontal) {
                    m_matrix[3 * row + column] = chart[3 * row + column];
                    continue;
                }
                // The horizontal chart turns the horizontal vector, which is
                // the equatorial one turned to the horizon first.
                double sum = 0.0;
                for (int k = 0; k < 3; ++k)
                    sum += chart[3 * row + k] * toHorizon[3 * k + column];
                m_matrix[3 * row + column] = sum;
            }
        }
        for (int k = 0; k < 6; ++k)
            m_toOffset[k] = m_matrix[k] * m_scale * m_setup.height * -0.5;
        // The stereographic scale at the centre, in pixels per radian.
        m_usable = 0.5 * m_setup.height * m_scale <= kLargestPixelsPerRadian;
    }

    // Whether the vectors are precise enough for this chart's scale.
    bool Usable() const { return m_usable; }

    // The chart's scale at its centre, pixels per radian.
    double PixelsPerRadian() const { return 0.5 * m_setup.height * m_scale; }

    bool ToChart(const float* unit, QPoint& point) const
    {
        const double v[3] = {unit[0], unit[1], unit[2]};
        if (!m_setup.belowHorizon
            && m_horizonRow[0] * v[0] + m_horizonRow[1] * v[1] + m_horizonRow[2] * v[2] < m_sinHorizon)
            return false;
        const double z = m_matrix[6] * v[0] + m_matrix[7] * v[1] + m_matrix[8] * v[2];
        if (z < kBackSideLimit)
            return false;
        // One division a star: the scale and the chart's height are folded
        // into the first two rows (m_toOffset), over the (z + 1) / 2 of the
        // stereographic projection.
        const double perD = 1.0 / std::max((z + 1.0) * 0.5, kNearZero);
        // As PlaneToChart: each offset truncated toward zero, then flipped.
        int offsetX = Truncate((m_toOffset[0] * v[0] + m_toOffset[1] * v[1] + m_toOffset[2] * v[2]) * perD);
        int offsetY = Truncate((m_toOffset[3] * v[0] + m_toOffset[4] * v[1] + m_toOffset[5] * v[2]) * perD);
        if (m_setup.flipX)
            offsetX = -offsetX;
        if (m_setup.flipY)
            offsetY = -offsetY;
        point = QPoint(m_setup.centerX - offsetX, m_setup.centerY - offsetY);
        return true;
    }

private:
    // TruncToInt, inline: toward zero, held to the int range, NaN as 0.
    static int Truncate(double x)
    {
        if (!(x == x))
            return 0;
        if (x >= static_cast<double>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (x <= static_cast<double>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return static_cast<int>(x);
    }

    // Single precision holds a direction to about 1e-7 radian: a hundredth
    // of a pixel up to this scale (a field of view of some 0.6 degree on a
    // chart 1000 pixels high); larger scales project the double places.
    static constexpr double kLargestPixelsPerRadian = 1.0e5;

    const SProjectorSetup& m_setup;
    double m_horizonRow[3] = {};
    double m_sinHorizon = 0.0;
    double m_matrix[9] = {};
    double m_toOffset[6] = {};
    double m_scale = 0.0;
    bool m_usable = false;
};

} // namespace

void PrepareStars(const SChartContext& chart, SHitList<SHitEntry>& hits)
{
    hits.count = 0;
    const COrbeluneDoc& doc = chart.doc;
    const CStarCatalog& catalog = doc.m_starCatalog;
    if (!doc.m_showStars || catalog.m_stars.empty())
        return;
    const int count = catalog.Count();
    // Found here, on the thread that owns the catalogue, before the walk's
    // parts read them.
    catalog.MergedCompanions();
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
    const int windowLeft = chart.Cx() - w;
    const int windowRight = chart.Cx() + w;
    const int windowTop = chart.Cy() - h;
    const int windowBottom = chart.Cy() + h;
    const CUnitVectorProjector units(chart.projector);
    const bool useUnits = units.Usable();
    const double pixelsPerRadian = units.PixelsPerRadian();
    const CSkyCellIndex& cells = doc.m_skyCells;

    // Radii by size class, worked out once.
    std::array<int, kLargestSizeClass + 1> radii{};
    for (int k = 0; k <= kLargestSizeClass; ++k)
        radii[static_cast<std::size_t>(k)]
            = printing ? PaperStarRadius(k, chart.geometry.m_pixelsPerMm, kStarRadiusMinMm, kStarRadiusMaxMm) : k;

    // Visible sub-cells that lie wholly below the drawn horizon: their stars
    // are passed over without a projection each (half the sky on a chart of
    // the whole sky). A margin covers what proper motion, aberration and
    // nutation move a star out of its sub-cell.
    // One flag for every value a sub-cell number can hold (numbers past the
    // grid are never open), so that the walk reads a flag without a test.
    static thread_local std::vector<std::uint8_t> open;
    open.assign(std::size_t{1} << (8 * sizeof(SStarKey::skyCell)), 0);
    {
        constexpr double kCellMargin = 0.01;
        const bool horizonHides = !chart.projector.Setup().belowHorizon;
        const double* toHorizon = chart.projector.EquToHor().m_matrix;
        const double horizon = chart.projector.Setup().horizonAltitude;
        // Below when the altitude of the centre, asin(z), lies under the
        // horizon less the reach: z under the sine of that, worked out once
        // for each run of sub-cells of one radius.
        double lastRadius = -1.0;
        double sinTop = 0.0;
        for (int cell = 0; cell < kSkySubCellCount; ++cell) {
            if (!cells.IsVisible(cell))
                continue;
            bool below = false;
            if (horizonHides) {
                if (cells.Radius(cell) != lastRadius) {
                    lastRadius = cells.Radius(cell);
                    const double top = horizon - lastRadius - kCellMargin;
                    sinTop = top <= -kHalfPi ? -2.0 : top > kHalfPi ? 2.0 : std::sin(top);
                }
                const double* v = cells.CentreUnitOfDate(cell);
                const double z = toHorizon[6] * v[0] + toHorizon[7] * v[1] + toHorizon[8] * v[2];
                below = z < sinTop;
            }
            open[static_cast<std::size_t>(cell)] = below ? 0 : 1;
        }
    }

    // With the cull on, the walk starts below the first star fainter than the
    // cut-off: the catalogue is sorted by magnitude, and the position update
    // stops at that same star, so no later place of date is current.
    int first = count;
    if (cull) {
        first = 0;
        while (first < count && catalog.m_stars[static_cast<std::size_t>(first)].v <= cutoff)
            ++first;
    }
    // The walk from the faintest star up, in parts of the catalogue that run
    // side by side: part p writes its stars into the room of the list that
    // its own stars could fill, and the parts are then closed up in order,
    // so the list is the one a single walk gives.
    // The packed keys pay where the walk is long (a faint limit, every
    // star); a walk over the bright stars reads their records.
    const SStarKey* keys = first >= kStarsPerPart ? catalog.Keys() : catalog.KeptKeys();
    // The flags themselves: the walk's parts run on threads of their own,
    // where `open` would name another thread's copy.
    const std::uint8_t* openCells = open.data();
    const int parts = std::clamp(first / kStarsPerPart, 1, kMostParts);
    std::array<int, kMostParts + 1> ends{};
    const auto walk = [&](int part) {
        // Stars [lo, hi), written from slot first - hi on.
        const int lo = static_cast<int>(static_cast<long long>(first) * part / parts);
        const int hi = static_cast<int>(static_cast<long long>(first) * (part + 1) / parts);
        int slot = first - hi;
        SHitEntry* const listed = hits.entries.data();
        // Copies of their own, which the writes to the list cannot change.
        const int left = windowLeft;
        const int right = windowRight;
        const int topEdge = windowTop;
        const int bottomEdge = windowBottom;
        const bool unitsUsable = useUnits;
        const std::uint8_t* const cellOpen = openCells;
        // One star of an open sub-cell.
        const auto place = [&](int i, int v, bool hasUnit) {
            QPoint p;
            bool onChart = false;
            if (unitsUsable && hasUnit) {
                onChart = units.ToChart(catalog.UnitOfDate(i), p);
            } else {
                const SStar& star = catalog.m_stars[static_cast<std::size_t>(i)];
                onChart = chart.projector.ToChart(star.raOfDate, star.decOfDate, p);
            }
            if (!onChart || p.x() < left || p.x() > right || p.y() < topEdge || p.y() > bottomEdge)
                return;
            // A companion whose disc would lie on the brighter record's, which
            // already carries the pair's light, is not drawn a second time.
            if (v <= kMergedCompanionFaintestV) {
                if (const SMergedCompanion* merged = catalog.MergedCompanion(i)) {
                    const int primaryV = catalog.m_stars[static_cast<std::size_t>(merged->primary)].v;
                    const int primaryRadius = radii[static_cast<std::size_t>(StarSizeClass(limit, primaryV))];
                    if (merged->separation * pixelsPerRadian <= primaryRadius + 1)
                        return;
                }
            }
            const int k = StarSizeClass(limit, v);
            listed[slot++] = {i, p.x(), p.y(), radii[static_cast<std::size_t>(k)]};
        };
        if (keys != nullptr) {
            // Runs of stars in two passes: the first keeps, without a branch,
            // the stars of open sub-cells (in the catalogue's order of
            // magnitude the sub-cells follow no pattern, and a test per star
            // would be a guess the processor misses often), the second
            // projects those, in the same order.
            constexpr int kRun = 512;
            std::array<int, kRun> kept;
            for (int end = hi; end > lo; end -= kRun) {
                const int from = std::max(lo, end - kRun);
                int n = 0;
                for (int i = end - 1; i >= from; --i) {
                    kept[static_cast<std::size_t>(n)] = i;
                    n += cellOpen[keys[i].skyCell];
                }
                for (int j = 0; j < n; ++j) {
                    const int i = kept[static_cast<std::size_t>(j)];
                    place(i, keys[i].v, keys[i].hasUnitOfDate);
                }
            }
        } else {
            for (int i = hi - 1; i >= lo; --i) {
                // The vectors are read in order, which the processor foresees
                // by itself; the records are not.
                if (i - kPrefetchAhead >= lo) {
                    Prefetch(&catalog.m_stars[static_cast<std::size_t>(i - kPrefetchAhead)]);
                    Prefetch(catalog.UnitOfDate(i - kPrefetchAhead));
                }
                const SStar& star = catalog.m_stars[static_cast<std::size_t>(i)];
                if (cellOpen[star.skyCell] != 0)
                    place(i, star.v, star.hasUnitOfDate);
            }
        }
        ends[static_cast<std::size_t>(part)] = slot;
    };
    if (parts == 1)
        walk(0);
    else
        RunParts(parts, walk);
    // Closing up: the part of the brightest stars is last in the list.
    int listed = 0;
    for (int part = parts - 1; part >= 0; --part) {
        const int hi = static_cast<int>(static_cast<long long>(first) * (part + 1) / parts);
        const int from = first - hi;
        const int n = ends[static_cast<std::size_t>(part)] - from;
        if (n > 0 && from != listed)
            std::copy(hits.entries.begin() + from, hits.entries.begin() + from + n, hits.entries.begin() + listed);
        listed += n;
    }
    hits.count = listed;
}

namespace {

// The image set of each star's own colour class.
constexpr int kSpectralSprites = kStarColorClasses;

// The stamps of every star image, entry 12 x (colour + 2) + size.
using StarStamps = std::array<CDirectStarPainter::SStamp, kStarImageSizes*(kStarColorClasses + 2)>;

// The star images of a whole list, straight into the painter's image, in
// bands of rows: each band gets the stars that touch it in the list's order,
// so every pixel sees the same blends in the same order as when the stars
// are drawn one after the other, while the band's pixels stay in the cache
// (a chart of every star scatters a few hundred thousand small images over
// the whole image). Adds 2 to each entry's radius, as the drawer does.
void DrawStarImagesInBands(const CDirectStarPainter& direct, const StarStamps& stamps, const CStarCatalog& catalog,
                           SHitList<SHitEntry>& hits, int colourSet)
{
    const CStarBands bandRows(direct);
    const int bands = bandRows.Count();
    struct SPlaced {
        int x;
        int y;
        int stamp;
    };
    const int n = std::min(hits.count, static_cast<int>(hits.entries.size()));
    // The list is sorted into bands in parts that run side by side, each
    // part's stars band by band in the list's order; a band then takes the
    // parts' runs in the parts' order, which is the list's order again.
    struct SPart {
        std::vector<SPlaced> placed;
        std::vector<SPlaced> byBand;
        std::vector<int> perBand;
    };
    // Scratch kept from one chart to the next (the charts are drawn on the
    // one user-interface thread), so that dragging a chart allocates nothing;
    // the parts reach it through `scratch`, as `partScratch` names another
    // thread's copy on another thread.
    static thread_local std::vector<SPart> partScratch;
    const int parts = std::clamp(n / kStarsPerPart, 1, kMostParts);
    partScratch.resize(static_cast<std::size_t>(parts));
    SPart* const scratch = partScratch.data();
    const SStarKey* keys = catalog.KeptKeys();
    const auto place = [&](int part) {
        SPart& mine = scratch[part];
        // A copy of its own, which the writes below cannot change: its
        // numbers stay in registers.
        const CStarBands rows = bandRows;
        const int lo = static_cast<int>(static_cast<long long>(n) * part / parts);
        const int hi = static_cast<int>(static_cast<long long>(n) * (part + 1) / parts);
        mine.placed.clear();
        mine.placed.reserve(static_cast<std::size_t>(hi - lo));
        mine.perBand.assign(static_cast<std::size_t>(bands) + 1, 0);
        std::vector<int>& perBand = mine.perBand;
        for (int e = lo; e < hi; ++e) {
            SHitEntry& entry = hits[e];
            if (keys == nullptr)
                PrefetchStar(catalog, hits, std::min(e + kPrefetchAhead, hi), hi);
            if (entry.index < 0 || entry.index >= catalog.Count())
                continue;
            int colour = colourSet;
            if (colourSet == kSpectralSprites) {
                const int colorClass = keys != nullptr
                    ? keys[entry.index].colorClass
                    : catalog.m_stars[static_cast<std::size_t>(entry.index)].colorClass;
                colour = std::clamp(colorClass, 0, kStarColorClasses - 1);
            }
            // On the screen the listed radius is the size class.
            const int stamp = kStarImageSizes * (colour + 2) + std::clamp(entry.radius, 0, kStarImageSizes - 1);
            entry.radius += 2;
            const int side = stamps[static_cast<std::size_t>(stamp)].side;
            const int top = direct.TopRow(entry.y, side);
            const int first = rows.First(top);
            const int last = rows.Last(top + side - 1);
            // A star wholly beside the pixels drawn on leaves none.
            if (side == 0 || last < first || !direct.TouchesColumns(entry.x, side))
                continue;
            mine.placed.push_back({entry.x, entry.y, stamp});
            for (int band = first; band <= last; ++band)
                ++perBand[static_cast<std::size_t>(band) + 1];
        }
        for (int band = 0; band < bands; ++band)
            perBand[static_cast<std::size_t>(band) + 1] += perBand[static_cast<std::size_t>(band)];
        // The records themselves go band by band (each band's run is
        // written in order), so that drawing a band reads runs from start to
        // end.
        mine.byBand.resize(static_cast<std::size_t>(perBand[static_cast<std::size_t>(bands)]));
        std::vector<int> next(perBand.begin(), perBand.end() - 1);
        for (const SPlaced& p : mine.placed) {
            const int side = stamps[static_cast<std::size_t>(p.stamp)].side;
            const int top = direct.TopRow(p.y, side);
            for (int band = rows.First(top); band <= rows.Last(top + side - 1); ++band)
                mine.byBand[static_cast<std::size_t>(next[static_cast<std::size_t>(band)]++)] = p;
        }
    };
    if (parts == 1)
        place(0);
    else
        RunParts(parts, place);
    // The bands touch rows of their own, so they are drawn side by side.
    const auto drawBand = [&](int band) {
        CDirectStarPainter painter = bandRows.Painter(band);
        for (int part = 0; part < parts; ++part) {
            const SPart& run = scratch[part];
            const SPlaced* placed = run.byBand.data();
            for (int k = run.perBand[static_cast<std::size_t>(band)];
                 k < run.perBand[static_cast<std::size_t>(band) + 1]; ++k) {
                const SPlaced& p = placed[k];
                painter.Draw(p.x, p.y, stamps[static_cast<std::size_t>(p.stamp)]);
            }
        }
    };
    if (n < kStarsPerPart) {
        for (int band = 0; band < bands; ++band)
            drawBand(band);
    } else {
        RunParts(bands, drawBand);
    }
}

} // namespace

namespace {

// How one chart's stars are drawn: colours, pens and the label font's
// measures, worked out once a chart.
struct SStarStyle {
    std::array<COLORREF, kStarColorClasses> colors{};
    std::array<QPen, kStarColorClasses> pens;
    std::array<QBrush, kStarColorClasses> brushes;
    std::array<QRgb, kStarColorClasses> pixels{};
    QPen vectorPen;
    QRgb vectorRgb = 0;
    COLORREF labelColor = 0;
    int lineWidth = 1;
    bool printing = false;
    bool night = false;
    bool images = false;
    bool vectors = false;
    bool labels = false;
    bool labelAll = false;
    int labelCutoff = 0;
    double limit = 0.0;
    double vectorYears = 0.0;
    // The label font's measures.
    int widthE = 0;
    int halfHeightEq = 0;
    int ascent = 0;
    int descent = 0;
    int lineHeight = 0;
};

// What one star of the list draws besides its image or symbol: where its
// proper-motion vector ends and in which pen, and its label.
class CStarExtras {
public:
    CStarExtras(const SChartContext& chart, const SStarStyle& style)
        : m_chart(chart), m_doc(chart.doc), m_catalog(chart.doc.m_starCatalog), m_style(style)
        , m_precession(chart.projector.J2000ToDate())
    {
    }

    // The end of the star's vector: where the proper motion carries it in
    // the chosen number of years, which the catalogue keeps for the date;
    // the star's own point when that lies off the projected sky. Several
    // threads may ask for distinct stars at once after PrepareVectorEnds has
    // returned true.
    QPoint VectorEnd(const SHitEntry& entry) const
    {
        QPoint projected;
        if (m_chart.projector.ToChart(
                m_catalog.ProperMotionEndOfDate(entry.index, m_doc.m_jde, m_style.vectorYears, m_precession), projected))
            return projected;
        return QPoint(entry.x, entry.y);
    }
    bool PrepareVectorEnds() const { return m_catalog.KeepProperMotionEnds(m_doc.m_jde, m_style.vectorYears); }
    // The vector's pen: -1 the vector pen, else the star's colour class.
    int VectorPen(int colorClass) const
    {
        return m_style.printing || m_doc.m_starsVectorColorMode == 0 ? -1 : colorClass;
    }
    QRgb VectorRgb(int pen) const
    {
        return pen < 0 ? m_style.vectorRgb : m_style.pixels[static_cast<std::size_t>(pen)];
    }
    // The star's label, empty when it has none on this chart.
    QString Label(const SStar& star) const
    {
        if (!m_style.labels || !(m_style.labelAll || star.v <= m_style.labelCutoff))
            return {};
        return StarLabelText(m_doc, m_catalog, star);
    }
    QColor LabelColour(int colorClass) const
    {
        const bool starColor = !m_style.printing && m_doc.m_starsLabelColorMode == 1;
        return ToQColor(starColor ? m_style.colors[static_cast<std::size_t>(colorClass)] : m_style.labelColor);
    }
    // The left end of the label's baseline, beside a disc of radius r.
    QPoint LabelPoint(int x, int y, int r) const
    {
        return QPoint(x + r + m_style.widthE, y - m_style.halfHeightEq + m_style.ascent);
    }

private:
    const SChartContext& m_chart;
    const COrbeluneDoc& m_doc;
    const CStarCatalog& m_catalog;
    const SStarStyle& m_style;
    const SRotation& m_precession;
};

// The painter's pen and brush of the star layer, set only when they change.
class CStarPens {
public:
    CStarPens(QPainter& painter, const SStarStyle& style) : m_painter(painter), m_style(style) {}

    // -1 the vector pen, else a colour class. Lines take the pen alone, so a
    // vector leaves the brush as it was.
    void SelectPen(int which)
    {
        if (m_pen == which)
            return;
        m_pen = which;
        m_painter.setPen(which < 0 ? m_style.vectorPen : m_style.pens[static_cast<std::size_t>(which)]);
    }
    void SelectBrush(int which)
    {
        if (m_brush == which)
            return;
        m_brush = which;
        m_painter.setBrush(m_style.brushes[static_cast<std::size_t>(which)]);
    }
    // The painter's pen was set to something else (a label's colour).
    void Forget() { m_pen = -2; }

private:
    QPainter& m_painter;
    const SStarStyle& m_style;
    int m_pen = -2; // -2: nothing set yet
    int m_brush = -2;
};

// The image set a star is drawn from: the night-vision set, the screen set or
// the star's own colour class.
int SpriteColour(const COrbeluneDoc& doc, const SStarStyle& style, int colorClass)
{
    return style.night ? kNightSprites : doc.m_starsStarColorMode == 0 ? kScreenSprites : colorClass;
}

// Which parts of the image the drawing of the stars' vectors and labels has
// handed to the painter, tile by tile (8 pixels square): what falls on those
// tiles later in the list must follow the painter's drawing there.
class CTailTiles {
public:
    CTailTiles(int left, int top, int right, int bottom)
        : m_left(left), m_top(top), m_columns(std::max(0, (right - left + kSide - 1) / kSide))
        , m_rows(std::max(0, (bottom - top + kSide - 1) / kSide))
        , m_marked(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), 0)
    {
    }

    // Image pixels x0 to x1 and y0 to y1, both ends included.
    bool AnyMarked(int x0, int y0, int x1, int y1) const
    {
        // Most of the list comes before anything is marked (the labelled
        // stars are the brightest, last in the list).
        if (!m_any)
            return false;
        int c0, r0, c1, r1;
        if (!Tiles(x0, y0, x1, y1, c0, r0, c1, r1))
            return false;
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                if (m_marked[static_cast<std::size_t>(r) * m_columns + c] != 0)
                    return true;
            }
        }
        return false;
    }
    void Mark(int x0, int y0, int x1, int y1)
    {
        int c0, r0, c1, r1;
        if (!Tiles(x0, y0, x1, y1, c0, r0, c1, r1))
            return;
        m_any = true;
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c)
                m_marked[static_cast<std::size_t>(r) * m_columns + c] = 1;
        }
    }
    // The pixels a line from (x0, y0) to (x1, y1) may touch, its antialiasing
    // and caps with a margin: marked along the line, not over its box.
    void MarkLine(double x0, double y0, double x1, double y1, int margin)
    {
        // Only the part on the image matters; a line running far off it is
        // cut to the image's box first.
        const double left = m_left - margin;
        const double top = m_top - margin;
        const double right = m_left + m_columns * kSide + margin;
        const double bottom = m_top + m_rows * kSide + margin;
        double t0 = 0.0;
        double t1 = 1.0;
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0.0) {
                if (q[k] < 0.0)
                    return;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        if (t0 > t1)
            return;
        const double ax = x0 + t0 * dx;
        const double ay = y0 + t0 * dy;
        const double bx = x0 + t1 * dx;
        const double by = y0 + t1 * dy;
        const int steps = static_cast<int>(std::max(std::abs(bx - ax), std::abs(by - ay)) / (kSide / 2)) + 1;
        for (int k = 0; k <= steps; ++k) {
            const int x = static_cast<int>(std::floor(ax + (bx - ax) * k / steps));
            const int y = static_cast<int>(std::floor(ay + (by - ay) * k / steps));
            Mark(x - margin, y - margin, x + margin, y + margin);
        }
    }

private:
    static constexpr int kSide = 8;

    bool Tiles(int x0, int y0, int x1, int y1, int& c0, int& r0, int& c1, int& r1) const
    {
        c0 = std::max(0, FloorDiv(x0 - m_left));
        r0 = std::max(0, FloorDiv(y0 - m_top));
        c1 = std::min(m_columns - 1, FloorDiv(x1 - m_left));
        r1 = std::min(m_rows - 1, FloorDiv(y1 - m_top));
        return c0 <= c1 && r0 <= r1;
    }
    static int FloorDiv(int a) { return a >= 0 ? a / kSide : -((-a + kSide - 1) / kSide); }

    int m_left;
    int m_top;
    int m_columns;
    int m_rows;
    std::vector<std::uint8_t> m_marked;
    bool m_any = false;
};

// An item of the bands: an image (shape nullptr, stamp set), a direct line (to
// its end, with its shape) or a line the band's own painter draws (stamp -1,
// shape nullptr, in its pen).
struct SBanded {
    int x;
    int y;
    QPoint to;
    int stamp;
    const SLineShape* shape;
    QRgb colour;
    int pen = -1;
};

// An item of the painter's part.
enum class ETail : std::uint8_t { Image, DirectLine, PainterLine, Label };
struct STail {
    ETail kind;
    SBanded item;
    int pen;
    QString text;
    QColor textColour;
};

// Per listed star, what the sorting needs of its record: the stamp of its
// image (-1 when none touches the pixels drawn on) and its colour class (-1
// for an entry that names no star).
struct SPlan {
    int stamp;
    int colorClass;
};

// What the stages hand on. One is kept from one chart to the next (the
// charts are drawn on the one user-interface thread), so that a drag
// allocates nothing.
struct SBandedStars {
    // The parts of the list that are read side by side.
    int parts = 1;
    std::vector<SPlan> plans;
    // Per listed star, its vector's end; per part, its labels by entry.
    std::vector<QPoint> ends;
    std::array<std::vector<std::pair<int, QString>>, kMostParts> partLabels;
    // The bands' items in the list's order, then band by band: band b's are
    // byBand[perBand[b]] to byBand[perBand[b + 1] - 1].
    std::vector<SBanded> banded;
    std::vector<SBanded> byBand;
    std::vector<int> perBand;
    std::vector<STail> tail;
};

// The first entry of a part of a list of n entries cut into `parts`.
int PartStart(int n, int part, int parts)
{
    return static_cast<int>(static_cast<long long>(n) * part / parts);
}

// Reads the records of the first n listed stars, in parts side by side (the
// list reads them far apart in memory), with the vectors' ends where the
// catalogue lets several threads ask.
void PlanStars(const SChartContext& chart, const SStarStyle& style, const CStarExtras& extras,
               const CDirectStarPainter& direct, const StarStamps& stamps, const SHitList<SHitEntry>& hits, int n,
               SBandedStars& stars)
{
    const COrbeluneDoc& doc = chart.doc;
    const CStarCatalog& catalog = doc.m_starCatalog;
    stars.plans.resize(static_cast<std::size_t>(n));
    if (style.vectors)
        stars.ends.resize(static_cast<std::size_t>(n));
    const int parts = stars.parts = std::clamp(n / kStarsPerPart, 1, kMostParts);
    const auto plan = [&](int part) {
        const int hi = PartStart(n, part + 1, parts);
        std::vector<std::pair<int, QString>>& labels = stars.partLabels[static_cast<std::size_t>(part)];
        labels.clear();
        for (int e = PartStart(n, part, parts); e < hi; ++e) {
            const SHitEntry& entry = hits[e];
            PrefetchStar(catalog, hits, e + kPrefetchAhead, hi);
            SPlan& planned = stars.plans[static_cast<std::size_t>(e)];
            if (entry.index < 0 || entry.index >= catalog.Count()) {
                planned = {-1, -1};
                continue;
            }
            const SStar& star = catalog.m_stars[static_cast<std::size_t>(entry.index)];
            const int c = std::clamp(static_cast<int>(star.colorClass), 0, kStarColorClasses - 1);
            const int stamp = kStarImageSizes * (SpriteColour(doc, style, c) + 2) + StarSizeClass(style.limit, star.v);
            const int side = stamps[static_cast<std::size_t>(stamp)].side;
            const int top = direct.TopRow(entry.y, side);
            const bool shown = side > 0 && top + side > direct.Top() && top < direct.Height()
                && direct.TouchesColumns(entry.x, side);
            planned = {shown ? stamp : -1, c};
            if (style.vectors)
                stars.ends[static_cast<std::size_t>(e)] = extras.VectorEnd(entry);
            QString text = extras.Label(star);
            if (!text.isEmpty())
                labels.emplace_back(e, std::move(text));
        }
    };
    if (parts > 1 && (!style.vectors || extras.PrepareVectorEnds())) {
        RunParts(parts, plan);
    } else {
        for (int part = 0; part < parts; ++part)
            plan(part);
    }
}

// Sorts what the first n listed stars draw, in the list's order, into the
// bands' items and the painter's part (`bandPainters`: the bands may have
// painters of their own for the lines only a painter draws). Adds 2 to each
// entry's radius, as the drawer does.
void SortStars(const QPainter& painter, const SStarStyle& style, const CStarExtras& extras,
               CDirectStarPainter& direct, const StarStamps& stamps, bool bandPainters, SHitList<SHitEntry>& hits,
               int n, SBandedStars& stars)
{
    stars.banded.clear();
    stars.tail.clear();
    CTailTiles tiles(direct.Left(), direct.Top(), direct.Width(), direct.Height());
    const auto keep = [&](const SBanded& item, ETail kind, int x0, int y0, int x1, int y1) {
        if (tiles.AnyMarked(x0, y0, x1, y1)) {
            tiles.Mark(x0, y0, x1, y1);
            stars.tail.push_back({kind, item, 0, {}, {}});
        } else {
            stars.banded.push_back(item);
        }
    };
    // A vector goes nowhere (it lies wholly off the pixels drawn on), into
    // the bands (straight into the image, or by a band's own painter) or to
    // the painter's part.
    const auto sortVector = [&](int x, int y, QPoint end, int pen) {
        const SLineShape* shape = nullptr;
        const CDirectStarPainter::ELinePath path = direct.FindLine(x, y, end.x(), end.y(), shape);
        if (path == CDirectStarPainter::ELinePath::Offside)
            return;
        // Its ends in the image, and the box of the pixels it may touch.
        const int margin = CDirectStarPainter::kLineMargin;
        const int ax = direct.ToImageColumn(x);
        const int ay = direct.ToImageRow(y);
        const int bx = direct.ToImageColumn(end.x());
        const int by = direct.ToImageRow(end.y());
        const int x0 = std::min(ax, bx) - margin;
        const int y0 = std::min(ay, by) - margin;
        const int x1 = std::max(ax, bx) + margin;
        const int y1 = std::max(ay, by) + margin;
        if (path == CDirectStarPainter::ELinePath::Direct) {
            keep({x, y, end, 0, shape, extras.VectorRgb(pen)}, ETail::DirectLine, x0, y0, x1, y1);
        } else if (bandPainters && !tiles.AnyMarked(x0, y0, x1, y1)) {
            stars.banded.push_back({x, y, end, -1, nullptr, 0, pen});
        } else {
            tiles.MarkLine(ax, ay, bx, by, margin);
            stars.tail.push_back({ETail::PainterLine, {x, y, end, 0, nullptr, 0}, pen, {}, {}});
        }
    };
    for (int part = 0; part < stars.parts; ++part) {
        const int hi = PartStart(n, part + 1, stars.parts);
        auto label = stars.partLabels[static_cast<std::size_t>(part)].begin();
        const auto labelsEnd = stars.partLabels[static_cast<std::size_t>(part)].end();
        for (int e = PartStart(n, part, stars.parts); e < hi; ++e) {
            const SPlan planned = stars.plans[static_cast<std::size_t>(e)];
            if (planned.colorClass < 0)
                continue;
            SHitEntry& entry = hits[e];
            const int c = planned.colorClass;
            const int x = entry.x;
            const int y = entry.y;
            const int r = entry.radius;

            if (planned.stamp >= 0) {
                const int side = stamps[static_cast<std::size_t>(planned.stamp)].side;
                const int left = direct.LeftColumn(x, side);
                const int top = direct.TopRow(y, side);
                keep({x, y, QPoint(), planned.stamp, nullptr, 0}, ETail::Image, left, top, left + side - 1,
                     top + side - 1);
            }

            const QPoint end = style.vectors ? stars.ends[static_cast<std::size_t>(e)] : QPoint(x, y);
            if (end != QPoint(x, y))
                sortVector(x, y, end, extras.VectorPen(c));

            entry.radius = r + 2;

            if (label != labelsEnd && label->first == e) {
                QString& text = label->second;
                ++label;
                const QPoint at = extras.LabelPoint(x, y, r);
                // The text's box with room for what a glyph may reach beyond it.
                const int width = LabelWidth(painter, text);
                const int room = style.lineHeight;
                const int left = direct.ToImageColumn(at.x());
                const int baseline = direct.ToImageRow(at.y());
                tiles.Mark(left - room, baseline - style.ascent - room, left + width + room,
                           baseline + style.descent + room);
                stars.tail.push_back({ETail::Label, {at.x(), at.y(), QPoint(), 0, nullptr, 0}, 0, std::move(text),
                                      extras.LabelColour(c)});
            }
        }
    }
}

// The image rows an item of the bands may touch, first and last.
void BandedRows(const SBanded& item, const CDirectStarPainter& direct, const StarStamps& stamps, int& top,
                int& bottom)
{
    if (item.shape == nullptr && item.stamp >= 0) {
        const int side = stamps[static_cast<std::size_t>(item.stamp)].side;
        top = direct.TopRow(item.y, side);
        bottom = top + side - 1;
    } else {
        top = direct.ToImageRow(CDirectStarPainter::LineTopRow(item.y, item.to.y()));
        bottom = direct.ToImageRow(CDirectStarPainter::LineBottomRow(item.y, item.to.y()));
    }
}

// Groups the bands' items band by band, each band's in the list's order.
void GroupByBand(const CStarBands& bands, const CDirectStarPainter& direct, const StarStamps& stamps,
                 SBandedStars& stars)
{
    const int count = bands.Count();
    std::vector<int>& perBand = stars.perBand;
    perBand.assign(static_cast<std::size_t>(count) + 1, 0);
    for (const SBanded& item : stars.banded) {
        int top = 0;
        int bottom = 0;
        BandedRows(item, direct, stamps, top, bottom);
        for (int band = bands.First(top); band <= bands.Last(bottom); ++band)
            ++perBand[static_cast<std::size_t>(band) + 1];
    }
    for (int band = 0; band < count; ++band)
        perBand[static_cast<std::size_t>(band) + 1] += perBand[static_cast<std::size_t>(band)];
    stars.byBand.resize(static_cast<std::size_t>(perBand[static_cast<std::size_t>(count)]));
    std::vector<int> next(perBand.begin(), perBand.end() - 1);
    for (const SBanded& item : stars.banded) {
        int top = 0;
        int bottom = 0;
        BandedRows(item, direct, stamps, top, bottom);
        for (int band = bands.First(top); band <= bands.Last(bottom); ++band)
            stars.byBand[static_cast<std::size_t>(next[static_cast<std::size_t>(band)]++)] = item;
    }
}

// Draws the bands side by side: in each, its items in the list's order, the
// images and direct lines straight into its rows, the other lines by a
// painter of the band's own over the painter's image (`shared`), clipped to
// the band.
void DrawBands(const QPainter& painter, const SChartContext& chart, const SStarStyle& style, const CStarBands& bands,
               QImage* shared, const StarStamps& stamps, const SBandedStars& stars)
{
    const SBanded* const items = stars.byBand.data();
    const int* const starts = stars.perBand.data();
    const QTransform transform = painter.deviceTransform();
    const QPainter::RenderHints hints = painter.renderHints();
    // Taken here: the bands' threads only read them.
    uchar* const sharedBits = shared != nullptr ? shared->bits() : nullptr;
    const auto drawBand = [&](int band) {
        CDirectStarPainter direct = bands.Painter(band);
        // The band's own painter, made for its first line.
        std::optional<QImage> pixels;
        std::optional<QPainter> linePainter;
        int linePen = -2;
        for (int k = starts[band]; k < starts[band + 1]; ++k) {
            const SBanded& item = items[k];
            if (item.shape != nullptr) {
                direct.DrawLineShape(item.x, item.y, *item.shape, item.colour);
            } else if (item.stamp >= 0) {
                direct.Draw(item.x, item.y, stamps[static_cast<std::size_t>(item.stamp)]);
            } else {
                if (!linePainter) {
                    pixels.emplace(sharedBits, shared->width(), shared->height(), shared->bytesPerLine(),
                                   shared->format());
                    linePainter.emplace(&*pixels);
                    linePainter->setRenderHints(hints);
                    linePainter->setTransform(transform);
                    linePainter->setClipRect(bands.ChartClip(band));
                }
                if (linePen != item.pen) {
                    linePen = item.pen;
                    linePainter->setPen(item.pen < 0 ? style.vectorPen : style.pens[static_cast<std::size_t>(item.pen)]);
                }
                int segment[4] = {item.x, item.y, item.to.x(), item.to.y()};
                DrawClippedLine(*linePainter, segment, chart.Cx(), chart.Cy(), chart.Chart());
            }
        }
    };
    if (static_cast<int>(stars.byBand.size()) < kStarsPerPart) {
        for (int band = 0; band < bands.Count(); ++band)
            drawBand(band);
    } else {
        RunParts(bands.Count(), drawBand);
    }
}

// Draws the painter's part, in the list's order, held to the pixels the
// bands draw on (the chart's).
void DrawTail(QPainter& painter, const SChartContext& chart, const SStarStyle& style, CDirectStarPainter& direct,
              const StarStamps& stamps, const std::vector<STail>& tail)
{
    if (tail.empty())
        return;
    // The painter has no clip (or the image would not be drawn into
    // directly). With this one the painter also draws thin lines straight
    // into 32-bit images, several times faster, in the same pixels.
    painter.setClipRect(direct.ChartArea());
    CStarPens pens(painter, style);
    for (const STail& t : tail) {
        switch (t.kind) {
        case ETail::Image:
            direct.Draw(t.item.x, t.item.y, stamps[static_cast<std::size_t>(t.item.stamp)]);
            break;
        case ETail::DirectLine:
            direct.DrawLineShape(t.item.x, t.item.y, *t.item.shape, t.item.colour);
            break;
        case ETail::PainterLine: {
            pens.SelectPen(t.pen);
            int segment[4] = {t.item.x, t.item.y, t.item.to.x(), t.item.to.y()};
            DrawClippedLine(painter, segment, chart.Cx(), chart.Cy(), chart.Chart());
            break;
        }
        case ETail::Label:
            painter.setPen(t.textColour);
            pens.Forget();
            DrawLabel(painter, QPoint(t.item.x, t.item.y), t.text);
            break;
        }
    }
}

// The stars with their vectors and labels where the images go straight into
// the image, in stages. The records of the listed stars are read first
// (PlanStars). The list is then sorted, in its order, into what is drawn band
// by band and what the painter draws after the bands (SortStars): the images,
// the short vectors (CDirectStarPainter::DrawLine) and, where the image takes
// painters beside the chart's, the vectors only a painter draws go into the
// bands; the labels, and whatever falls where the painter's part drew before
// it in the list, go to the painter's part. The bands' items are grouped band
// by band (GroupByBand) and the bands drawn side by side (DrawBands), as
// DrawStarImagesInBands draws images alone; the painter's part follows in the
// list's order (DrawTail). Each pixel so sees its blends in the list's order:
// the pixels of drawing the stars one after the other. Adds 2 to each
// entry's radius, as the drawer does.
void DrawStarsAndExtrasInBands(QPainter& painter, const SChartContext& chart, const SStarStyle& style,
                               CDirectStarPainter& direct, const StarStamps& stamps, SHitList<SHitEntry>& hits)
{
    static SBandedStars stars;
    const CStarExtras extras(chart, style);
    const int n = std::min(hits.count, static_cast<int>(hits.entries.size()));
    PlanStars(chart, style, extras, direct, stamps, hits, n, stars);
    // The lines only a painter draws go into the bands too, where the image
    // takes painters beside the chart's.
    QImage* const shared = SharedTarget(painter);
    SortStars(painter, style, extras, direct, stamps, shared != nullptr, hits, n, stars);
    const CStarBands bands(direct);
    GroupByBand(bands, direct, stamps, stars);
    DrawBands(painter, chart, style, bands, shared, stamps, stars);
    DrawTail(painter, chart, style, direct, stamps, stars.tail);
}

// The stars one after the other, through the painter where the image cannot
// take them straight (paper, symbols instead of images).
void DrawStarsInOrder(QPainter& painter, const SChartContext& chart, const SStarStyle& style, CDirectStarPainter& direct,
                      bool directly, const StarStamps& stamps, SHitList<SHitEntry>& hits)
{
    const COrbeluneDoc& doc = chart.doc;
    const CStarCatalog& catalog = doc.m_starCatalog;
    const CStarExtras extras(chart, style);
    CStarPens pens(painter, style);
    // The vectors' one-pixel pens, as straight pixels.
    const bool directLines = directly && style.lineWidth == 1;
    const int n = std::min(hits.count, static_cast<int>(hits.entries.size()));
    for (int e = 0; e < n; ++e) {
        SHitEntry& entry = hits[e];
        PrefetchStar(catalog, hits, e + kPrefetchAhead, n);
        if (entry.index < 0 || entry.index >= catalog.Count())
            continue;
        const SStar& star = catalog.m_stars[static_cast<std::size_t>(entry.index)];
        const int c = std::clamp(static_cast<int>(star.colorClass), 0, kStarColorClasses - 1);
        const int x = entry.x;
        const int y = entry.y;
        const int r = entry.radius;

        if (style.images) {
            const int colour = SpriteColour(doc, style, c);
            const int size = StarSizeClass(style.limit, star.v);
            if (directly) {
                direct.Draw(x, y, stamps[static_cast<std::size_t>(kStarImageSizes * (colour + 2) + size)]);
            } else {
                chart.starSprites.DrawSprite(painter, x, y, colour, size);
            }
        } else if (r > 0) {
            pens.SelectPen(c);
            pens.SelectBrush(c);
            painter.drawEllipse(QRect(x - r, y - r, 2 * r + 1, 2 * r + 1));
        } else if (directly) {
            direct.SetPixel(x, y, style.pixels[static_cast<std::size_t>(c)]);
        } else {
            painter.fillRect(QRect(x, y, 1, 1), ToQColor(style.colors[static_cast<std::size_t>(c)]));
        }

        if (style.vectors) {
            const QPoint end = extras.VectorEnd(entry);
            const int pen = extras.VectorPen(c);
            // A short vector goes straight into the image where the painter's
            // own pixels allow it.
            if (end != QPoint(x, y) && !(directLines && direct.DrawLine(x, y, end.x(), end.y(), extras.VectorRgb(pen)))) {
                pens.SelectPen(pen);
                int segment[4] = {x, y, end.x(), end.y()};
                DrawClippedLine(painter, segment, chart.Cx(), chart.Cy(), chart.Chart());
            }
        }

        entry.radius = r + 2;

        const QString text = extras.Label(star);
        if (!text.isEmpty()) {
            painter.setPen(extras.LabelColour(c));
            pens.Forget();
            DrawLabel(painter, extras.LabelPoint(x, y, r), text);
        }
    }
}

} // namespace

void DrawStars(QPainter& painter, const SChartContext& chart, SHitList<SHitEntry>& hits)
{
    const COrbeluneDoc& doc = chart.doc;
    const CStarCatalog& catalog = doc.m_starCatalog;
    if (catalog.m_stars.empty())
        return;
    SStarStyle style;
    style.printing = chart.schemes.printing;
    style.night = chart.schemes.color == ColorSchemeNightVision;

    // One colour per colour class, the vector colour and the label colour.
    const COLORREF vectorColor = chart.Color(doc.m_starsVectorColor);
    style.labelColor = chart.Color(doc.m_starsLabelColor);
    if (chart.schemes.blackAndWhite) {
        style.colors.fill(RGB(0, 0, 0));
    } else if (!style.night && doc.m_starsStarColorMode == 1) {
        for (int c = 0; c < kStarColorClasses; ++c)
            style.colors[static_cast<std::size_t>(c)] = StarColorClassColor(c);
    } else {
        style.colors.fill(chart.Color(doc.m_starsStarColor));
    }

    style.lineWidth = chart.PenWidth(kPaperOutlineMm);
    for (int c = 0; c < kStarColorClasses; ++c) {
        const QColor color = ToQColor(style.colors[static_cast<std::size_t>(c)]);
        // On paper every disc has a black rim, so that pale stars show on white.
        style.pens[static_cast<std::size_t>(c)] = QPen(style.printing ? QColor(Qt::black) : color, style.lineWidth);
        style.brushes[static_cast<std::size_t>(c)] = QBrush(color);
        style.pixels[static_cast<std::size_t>(c)] = color.rgb();
    }
    style.vectorPen = QPen(ToQColor(vectorColor), style.lineWidth);
    style.vectorRgb = ToQColor(vectorColor).rgba();

    painter.save();
    if (doc.m_starsLabels) {
        const QFont font = chart.Font(doc.m_starsLabelFont);
        painter.setFont(font);
        const QFontMetrics metrics(font, painter.device());
        style.widthE = metrics.horizontalAdvance(QLatin1Char('e'));
        style.halfHeightEq = metrics.height() / 2;
        style.ascent = metrics.ascent();
        style.descent = metrics.descent();
        style.lineHeight = metrics.height();
        painter.setBackgroundMode(Qt::TransparentMode);
    }

    style.limit = StarMagnitudeLimit(doc.m_viewMagLim);
    style.labelCutoff = MagnitudeCutoff(doc.m_starsLabelMagLim, 1000.0);
    style.images = !style.printing && doc.m_starsSymbolMode != 0;
    style.vectorYears = doc.m_starsVectorFactor * kVectorYearsPerFactor;
    style.vectors = doc.m_starsVectors;
    style.labels = doc.m_starsLabels;
    style.labelAll = doc.m_starsLabelMagLimMode != 1;
    // Images and single pixels go straight into the image where that gives
    // the painter's own pixels, on the chart's pixels alone (the image may be
    // the whole window's); pens and brushes are set only for what the painter
    // draws, and only when they change.
    CDirectStarPainter direct(painter, chart.Chart());
    StarStamps stamps{};
    bool directly = direct.Usable();
    if (directly && style.images) {
        for (int colour = kScreenSprites; colour < kStarColorClasses; ++colour) {
            for (int size = 0; size < kStarImageSizes; ++size) {
                const QImage& image = chart.starSprites.Sprite(colour, size).Image();
                CDirectStarPainter::SStamp& stamp
                    = stamps[static_cast<std::size_t>(kStarImageSizes * (colour + 2) + size)];
                stamp = CDirectStarPainter::Stamp(image);
                if (stamp.side == 0 && !image.isNull())
                    directly = false;
            }
        }
    }
    if (style.images && directly && !style.labels && !style.vectors) {
        DrawStarImagesInBands(direct, stamps, catalog, hits, style.night ? kNightSprites
                              : doc.m_starsStarColorMode == 0 ? kScreenSprites : kSpectralSprites);
    } else if (style.images && directly && style.lineWidth == 1) {
        DrawStarsAndExtrasInBands(painter, chart, style, direct, stamps, hits);
    } else {
        DrawStarsInOrder(painter, chart, style, direct, directly, stamps, hits);
    }
    painter.restore();
}
