// The document's object paths: adding (and computing), removing and finding
// them. A path is computed once, when it is added; it does not follow later
// changes of the chart's time or place.

#include "OrbeluneDoc.h"

#include "Rotation.h"
#include "SiderealTime.h"

#include <algorithm>
#include <optional>

namespace {

// One computed position, before it is turned into the path's coordinates.
struct SPathSample {
    double ra = 0.0; // topocentric place of date, radians
    double dec = 0.0;
    double magnitude = 0.0;
    double distance = 0.0; // AU; Earth radii for the Moon
};

// The document's time and the bodies the update routines write, put back as
// they were when the path has been computed: adding a path must not move the
// chart or the records the chart, the hit tests and the read-outs use.
class CDocTimeAndBodies {
public:
    explicit CDocTimeAndBodies(COrbeluneDoc& doc)
        : m_doc(doc), m_localTime(doc.m_localTime), m_universalTime(doc.m_universalTime),
          m_jd(doc.m_jd), m_jde(doc.m_jde), m_siderealTime(doc.m_siderealTime),
          m_obliquity(doc.m_obliquity), m_sun(doc.m_sun), m_moon(doc.m_moon)
    {
    }
    ~CDocTimeAndBodies()
    {
        m_doc.m_localTime = m_localTime;
        m_doc.m_universalTime = m_universalTime;
        m_doc.m_jd = m_jd;
        m_doc.m_jde = m_jde;
        m_doc.m_siderealTime = m_siderealTime;
        m_doc.m_obliquity = m_obliquity;
        m_doc.m_sun = m_sun;
        m_doc.m_moon = m_moon;
    }
    CDocTimeAndBodies(const CDocTimeAndBodies&) = delete;
    CDocTimeAndBodies& operator=(const CDocTimeAndBodies&) = delete;

private:
    COrbeluneDoc& m_doc;
    CDateTime m_localTime;
    CDateTime m_universalTime;
    double m_jd;
    double m_jde;
    double m_siderealTime;
    double m_obliquity;
    SSun m_sun;
    SMoon m_moon;
};

bool IsPathPlanet(int index)
{
    return index >= 1 && index <= 9 && index != kPathMoonIndex;
}

// The object at the document's time, computed by the same routines with the
// same arguments as the chart's updates; the Sun is already up to date.
// Planets, asteroids and comets go into the caller's private records so the
// document's own stay as the chart left them.
SPathSample SampleObject(COrbeluneDoc& doc, const SPath& path, SPlanet& planet,
                         CAsteroidCatalog* asteroids, CCometCatalog* comets)
{
    const SSun& sun = doc.m_sun;
    if (path.objectType == PathObjectSolarSystem) {
        if (path.objectIndex == 0)
            return { sun.m_topocentricRa, sun.m_topocentricDec, sun.m_magnitude, sun.m_distance };
        if (path.objectIndex == kPathMoonIndex) {
            doc.UpdateMoon();
            const SMoon& moon = doc.m_moon;
            return { moon.m_topocentricRa, moon.m_topocentricDec, moon.m_magnitude,
                     moon.m_distanceEarthRadii };
        }
        ComputePlanet(planet, doc.m_jd, doc.m_jde, doc.m_location, sun.m_ra, sun.m_dec,
                      sun.m_distance);
        return { planet.m_topocentricRa, planet.m_topocentricDec, planet.m_magnitude,
                 planet.m_distance };
    }
    // The path's body alone is brought to the instant, as the update brings
    // every body of the catalogue.
    CMinorBodyCatalog& catalog = asteroids ? static_cast<CMinorBodyCatalog&>(*asteroids)
                                           : static_cast<CMinorBodyCatalog&>(*comets);
    catalog.ComputePosition(path.objectIndex, doc.m_location, sun.m_ra, sun.m_dec, sun.m_distance, doc.m_jd,
                            doc.m_jde);
    const SMinorBodyResults* results = &catalog.Results();
    const auto i = static_cast<std::size_t>(path.objectIndex);
    return { results->m_raTopocentric[i], results->m_decTopocentric[i], results->m_magnitude[i],
             results->m_distance[i] };
}

void StoreSample(const COrbeluneDoc& doc, SPath& path, int i, const SPathSample& sample)
{
    if (path.pathType == PathCoordsEquatorial) {
        path.posCoord1[i] = sample.ra;
        path.posCoord2[i] = sample.dec;
    } else if (path.pathType == PathCoordsHorizontal) {
        SRotation toHorizontal;
        EquToHorMatrix(toHorizontal, doc.m_location.m_latitude,
                       SiderealTime(doc.m_jd, doc.m_jde, doc.m_location.m_longitude));
        RotateDirection(toHorizontal, path.posCoord1[i], path.posCoord2[i], sample.ra, sample.dec);
    }
    path.posJd[i] = doc.m_jd;
    path.posMag[i] = sample.magnitude;
    path.posDist[i] = sample.distance;
}

} // namespace

