/*
 * Converts between stored COLORREF values and QColor, channel by channel, without alpha.
 */
#include "QtColor.h"

QColor ToQColor(COLORREF color)
{
    return QColor(static_cast<int>(GetRValue(color)), static_cast<int>(GetGValue(color)),
                  static_cast<int>(GetBValue(color)));
}

COLORREF FromQColor(const QColor& color)
{
    // Converts colours specified as HSV or CMYK to RGB before their channels are read.
    const QColor rgb = color.toRgb();
    return RGB(static_cast<unsigned>(rgb.red()), static_cast<unsigned>(rgb.green()),
               static_cast<unsigned>(rgb.blue()));
}
