#pragma once

#include "AppTestSupport.h"
#include "ChartTypes.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// The windows of the running program, each opened as the user opens it
// (through its command, a button of another window, the chart's context menu
// or a measurement on the chart), for the tests that look at every one.

// Gives a window the keys, as the user's click on it would.
void Activate(QWidget* window);

using WalkWindow = std::function<void(QWidget*)>;
// Shows a window of the program and walks it while it is up; then the window
// is cancelled or closed.
using ShowWindow = std::function<void(CMainFrame&, const WalkWindow&)>;

// A modal dialog that a command opens.
ShowWindow ByCommand(int command);
// A modal dialog that a button of another opens, the button by its text or
// its object name.
ShowWindow ByButton(ShowWindow outer, const QString& buttonText);
// A dialog of the chart's context menu, on an object.
ShowWindow ByContextMenu(int command, SObjectRef object);
// The angular separation that ends a measurement on the chart, from its
// middle to a point beside it.
ShowWindow ByMeasuring();
// A window that a command shows beside the main window.
ShowWindow Modeless(int command, const char* className);

// Every dialog and window of the program, by the name the tests give it. Qt's
// own dialogs (files, printer, page of the printer, print preview, colours,
// fonts, messages) are left out.
std::vector<std::pair<const char*, ShowWindow>> EveryWindow();

// The shipped program, its window the active one.
class CActiveProgramTest : public CShippedProgramTest {
protected:
    void SetUp() override;
};
