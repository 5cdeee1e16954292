#pragma once

#include <functional>

class CFrameServices;
class COrbeluneDoc;
class COrbeluneView;
class QWidget;

// What the place, time and catalogue commands work on: the document (whose
// Animation() owns the clock and the animation), the chart view (absent when
// a test drives the commands without a window), the window that parents their
// dialogs, and the control panel's daylight-saving button. The main frame
// fills one when it registers the commands; the hook may be left empty.
struct SDlgCommandHost {
    COrbeluneDoc* doc = nullptr;
    COrbeluneView* view = nullptr;
    QWidget* parent = nullptr;
    // The control panel's daylight-saving button.
    std::function<void(bool on)> setDaylightSavingButton;

    // Asks the chart for a render.
    void RequestRender() const;
    // A command that sets the chart's time from the user takes it over from
    // the computer's clock and from a running animation first
    // (CAnimation::TakeOverTime).
    void TakeOverTime() const;
};

// The host of the commands of the main window: its document, chart view and
// control panel, the window itself as the dialogs' parent.
SDlgCommandHost DlgCommandHostOf(CFrameServices& frame);
