#pragma once

class QWidget;

// A window's destructor calls this last, while the window is still whole.
// QWidget's destructor, which runs after it, hides the window and takes the
// focus from the control that holds it, and the control tells of that: a
// field's editingFinished, an editable box's choice, the application's
// focusChanged. By then the window is a bare QWidget, and a handler of its
// own would run on an object that no longer is what the handler expects.
// Cuts every connection to the window from itself, from the objects it owns
// and from the application, so that its teardown runs none of its handlers.
void DisconnectForTeardown(QWidget* window);
