#include "DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

// The width that averages the letters of the alphabet, in both cases.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;

int MulDivRounded(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

QRect MapDialogRect(const QFont& font, const QRect& dialogUnits)
{
    const QFontMetrics metrics(font);
    const int baseX = MulDivRounded(metrics.horizontalAdvance(QLatin1String(kAlphabet)), 1, kAlphabetLength);
    const int baseY = metrics.height();
    const int left = MulDivRounded(dialogUnits.left(), baseX, 4);
    const int top = MulDivRounded(dialogUnits.top(), baseY, 8);
    const int right = MulDivRounded(dialogUnits.left() + dialogUnits.width(), baseX, 4);
    const int bottom = MulDivRounded(dialogUnits.top() + dialogUnits.height(), baseY, 8);
    return QRect(left, top, right - left, bottom - top);
}

QRect MapDialogRect(const QWidget* widget, const QRect& dialogUnits)
{
    return MapDialogRect(widget->font(), dialogUnits);
}
