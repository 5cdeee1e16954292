// The document's rise, transit, set and twilight searches: the engine's
// searches with the document's place, daylight-saving flag and refraction
// setting. They read only those; the document's time and bodies stay as
// they are.

#include "OrbeluneDoc.h"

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
