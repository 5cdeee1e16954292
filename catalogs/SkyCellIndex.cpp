#include "SkyCellIndex.h"

#include "Constants.h"
#include "Rotation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Height of a declination band: 7.5 degrees.
constexpr double kBandHeight = 7.5 * kDegToRad;

constexpr std::array<int, kSkyBandsPerHemisphere> kBandCells = {48, 47, 45, 43, 40, 36, 32, 27, 21, 15, 9, 3};
constexpr std::array<int, kSkyBandsPerHemisphere> kBandFirstCell = {1, 49, 96, 141, 184, 224, 260, 292, 319, 340, 355, 364};

// The split n of the cells of each band in cell order, as runs of equal n:
// {9, 3} is nine cells in a row split 3 x 3. The splits follow the density of
// the catalogues, so they differ between the hemispheres.
struct SRun {
    int cells;
    int split;
};
constexpr int kMaxRuns = 7;
using BandRuns = std::array<SRun, kMaxRuns>;

constexpr std::array<BandRuns, kSkyBandsPerHemisphere> kNorthRuns = {{
    {{{9, 3}, {9, 4}, {12, 3}, {14, 4}, {4, 3}}},
    {{{8, 3}, {9, 4}, {13, 3}, {14, 4}, {3, 3}}},
    {{{6, 3}, {10, 4}, {5, 3}, {3, 2}, {6, 3}, {13, 4}, {2, 3}}},
    {{{4, 3}, {11, 4}, {4, 3}, {5, 2}, {5, 3}, {13, 4}, {1, 3}}},
    {{{14, 4}, {4, 3}, {4, 2}, {6, 3}, {12, 4}}},
    {{{12, 4}, {4, 3}, {4, 2}, {5, 3}, {11, 4}}},
    {{{10, 4}, {5, 3}, {3, 2}, {5, 3}, {9, 4}}},
    {{{9, 4}, {10, 3}, {8, 4}}},
    {{{7, 4}, {8, 3}, {6, 4}}},
    {{{5, 4}, {6, 3}, {4, 4}}},
    {{{3, 4}, {3, 3}, {3, 4}}},
    {{{3, 4}}},
}};

constexpr std::array<BandRuns, kSkyBandsPerHemisphere> kSouthRuns = {{
    {{{2, 3}, {2, 2}, {5, 3}, {10, 4}, {10, 3}, {15, 4}, {4, 3}}},
    {{{1, 3}, {4, 2}, {5, 3}, {10, 4}, {8, 3}, {15, 4}, {4, 3}}},
    {{{1, 3}, {4, 2}, {4, 3}, {11, 4}, {5, 3}, {16, 4}, {4, 3}}},
    {{{1, 3}, {4, 2}, {4, 3}, {30, 4}, {4, 3}}},
    {{{1, 3}, {3, 2}, {5, 3}, {27, 4}, {4, 3}}},
    {{{8, 3}, {25, 4}, {3, 3}}},
    {{{7, 3}, {22, 4}, {3, 3}}},
    {{{6, 3}, {19, 4}, {2, 3}}},
    {{{4, 3}, {15, 4}, {2, 3}}},
    {{{3, 3}, {11, 4}, {1, 3}}},
    {{{9, 4}}},
    {{{3, 4}}},
}};

// The split and first sub-cell of every cell, indexed by cell number (1 to
// 732; entry 0 unused), expanded from the runs when the program is compiled.
struct SCellTable {
    std::array<int, kSkyCellCount + 1> split{};
    std::array<int, kSkyCellCount + 1> firstSubCell{};
    int subCellCount = 0;
    bool runsMatchBands = true;
};

constexpr SCellTable BuildCellTable()
{
    SCellTable table;
    for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
        const auto& runs = hemisphere == 0 ? kNorthRuns : kSouthRuns;
        for (int band = 0; band < kSkyBandsPerHemisphere; ++band) {
            int cell = kBandFirstCell[band] + hemisphere * kSkyCellsPerHemisphere;
            int cellsInBand = 0;
            for (const SRun& run : runs[band]) {
                for (int i = 0; i < run.cells; ++i, ++cell)
                    table.split[cell] = run.split;
                cellsInBand += run.cells;
            }
            if (cellsInBand != kBandCells[band])
                table.runsMatchBands = false;
        }
    }
    for (int cell = 1; cell <= kSkyCellCount; ++cell) {
        table.firstSubCell[cell] = table.subCellCount;
        table.subCellCount += table.split[cell] * table.split[cell];
    }
    return table;
}

constexpr SCellTable kCells = BuildCellTable();
static_assert(kCells.runsMatchBands, "every band's runs must add up to its cell count");
static_assert(kCells.subCellCount == kSkySubCellCount);
static_assert(kCells.firstSubCell[kSkyCellsPerHemisphere + 1] == kFirstSouthernSubCell);

} // namespace

int SkyBandCellCount(int band)
{
    return kBandCells[static_cast<std::size_t>(band)];
}

int SkyBandFirstCell(int band)
{
    return kBandFirstCell[static_cast<std::size_t>(band)];
}

int SkyCellSplit(int cell)
{
    return kCells.split[static_cast<std::size_t>(cell)];
}

int SkyCellFirstSubCell(int cell)
{
    return kCells.firstSubCell[static_cast<std::size_t>(cell)];
}

