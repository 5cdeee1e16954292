#include "ObjectRecords.h"

#include "OrbeluneDoc.h"
#include "Satellite.h"

namespace {

// The last PlanetNumber among the SolarSystemIndexes of kind 5 (Pluto).
constexpr int kLastPlanetIndex = 9;

// Equatorial radii, metres, by PlanetNumber 4 (Mars) to 8 (Neptune).
constexpr int kFirstParent = 4;
constexpr double kParentRadiusMetres[] = {3396200.0, 71492000.0, 60268000.0, 25559000.0, 24764000.0};
constexpr int kParentCount = static_cast<int>(sizeof kParentRadiusMetres / sizeof kParentRadiusMetres[0]);

bool IsMinorBodyIndex(int index, int count, std::size_t results)
{
    return index >= 0 && index < count && static_cast<std::size_t>(index) < results;
}

const SSatellite* MoonRecord(const COrbeluneDoc& doc, const SSatelliteRef& ref)
{
    const auto i = static_cast<std::size_t>(ref.m_index);
    switch (ref.m_planet) {
    case 4:
        return ref.m_index < 2 ? &doc.m_marsMoons[i] : nullptr;
    case 5:
        return ref.m_index < 4 && (ref.m_set == 0 || ref.m_set == 1) ? &doc.m_jupiterMoons[ref.m_set][i] : nullptr;
    case 6:
        return ref.m_index < CSaturn::kMoonCount ? &doc.m_saturn.m_moons[i] : nullptr;
    case 7:
        return ref.m_index < 5 ? &doc.m_uranusMoons[i] : nullptr;
    case 8:
        return ref.m_index < 1 ? &doc.m_neptuneMoons[i] : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

double PlanetEquatorialRadiusMetres(int planetNumber)
{
    const int slot = planetNumber - kFirstParent;
    return slot >= 0 && slot < kParentCount ? kParentRadiusMetres[slot] : 0.0;
}

bool FindPlanetMoon(const COrbeluneDoc& doc, int index, SPlanetMoon& found)
{
    SSatelliteRef ref;
    if (!SatelliteFromSolarSystemIndex(index, ref) || ref.m_index < 0)
        return false;
    const SSatellite* moon = MoonRecord(doc, ref);
    const SPlanet* parent = doc.GetPlanet(ref.m_planet);
    if (moon == nullptr || parent == nullptr)
        return false;
    found.moon = moon;
    found.parent = parent;
    found.parentRadiusMetres = PlanetEquatorialRadiusMetres(ref.m_planet);
    return true;
}

bool IsKnownObject(const COrbeluneDoc& doc, const SObjectRef& object)
{
    const int i = object.index;
    SPlanetMoon moon;
    switch (object.type) {
    case ObjectStar:
        return i >= 0 && i < doc.m_starCatalog.Count();
    case ObjectDeepSky:
        return i >= 0 && i < doc.m_dsoCatalog.Count();
    case ObjectSolarSystem:
        return i == kSolarSystemSun || i == kSolarSystemMoon
               || (i >= 1 && i <= kLastPlanetIndex && doc.GetPlanet(i) != nullptr);
    case ObjectPlanetMoon:
        return i >= kSolarSystemPhobos && i < kSolarSystemIoShadow && FindPlanetMoon(doc, i, moon);
    case ObjectMoonShadow:
        return i >= kSolarSystemIoShadow && i <= kSolarSystemCallistoShadow && FindPlanetMoon(doc, i, moon);
    case ObjectAntisolarPoint:
    case ObjectEarthShadow:
        return true;
    case ObjectAsteroid:
        return IsMinorBodyIndex(i, doc.m_asteroidCatalog.Count(),
                                doc.m_asteroidCatalog.Results().m_raTopocentric.size());
    case ObjectComet:
        return IsMinorBodyIndex(i, doc.m_cometCatalog.Count(), doc.m_cometCatalog.Results().m_raTopocentric.size());
    case ObjectMeteorShower:
        return i >= 0 && i < doc.m_meteorShowerCount && static_cast<std::size_t>(i) < doc.m_meteorShowers.size();
    default:
        return false;
    }
}

bool HasProperties(const COrbeluneDoc& doc, const SObjectRef& object)
{
    switch (object.type) {
    case ObjectStar:
    case ObjectDeepSky:
    case ObjectSolarSystem:
    case ObjectPlanetMoon:
    case ObjectAsteroid:
    case ObjectComet:
    case ObjectMeteorShower:
        return IsKnownObject(doc, object);
    default:
        return false;
    }
}
