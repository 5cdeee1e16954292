#pragma once

#include <QString>

#include <functional>

class CCommandTable;
class CFrameServices;
class COrbeluneView;
class QPrinter;
class QWidget;

// The File menu's Print, Print preview, Print setup and Page setup, Save as
// image and Image setup, and View > Legend.
//
// Printing needs no printer: where the system has none, the print dialog
// offers a PDF file, so the printing commands stay enabled (print preview
// only stands aside in full screen and night vision). The print service is
// asked about the default printer when a printing command first runs, never
// while the program starts. Margins that leave no room on the paper are
// refused with a message rather than printed as a blank page.
void RegisterPrintCommands(CCommandTable& table, CFrameServices& frame);

// How Print asks where to print: given the printer set up as the program
// keeps it and the dialog's parent, true to print. By default Qt's print
// dialog (with a PDF file among its printers); tests put in their own. An
// empty function restores the dialog; the one in place is returned.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner);

// How Save as image asks for the file: given the parent, the suggested name
// and the filter chosen last (0 BMP, 1 GIF, 2 JPEG, 3 PNG, 4 TIFF), the
// chosen path, or an empty text when cancelled; `filter` then holds the
// filter chosen. By default the file dialog with the five image types.
using ImagePathPrompt = std::function<QString(QWidget* parent, const QString& suggestedName, int& filter)>;
ImagePathPrompt SetImagePathPrompt(ImagePathPrompt prompt);

// The save dialog's filter of the five image types.
QString ImageFileFilter();

// The command line's print: the chart on the default printer, or, without
// one, where the print dialog says (a PDF file); on the printer named
// `printerName` when one is given. No page setup is offered. True when a page
// was printed.
bool PrintFromCommandLine(COrbeluneView& view, QWidget* parent, const QString& printerName);
