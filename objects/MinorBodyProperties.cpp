// The properties of an asteroid or a comet: twins that differ only in their
// catalogue, their captions and the words of the light-time labels.

#include "ObjectProperties.h"

#include "AngleText.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "PropertyRows.h"

namespace {

struct SMinorBodyKind {
    int type;
    const char* caption;
    const char* sunLightTime;
    const char* earthLightTime;
};

constexpr SMinorBodyKind kAsteroid{ObjectAsteroid, "Asteroid Properties", "Sun-asteroid light time:",
                                   "Asteroid-Earth light time:"};
constexpr SMinorBodyKind kComet{ObjectComet, "Comet Properties", "Sun-comet light time:", "Comet-Earth light time:"};

SObjectProperties MinorBodyProperties(const COrbeluneDoc& doc, const SMinorBodyKind& kind, int index,
                                      const CMinorBodyCatalog& catalog)
{
    // The form's figures all come from one computation of the body's whole
    // place, at the instant the chart shows.
    const SMinorBodyDetail body = catalog.PlaceOf(index);
    const SApparentPlace& place = body.m_place;
    const QString name = catalog.Name(index);
    const double ra = place.m_topocentricRa;
    const double dec = place.m_topocentricDec;
    const double sunDistance = place.m_radiusVector;
    const double earthDistance = place.m_distance;

    SObjectProperties p;
    p.object = {kind.type, index};
    CPropertyRows rows(doc, p);
    rows.Caption(name, QLatin1String(kind.caption));
    rows.Row(QStringLiteral("Name:"), name);
    rows.EndBlock();
    rows.Equatorial(ra, dec);
    rows.Horizontal(ra, dec);
    rows.Ecliptic(place.m_longitude, place.m_latitude);
    rows.Constellation(ra, dec);
    rows.EndBlock();
    rows.HourAngle(ra);
    rows.EndBlock();
    rows.Row(QStringLiteral("Magnitude:"), QString::asprintf("%.1f", body.m_magnitude));
    rows.Row(QStringLiteral("Elongation:"), DegreesText(place.m_elongation));
    rows.EndBlock();
    rows.Row(QStringLiteral("Distance from the Sun:"), AstronomicalUnitsText(sunDistance));
    rows.Row(QStringLiteral("Distance from the Earth:"), AstronomicalUnitsText(earthDistance));
    rows.EndBlock();
    rows.Row(QLatin1String(kind.sunLightTime), Utf8(FormatLightTime(sunDistance)));
    rows.Row(QLatin1String(kind.earthLightTime), Utf8(FormatLightTime(earthDistance)));
    rows.EndBlock();
    rows.Events();
    return p;
}

} // namespace

SObjectProperties AsteroidProperties(const COrbeluneDoc& doc, int index)
{
    return MinorBodyProperties(doc, kAsteroid, index, doc.m_asteroidCatalog);
}

SObjectProperties CometProperties(const COrbeluneDoc& doc, int index)
{
    return MinorBodyProperties(doc, kComet, index, doc.m_cometCatalog);
}
