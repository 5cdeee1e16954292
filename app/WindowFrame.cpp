#include "WindowFrame.h"

#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

std::function<QMargins(const QWidget&)>& MarginsSource()
{
    static std::function<QMargins(const QWidget&)> source;
    return source;
}

} // namespace

QMargins WindowFrameMargins(const QWidget& window)
{
    if (const auto& source = MarginsSource())
        return source(window);
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void SetWindowFrameMarginsSource(std::function<QMargins(const QWidget&)> source)
{
    MarginsSource() = std::move(source);
}

QRect FramedRectInWorkArea(const QRect& workArea, const QMargins& frame)
{
    return workArea.marginsRemoved(frame);
}
