/*
 * Keeps the document's local and universal times in step and derives from universal time its
 * Julian date, dynamical Julian date, local sidereal time and true obliquity. Each setter fixes
 * one time, converts it to the other with the current place's zone and daylight-saving correction,
 * and ends with DeriveTimeValues. The conversion reads m_location, so a change of place alters
 * neither time until a setter runs again.
 */
#include "OrbeluneDoc.h"

#include "Constants.h"
#include "DeltaT.h"
#include "Obliquity.h"
#include "Refraction.h"
#include "SiderealTime.h"

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kMinutesPerHour = 60.0;

} // namespace

void COrbeluneDoc::SetLocalTime(CDateTime time)
{
    m_localTime = time;
    m_localTime.m_kind = CDateTime::kLocal;
    m_localTime.Normalize();
    m_universalTime = m_localTime;
    m_universalTime.ToUniversal(m_location.m_timeZone, GetDstCorrection());
    DeriveTimeValues();
}

void COrbeluneDoc::SetUniversalTime(CDateTime time)
{
    m_universalTime = time;
    m_universalTime.m_kind = CDateTime::kUniversal;
    m_universalTime.Normalize();
    m_localTime = m_universalTime;
    m_localTime.ToLocal(m_location.m_timeZone, GetDstCorrection());
    DeriveTimeValues();
}

void COrbeluneDoc::SetJulianDate(double jd)
{
    CDateTime universal;
    universal.m_kind = CDateTime::kUniversal;
    universal.SetJulianDate(jd);
    SetUniversalTime(universal);
}

void COrbeluneDoc::SetSiderealTime(double lst)
{
    CDateTime found = m_localTime;
    // When no local time on this date has the wanted sidereal time, the document keeps the time it
    // had.
    if (!TimeForSiderealTime(found, lst, 0.0))
        return;
    m_localTime = found;
    m_localTime.m_kind = CDateTime::kLocal;
    m_localTime.Normalize();

    // The zone and correction are applied by hand to the found local time, so the sum may leave 0
    // to 24: 22:30 at zone -7 with no correction gives 29.5 hours.
    const double universalHours = m_localTime.m_hour + m_localTime.m_minute / kMinutesPerHour
        + m_localTime.m_second / kSecondsPerHour - m_location.m_timeZone + GetDstCorrection();
    m_universalTime = m_localTime;
    m_universalTime.m_kind = CDateTime::kUniversal;
    m_universalTime.SetTimeOfDay(universalHours);
    m_universalTime.Normalize();

    DeriveTimeValues();
}

// Every derived value follows from m_universalTime and the longitude alone, so each setter must
// end here.
void COrbeluneDoc::DeriveTimeValues()
{
    m_jd = m_universalTime.GetJulianDate();
    m_jde = m_jd + DeltaT(m_jd);
    m_siderealTime = SiderealTime(m_jd, m_jde, m_location.m_longitude);
    m_obliquity = TrueObliquity(m_jde);
}

SEventContext COrbeluneDoc::EventContext() const
{
    SEventContext context;
    context.location = m_location;
    context.dstCorrection = GetDstCorrection();
    context.atmosphericRefraction = m_viewAtmRef;
    return context;
}

bool COrbeluneDoc::TimeForSiderealTime(CDateTime& date, double ra, double dec) const
{
    return ::TimeForSiderealTime(EventContext(), date, ra, dec);
}

// Unit 1 is Fahrenheit; any other unit is taken as Celsius already.
double COrbeluneDoc::WeatherCelsius() const
{
    return m_weatherTempUnits == 1 ? FahrenheitToCelsius(m_weatherTemp) : m_weatherTemp;
}

double COrbeluneDoc::WeatherMillibars() const
{
    return m_weatherPressureUnits == 1 ? InchesOfMercuryToMillibars(m_weatherPressure) : m_weatherPressure;
}
