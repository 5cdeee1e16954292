#pragma once

class CCommandTable;
class CFrameServices;
class CMainFrame;

// The main window's own commands: showing and hiding the bars, Customize,
// the search box's key, full screen and its Escape, night vision, the six
// looks, and Map > Copy.
void RegisterShellCommands(CCommandTable& table, CMainFrame& frame);

// The states that the control panel's drop-down menus show: "Automatic" ticked
// while the magnitude limit is automatic, "Use computer's clock" ticked while
// the chart follows the clock, and each Sun and Moon event greyed on a day
// without it. The same rules serve the Time menu's items.
void RegisterControlPanelCommands(CCommandTable& table, CFrameServices& frame);
