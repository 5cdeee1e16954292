#include "StarCatalog.h"

#include "Constants.h"
#include "Corrections.h"
#include "Nutation.h"
#include "SkyCellIndex.h"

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

} // namespace

void CStarCatalog::UpdateOneStar(SStar& star, double t, double jde, double sunLongitude)
{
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
    star.raOfDate = meanRa + nutationRa + aberrationRa;
    star.decOfDate = meanDec + nutationDec + aberrationDec;
}

void CStarCatalog::UpdatePositions(bool magnitudeLimit, bool cull, const CSkyCellIndex& skyCells,
                                   bool designatedOnly, double jde, double magLimit, double sunLongitude)
{
    if (m_stars.empty())
        return;
    const int limit = ScaledMagnitudeLimit(magLimit, 1000.0);
    m_precession.SetDate(jde);
    const double t = YearsFromProperMotionEpoch(jde);
    for (SStar& star : m_stars) {
        if (magnitudeLimit && star.v > limit)
            break;
        if (cull && !skyCells.IsVisible(star.skyCell))
            continue;
        if (designatedOnly && !star.HasDesignation())
            continue;
        UpdateOneStar(star, t, jde, sunLongitude);
    }
}

void CStarCatalog::UpdateStarPosition(int star, double jde, double sunLongitude)
{
    if (star < 0 || star >= Count())
        return;
    m_precession.SetDate(jde);
    UpdateOneStar(m_stars[static_cast<std::size_t>(star)], YearsFromProperMotionEpoch(jde), jde, sunLongitude);
}
