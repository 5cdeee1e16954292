#include "ObjectEvents.h"

#include "DateTime.h"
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
        return doc.FindStarRiseTransitSet(date, i, event, angle);
    case ObjectDeepSky:
        return doc.FindDsoRiseTransitSet(date, i, event, angle);
    case ObjectSolarSystem:
        if (i == kSolarSystemSun)
            return doc.FindSunRiseTransitSet(date, event, angle);
        if (i == kSolarSystemMoon)
            return doc.FindMoonRiseTransitSet(date, event, angle);
        return doc.FindPlanetRiseTransitSet(date, i, event, angle);
    case ObjectPlanetMoon:
        return doc.FindPlanetMoonRiseTransitSet(date, i, event, angle);
    case ObjectAsteroid:
        return doc.FindAsteroidRiseTransitSet(date, i, event, angle);
    case ObjectComet:
        return doc.FindCometRiseTransitSet(date, i, event, angle);
    case ObjectMeteorShower:
        return doc.FindMeteorShowerRiseTransitSet(date, i, event, angle);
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
