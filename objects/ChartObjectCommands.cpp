#include "ChartObjectCommands.h"

#include "Animation.h"
#include "ChartMouse.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "FrameServices.h"
#include "ObjectRecords.h"
#include "OrbeluneView.h"
#include "ShowProperties.h"

namespace {

void ShowChartObjectProperties(CFrameServices& frame, const SObjectRef& object)
{
    COrbeluneView& view = frame.View();
    SChartActions actions;
    actions.center = [&view](const SObjectRef& o) { view.CenterObject(o); };
    actions.lock = [&view](const SObjectRef& o) { view.LockObject(o); };
    actions.requestRender = [&view] { view.RequestRender(); };
    ShowObjectProperties(frame.Document(), view, object, frame.Window(), actions);
}

} // namespace

void RegisterChartObjectCommands(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneView& view = frame.View();
    table.SetHandler(kContextProperties,
                     [&frame, &view] { ShowChartObjectProperties(frame, view.Target().m_clickObject); });
    // Only an object the document holds, of a kind with a form, has properties.
    table.SetUpdate(kContextProperties, [&frame, &view](SCommandState& state) {
        state.enabled = HasProperties(frame.Document(), view.Target().m_clickObject);
    });
    view.SetPropertiesHook([&frame](const SObjectRef& object) { ShowChartObjectProperties(frame, object); });
}
