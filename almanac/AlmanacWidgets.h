#pragma once

#include <QString>

class QColor;
class QDialog;
class QFrame;
class QHBoxLayout;
class QIcon;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Pieces that the almanac dialogs share: the step and go-to buttons with
// their pictures, the bottom row of buttons, rules and value texts. Sizes are
// in dialog units of the parent's font (DialogUnits.h).

// Dialog units of `widget`'s font in pixels, across and down.
int DialogUnitsX(const QWidget* widget, int units);
int DialogUnitsY(const QWidget* widget, int units);

// The step triangle, 8 x 15 pixels, pointing left (back) or right (forward).
QIcon StepTriangleIcon(bool forward, const QColor& color);

// A step button (25 x 14 units, the triangle) and a go-to button (25 x 14
// units, the go-to arrow), neither of them a default button.
QPushButton* MakeStepButton(QWidget* parent, bool forward);
QPushButton* MakeGoToButton(QWidget* parent);

// A push button of the dialogs' bottom row, at least 50 units wide.
QPushButton* MakeRowButton(QWidget* parent, const QString& text, const QString& name);

// The dialogs' bottom, added to `layout` (which then keeps its size hint):
// an etched line, then OK (the default button, accepting the dialog) and
// Copy at the right. Returns Copy, for the dialog to connect to its report.
QPushButton* AddOkCopyRow(QDialog* dialog, QVBoxLayout* layout);

// An etched horizontal line, and the thin grey rule under a column heading.
QFrame* MakeEtchedLine(QWidget* parent);
QFrame* MakeHeadingRule(QWidget* parent);

// A text shown as it is (never markup, no mnemonic), selectable for copying.
QLabel* MakeValueLabel(QWidget* parent, const QString& name);

// "Date:" (or another label) with the back button, the centred text between
// them and the forward button, as the top row of the stepped dialogs.
struct SStepRow {
    QHBoxLayout* layout = nullptr;
    QPushButton* back = nullptr;
    QLabel* text = nullptr;
    QPushButton* forward = nullptr;
};
SStepRow MakeStepRow(QWidget* parent, const QString& label, int textWidthUnits);
