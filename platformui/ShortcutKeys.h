#pragma once

#include <QKeySequence>
#include <QString>

class QKeyEvent;
class QWidget;

// A key as menus, tooltips and the Customize dialog show it: the toolkit's
// own text, except that a key of the numeric keypad whose name is a sign
// stands apart from the "Num" before it ("Num +", "Num -"), where the
// toolkit would run the two together into "Num++" and "Num+-". Other keypad
// keys keep the toolkit's text ("Num+0", "Num+Enter").
QString ShortcutText(const QKeySequence& key);

// Whether `focus`, the widget that holds the keyboard (the focus widget, or
// the focus of an open drop-down list or menu), takes `event` as input of its
// own: text and the editing keys in a field, the arrows and page keys in a
// list or spin box, Space and F4 that open a drop-down list, Enter that
// confirms a field or a list's choice, and every key without Ctrl, Alt or Meta
// while a drop-down list or menu is open. Such a key must stay with the
// widget instead of running a command that holds the same key.
bool FocusUsesKey(const QWidget* focus, const QKeyEvent& event);
