#pragma once

class CCommandTable;
class CFrameServices;
class COrbeluneDoc;

// The show toggles of the "Objects" and "Lines" toolbars: each switches one
// chart layer on or off by inverting one show flag of the document's display
// settings, and asks for a render. The flags are the same ones the settings
// sheets edit and the settings and chart files keep, so a button shows pressed
// whenever its layer is on, whoever switched it.

// The document flag a toggle command inverts, or null for another id.
bool* ShowFlagOf(COrbeluneDoc& doc, int commandId);

void RegisterShowCommands(CCommandTable& table, CFrameServices& frame);
