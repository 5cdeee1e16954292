#include "LogFont.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace {

// Points per inch, the unit in which stored font sizes are given.
constexpr int kPointsPerInch = 72;

// number × numerator / denominator rounded to the nearest integer, halves
// away from zero, computed without intermediate overflow.
int ScaleRounded(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    const long long product = static_cast<long long>(number) * numerator;
    const long double exact = static_cast<long double>(product) / denominator;
    return static_cast<int>(std::llround(exact));
}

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

int PointsToPixels(int points, int dotsPerInch)
{
    return ScaleRounded(points, dotsPerInch, kPointsPerInch);
}

int PixelsToPoints(int pixels, int dotsPerInch)
{
    return ScaleRounded(pixels, kPointsPerInch, dotsPerInch);
}

QFont ToQFont(const SLogFont& font)
{
    QFont result = BaseFont(font);
    if (font.lfHeight > 0)
        result.setPointSize(font.lfHeight);
    return result;
}

QFont ToQFont(const SLogFont& font, int dotsPerInchY)
{
    QFont result = BaseFont(font);
    const int pixels = PointsToPixels(font.lfHeight, dotsPerInchY);
    if (pixels > 0)
        result.setPixelSize(pixels);
    return result;
}

SLogFont FromQFont(const QFont& font, int dotsPerInchY)
{
    SLogFont result;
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

bool IsValidFont(const SLogFont& font)
{
    return font.lfHeight >= kMinFontPoints && font.lfHeight <= kMaxFontPoints
        && font.lfWeight >= 0 && font.lfWeight <= kMaxFontWeight;
}
