#pragma once

#include "Color.h"

#include <QColorDialog>

// The colour chooser of the Colors pages: the toolkit's colour dialog with its
// 16 custom colours kept in the settings (section "Color", values "Custom0" to
// "Custom15", white when missing). The colours are read when the dialog is
// made and written back when it closes, whatever the answer, so that a colour
// defined in one chooser is offered by every later one, also after Cancel and
// in later runs.
class CColorDlg : public QColorDialog {
    Q_OBJECT
public:
    explicit CColorDlg(COLORREF initial = 0, QWidget* parent = nullptr);

    // Runs the dialog; the custom colours go to the settings afterwards.
    int exec() override;

    COLORREF SelectedColor() const;

    // The chooser as the Colors pages use it: starts from `color`; on OK
    // stores the chosen colour there and returns true; on Cancel leaves it.
    static bool Pick(COLORREF& color, QWidget* parent = nullptr);
};
