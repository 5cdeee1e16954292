/*
 * Converts between the stored font record and QFont. Both ToQFont overloads share BaseFont for
 * face, weight and style. They differ only in sizing: points, or pixels for a given resolution.
 */
#include "QtFont.h"

#include <algorithm>
#include <cmath>

namespace {

QFont BaseFont(const SLogFont& font)
{
    QFont result(font.lfFaceName);
    // QFont's weights use the same 1..1000 scale; 0 means "whatever the face has".
    if (font.lfWeight > 0)
        result.setWeight(static_cast<QFont::Weight>(std::min(font.lfWeight, kMaxFontWeight)));
    result.setItalic(font.lfItalic);
    result.setUnderline(font.lfUnderline);
    result.setStrikeOut(font.lfStrikeOut);
    return result;
}

} // namespace

QFont ToQFont(const SLogFont& font)
{
    QFont result = BaseFont(font);
    // A height of zero or less keeps QFont's default size.
    if (font.lfHeight > 0)
        result.setPointSize(font.lfHeight);
    return result;
}

QFont ToQFont(const SLogFont& font, int dotsPerInchY)
{
    QFont result = BaseFont(font);
    const int pixels = PointsToPixels(font.lfHeight, dotsPerInchY);
    // A non-positive pixel result also keeps the default size.
    if (pixels > 0)
        result.setPixelSize(pixels);
    return result;
}

SLogFont FromQFont(const QFont& font, int dotsPerInchY)
{
    SLogFont result;
    // pointSizeF is -1 for a font sized in pixels, so such fonts take the pixel branch.
    if (font.pointSizeF() > 0)
        result.lfHeight = static_cast<int>(std::lround(font.pointSizeF()));
    else
        result.lfHeight = PixelsToPoints(font.pixelSize(), dotsPerInchY);
    result.lfWeight = font.weight();
    result.lfItalic = font.italic();
    result.lfUnderline = font.underline();
    result.lfStrikeOut = font.strikeOut();
    result.lfFaceName = font.family();
    return result;
}
