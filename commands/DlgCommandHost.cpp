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
    doc->m_timeUseClock = false;
    if (stopAnimation)
        stopAnimation();
    if (enableAnimationButtons)
        enableAnimationButtons(0);
}

SDlgCommandHost DlgCommandHostOf(CFrameServices& frame)
{
    SDlgCommandHost host;
    host.doc = &frame.Document();
    host.view = &frame.View();
    host.parent = frame.Window();
    host.stopAnimation = [&frame] { frame.Animation().Stop(); };
    host.enableAnimationButtons = [&frame](int state) { frame.EnableAnimationButtons(state); };
    host.setDaylightSavingButton = [&frame](bool on) { frame.SetDaylightSavingButton(on); };
    return host;
}
