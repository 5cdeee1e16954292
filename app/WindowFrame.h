#pragma once

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

// The window manager's frame (title bar and borders) around the top-level
// `window`, as the window system reports it: nothing until the window manager
// has framed the shown window, and nothing at all without a window manager.
QMargins WindowFrameMargins(const QWidget& window);

// For the tests, which run without a window manager: what WindowFrameMargins
// answers instead. An empty function returns to the window system's answer.
void SetWindowFrameMarginsSource(std::function<QMargins(const QWidget&)> source);

// The window's own rectangle (without the frame) that puts its whole frame
// in `workArea`, filling it.
QRect FramedRectInWorkArea(const QRect& workArea, const QMargins& frame);
