#include "PaintTarget.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <cmath>
#include <limits>

bool PaintsPixels(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (device == nullptr)
        return false;
    const int type = device->devType();
    return type == QInternal::Image || type == QInternal::Widget || type == QInternal::Pixmap
        || type == QInternal::Printer;
}

QRect PaintableArea(const QPainter& painter)
{
    constexpr int kEverywhere = std::numeric_limits<int>::max() / 4;
    if (!PaintsPixels(painter))
        return QRect(QPoint(-kEverywhere, -kEverywhere), QPoint(kEverywhere, kEverywhere));
    const QPaintDevice* device = painter.device();
    QRectF area = painter.combinedTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    if (painter.hasClipping())
        area = area.intersected(painter.clipBoundingRect());
    return area.toAlignedRect();
}

QImage* SharedTarget(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    QPaintEngine* engine = painter.paintEngine();
    if (device == nullptr || engine == nullptr || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* target = device->devType() == QInternal::Widget ? engine->paintDevice() : device;
    if (target == nullptr || target->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(target);
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || image->devicePixelRatio() != 1.0 || !image->isDetached())
        return nullptr;
    if (painter.hasClipping() || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx())
        || transform.dy() != std::floor(transform.dy()))
        return nullptr;
    // A window's painter paints only inside its system clip: the whole
    // widget, or this way is not taken.
    if (target != device) {
        const QRect widget = transform.mapRect(QRect(0, 0, device->width(), device->height()));
        const QRegion systemClip = engine->systemClip();
        if (!systemClip.isEmpty() && !systemClip.contains(widget))
            return nullptr;
    }
    return image;
}
