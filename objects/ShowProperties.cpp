#include "ShowProperties.h"

#include "ObjectProperties.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "PropertiesDlg.h"

void ActOnPropertiesResult(COrbeluneDoc& doc, const SObjectProperties& properties, int result,
                           const SChartActions& actions)
{
    switch (result) {
    case CPropertiesDlg::kGoToRise:
    case CPropertiesDlg::kGoToTransit:
    case CPropertiesDlg::kGoToSet:
        GoToObjectEvent(doc, properties.eventDate, properties.object, result - CPropertiesDlg::kGoToRise, actions);
        break;
    case CPropertiesDlg::kCenter:
        if (actions.center)
            actions.center(properties.object);
        break;
    case CPropertiesDlg::kLock:
        if (actions.lock)
            actions.lock(properties.object);
        break;
    default:
        break;
    }
}

int ShowObjectProperties(COrbeluneDoc& doc, COrbeluneView& view, const SObjectRef& object, QWidget* parent,
                         SChartActions actions)
{
    SObjectProperties properties;
    if (!FillObjectProperties(doc, object, properties))
        return 0;
    if (!actions.requestRender)
        actions.requestRender = [&view] { view.RequestRender(); };
    CPropertiesDlg dialog(doc, properties, static_cast<bool>(actions.center), static_cast<bool>(actions.lock),
                          parent);
    const int result = dialog.exec();
    ActOnPropertiesResult(doc, properties, result, actions);
    return result;
}