int GetSkyCellNumber(double ra, double dec)
{
    if (!std::isfinite(ra))
        ra = 0.0;
    if (std::isnan(dec))
        dec = 0.0;
    ra = std::fmod(ra, kTwoPi);
    if (ra < 0.0)
        ra += kTwoPi;
    dec = std::clamp(dec, -kHalfPi, kHalfPi);
    const bool southern = dec < 0.0;

    const double f = std::fabs(dec) / kBandHeight;
    const int band = std::min(static_cast<int>(f), kSkyBandsPerHemisphere - 1);
    const int cells = kBandCells[static_cast<std::size_t>(band)];
    const double x = cells * ra / kTwoPi;
    // Rounding can put a right ascension just below 2 pi on the slice past the
    // last one.
    const int slice = std::min(static_cast<int>(x), cells - 1);

    const int cell = kBandFirstCell[static_cast<std::size_t>(band)] + slice + (southern ? kSkyCellsPerHemisphere : 0);
    const int n = kCells.split[static_cast<std::size_t>(cell)];
    const int row = std::min(static_cast<int>((f - band) * n), n - 1);
    const int column = std::min(static_cast<int>((x - slice) * n), n - 1);
    return kCells.firstSubCell[static_cast<std::size_t>(cell)] + row * n + column;
}

CSkyCellIndex::CSkyCellIndex()
    : m_ra(kSkySubCellCount)
    , m_dec(kSkySubCellCount)
    , m_radius(kSkySubCellCount)
    , m_raOfDate(kSkySubCellCount)
    , m_decOfDate(kSkySubCellCount)
    , m_visible(kSkySubCellCount)
{
    UpdateUnitsOfDate();
}

void CSkyCellIndex::UpdateUnitsOfDate()
{
    m_unitOfDate.resize(3 * m_raOfDate.size());
    for (std::size_t s = 0; s < m_raOfDate.size(); ++s)
        DirectionToVector(m_raOfDate[s], m_decOfDate[s], &m_unitOfDate[3 * s]);
}

void CSkyCellIndex::Build()
{
    for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
        for (int band = 0; band < kSkyBandsPerHemisphere; ++band) {
            const int cells = kBandCells[static_cast<std::size_t>(band)];
            const double width = kTwoPi / cells;
            for (int slice = 0; slice < cells; ++slice) {
                const int cell = kBandFirstCell[static_cast<std::size_t>(band)] + slice
                    + hemisphere * kSkyCellsPerHemisphere;
                const int n = kCells.split[static_cast<std::size_t>(cell)];
                // Half the sub-cell's diagonal in right ascension and
                // declination, without cos(declination): generous toward the
                // poles, where the slices narrow.
                const double radius = 0.5 * std::hypot(kBandHeight / n, width / n);
                for (int row = 0; row < n; ++row) {
                    for (int column = 0; column < n; ++column) {
                        const auto s = static_cast<std::size_t>(kCells.firstSubCell[static_cast<std::size_t>(cell)] + row * n + column);
                        const double dec = (static_cast<double>(row) / n + band) * kBandHeight + kBandHeight / (2 * n);
                        m_ra[s] = (static_cast<double>(column) / n + slice) * width + width / (2 * n);
                        m_dec[s] = hemisphere == 0 ? dec : -dec;
                        m_radius[s] = radius;
                    }
                }
            }
        }
    }
    m_raOfDate = m_ra;
    m_decOfDate = m_dec;
    UpdateUnitsOfDate();
    // The centres of date are J2000.0 again, so no date is cached.
    m_precession = SJ2000Precession();
}

void CSkyCellIndex::UpdateVisibleCells(double jde, double centreRa, double centreDec, double span)
{
    if (m_precession.SetDate(jde)) {
        for (std::size_t s = 0; s < m_ra.size(); ++s)
            m_precession.ToDate(m_ra[s], m_dec[s], m_raOfDate[s], m_decOfDate[s]);
        UpdateUnitsOfDate();
    }
    MarkVisibleCells(centreRa, centreDec, span);
}

void CSkyCellIndex::MarkVisibleCells(double centreRa, double centreDec, double span)
{
    // Above 90 degrees every sub-cell counts: half of a whole turn reaches
    // every point of the sphere.
    if (span > kHalfPi) {
        std::fill(m_visible.begin(), m_visible.end(), 1u);
        return;
    }
    // A sub-cell is visible while the cosine of its centre's distance from
    // the chart centre exceeds the cosine of its radius + span / 2: the
    // product of the unit vectors of date, so that no sub-cell costs any
    // trigonometry (neighbouring sub-cells share their radius, and so the
    // cosine of their reach).
    double centre[3];
    DirectionToVector(centreRa, centreDec, centre);
    double lastRadius = -1.0;
    double cosReach = 1.0;
    for (std::size_t s = 0; s < m_visible.size(); ++s) {
        if (m_radius[s] != lastRadius) {
            lastRadius = m_radius[s];
            const double reach = lastRadius + span / 2;
            cosReach = reach >= kPi ? -2.0 : std::cos(reach);
        }
        const double* u = &m_unitOfDate[3 * s];
        const double cosDistance = u[0] * centre[0] + u[1] * centre[1] + u[2] * centre[2];
        m_visible[s] = cosDistance > cosReach ? 1u : 0u;
    }
}
