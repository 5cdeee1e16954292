#include "ColorDlg.h"

#include "QtColor.h"
#include "WindowUtilities.h"

CColorDlg::CColorDlg(COLORREF initial, QWidget* parent)
    : QColorDialog(ToQColor(initial), parent)
{
    // The program's own dialog, so that it looks and behaves the same on every
    // desktop and keeps its custom colours where the program keeps them.
    setOption(QColorDialog::DontUseNativeDialog);
    ::LoadCustomColors();
}

int CColorDlg::exec()
{
    const int result = QColorDialog::exec();
    ::SaveCustomColors();
    return result;
}

COLORREF CColorDlg::SelectedColor() const
{
    return FromQColor(selectedColor());
}

bool CColorDlg::Pick(COLORREF& color, QWidget* parent)
{
    CColorDlg dialog(color, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color = dialog.SelectedColor();
    return true;
}
