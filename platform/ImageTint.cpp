#include "ImageTint.h"

#include <QColor>
#include <QImage>

namespace {

// Dark ink would vanish on a dark ground: the darkest pixels keep this much.
constexpr int kMinimumBrightness = 64;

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
            const int brightness = qMax(qGray(in[x]), kMinimumBrightness);
            out[x] = qRgba(tint.red() * brightness / scale, tint.green() * brightness / scale,
                           tint.blue() * brightness / scale, qAlpha(in[x]));
        }
    }
    return tinted;
}
