// The document's rise, transit, set and twilight searches: the engine's
// searches with the document's place, daylight-saving flag and refraction
// setting. The star, deep-sky and meteor-shower searches also read the
// places of date that the catalogues' last update left. None of them changes
// the document's time or bodies.

#include "OrbeluneDoc.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "Sun.h"

namespace {

// Rise, transit or set of body `index` of a freshly read asteroid or comet
// catalogue: every evaluation brings the Sun and that body to its instant, as
// the chart does, and takes the body's topocentric place. The body alone is
// computed, since a search may look at it some thirty times.
template <typename Catalog>
bool FindMinorBodyRiseTransitSet(const SEventContext& context, Catalog& catalog, CDateTime& date,
                                 int index, int event, double* azimuth)
{
    if (index < 0 || index >= catalog.Count()) {
        date.SetTimeOfDay(-1.0);
        return false;
    }
    const double refraction = EventRefractionTerm(context);
    const auto index_ = static_cast<std::size_t>(index);
    return FindMovingRiseTransitSet(context, date, event, [&](double jd, double jde) {
        SSun sun;
        SunApparentPosition(sun, jd, jde, context.location);
        catalog.ComputePosition(index, context.location, sun.m_ra, sun.m_dec, sun.m_distance, jd, jde);
        const SMinorBodyResults& results = catalog.Results();
        return SEventPosition { results.m_raTopocentric[index_], results.m_decTopocentric[index_],
                                refraction };
    }, azimuth);
}

// Rise, transit or set of a fixed point of date: one evaluation at the
// day's reference sidereal time.
bool FindFixedPointRiseTransitSet(const SEventContext& context, CDateTime& date, double ra, double dec,
                                  int event, double* azimuth)
{
    return FindFixedRiseTransitSet(context, date, ra, dec, event, EventRefractionTerm(context), azimuth);
}

// The answer of a fixed-object search for an index that names no record.
bool NoSuchObject(CDateTime& date)
{
    date.SetTimeOfDay(-1.0);
    return false;
}

} // namespace

bool COrbeluneDoc::FindDawn(CDateTime& date, int kind) const
{
    return ::FindDawn(EventContext(), date, kind);
}

bool COrbeluneDoc::FindDusk(CDateTime& date, int kind) const
{
    return ::FindDusk(EventContext(), date, kind);
}

bool COrbeluneDoc::FindSunRiseTransitSet(CDateTime& date, int event, double* azimuth) const
{
    return ::FindSunRiseTransitSet(EventContext(), date, event, azimuth);
}

bool COrbeluneDoc::FindMoonRiseTransitSet(CDateTime& date, int event, double* azimuth) const
{
    return ::FindMoonRiseTransitSet(EventContext(), date, event, azimuth);
}

bool COrbeluneDoc::FindPlanetRiseTransitSet(CDateTime& date, int planet, int event, double* azimuth) const
{
    return ::FindPlanetRiseTransitSet(EventContext(), date, planet, event, azimuth);
}

bool COrbeluneDoc::FindPlanetMoonRiseTransitSet(CDateTime& date, int moon, int event,
                                                double* azimuth) const
{
    return ::FindPlanetMoonRiseTransitSet(EventContext(), date, moon, event, azimuth);
}

bool COrbeluneDoc::FindAsteroidRiseTransitSet(CDateTime& date, int index, int event,
                                              double* azimuth) const
{
    CAsteroidCatalog catalog;
    return FindMinorBodyRiseTransitSet(EventContext(), catalog, date, index, event, azimuth);
}

bool COrbeluneDoc::FindCometRiseTransitSet(CDateTime& date, int index, int event,
                                           double* azimuth) const
{
    CCometCatalog catalog;
    return FindMinorBodyRiseTransitSet(EventContext(), catalog, date, index, event, azimuth);
}

bool COrbeluneDoc::FindStarRiseTransitSet(CDateTime& date, int index, int event, double* azimuth) const
{
    if (index < 0 || index >= m_starCatalog.Count())
        return NoSuchObject(date);
    const SStar& star = m_starCatalog.m_stars[static_cast<std::size_t>(index)];
    return FindFixedPointRiseTransitSet(EventContext(), date, star.raOfDate, star.decOfDate, event,
                                        azimuth);
}

bool COrbeluneDoc::FindDsoRiseTransitSet(CDateTime& date, int index, int event, double* azimuth) const
{
    if (index < 0 || index >= m_dsoCatalog.Count())
        return NoSuchObject(date);
    const CDsoEntry& dso = m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)];
    return FindFixedPointRiseTransitSet(EventContext(), date, dso.m_raOfDate, dso.m_decOfDate, event,
                                        azimuth);
}

bool COrbeluneDoc::FindMeteorShowerRiseTransitSet(CDateTime& date, int index, int event,
                                                  double* azimuth) const
{
    if (index < 0 || index >= m_meteorShowerCount || index >= static_cast<int>(m_meteorShowers.size()))
        return NoSuchObject(date);
    const CMeteorShower& shower = m_meteorShowers[static_cast<std::size_t>(index)];
    return FindFixedPointRiseTransitSet(EventContext(), date, shower.m_raOfDate, shower.m_decOfDate,
                                        event, azimuth);
}
