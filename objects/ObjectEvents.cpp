#include "ObjectEvents.h"

#include "DateTime.h"
#include "DocEvents.h"
#include "ObjectRecords.h"
#include "OrbeluneDoc.h"

namespace {

bool IsEvent(int event)
{
    return event >= 0 && event <= 2;
}

} // namespace

bool FindObjectEvent(const COrbeluneDoc& doc, CDateTime& date, const SObjectRef& object, int event, double* angle)
{
    const int i = object.index;
    const bool searchable = IsEvent(event) && IsKnownObject(doc, object);
    switch (searchable ? object.type : ObjectNone) {
    case ObjectStar:
        return FindStarRiseTransitSet(doc, date, i, event, angle);
    case ObjectDeepSky:
        return FindDsoRiseTransitSet(doc, date, i, event, angle);
    case ObjectSolarSystem:
        if (i == kSolarSystemSun)
            return FindSunRiseTransitSet(doc, date, event, angle);
        if (i == kSolarSystemMoon)
            return FindMoonRiseTransitSet(doc, date, event, angle);
        return FindPlanetRiseTransitSet(doc, date, i, event, angle);
    case ObjectPlanetMoon:
        return FindPlanetMoonRiseTransitSet(doc, date, i, event, angle);
    case ObjectAsteroid:
        return FindAsteroidRiseTransitSet(doc, date, i, event, angle);
    case ObjectComet:
        return FindCometRiseTransitSet(doc, date, i, event, angle);
    case ObjectMeteorShower:
        return FindMeteorShowerRiseTransitSet(doc, date, i, event, angle);
    default:
        date.SetTimeOfDay(-1.0);
        return false;
    }
}

bool GoToObjectEvent(COrbeluneDoc& doc, CDateTime date, const SObjectRef& object, int event,
                     const SChartActions& actions)
{
    if (!FindObjectEvent(doc, date, object, event))
        return false;
    doc.Animation().TakeOverTime();
    doc.SetLocalTime(date);
    if (actions.center)
        actions.center(object);
    if (actions.requestRender)
        actions.requestRender();
    return true;
}
