// The document's per-class updates: each hands the document's time, place
// and, where needed, the Sun's record to the class's computing routine, which
// writes its results into the document's records. Setting a time computes
// nothing, so whatever needs positions outside a render calls these first.

#include "OrbeluneDoc.h"

#include "CatalogUpdate.h"
#include "GalileanMoons.h"
#include "ObjectRef.h"
#include "MarsMoons.h"
#include "Triton.h"
#include "UranusMoons.h"

// Each update below that takes m_sun reads the record this leaves, so it must run first for the
// instant being charted.
void COrbeluneDoc::UpdateSun()
{
    SunApparentPosition(m_sun, m_jd, m_jde, m_location);
}

// A Sun record left from another instant would give a Moon computed against the wrong Sun.
void COrbeluneDoc::UpdateMoon()
{
    ComputeMoon(m_moon, m_jd, m_jde, m_location, m_sun.m_ra, m_sun.m_dec, m_sun.m_distance,
                m_sun.m_longitude);
}

// Only the planets read the Sun record; the moon routines take the time and place alone. Jupiter's
// moons go into two sets, one per kGalileanSet index.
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

// Only the first m_meteorShowerCount radiants are precessed; with none loaded nothing is done.
void COrbeluneDoc::UpdateMeteorShowers()
{
    if (m_meteorShowerCount > 0)
        PrecessMeteorRadiants(m_meteorShowers, m_meteorShowerCount, m_jde);
}

void COrbeluneDoc::UpdateConstellations()
{
    m_constellations.UpdatePositions(m_jde);
}

void COrbeluneDoc::UpdateAsterisms()
{
    m_asterisms.UpdatePositions(m_jde);
}

// Reads the Sun's apparent longitude, so UpdateSun comes first; the flag bits become the
// catalogue's three switches.
void COrbeluneDoc::UpdateStars(unsigned flags)
{
    // Unread faint stars are taken first when the update is not held to the magnitude limit, or
    // when the scaled limit passes what the loaded stars are complete to.
    if (m_starCatalog.HasStarsToCome()
        && ((flags & UpdateToMagnitudeLimit) == 0
            || ScaledMagnitudeLimit(m_viewMagLim, 1000.0) > m_starCatalog.StarsCompleteTo()))
        TakeFaintStars();
    m_starCatalog.UpdatePositions((flags & UpdateToMagnitudeLimit) != 0, (flags & UpdateVisibleCellsOnly) != 0,
                                  m_skyCells, (flags & UpdateDesignatedOnly) != 0, m_jde, m_viewMagLim,
                                  m_sun.m_apparentLongitude);
}

void COrbeluneDoc::UpdateDsos(unsigned flags)
{
    m_dsoCatalog.UpdatePositions((flags & UpdateToMagnitudeLimit) != 0, (flags & UpdateVisibleCellsOnly) != 0,
                                 m_skyCells, m_jde, m_viewMagLim);
}

// Recomputes the bodies only when needed, then brings the stars, deep-sky objects, boundaries,
// outlines and Milky Way to date for the cells in view.
void COrbeluneDoc::BringToDate(const SChartField& field)
{
    // While only the view turns, the bodies stay where this date put them.
    const std::array<double, 5> key = {m_jd, m_jde, m_location.m_longitude, m_location.m_latitude,
                                       m_location.m_elevation};
    // The key compares exactly: panning at the same instant and place skips the bodies, while any
    // change of time, longitude, latitude or elevation, or a field not marked fieldOnly,
    // recomputes them.
    if (!field.fieldOnly || !m_dateClassesValid || key != m_dateClassesKey) {
        BringDateClassesToDate();
        m_dateClassesKey = key;
        m_dateClassesValid = true;
    }

    // The visible cells must be set before the star and deep-sky updates below, which pass true to
    // limit themselves to these cells.
    m_skyCells.UpdateVisibleCells(m_jde, field.centerRa, field.centerDec, field.diagonalSpan);
    // A chart that shows fainter stars than the start has read waits for them.
    if (m_showStars && m_starCatalog.HasStarsToCome()
        && (m_starsMagLimMode != 1
            || ScaledMagnitudeLimit(field.magnitudeLimit, 1000.0) > m_starCatalog.StarsCompleteTo()))
        TakeFaintStars();
    // Only magnitude-limit modes 0 and 1 update here; mode 1 holds the update to the field's
    // limit.
    if (m_showStars && (m_starsMagLimMode == 0 || m_starsMagLimMode == 1))
        m_starCatalog.UpdatePositions(m_starsMagLimMode == 1, true, m_skyCells, false, m_jde, field.magnitudeLimit,
                                      m_sun.m_apparentLongitude);
    if (m_showDsos && (m_dsosMagLimMode == 0 || m_dsosMagLimMode == 1))
        m_dsoCatalog.UpdatePositions(m_dsosMagLimMode == 1, true, m_skyCells, m_jde, field.magnitudeLimit);
    if (m_constelsBoundaries)
        m_constellations.UpdateBoundaryPoints(m_jde);
    if (m_dsosOutlines)
        m_dsoOutlines.UpdatePositions(m_jde, m_skyCells);
    // Each of the five levels is brought to date only when its own flag is set.
    if (m_showMilkyWay) {
        const bool levelShown[kMilkyWayLevelCount] = {m_milkyWayLevel1, m_milkyWayLevel2, m_milkyWayLevel3,
                                                      m_milkyWayLevel4, m_milkyWayLevel5};
        for (int level = 0; level < kMilkyWayLevelCount; ++level) {
            if (levelShown[level])
                m_milkyWayLevels[level].UpdatePositions(m_jde, m_skyCells);
        }
    }
}

