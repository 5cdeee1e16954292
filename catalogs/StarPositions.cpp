#include "StarCatalog.h"

#include "CatalogUpdate.h"
#include "Constants.h"
#include "Corrections.h"
#include "Nutation.h"
#include "Rotation.h"
#include "SkyCellIndex.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// The catalogue's positions are those of the epoch J1991.25 referred to the
// equinox J2000.0, so the proper motions run from this Julian date.
constexpr double kProperMotionEpoch = 2448348.0;
// Days in a Julian year.
constexpr double kDaysPerJulianYear = 365.25;
// Arcseconds in a second of time.
constexpr double kArcsecondsPerTimeSecond = 15.0;

double YearsFromProperMotionEpoch(double jde)
{
    return (jde - kProperMotionEpoch) / kDaysPerJulianYear;
}

// Limits of the current-place record: no star of a sub-cell is current, or
// every star is.
constexpr int kNothingCurrent = INT_MIN;
constexpr int kEverythingCurrent = INT_MAX;

} // namespace

void CStarCatalog::InvalidatePositions()
{
    m_currentStars = nullptr;
    m_keysFor = nullptr;
    m_companionsFor = nullptr;
    m_motionEnds.stars = nullptr;
}

void CStarCatalog::ForgetCurrentCells()
{
    // A longitude no Sun has: the next update starts every sub-cell afresh.
    m_currentSunLongitude = kEmptyCacheKey;
    m_keysFor = nullptr;
    m_companionsFor = nullptr;
}

const std::vector<SMergedCompanion>& CStarCatalog::MergedCompanions() const
{
    if (m_companionsFor != m_stars.data() || m_companionsCount != m_stars.size()) {
        m_companions = FindMergedCompanions(m_stars, kMergedSeparationArcsec, kMergedCompanionFaintestV);
        m_companionsFor = m_stars.data();
        m_companionsCount = m_stars.size();
    }
    return m_companions;
}

const SStarKey* CStarCatalog::Keys() const
{
    if (m_stars.empty())
        return nullptr;
    if (m_keysFor != m_stars.data() || m_keys.size() != m_stars.size()) {
        m_keys.resize(m_stars.size());
        for (std::size_t i = 0; i < m_stars.size(); ++i) {
            const SStar& star = m_stars[i];
            m_keys[i] = {star.skyCell, star.v, star.colorClass, star.hasUnitOfDate};
        }
        m_keysFor = m_stars.data();
    }
    return m_keys.data();
}

void CStarCatalog::KeepCurrentPlaces(double sunLongitude)
{
    if (m_currentStars == m_stars.data() && m_currentCount == m_stars.size()
        && m_currentSunLongitude == sunLongitude)
        return;
    // A new array (or one whose records may have changed): no place counts
    // as current and no unit vector as computed.
    if (m_currentStars != m_stars.data() || m_currentCount != m_stars.size()) {
        for (SStar& star : m_stars)
            star.hasUnitOfDate = false;
        m_unitsOfDate.resize(3 * m_stars.size());
    }
    m_currentStars = m_stars.data();
    m_currentCount = m_stars.size();
    m_currentSunLongitude = sunLongitude;
    m_currentPlaces.assign(kSkySubCellCount + 1, SCurrentPlaces{kEmptyCacheKey, kNothingCurrent});
}

bool CStarCatalog::AllCurrent(bool cull, const CSkyCellIndex& skyCells, double jde, int reached) const
{
    // The spare slot (stars outside the grid) is walked only without the cull.
    for (int slot = 0; slot <= kSkySubCellCount; ++slot) {
        if (cull && !skyCells.IsVisible(slot))
            continue;
        const SCurrentPlaces& current = m_currentPlaces[static_cast<std::size_t>(slot)];
        if (current.jde != jde || current.upTo < reached)
            return false;
    }
    return true;
}

std::size_t CStarCatalog::CurrentPlacesSlot(const SStar& star) const
{
    return star.skyCell < kSkySubCellCount ? star.skyCell : kSkySubCellCount;
}

void CStarCatalog::UpdateOneStar(std::size_t index, double t, double jde, double sunLongitude)
{
    SStar& star = m_stars[index];
    // The catalogue's motion in right ascension is an angle of right
    // ascension, not of arc on the sky, so it is added without cos(dec).
    const double ra = star.ra + star.pmRa * kArcsecondsPerTimeSecond * kArcsecToRad * t;
    const double dec = star.dec + star.pmDec * kArcsecToRad * t;
    double meanRa = 0.0;
    double meanDec = 0.0;
    m_precession.ToDate(ra, dec, meanRa, meanDec);

    // Both corrections are evaluated at the mean place of date and added
    // together: each is some 20" at most, so what one would change in the
    // other stays near a milliarcsecond away from the poles.
    double aberrationRa = 0.0;
    double aberrationDec = 0.0;
    AnnualAberration(aberrationRa, aberrationDec, meanRa, meanDec, jde, sunLongitude);
    double nutationRa = 0.0;
    double nutationDec = 0.0;
    NutateEquatorial(nutationRa, nutationDec, jde, meanRa, meanDec);
    // Not reduced again: a star a hair east of 0h may come out a hair below 0.
    const double raOfDate = meanRa + nutationRa + aberrationRa;
    const double decOfDate = meanDec + nutationDec + aberrationDec;
    star.raOfDate = static_cast<float>(raOfDate);
    star.decOfDate = static_cast<float>(decOfDate);

    // The vector of the place as kept, so that the chart and the readers of
    // the place agree on where the star is.
    const double keptRa = star.raOfDate;
    const double keptDec = star.decOfDate;
    const double cosDec = std::cos(keptDec);
    float* unit = m_unitsOfDate.data() + 3 * index;
    unit[0] = static_cast<float>(cosDec * std::cos(keptRa));
    unit[1] = static_cast<float>(cosDec * std::sin(keptRa));
    unit[2] = static_cast<float>(std::sin(keptDec));
    star.hasUnitOfDate = true;
    if (m_keysFor == m_stars.data() && index < m_keys.size())
        m_keys[index].hasUnitOfDate = true;
}

