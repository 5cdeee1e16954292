#include "PrintChart.h"

#include "OrbeluneView.h"

#include <QPainter>
#include <QPrinter>

bool PrintChart(COrbeluneView& view, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    view.OnDraw(painter);
    const bool printed = painter.end();
    view.RequestRender();
    return printed;
}
