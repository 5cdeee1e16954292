#include "ShellCommands.h"

#include "Animation.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "MainFrame.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "Themes.h"

#include <QDockWidget>
#include <QToolBar>

namespace {

constexpr int kCustomize = 35001;
constexpr int kFullScreen = 32776;
constexpr int kNightVision = 32777;
constexpr int kEscape = 32997;
constexpr int kFirstTheme = 32871;
constexpr int kMapCopy = 32790;


QWidget* Bar(CMainFrame& frame, int barId)
{
    if (barId == CMainFrame::BarStatus)
        return frame.StatusBar();
    if (QToolBar* toolBar = frame.ToolBar(barId))
        return toolBar;
    return frame.DockBar(barId);
}

} // namespace

void RegisterShellCommands(CCommandTable& table, CMainFrame& frame)
{
    for (const int barId : {CMainFrame::BarStandard, CMainFrame::BarMap, CMainFrame::BarSearch, CMainFrame::BarObjects,
                            CMainFrame::BarLines, CMainFrame::BarControl, CMainFrame::BarPointer,
                            CMainFrame::BarStatus}) {
        QWidget* bar = Bar(frame, barId);
        if (bar == nullptr)
            continue;
        table.SetHandler(barId, [bar] { bar->setVisible(bar->isHidden()); });
        // In full screen the bars stand aside and come back as they were.
        table.SetUpdate(barId, [bar, &frame](SCommandState& state) {
            state.checked = !bar->isHidden();
            state.enabled = !frame.IsFullScreen();
        });
    }
    table.SetHandler(kCustomize, [&frame] { frame.OnCustomize(); });
    table.SetHandler(kSearch, [&frame] { frame.OnSearch(); });

    table.SetHandler(kFullScreen, [&frame] { frame.ToggleFullScreen(); });
    table.SetUpdate(kFullScreen, [&frame](SCommandState& state) { state.checked = frame.IsFullScreen(); });
    // Esc stops a running animation first; only the next press leaves full
    // screen.
    table.SetHandler(kEscape, [&frame] {
        if (frame.Animation().IsRunning())
            frame.Animation().Stop();
        else if (frame.IsFullScreen())
            frame.ToggleFullScreen();
    });
    table.SetHandler(kNightVision, [&frame] { frame.ToggleNightVision(); });
    table.SetUpdate(kNightVision, [&frame](SCommandState& state) { state.checked = frame.IsNightVision(); });

    for (int theme = 0; theme < kThemeCount; ++theme) {
        table.SetHandler(kFirstTheme + theme, [&frame, theme] { frame.SetTheme(theme); });
        table.SetUpdate(kFirstTheme + theme,
                        [&frame, theme](SCommandState& state) { state.checked = frame.Theme() == theme; });
    }

    table.SetHandler(kMapCopy, [&frame] { frame.View().OnMapCopy(); });
}

void RegisterControlPanelCommands(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneDoc& doc = frame.Document();
    table.SetUpdate(kMagnitudeLimitAutomatic,
                    [&doc](SCommandState& state) { state.checked = doc.m_viewMagLimMode == 0; });
}
