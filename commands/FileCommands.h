#pragma once

#include <QString>

#include <functional>

class CCommandTable;
class CFrameServices;
class COrbeluneDoc;
class QWidget;

// The File menu's Save, Save as and Send by e-mail, and the registration of
// the chart's document commands: Map > Description and Map > Information,
// and the context menu's path entries.

// How Save as asks for the file to write: given the dialog's parent and the
// suggested path, the chosen path, or an empty text when the user cancelled.
// By default the desktop's file dialog with the filter "Orbelune Map
// (*.orbelunemap)"; tests put in their own. An empty function restores the
// dialog; the prompt that was in place is returned.
using SavePathPrompt = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
SavePathPrompt SetSavePathPrompt(SavePathPrompt prompt);

// File > Save (saveAs false) and File > Save as (true). A chart without a
// file, or whose file may not be written, goes through Save as. The chart is
// written whole or not at all; a failure shows why. Returns the absolute path
// written, or an empty text when nothing was saved (cancelled or failed);
// the caller then gives the window the chart's new name and puts the file at
// the top of the recent maps.
QString SaveMap(COrbeluneDoc& doc, QWidget* parent, bool saveAs);

// The file name a chart goes by: its file's name, or "Map" plus the map
// extension for a chart that was never saved.
QString MapFileName(const COrbeluneDoc& doc);

// Whether the desktop's mail hand-off (xdg-email) is installed.
bool IsMailAvailable();

// File > Send by e-mail: the chart, as it is now, written to a new temporary
// file under its own name (the chart's file and name stay as they are) and
// handed to the desktop's mail program as an attachment. A file that cannot
// be written, or a mail program that does not start, is reported. True when
// the mail program was started. The copies of earlier mails that are more
// than a day old are removed first (RemoveOldMailCopies).
bool SendMapByEmail(COrbeluneDoc& doc);

// Removes the copies that Send by e-mail left in the temporary folder more
// than a day ago: the folders "orbelune-mail-XXXXXX" of this user, of this
// run and of earlier ones. A younger copy stays, since the mail program reads
// its attachment only when the message is sent, which may be hours after it
// was handed over; the program therefore removes none at its exit, but at
// every start and with every new mail.
// The copies' age is measured by the computer's universal time as
// DefaultClocks() reads it.
void RemoveOldMailCopies();

// Registers File > Send by e-mail (left out of the menus when the system has
// no xdg-email; looked up once, when the main window is built), Map >
// Description and Map > Information, the description shown after a chart is
// opened, and the context menu's Add path, Edit path, Delete path and Path
// position time, which act on the object (and path position) of the chart
// view's last right click. Save and Save as belong to the application, which
// keeps the recent maps.
void RegisterFileCommands(CCommandTable& table, CFrameServices& frame);
