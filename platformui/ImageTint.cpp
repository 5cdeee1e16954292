#include "ImageTint.h"

#include <QColor>
#include <QImage>

namespace {

// The pictures are drawn dark on light; tinted for a dark ground, their ink
// becomes the brightest part and their light fills the dimmest, no darker than this.
constexpr int kMinimumBrightness = 96;

} // namespace

QImage TintImage(const QImage& image, const QColor& tint, int dimming)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage tinted(source.size(), QImage::Format_ARGB32);
    const int scale = 255 * (dimming > 0 ? dimming : 1);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int brightness = qMax(255 - qGray(in[x]) / 2, kMinimumBrightness);
            out[x] = qRgba(tint.red() * brightness / scale, tint.green() * brightness / scale,
                           tint.blue() * brightness / scale, qAlpha(in[x]));
        }
    }
    return tinted;
}
