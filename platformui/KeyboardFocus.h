#pragma once

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QTabWidget;
class QWidget;

// Where Tab goes in the program's windows. Tab visits a window's controls in
// the order they were made, unless told otherwise; these put it right where a
// window makes its controls in another order than they stand.

// Tab visits the widgets in the order given, each right after the one before
// it; the rest of the window's order stays as it was.
void SetTabOrder(const QList<QWidget*>& widgets);

// The widgets become the last that Tab visits in their window, keeping their
// order among themselves: for the buttons that close a dialog, when controls
// are added after them (the pages of a sheet). Not for the buttons of a
// button box: the box keeps its own place, from which Tab goes on to its
// first button.
void MoveToEndOfTabOrder(const QList<QWidget*>& widgets);

// The buttons of a group of options are one stop for Tab, and it is the
// chosen option (the first while none is chosen), so that Tab into the group
// shows what is chosen and Space there changes nothing; the arrow keys move
// the choice within the group. Call once the group holds its buttons; the
// stop follows the choice from then on, whoever makes it. The buttons are
// those of a button group, or option buttons that share their parent.
void TabToChosenOption(const QList<QAbstractButton*>& buttons);
void TabToChosenOption(const QButtonGroup* group);

// Ctrl+Tab and Ctrl+PageDown turn to the next page of `tabs`, Ctrl+Shift+Tab
// and Ctrl+PageUp to the one before, round at the ends, wherever the focus is
// in their window: on a page, on the tabs, or on the window's own buttons
// below them (the tabs alone take the keys only from within a page), also in
// a field that takes other keys as its input (a field that records a key). A
// change of page goes through the tabs' currentChanged as a click on a tab
// does.
void TurnPagesByKeys(QTabWidget* tabs);
