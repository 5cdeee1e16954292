#include "FinderCircleLayer.h"

#include "Angles.h"
#include "Color.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QPainter>

#include <cmath>

namespace {

// Printed pen width in millimetres.
constexpr double kPenMm = 0.2;

} // namespace

int FinderCircleRadius(int degrees, int minutes, double pixelsPerRadian)
{
    return TruncToInt(pixelsPerRadian * DmsToRadians(degrees, minutes, 0) * 0.5);
}

void DrawFinderCircles(QPainter& painter, COrbeluneView& view, int cx, int cy, const QRect& chart)
{
    const COrbeluneDoc& doc = *view.GetDocument();
    const int diameters[3][2] = {{doc.m_finderCirclesCircle1Deg, doc.m_finderCirclesCircle1Min},
                                 {doc.m_finderCirclesCircle2Deg, doc.m_finderCirclesCircle2Min},
                                 {doc.m_finderCirclesCircle3Deg, doc.m_finderCirclesCircle3Min}};
    const double w = chart.width();
    const double h = chart.height();
    const int diagonal = TruncToInt(std::sqrt(w * w + h * h));

    const int scheme = view.GetColorScheme(painter);
    const COLORREF color = view.IsBlackAndWhite(painter) ? RGB(0, 0, 0) : doc.m_finderCirclesCircleColor[scheme];
    QPen pen(ToQColor(color));
    pen.setWidth(COrbeluneView::IsPrinting(painter) ? TruncToInt(view.m_pixelsPerMm * kPenMm + 0.5) : 1);

    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& d : diameters) {
        const int r = FinderCircleRadius(d[0], d[1], view.m_pixelsPerRadian);
        // A circle that cannot fit on the chart shows nothing useful.
        if (r >= diagonal)
            continue;
        if (r == 0)
            painter.drawPoint(cx, cy); // a zero field still marks the centre
        else
            painter.drawEllipse(QPoint(cx, cy), r, r);
    }
    painter.restore();
}
