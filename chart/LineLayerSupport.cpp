#include "LineLayerSupport.h"

#include "Angles.h"
#include "ClippedLine.h"
#include "OrbeluneView.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>

QPen LinePen(const QPainter& painter, const COrbeluneView& view, const COLORREF color[3], double paperMm)
{
    const COLORREF c = view.IsBlackAndWhite(painter) ? RGB(0, 0, 0) : color[view.GetColorScheme(painter)];
    const int width = COrbeluneView::IsPrinting(painter) ? TruncToInt(paperMm * view.m_pixelsPerMm + 0.5) : 1;
    return QPen(ToQColor(c), width);
}

void DrawSegmentOfDate(QPainter& painter, COrbeluneView& view, double ra1, double dec1, double ra2, double dec2,
                       int cx, int cy, const QRect& chart)
{
    QPoint a;
    QPoint b;
    if (!view.ProjectToChart(ra1, dec1, cx, cy, chart.height(), a)
        || !view.ProjectToChart(ra2, dec2, cx, cy, chart.height(), b))
        return;
    int line[4] = {a.x(), a.y(), b.x(), b.y()};
    DrawClippedLine(painter, line, cx, cy, chart);
}

void SelectLabelStyle(QPainter& painter, const COrbeluneView& view, const COLORREF color[3], const SLogFont font[2])
{
    const COLORREF c = view.IsBlackAndWhite(painter) ? RGB(0, 0, 0) : color[view.GetColorScheme(painter)];
    painter.setPen(ToQColor(c));
    painter.setFont(ToQFont(font[view.GetFontScheme(painter)], painter.device()->logicalDpiY()));
    painter.setBackgroundMode(Qt::TransparentMode);
}

void DrawCentredLabel(QPainter& painter, QPoint point, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(painter.font(), painter.device());
    painter.drawText(QPoint(point.x() - metrics.horizontalAdvance(text) / 2, point.y()), text);
}
