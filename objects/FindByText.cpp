#include "FindByText.h"

#include "FindIndex.h"
#include "OrbeluneDoc.h"
#include "ReferencePoints.h"
#include "SearchActions.h"

namespace {

// The right single quotation mark, which names may hold for an apostrophe.
constexpr char16_t kRightSingleQuote = u'\u2019';

// The fixed texts of the two shadow-side markers.
const char* const kAntisolarPointName = "Antisolar point";
const char* const kEarthShadowName = "Earth's shadow";

// The first index of the planetary moons among the solar-system indices.
constexpr int kFirstPlanetMoon = 12;

bool Matches(const QString& prepared, const QString& candidate)
{
    return !candidate.isEmpty() && PrepareSearchText(candidate) == prepared;
}

bool Matches(const QString& prepared, const std::string& candidate)
{
    return Matches(prepared, QString::fromStdString(candidate));
}

// Constellations: every Latin name, then every abbreviation, then every
// English name. Serpens Caput comes before Serpens Cauda, so their shared
// abbreviation finds the head.
int FindConstellation(const COrbeluneDoc& doc, const QString& prepared)
{
    for (int i = 0; i < kConstellationCount; ++i) {
        if (Matches(prepared, GetConstellationName(i)))
            return i;
    }
    for (int i = 0; i < kConstellationCount; ++i) {
        if (Matches(prepared, GetConstellationAbbrev(i)))
            return i;
    }
    for (int i = 0; i < kConstellationCount; ++i) {
        if (Matches(prepared, doc.m_constellations.m_names[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

int FindAsterism(const COrbeluneDoc& doc, const QString& prepared)
{
    for (int i = 0; i < kAsterismCount; ++i) {
        if (Matches(prepared, doc.m_asterisms.m_names[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

// The Sun (0), the planets by their numbers and the Moon (3).
int FindSunMoonOrPlanet(const COrbeluneDoc& doc, const QString& prepared)
{
    for (int i = 0; i <= 9; ++i) {
        const std::string* name = nullptr;
        if (i == 0)
            name = &doc.m_sun.m_name;
        else if (i == 3)
            name = &doc.m_moon.m_name;
        else if (const SPlanet* planet = doc.GetPlanet(i))
            name = &planet->m_name;
        if (name != nullptr && Matches(prepared, *name))
            return i;
    }
    return -1;
}

// Phobos and Deimos, the Galilean moons, Saturn's eight, Uranus's five and
// Triton, numbered on from kFirstPlanetMoon.
int FindPlanetMoon(const COrbeluneDoc& doc, const QString& prepared)
{
    std::vector<const SSatellite*> moons;
    for (const SSatellite& moon : doc.m_marsMoons)
        moons.push_back(&moon);
    for (const SSatellite& moon : doc.m_jupiterMoons[0])
        moons.push_back(&moon);
    for (const SSatellite& moon : doc.m_saturn.m_moons)
        moons.push_back(&moon);
    for (const SSatellite& moon : doc.m_uranusMoons)
        moons.push_back(&moon);
    for (const SSatellite& moon : doc.m_neptuneMoons)
        moons.push_back(&moon);
    for (std::size_t k = 0; k < moons.size(); ++k) {
        if (Matches(prepared, moons[k]->m_name))
            return kFirstPlanetMoon + static_cast<int>(k);
    }
    return -1;
}

template <typename Record>
int FindByRecordName(const std::vector<Record>& records, int count, const QString& prepared)
{
    const int n = std::min(count, static_cast<int>(records.size()));
    for (int i = 0; i < n; ++i) {
        if (Matches(prepared, records[static_cast<std::size_t>(i)].m_name))
            return i;
    }
    return -1;
}

int FindByCatalogName(const CMinorBodyCatalog& catalog, const QString& prepared)
{
    const int n = catalog.Count();
    for (int i = 0; i < n; ++i) {
        if (Matches(prepared, catalog.Name(i)))
            return i;
    }
    return -1;
}

void Found(SFoundObject& found, int type, int index)
{
    found.object = SObjectRef{type, index};
    found.referencePoint = -1;
}

} // namespace

QString PrepareSearchText(const QString& text)
{
    QString prepared = text;
    for (QChar& c : prepared) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
        else if (c == kRightSingleQuote)
            c = u'\'';
    }
    return prepared;
}

CObjectFinder::CObjectFinder() = default;
CObjectFinder::~CObjectFinder() = default;

void CObjectFinder::Prepare(const COrbeluneDoc& doc)
{
    Index(doc);
}

void CObjectFinder::Reset()
{
    m_index.reset();
}

CFindIndex& CObjectFinder::Index(const COrbeluneDoc& doc)
{
    if (!m_index || !m_index->IsFor(doc))
        m_index = std::make_unique<CFindIndex>(doc);
    return *m_index;
}

bool CObjectFinder::Find(COrbeluneDoc& doc, const QString& text, SFoundObject& found)
{
    found = SFoundObject{};
    const QString prepared = PrepareSearchText(text);
    // An empty text names nothing (an unused name slot would read as an
    // empty name and "match" it).
    if (prepared.isEmpty())
        return false;
    // Any star may be named, also one the start has not put in place yet.
    doc.TakeFaintStars();
    CFindIndex& index = Index(doc);

    doc.UpdateConstellations();
    if (const int i = FindConstellation(doc, prepared); i >= 0) {
        Found(found, ObjectConstellation, i);
        return true;
    }
    doc.UpdateAsterisms();
    if (const int i = FindAsterism(doc, prepared); i >= 0) {
        Found(found, ObjectAsterism, i);
        return true;
    }

    CStarCatalog& stars = doc.m_starCatalog;
    if (stars.Count() > 0) {
        // The stars' aberration reads the Sun of this time. Only stars with
        // a designation can be found by a name; they are brought to the date
        // as the document's update of designated stars brings them, through
        // the index's list rather than a walk through every star.
        doc.UpdateSun();
        for (const int i : index.DesignatedStars())
            stars.UpdateStarPosition(i, doc.m_jde, doc.m_sun.m_apparentLongitude);
        int star = index.FindStarByName(doc, prepared);
        if (star < 0) {
            star = index.FindStarByNumber(doc, prepared);
            // A star found by its number alone has no designation, so the
            // update above passed it over.
            if (star >= 0)
                stars.UpdateStarPosition(star, doc.m_jde, doc.m_sun.m_apparentLongitude);
        }
        if (star >= 0) {
            Found(found, ObjectStar, star);
            return true;
        }
    }
    if (doc.m_dsoCatalog.Count() > 0) {
        doc.UpdateDsos(UpdateAll);
        if (const int i = index.FindDeepSkyObject(prepared); i >= 0) {
            Found(found, ObjectDeepSky, i);
            return true;
        }
    }

    doc.UpdateSun();
    doc.UpdateMoon();
    doc.UpdatePlanets();
    if (const int i = FindSunMoonOrPlanet(doc, prepared); i >= 0) {
        Found(found, ObjectSolarSystem, i);
        return true;
    }
    if (const int i = FindPlanetMoon(doc, prepared); i >= 0) {
        Found(found, ObjectPlanetMoon, i);
        return true;
    }
    if (Matches(prepared, QLatin1String(kAntisolarPointName))) {
        Found(found, ObjectAntisolarPoint, 0);
        return true;
    }
    if (Matches(prepared, QLatin1String(kEarthShadowName))) {
        Found(found, ObjectEarthShadow, 0);
        return true;
    }

    if (doc.m_asteroidCatalog.Count() > 0) {
        doc.UpdateSun();
        doc.UpdateAsteroids();
        if (const int i = FindByCatalogName(doc.m_asteroidCatalog, prepared); i >= 0) {
            Found(found, ObjectAsteroid, i);
            return true;
        }
    }
    if (doc.m_cometCatalog.Count() > 0) {
        doc.UpdateSun();
        doc.UpdateComets();
        if (const int i = FindByCatalogName(doc.m_cometCatalog, prepared); i >= 0) {
            Found(found, ObjectComet, i);
            return true;
        }
    }
    if (doc.m_meteorShowerCount > 0) {
        doc.UpdateMeteorShowers();
        if (const int i = FindByRecordName(doc.m_meteorShowers, doc.m_meteorShowerCount, prepared); i >= 0) {
            Found(found, ObjectMeteorShower, i);
            return true;
        }
    }

    if (const int point = FindReferencePoint(prepared); point >= 0) {
        found.referencePoint = point;
        return true;
    }
    return false;
}

bool FindObjectByText(COrbeluneDoc& doc, const QString& text, SFoundObject& found)
{
    CObjectFinder finder;
    return finder.Find(doc, text, found);
}

bool FindAndCenterObject(COrbeluneDoc& doc, CObjectFinder& finder, const QString& text, CSearchActions& actions)
{
    SFoundObject found;
    if (!finder.Find(doc, text, found))
        return false;
    if (found.referencePoint >= 0)
        CenterReferencePoint(found.referencePoint, actions);
    else
        actions.CenterObject(found.object);
    return true;
}
