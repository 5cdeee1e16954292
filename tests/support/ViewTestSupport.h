#pragma once

#include "OrbeluneView.h"

#include <QImage>
#include <QPainter>

// Paints the view once as the window system would, which carries out a
// requested render and clears the request, so that a test can tell whether
// what it does next asks for a new chart (NeedsRender). A view that was never
// shown has no back buffer and draws nothing.
inline void ClearRenderRequest(COrbeluneView& view)
{
    QImage target(1, 1, QImage::Format_RGB32);
    QPainter painter(&target);
    view.OnDraw(painter);
}
