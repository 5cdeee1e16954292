#include "DlgCommandHost.h"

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
