#pragma once

class CCommandTable;
class CFrameServices;
class CMainFrame;

// The main window's own commands: showing and hiding the bars, Customize,
// the search box's key, full screen and its Escape, night vision, the six
// looks, and Map > Copy.
void RegisterShellCommands(CCommandTable& table, CMainFrame& frame);

// The state that the control panel's magnitude drop-down shows: "Automatic"
// ticked while the magnitude limit is automatic. (The time drop-down's items
// are the Time menu's commands, TimeCommands.h.)
void RegisterControlPanelCommands(CCommandTable& table, CFrameServices& frame);