void CStarCatalog::UpdatePositions(bool magnitudeLimit, bool cull, const CSkyCellIndex& skyCells,
                                   bool designatedOnly, double jde, double magLimit, double sunLongitude)
{
    if (m_stars.empty())
        return;
    const int limit = ScaledMagnitudeLimit(magLimit, 1000.0);
    m_precession.SetDate(jde);
    KeepCurrentPlaces(sunLongitude);
    const int reached = magnitudeLimit ? limit : kEverythingCurrent;
    if (!designatedOnly && AllCurrent(cull, skyCells, jde, reached))
        return;
    const double t = YearsFromProperMotionEpoch(jde);
    // The walk reads the packed keys where they are current (the chart keeps
    // them so) and turns to a record only to update it.
    const SStarKey* keys = m_keysFor == m_stars.data() && m_keys.size() == m_stars.size() ? m_keys.data() : nullptr;
    const std::vector<std::uint32_t>& visible = skyCells.VisibleFlags();
    const auto walk = [&](auto keyOf) {
        for (std::size_t i = 0; i < m_stars.size(); ++i) {
            const auto [skyCell, v] = keyOf(i);
            if (magnitudeLimit && v > limit)
                break;
            if (cull && (skyCell >= visible.size() || visible[skyCell] == 0))
                continue;
            if (designatedOnly && !m_stars[i].HasDesignation())
                continue;
            SCurrentPlaces& current = m_currentPlaces[std::min<std::size_t>(skyCell, kSkySubCellCount)];
            if (current.jde == jde) {
                if (v <= current.upTo)
                    continue;
            } else {
                // The sub-cell now holds places of two dates: none counts as
                // current until a whole update of the sub-cell says so.
                current.upTo = kNothingCurrent;
            }
            UpdateOneStar(i, t, jde, sunLongitude);
        }
    };
    if (keys != nullptr) {
        walk([keys](std::size_t i) { return std::pair<std::size_t, int>{keys[i].skyCell, keys[i].v}; });
    } else {
        walk([this](std::size_t i) { return std::pair<std::size_t, int>{m_stars[i].skyCell, m_stars[i].v}; });
    }

    // Every sub-cell the walk covered whole now holds places of this date
    // down to the limit (the catalogue is sorted by V, so the walk's stop
    // leaves out only fainter stars).
    if (designatedOnly)
        return;
    for (int slot = 0; slot <= kSkySubCellCount; ++slot) {
        if (cull && !skyCells.IsVisible(slot))
            continue;
        SCurrentPlaces& current = m_currentPlaces[static_cast<std::size_t>(slot)];
        if (current.jde == jde) {
            current.upTo = std::max(current.upTo, reached);
        } else {
            current.jde = jde;
            current.upTo = reached;
        }
    }
}

void CStarCatalog::UpdateStarPosition(int star, double jde, double sunLongitude)
{
    if (star < 0 || star >= Count())
        return;
    m_precession.SetDate(jde);
    KeepCurrentPlaces(sunLongitude);
    SCurrentPlaces& current = m_currentPlaces[CurrentPlacesSlot(m_stars[static_cast<std::size_t>(star)])];
    if (current.jde != jde)
        current.upTo = kNothingCurrent;
    UpdateOneStar(static_cast<std::size_t>(star), YearsFromProperMotionEpoch(jde), jde, sunLongitude);
}

bool CStarCatalog::KeepProperMotionEnds(double jde, double years) const
{
    if (!(jde == jde && years == years))
        return false;
    SMotionEnds& ends = m_motionEnds;
    if (ends.jde != jde || ends.years != years || ends.stars != m_stars.data() || ends.count != m_stars.size()) {
        ends.jde = jde;
        ends.years = years;
        ends.stars = m_stars.data();
        ends.count = m_stars.size();
        ends.kept.assign(m_stars.size(), 0);
        ends.units.resize(3 * m_stars.size());
    }
    return true;
}

const double* CStarCatalog::ProperMotionEndOfDate(int star, double jde, double years, const SRotation& precession) const
{
    if (star < 0 || star >= Count())
        return nullptr;
    SMotionEnds& ends = m_motionEnds;
    const bool cacheable = KeepProperMotionEnds(jde, years);
    const auto i = static_cast<std::size_t>(star);
    double* unit = cacheable ? ends.units.data() + 3 * i : ends.scratch;
    if (cacheable && ends.kept[i] != 0)
        return unit;
    // The catalogue's motion in right ascension is an angle of right
    // ascension, added without cos(dec) as in the position update.
    const SStar& s = m_stars[i];
    double v[3];
    DirectionToVector(s.ra + s.pmRa * kArcsecToRad * years * kArcsecondsPerTimeSecond,
                      s.dec + s.pmDec * kArcsecToRad * years, v);
    double moved[3];
    MultiplyMatrixVector(precession.m_matrix, v, moved);
    double ra = 0.0;
    double dec = 0.0;
    VectorToRaDec(moved, ra, dec);
    DirectionToVector(ra, dec, unit);
    if (cacheable)
        ends.kept[i] = 1;
    return unit;
}
