// The properties of a meteor shower: its catalogue data and the place and
// events of its radiant.

#include "ObjectProperties.h"

#include "CoordinateConversions.h"
#include "MeteorShower.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "PropertyRows.h"

SObjectProperties MeteorShowerProperties(const COrbeluneDoc& doc, int index)
{
    const CMeteorShower& shower = doc.m_meteorShowers[static_cast<std::size_t>(index)];
    const double ra = shower.m_raOfDate;
    const double dec = shower.m_decOfDate;
    double longitude = 0.0;
    double latitude = 0.0;
    EquatorialToEcliptic(longitude, latitude, doc.m_obliquity, ra, dec);

    SObjectProperties p;
    p.object = {ObjectMeteorShower, index};
    CPropertyRows rows(doc, p);
    rows.Caption(shower.m_name, QStringLiteral("Meteor Shower Properties"));
    rows.Row(QStringLiteral("Name:"), shower.m_name);
    rows.Row(QStringLiteral("Abbreviation:"), shower.m_abbrev);
    rows.EndBlock();
    rows.Equatorial(ra, dec);
    rows.Horizontal(ra, dec);
    rows.Ecliptic(longitude, latitude);
    rows.Constellation(ra, dec);
    rows.EndBlock();
    rows.HourAngle(ra);
    rows.EndBlock();
    rows.Row(QStringLiteral("Activity dates:"), ActivityDatesText(shower, doc.m_prefsDateFormat));
    rows.Row(QStringLiteral("Solar longitude:"),
             QString::asprintf("%.1f", shower.m_solarLongitude) + QStringLiteral("°"));
    rows.Row(QStringLiteral("Velocity of meteors:"), VelocityText(shower.m_velocity, doc.m_prefsMeasureFormat));
    rows.Row(QStringLiteral("Population index:"), QString::asprintf("%3.1f", shower.m_populationIndex));
    rows.Row(QStringLiteral("Zenithal hourly rate:"), shower.m_zhr);
    rows.EndBlock();
    rows.Events();
    return p;
}
