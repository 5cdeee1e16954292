#pragma once

#include "ChartTypes.h"
#include "DateTime.h"

#include <functional>

class COrbeluneDoc;
struct SChartActions;

// The result ids of the almanac dialogs' go-to buttons: row k of a dialog
// ends it with kFirstGoToResult + k.
inline constexpr int kFirstGoToResult = 4399;

// An event an almanac dialog hands back to the chart: its local date and
// time, the daylight-saving correction that local time is reckoned with, and
// the body to centre (type 0 for none).
struct SAlmanacGoTo {
    CDateTime localTime;
    double dstCorrection = 0.0;
    SObjectRef center;
};

// Moves the chart to the event: the time is taken over (the computer's clock
// turned off and the animation stopped), the document's daylight-saving flag becomes the event's
// (`showDaylightSaving` tells the control panel when it changes), the local
// time is set, the chart centres once on the body and a render is requested.
void GoToAlmanacEvent(COrbeluneDoc& doc, const SAlmanacGoTo& goTo, const SChartActions& actions,
                      const std::function<void(bool)>& showDaylightSaving);
