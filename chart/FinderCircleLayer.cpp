#include "FinderCircleLayer.h"

#include "Angles.h"
#include "Color.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "QtColor.h"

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

void DrawFinderCircles(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    const int diameters[3][2] = {{doc.m_finderCirclesCircle1Deg, doc.m_finderCirclesCircle1Min},
                                 {doc.m_finderCirclesCircle2Deg, doc.m_finderCirclesCircle2Min},
                                 {doc.m_finderCirclesCircle3Deg, doc.m_finderCirclesCircle3Min}};
    const double w = chart.Chart().width();
    const double h = chart.Chart().height();
    const int diagonal = TruncToInt(std::sqrt(w * w + h * h));
    const int cx = chart.Cx();
    const int cy = chart.Cy();

    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(doc.m_finderCirclesCircleColor)), chart.PenWidth(kPenMm)));
    painter.setBrush(Qt::NoBrush);
    for (const auto& d : diameters) {
        const int r = FinderCircleRadius(d[0], d[1], chart.geometry.m_pixelsPerRadian);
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