SPath* COrbeluneDoc::FindPath(int objectType, int objectIndex)
{
    for (const auto& path : m_paths)
        if (path->objectType == objectType && path->objectIndex == objectIndex)
            return path.get();
    return nullptr;
}

void COrbeluneDoc::AddPath(SPathHeader header)
{
    const int objectType = header.objectType;
    const int objectIndex = header.objectIndex;
    SPath* path = FindPath(objectType, objectIndex);
    if (!path) {
        m_paths.push_back(std::make_unique<SPath>());
        path = m_paths.back().get();
    }
    // A chart file may hold any count; the record has room for so many.
    header.numPositions = std::min(header.numPositions, kMaxPathPositions);
    const int numPositions = header.numPositions;
    *path = SPath { header };
    // The assignment above cleared the position arrays; positions are
    // written again below, and a path of nothing keeps none.

    // Catalogues are read afresh, so that the chart's own copies keep the
    // results of its last render; only the one the path needs is read.
    std::optional<CAsteroidCatalog> asteroids;
    std::optional<CCometCatalog> comets;
    SPlanet planet;
    bool computable = false;
    if (objectType == PathObjectSolarSystem) {
        computable = objectIndex == 0 || objectIndex == kPathMoonIndex;
        if (IsPathPlanet(objectIndex)) {
            planet = *GetPlanet(objectIndex);
            computable = true;
        }
    } else if (objectType == PathObjectAsteroid) {
        asteroids.emplace();
        computable = objectIndex >= 0 && objectIndex < asteroids->Count();
    } else if (objectType == PathObjectComet) {
        comets.emplace();
        computable = objectIndex >= 0 && objectIndex < comets->Count();
    }
    if (!computable || numPositions <= 0)
        return;

    CDocTimeAndBodies restore(*this);
    CDateTime instant = m_localTime;
    instant.m_kind = CDateTime::kLocal;
    instant.Normalize();
    instant.ToUniversal(m_location.m_timeZone, GetDstCorrection());
    for (int i = 0; i < numPositions; ++i) {
        SetUniversalTime(instant);
        UpdateSun();
        const SPathSample sample = SampleObject(*this, *path, planet,
                                                asteroids ? &*asteroids : nullptr,
                                                comets ? &*comets : nullptr);
        StoreSample(*this, *path, i, sample);
        // Steps go through the Julian date: a day is always 24 hours.
        instant.AddDays(header.intervalDays);
        instant.AddHours(header.intervalHours);
        instant.AddMinutes(header.intervalMinutes);
    }
}

void COrbeluneDoc::RemovePath(const SPath* path)
{
    const auto found = std::find_if(m_paths.begin(), m_paths.end(),
                                    [path](const auto& held) { return held.get() == path; });
    if (found != m_paths.end())
        m_paths.erase(found);
}

void COrbeluneDoc::RemoveAllPaths()
{
    m_paths.clear();
}
