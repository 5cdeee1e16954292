#include "InkProbe.h"

bool HasInk(const QImage& image, int x, int y, QColor pure)
{
    if (!image.rect().contains(x, y))
        return false;
    const QColor pixel(image.pixel(x, y));
    const int channels[3] = {pixel.red(), pixel.green(), pixel.blue()};
    const int wanted = pure.red() != 0 ? 0 : pure.green() != 0 ? 1 : 2;
    // A quarter-covered pixel still counts; anything tinted otherwise does not.
    constexpr int kMinimum = 40;
    for (int i = 0; i < 3; ++i) {
        if (i == wanted ? channels[i] < kMinimum : channels[i] * 2 > channels[wanted])
            return false;
    }
    return true;
}
