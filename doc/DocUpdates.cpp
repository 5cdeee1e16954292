// The document's per-class updates: each hands the document's time, place
// and, where needed, the Sun's record to the class's computing routine, which
// writes its results into the document's records. Setting a time computes
// nothing, so whatever needs positions outside a render calls these first.

#include "OrbeluneDoc.h"

#include "GalileanMoons.h"
#include "MarsMoons.h"
#include "Triton.h"
#include "UranusMoons.h"

void COrbeluneDoc::UpdateSun()
{
    SunApparentPosition(m_sun, m_jd, m_jde, m_location);
}

void COrbeluneDoc::UpdateMoon()
{
    ComputeMoon(m_moon, m_jd, m_jde, m_location, m_sun.m_ra, m_sun.m_dec, m_sun.m_distance,
                m_sun.m_longitude);
}

void COrbeluneDoc::UpdatePlanets()
{
    for (SPlanet& planet : m_planets)
        ComputePlanet(planet, m_jd, m_jde, m_location, m_sun.m_ra, m_sun.m_dec, m_sun.m_distance);
    ComputeMarsMoons(m_marsMoons, m_location, m_jd, m_jde);
    ComputeGalileanMoons(m_jupiterMoons[kGalileanSetObserver], m_location, kGalileanSetObserver, m_jd,
                         m_jde);
    ComputeGalileanMoons(m_jupiterMoons[kGalileanSetSun], m_location, kGalileanSetSun, m_jd, m_jde);
    m_saturn.ComputeSatellites(m_jd, m_jde, m_location);
    ComputeUranusSatellites(m_uranusMoons, m_jd, m_jde, m_location);
    ComputeTriton(m_neptuneMoons, m_location, m_jd, m_jde);
}

void COrbeluneDoc::UpdateAsteroids()
{
    if (m_asteroidCatalog.Count() > 0)
        m_asteroidCatalog.ComputePositions(m_location, m_sun.m_ra, m_sun.m_dec, m_sun.m_distance,
                                           m_jd, m_jde);
}

void COrbeluneDoc::UpdateComets()
{
    if (m_cometCatalog.Count() > 0)
        m_cometCatalog.ComputePositions(m_location, m_sun.m_ra, m_sun.m_dec, m_sun.m_distance, m_jd,
                                        m_jde);
}

void COrbeluneDoc::UpdateMeteorShowers()
{
    if (m_meteorShowerCount > 0)
        PrecessMeteorRadiants(m_meteorShowers, m_meteorShowerCount, m_jde);
}

// Gap: the positions of date of the fixed catalogues (constellations,
// asterisms, stars, deep-sky objects) are computed by their catalogues'
// update routines, which are still to come; until then these leave the
// records as they are.
void COrbeluneDoc::UpdateConstellations()
{
}

void COrbeluneDoc::UpdateAsterisms()
{
}

void COrbeluneDoc::UpdateStars(int magnitudeLimitOnly, int visibleCellsOnly, int designatedOnly)
{
    (void)magnitudeLimitOnly;
    (void)visibleCellsOnly;
    (void)designatedOnly;
}

void COrbeluneDoc::UpdateDsos(int magnitudeLimitOnly, int visibleCellsOnly)
{
    (void)magnitudeLimitOnly;
    (void)visibleCellsOnly;
}
