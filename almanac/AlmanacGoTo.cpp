#include "AlmanacGoTo.h"

#include "ObjectEvents.h"
#include "OrbeluneDoc.h"

void GoToAlmanacEvent(COrbeluneDoc& doc, const SAlmanacGoTo& goTo, const SChartActions& actions,
                      const std::function<void(bool)>& showDaylightSaving)
{
    doc.Animation().TakeOverTime();
    const bool dst = goTo.dstCorrection != 0.0;
    if (doc.m_dst != dst) {
        doc.m_dst = dst;
        if (showDaylightSaving)
            showDaylightSaving(dst);
    }
    doc.SetLocalTime(goTo.localTime);
    if (goTo.center.type != ObjectNone && actions.center)
        actions.center(goTo.center);
    if (actions.requestRender)
        actions.requestRender();
}
