#include "ColorDlg.h"

#include "RegistryKey.h"

namespace {

const QString kColorSection = QStringLiteral("Color");
// The colour of a custom entry the settings do not hold.
constexpr COLORREF kWhite = RGB(255, 255, 255);

QString CustomName(int index)
{
    return QStringLiteral("Custom%1").arg(index);
}

} // namespace

CColorDlg::CColorDlg(COLORREF initial, QWidget* parent)
    : QColorDialog(ToQColor(initial), parent)
{
    // The program's own dialog, so that it looks and behaves the same on every
    // desktop and keeps its custom colours where the program keeps them.
    setOption(QColorDialog::DontUseNativeDialog);
    LoadCustomColors();
}

int CColorDlg::exec()
{
    const int result = QColorDialog::exec();
    SaveCustomColors();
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

void CColorDlg::LoadCustomColors()
{
    CRegistryKey key;
    const bool open = CreateRegistryKey(key, kColorSection);
    for (int i = 0; i < kCustomColorCount && i < QColorDialog::customCount(); ++i) {
        COLORREF color = kWhite;
        if (!open || !key.Read(CustomName(i), color) || color > kMaxColor)
            color = kWhite;
        QColorDialog::setCustomColor(i, ToQColor(color));
    }
}

void CColorDlg::SaveCustomColors()
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kColorSection))
        return;
    for (int i = 0; i < kCustomColorCount && i < QColorDialog::customCount(); ++i)
        key.Write(CustomName(i), FromQColor(QColorDialog::customColor(i)));
}
