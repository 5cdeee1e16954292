#include "LogFont.h"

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

} // namespace

int PointsToPixels(int points, int dotsPerInch)
{
    return ScaleRounded(points, dotsPerInch, kPointsPerInch);
}

int PixelsToPoints(int pixels, int dotsPerInch)
{
    return ScaleRounded(pixels, kPointsPerInch, dotsPerInch);
}

bool IsValidFont(const SLogFont& font)
{
    return font.lfHeight >= kMinFontPoints && font.lfHeight <= kMaxFontPoints
        && font.lfWeight >= 0 && font.lfWeight <= kMaxFontWeight;
}