// Runs each update only where a shown class needs it; the Sun always comes before the Moon,
// planets, asteroids and comets, which read its record.
void COrbeluneDoc::BringDateClassesToDate()
{
    if (m_constelsBoundaries || m_constelsFigures || m_constelsLabels)
        UpdateConstellations();
    if (m_asterismsFigures || m_asterismsLabels)
        UpdateAsterisms();
    UpdateSun();
    if (m_showPlanets)
        UpdatePlanets();
    // The Moon is computed when planets are shown, the Earth's shadow is drawn or the background
    // varies.
    if (m_showPlanets || m_planetsEarthShadow || m_backgroundVary)
        UpdateMoon();
    if (m_showAsteroids)
        UpdateAsteroids();
    if (m_showComets)
        UpdateComets();
    if (m_showMeteorShowers)
        UpdateMeteorShowers();
}

// Brings one object to the document's time, updating the Sun first wherever that object's
// computation reads it; an unknown type does nothing.
void COrbeluneDoc::BringObjectToDate(int type, int index)
{
    switch (type) {
    case ObjectConstellation:
        UpdateConstellations();
        break;
    case ObjectAsterism:
        UpdateAsterisms();
        break;
    case ObjectStar:
        UpdateSun();
        m_starCatalog.UpdateStarPosition(index, m_jde, m_sun.m_apparentLongitude);
        break;
    case ObjectDeepSky:
        m_dsoCatalog.UpdateObjectPosition(index, m_jde);
        break;
    case ObjectSolarSystem:
        UpdateSun();
        // Any other index is computed only if GetPlanet finds a planet for it; otherwise only the
        // Sun changes.
        if (index == kSolarSystemMoon) {
            UpdateMoon();
        } else if (SPlanet* planet = GetPlanet(index)) {
            ComputePlanet(*planet, m_jd, m_jde, m_location, m_sun.m_ra, m_sun.m_dec, m_sun.m_distance);
        }
        break;
    // Planetary moons and their shadows recompute every planet and every planetary moon, not just
    // the one object.
    case ObjectPlanetMoon:
    case ObjectMoonShadow:
        UpdateSun();
        UpdatePlanets();
        break;
    case ObjectAntisolarPoint:
        UpdateSun();
        break;
    case ObjectEarthShadow:
        UpdateSun();
        UpdateMoon();
        break;
    case ObjectAsteroid:
        UpdateSun();
        m_asteroidCatalog.ComputePosition(index, m_location, m_sun.m_ra, m_sun.m_dec, m_sun.m_distance, m_jd, m_jde);
        break;
    case ObjectComet:
        UpdateSun();
        m_cometCatalog.ComputePosition(index, m_location, m_sun.m_ra, m_sun.m_dec, m_sun.m_distance, m_jd, m_jde);
        break;
    // Precesses every loaded radiant, not only the one at index.
    case ObjectMeteorShower:
        UpdateMeteorShowers();
        break;
    default:
        break;
    }
}
