// The document's rise, transit, set and twilight searches: the engine's
// searches with the document's place, daylight-saving flag and refraction
// setting. The star, deep-sky and meteor-shower searches also read the
// places of date that the catalogues' last update left. None of them changes
// the document's time or bodies.

#include "DocEvents.h"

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

bool FindDawn(const COrbeluneDoc& doc, CDateTime& date, int kind)
{
    return ::FindDawn(doc.EventContext(), date, kind);
}

bool FindDusk(const COrbeluneDoc& doc, CDateTime& date, int kind)
{
    return ::FindDusk(doc.EventContext(), date, kind);
}

bool FindSunRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int event, double* azimuth)
{
    return ::FindSunRiseTransitSet(doc.EventContext(), date, event, azimuth);
}

bool FindMoonRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int event, double* azimuth)
{
    return ::FindMoonRiseTransitSet(doc.EventContext(), date, event, azimuth);
}

bool FindPlanetRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int planet, int event,
                              double* azimuth)
{
    return ::FindPlanetRiseTransitSet(doc.EventContext(), date, planet, event, azimuth);
}

bool FindPlanetMoonRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int moon, int event,
                                  double* azimuth)
{
    return ::FindPlanetMoonRiseTransitSet(doc.EventContext(), date, moon, event, azimuth);
}

bool FindAsteroidRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event,
                                double* azimuth)
{
    CAsteroidCatalog catalog;
    return FindMinorBodyRiseTransitSet(doc.EventContext(), catalog, date, index, event, azimuth);
}

bool FindCometRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event, double* azimuth)
{
    CCometCatalog catalog;
    return FindMinorBodyRiseTransitSet(doc.EventContext(), catalog, date, index, event, azimuth);
}

bool FindStarRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event, double* azimuth)
{
    if (index < 0 || index >= doc.m_starCatalog.Count())
        return NoSuchObject(date);
    const SStar& star = doc.m_starCatalog.m_stars[static_cast<std::size_t>(index)];
    return FindFixedPointRiseTransitSet(doc.EventContext(), date, star.raOfDate, star.decOfDate, event,
                                        azimuth);
}

bool FindDsoRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event, double* azimuth)
{
    if (index < 0 || index >= doc.m_dsoCatalog.Count())
        return NoSuchObject(date);
    const CDsoEntry& dso = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)];
    return FindFixedPointRiseTransitSet(doc.EventContext(), date, dso.m_raOfDate, dso.m_decOfDate, event,
                                        azimuth);
}

bool FindMeteorShowerRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event,
                                    double* azimuth)
{
    if (index < 0 || index >= doc.m_meteorShowerCount || index >= static_cast<int>(doc.m_meteorShowers.size()))
        return NoSuchObject(date);
    const CMeteorShower& shower = doc.m_meteorShowers[static_cast<std::size_t>(index)];
    return FindFixedPointRiseTransitSet(doc.EventContext(), date, shower.m_raOfDate, shower.m_decOfDate,
                                        event, azimuth);
}
