#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class CAnimation;
class CCommandTable;
class COrbeluneDoc;
class COrbeluneView;
class CReadouts;
class QWidget;

// What the main window offers the code that answers commands. The main frame
// lives in the application, above every library that registers commands
// (chart, commands, objects, almanac); those reach it through this interface,
// which the frame implements and hands to each registration function:
//
//     void RegisterTimeCommands(CCommandTable& table, CFrameServices& frame);
//
// Everything here runs on the user-interface thread.
class CFrameServices {
public:
    virtual ~CFrameServices() = default;

    // The command table, the one document and the chart view.
    virtual CCommandTable& Commands() = 0;
    virtual COrbeluneDoc& Document() = 0;
    virtual COrbeluneView& View() = 0;
    // The control panel's and pointer read-out's texts (Readouts.h).
    virtual CReadouts& Readouts() = 0;
    // The main window, as the parent of dialogs.
    virtual QWidget* Window() = 0;

    // Full screen: the chart alone fills the screen; the bars come back when
    // it ends.
    virtual bool IsFullScreen() const = 0;
    virtual void ToggleFullScreen() = 0;
    // Night vision: the program's colours and the chart's night-vision scheme.
    // Entering may show a notice the user can cancel; IsNightVision tells.
    virtual bool IsNightVision() const = 0;
    virtual void ToggleNightVision() = 0;
    // The look, 0 to 5 (Office 2000, Office 2003, Office 2007 Aqua, Black,
    // Blue, Silver); saved when the main window closes.
    virtual int Theme() const = 0;
    virtual void SetTheme(int theme) = 0;

    // Print preview: while it is shown the bars hide and closing the main
    // window only ends the preview, through `closePreview`.
    virtual bool IsPreviewMode() const = 0;
    virtual void SetPreviewMode(bool on, std::function<void()> closePreview = {}) = 0;

    // Puts a text at the top of the search box's history and into the box.
    virtual void AddSearchHistory(const QString& text) = 0;
    // What a text confirmed in the search box does after it went into the
    // history (finding the object it names); nothing until one is installed.
    virtual void SetFindByText(std::function<void(const QString&)> find) = 0;

    // The control panel: the animation buttons for an animation state (1
    // playing forward, -1 backward, 0 stopped), and the daylight-saving button.
    virtual void EnableAnimationButtons(int state) = 0;
    virtual void SetDaylightSavingButton(bool on) = 0;

    // The document's owner of the chart's time (Animation.h): following the
    // computer's clock, the animation, and what a command that sets the time
    // does to both.
    virtual CAnimation& Animation() = 0;

    // Shows a menu of commands (0 for a separator) at a point of the screen
    // and runs the chosen one; returns when the menu has closed.
    virtual void ShowPopupMenu(const std::vector<int>& items, const QPoint& globalPos) = 0;

    // Runs `listener` after each paint that rendered a new screen chart (a
    // change of time, place or view; every step of the animation), after the
    // frame's own read-outs: for windows that follow the chart, such as the
    // orrery. Listeners live as long as the frame.
    virtual void AddRenderListener(std::function<void()> listener) = 0;
};
