#include "ObjectNames.h"

#include "BayerLetter.h"
#include "ChartTypes.h"
#include "ConstellationNames.h"
#include "ObjectRecords.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"

namespace {

QString SolarSystemName(const COrbeluneDoc& doc, int index)
{
    if (index == kSolarSystemSun)
        return Utf8(doc.m_sun.m_name);
    if (index == kSolarSystemMoon)
        return Utf8(doc.m_moon.m_name);
    const SPlanet* planet = doc.GetPlanet(index);
    return planet != nullptr ? Utf8(planet->m_name) : QString();
}

} // namespace

QString StarBayerDesignation(const COrbeluneDoc& doc, const SStar& star)
{
    const QString letter = FormatBayerLetter(star.BayerText().trimmed(), doc.m_prefsBayerType);
    if (letter.isEmpty())
        return QString();
    return letter + u' ' + GetConstellationGenitive(star.constellation);
}

QString StarFlamsteedDesignation(const SStar& star)
{
    if (star.flamsteed == 0)
        return QString();
    return QString::number(star.flamsteed) + u' ' + GetConstellationGenitive(star.constellation);
}

QString StarDesignation(const COrbeluneDoc& doc, int index, bool reportMissing)
{
    const CStarCatalog& catalog = doc.m_starCatalog;
    if (index < 0 || index >= catalog.Count())
        return QString();
    const SStar& star = catalog.m_stars[static_cast<std::size_t>(index)];
    QString text;
    if (star.nameNumber != 0)
        text = catalog.GetStarName(star.nameNumber);
    if (text.isEmpty())
        text = StarBayerDesignation(doc, star);
    if (text.isEmpty())
        text = StarFlamsteedDesignation(star);
    if (text.isEmpty())
        text = catalog.GetTycho2Number(index, reportMissing);
    if (text.isEmpty())
        text = catalog.GetHipparcosNumber(index, reportMissing);
    if (text.isEmpty())
        text = catalog.GetHenryDraperNumber(index, reportMissing);
    if (text.isEmpty())
        text = catalog.GetAscc25Number(index, reportMissing);
    return text;
}

QString DeepSkyName(const COrbeluneDoc& doc, int index)
{
    const CDsoCatalog& catalog = doc.m_dsoCatalog;
    if (index < 0 || index >= catalog.Count())
        return QString();
    const CDsoEntry& dso = catalog.m_dsos[static_cast<std::size_t>(index)];
    QString name;
    if (dso.m_commonName != 0)
        name = catalog.GetCommonName(dso.m_commonName);
    return name.isEmpty() ? dso.m_catalogNumber : name;
}

QString GetObjectName(const COrbeluneDoc& doc, int kind, int index)
{
    const SObjectRef object{kind, index};
    if (!IsKnownObject(doc, object))
        return QString();
    switch (kind) {
    case ObjectStar: {
        const QString designation = StarDesignation(doc, index);
        return designation.isEmpty() ? QStringLiteral("Star") : designation;
    }
    case ObjectDeepSky:
        return DeepSkyName(doc, index);
    case ObjectSolarSystem:
        return SolarSystemName(doc, index);
    case ObjectPlanetMoon: {
        SPlanetMoon moon;
        return FindPlanetMoon(doc, index, moon) ? Utf8(moon.moon->m_name) : QString();
    }
    case ObjectAntisolarPoint:
        return QStringLiteral("Antisolar point");
    case ObjectEarthShadow:
        return QStringLiteral("Earth’s shadow");
    case ObjectAsteroid:
        return doc.m_asteroidCatalog.Name(index);
    case ObjectComet:
        return doc.m_cometCatalog.Name(index);
    case ObjectMeteorShower:
        return doc.m_meteorShowers[static_cast<std::size_t>(index)].m_name;
    default:
        return QString();
    }
}
