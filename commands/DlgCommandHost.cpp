#include "DlgCommandHost.h"

#include "Animation.h"
#include "FrameServices.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

void SDlgCommandHost::RequestRender() const
{
    if (view != nullptr)
        view->RequestRender();
}

void SDlgCommandHost::TakeOverTime() const
{
    doc->Animation().TakeOverTime();
}

SDlgCommandHost DlgCommandHostOf(CFrameServices& frame)
{
    SDlgCommandHost host;
    host.doc = &frame.Document();
    host.view = &frame.View();
    host.parent = frame.Window();
    host.setDaylightSavingButton = [&frame](bool on) { frame.SetDaylightSavingButton(on); };
    return host;
}
