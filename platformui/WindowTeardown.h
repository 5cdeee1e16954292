#pragma once

class QWidget;

// A window's destructor calls this before anything of the window goes. As
// its controls are torn down, by the destructor itself or by QWidget's after
// it (once the window's own part is gone), they tell of losing the focus or
// being hidden: a field's editingFinished, an editable box's choice, the
// application's focusChanged. None of that may reach the window's handlers,
// which would run on a window half gone. Cuts every connection to the
// window from itself, from the objects it owns and from the application.
void DisconnectForTeardown(QWidget* window);
