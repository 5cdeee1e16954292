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
                                      const QString& name, const SMinorBodyResults& results)
{
    const auto i = static_cast<std::size_t>(index);
    const double ra = results.m_raTopocentric[i];
    const double dec = results.m_decTopocentric[i];
    const double sunDistance = results.m_radiusVector[i];
    const double earthDistance = results.m_distance[i];

    SObjectProperties p;
    p.object = {kind.type, index};
    CPropertyRows rows(doc, p);
    rows.Caption(name, QLatin1String(kind.caption));
    rows.Row(QStringLiteral("Name:"), name);
    rows.EndBlock();
    rows.Equatorial(ra, dec);
    rows.Horizontal(ra, dec);
    rows.Ecliptic(results.m_eclipticLongitude[i], results.m_eclipticLatitude[i]);
    rows.Constellation(ra, dec);
    rows.EndBlock();
    rows.HourAngle(ra);
    rows.EndBlock();
    rows.Row(QStringLiteral("Magnitude:"), QString::asprintf("%.1f", results.m_magnitude[i]));
    rows.Row(QStringLiteral("Elongation:"), DegreesText(results.m_elongation[i]));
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
    const CAsteroidCatalog& catalog = doc.m_asteroidCatalog;
    return MinorBodyProperties(doc, kAsteroid, index, catalog.Records()[static_cast<std::size_t>(index)].m_name,
                               catalog.Results());
}

SObjectProperties CometProperties(const COrbeluneDoc& doc, int index)
{
    const CCometCatalog& catalog = doc.m_cometCatalog;
    return MinorBodyProperties(doc, kComet, index, catalog.Records()[static_cast<std::size_t>(index)].m_name,
                               catalog.Results());
}
