#pragma once

#include "Precession.h"

#include <cstdint>
#include <vector>

// The fixed sky grid through which the chart skips, with one flag lookup per
// object, everything that cannot lie on the chart.
//
// The sky is cut into 24 declination bands of 7.5 degrees, 12 a hemisphere,
// each band into equal right-ascension slices (48 cos(band centre), rounded):
// 366 cells a hemisphere, numbered from 1 band by band from the equator, the
// southern cell of a band and slice being the northern number + 366. Cell k
// is split into n(k) x n(k) sub-cells (n = 2, 3 or 4), rows from the equator
// side toward the pole, columns in increasing right ascension. The sub-cells,
// numbered 0 to 9536 cell by cell and row by row, are the `SkyCellNumber`
// every star, deep-sky object, outline and Milky Way point carries.

inline constexpr int kSkyCellsPerHemisphere = 366;
inline constexpr int kSkyCellCount = 2 * kSkyCellsPerHemisphere;
inline constexpr int kSkyBandsPerHemisphere = 12;
// Sub-cells in all, and the number of the first southern one.
inline constexpr int kSkySubCellCount = 9537;
inline constexpr int kFirstSouthernSubCell = 4662;

// The sub-cell of a J2000.0 position (radians). Uses only the fixed tables.
// Any input gives a valid number: the declination is clamped to the poles,
// the right ascension brought into [0, 2 pi) (an infinite one taken as 0),
// and a NaN taken as 0.
int GetSkyCellNumber(double ra, double dec);

// The grid tables: cells per band (band 0 to 11, the same in both
// hemispheres), the number of a band's first northern cell, and for a cell
// 1 to 732 its split n and its first sub-cell.
int SkyBandCellCount(int band);
int SkyBandFirstCell(int band);
int SkyCellSplit(int cell);
int SkyCellFirstSubCell(int cell);

// The centres and radii of every sub-cell and the per-render visibility flags.
class CSkyCellIndex {
public:
    CSkyCellIndex();

    // Fills the J2000 centres and radii from the grid (and the centres of date
    // with the same values until a date is set).
    void Build();

    // Marks the sub-cells that can touch a chart centred on (centreRa,
    // centreDec), equinox of the Julian ephemeris date jde (TT), whose
    // diagonal spans `span` radians: a sub-cell is visible when its radius +
    // span / 2 exceeds the distance of its centre of date from the chart
    // centre. A span above 90 degrees marks every sub-cell. The centres are
    // precessed only when the date changes.
    void UpdateVisibleCells(double jde, double centreRa, double centreDec, double span);

    // The marking step of UpdateVisibleCells with the centres of the last
    // date (J2000.0 before the first).
    void MarkVisibleCells(double centreRa, double centreDec, double span);

    // The flag of one sub-cell; numbers outside the grid are never visible.
    bool IsVisible(int subCell) const
    {
        return subCell >= 0 && subCell < kSkySubCellCount && m_visible[static_cast<std::size_t>(subCell)] != 0;
    }

    // The flags by sub-cell number, 1 visible and 0 not, for passes that walk
    // many objects.
    const std::vector<std::uint32_t>& VisibleFlags() const { return m_visible; }

    double CentreRa(int subCell) const { return m_ra[static_cast<std::size_t>(subCell)]; }
    double CentreDec(int subCell) const { return m_dec[static_cast<std::size_t>(subCell)]; }
    double Radius(int subCell) const { return m_radius[static_cast<std::size_t>(subCell)]; }
    double CentreRaOfDate(int subCell) const { return m_raOfDate[static_cast<std::size_t>(subCell)]; }
    double CentreDecOfDate(int subCell) const { return m_decOfDate[static_cast<std::size_t>(subCell)]; }
    // The unit vector of the centre of date (x toward the equinox of date,
    // z toward the pole), three values, kept with the centres.
    const double* CentreUnitOfDate(int subCell) const { return &m_unitOfDate[3 * static_cast<std::size_t>(subCell)]; }

    // The J2000.0-to-date precession of the centres of date.
    SJ2000Precession m_precession;

private:
    void UpdateUnitsOfDate();

    std::vector<double> m_ra;
    std::vector<double> m_dec;
    std::vector<double> m_radius;
    std::vector<double> m_raOfDate;
    std::vector<double> m_decOfDate;
    std::vector<double> m_unitOfDate;
    std::vector<std::uint32_t> m_visible;
};
