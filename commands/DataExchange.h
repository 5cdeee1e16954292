#pragma once

#include <QString>

class QWidget;

// The checks every settings page applies to what the user typed: a whole
// number or a number, within the field's range. A page calls them while it
// reads its controls back; on a bad field the page stays where it is, the
// message says what was expected and the field is selected for correction.

// Message ids of the checks.
inline constexpr int kMsgEnterInteger = 61712;
inline constexpr int kMsgEnterNumber = 61713;
inline constexpr int kMsgEnterIntegerBetween = 61714;
inline constexpr int kMsgEnterNumberBetween = 61715;

// A whole text as an integer: optional blanks around an optional sign and
// decimal digits. False for anything else, also for an empty text or one
// that does not fit an int.
bool ParseIntegerText(const QString& text, int& value);
// A whole text as a finite number written with a decimal point.
bool ParseNumberText(const QString& text, double& value);

// A number as the edit boxes show it: up to 15 significant digits, no
// trailing zeros ("6.5", "-99.9", "10").
QString FormatNumberText(double value);

// Reads an integer or a number from an edit box's text and checks its range.
// On failure shows the message that fits (not a number, or out of range with
// the bounds), puts the focus in `control`, selects its text and returns
// false; `value` is then unchanged.
bool CheckIntegerField(QWidget* control, const QString& text, int minimum, int maximum, int& value);
bool CheckNumberField(QWidget* control, const QString& text, double minimum, double maximum, double& value);
