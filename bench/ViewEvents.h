#pragma once

#include "OrbeluneView.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

// What the window system does to the chart view in the painting benchmarks:
// a paint into the target, and a mouse event at a point.
inline void PaintView(COrbeluneView& view, QImage& target)
{
    QPainter painter(&target);
    view.OnDraw(painter);
}

inline void SendMouse(COrbeluneView& view, QEvent::Type type, QPointF point, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, point, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}
