#include "Seasons.h"

#include "Constants.h"
#include "DeltaT.h"
#include "Location.h"
#include "SeasonTable.h"
#include "Sun.h"

#include <cmath>

namespace {

// The year from which the second polynomial (centred on 2000) applies.
constexpr int kSecondTableFromYear = 1000;
constexpr double kYearsPerUnit = 1000.0;
constexpr double kSecondTableCentreYear = 2000.0;

// Days per radian of the Sun's longitude near the season's point (a little
// more than 365.25 / 2 pi, so that the correction never overshoots).
constexpr double kDaysPerRadian = 58.0;
// Half a second of time, in days.
constexpr double kToleranceDays = 0.5 / kSecondsPerDay;
// The iteration converges in three or four passes; the bound only keeps a
// solar theory driven far outside its span from holding the caller forever.
constexpr int kMaxPasses = 50;

double MeanInstant(int year, int event)
{
    const bool second = year >= kSecondTableFromYear;
    const double y = second ? (year - kSecondTableCentreYear) / kYearsPerUnit : year / kYearsPerUnit;
    const double* a = kSeasonPolynomials[second ? 1 : 0][event];
    return a[0] + y * (a[1] + y * (a[2] + y * (a[3] + y * a[4])));
}

} // namespace

CDateTime SeasonInstant(int year, int event)
{
    if (event < kMarchEquinox || event > kDecemberSolstice)
        event = kMarchEquinox;
    const double lambda0 = event * (kPi / 2.0);
    double jde = MeanInstant(year, event);
    double jd = jde - DeltaT(jde);

    // The apparent longitude does not depend on the place; the Sun's theory
    // wants one for its topocentric values all the same.
    CLocation centre;
    centre.Set("", 0.0, 0.0, 0.0, 0.0, kElevationMetres);
    SSun sun;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        SunApparentPosition(sun, jd, jde, centre);
        const double c = kDaysPerRadian * std::sin(lambda0 - sun.m_apparentLongitude);
        jd += c;
        jde += c;
        if (std::fabs(c) <= kToleranceDays)
            break;
    }

    CDateTime result;
    result.m_kind = CDateTime::kUniversal;
    result.SetJulianDate(jd);
    return result;
}

CDateTime VernalEquinox(int year)
{
    return SeasonInstant(year, kMarchEquinox);
}

CDateTime SummerSolstice(int year)
{
    return SeasonInstant(year, kJuneSolstice);
}

CDateTime AutumnalEquinox(int year)
{
    return SeasonInstant(year, kSeptemberEquinox);
}

CDateTime WinterSolstice(int year)
{
    return SeasonInstant(year, kDecemberSolstice);
}

double SpringLength(int year)
{
    return SummerSolstice(year).GetJulianDate() - VernalEquinox(year).GetJulianDate();
}

double SummerLength(int year)
{
    return AutumnalEquinox(year).GetJulianDate() - SummerSolstice(year).GetJulianDate();
}

double FallLength(int year)
{
    return WinterSolstice(year).GetJulianDate() - AutumnalEquinox(year).GetJulianDate();
}

double WinterLength(int year)
{
    return VernalEquinox(year + 1).GetJulianDate() - WinterSolstice(year).GetJulianDate();
}
