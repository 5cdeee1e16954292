#pragma once

class CCommandTable;
class CFrameServices;

// The properties of the object under the chart's pointer: the context menu's
// Properties (for the object of the last right click) and the double click
// in properties mode. The dialog's Center and Lock act on the chart view's
// target; its go-to buttons take over the time.
void RegisterChartObjectCommands(CCommandTable& table, CFrameServices& frame);
