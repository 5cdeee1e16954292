#include "PropertyRows.h"

#include "AngleText.h"
#include "ConstellationZones.h"
#include "Constants.h"
#include "CoordinateConversions.h"
#include "Corrections.h"
#include "ObjectEvents.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "Precession.h"
#include "Refraction.h"
#include "Rotation.h"

namespace {

// Labels of the event rows, with their mnemonics, in PropertyEvent order.
const char* const kEventLabels[kEventCount] = {"&Rise:", "&Transit:", "&Set:"};

} // namespace

CPropertyRows::CPropertyRows(const COrbeluneDoc& doc, SObjectProperties& properties)
    : m_doc(doc)
    , m_properties(properties)
{
}

void CPropertyRows::Row(const QString& label, const QString& value)
{
    m_properties.rows.push_back({label, value, false, ReportRowStyle::Padded, -1});
}

void CPropertyRows::SpacedRow(const QString& label, const QString& value)
{
    m_properties.rows.push_back({label, value, false, ReportRowStyle::Spaced, -1});
}

void CPropertyRows::WrappedRow(const QString& label, const QString& value)
{
    m_properties.rows.push_back({label, value, false, ReportRowStyle::Wrapped, -1});
}

void CPropertyRows::EndBlock()
{
    if (!m_properties.rows.empty())
        m_properties.rows.back().endsBlock = true;
}

void CPropertyRows::Equatorial(double ra, double dec)
{
    Row(QStringLiteral("Equatorial coordinates:"), Utf8(FormatRaDec(ra, dec)));
}

void CPropertyRows::Horizontal(double ra, double dec)
{
    SRotation equToHor;
    EquToHorMatrix(equToHor, m_doc.m_location.m_latitude, m_doc.m_siderealTime);
    double azimuth = 0.0;
    double altitude = 0.0;
    RotateDirection(equToHor, azimuth, altitude, ra, dec);
    if (m_doc.m_viewAtmRef)
        Refraction(altitude, m_doc.WeatherCelsius(), m_doc.WeatherMillibars());
    Row(QStringLiteral("Horizontal coordinates:"), Utf8(FormatAzAlt(azimuth, altitude)));
}

void CPropertyRows::Galactic(double ra, double dec)
{
    // The program's one galactic frame, as the chart's grid and pointer use it.
    SRotation j2000ToDate;
    PrecessionMatrix(j2000ToDate, kJ2000, m_doc.m_jde);
    double l = 0.0;
    double b = 0.0;
    EquatorialOfDateToGalactic(l, b, j2000ToDate, ra, dec);
    Row(QStringLiteral("Galactic coordinates:"), Utf8(FormatLonLat(l, b)));
}

void CPropertyRows::Ecliptic(double longitude, double latitude)
{
    Row(QStringLiteral("Ecliptic coordinates:"), Utf8(FormatLonLat(longitude, latitude)));
}

void CPropertyRows::Constellation(double ra, double dec)
{
    Row(QStringLiteral("Constellation:"), GetConstellationNameAt(m_doc.m_jde, ra, dec));
}

void CPropertyRows::HourAngle(double ra)
{
    Row(QStringLiteral("Hour angle:"), Utf8(FormatHourAngle(m_doc.m_siderealTime - ra)));
}

void CPropertyRows::Events()
{
    m_properties.eventDate = m_doc.m_localTime;
    const SDateTimePrefs prefs = m_doc.DateTimePrefs();
    for (int event = 0; event < kEventCount; ++event) {
        CDateTime date = m_properties.eventDate;
        double angle = 0.0;
        QString text;
        if (FindObjectEvent(m_doc, date, m_properties.object, event, &angle)) {
            const char* const where = event == EventTransit ? ", at altitude " : ", at azimuth ";
            text = Utf8(date.FormatTimeShort(prefs) + where + FormatDegrees(angle));
        }
        m_properties.rows.push_back({QLatin1String(kEventLabels[event]), text, false, ReportRowStyle::Padded, event});
    }
    EndBlock();
}

void CPropertyRows::Caption(const QString& name, const QString& fallback)
{
    m_properties.caption = name.isEmpty() ? fallback : name + QStringLiteral(" Properties");
}
