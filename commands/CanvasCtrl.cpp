#include "CanvasCtrl.h"

#include <QPainter>
#include <QResizeEvent>

CCanvasCtrl::CCanvasCtrl(QWidget* parent)
    : QWidget(parent)
{
    // The image covers every pixel: nothing needs erasing before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateBuffer();
}

void CCanvasCtrl::SetBackground(const QColor& color)
{
    m_background = color;
}

QColor CCanvasCtrl::Background() const
{
    return m_background.isValid() ? m_background : palette().color(QPalette::Window);
}

void CCanvasCtrl::CreateBuffer()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    m_image = QImage(size, QImage::Format_RGB32);
    // A fresh image holds whatever memory it was given: fill it before it
    // can be shown.
    m_image.fill(Background());
}

void CCanvasCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CreateBuffer();
    emit Resized();
}

void CCanvasCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}
