#include "CompassRoseLayer.h"

#include "Angles.h"
#include "Color.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "QtColor.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {

// Printed line width in millimetres.
constexpr double kPenMm = 0.25;

} // namespace

SCompassRoseSizes CompassRoseSizes(int letterWidth, int letterHeight)
{
    const double eh = letterHeight;
    SCompassRoseSizes s;
    s.cardinalLength = TruncToInt(2.0 * eh);
    s.cardinalHalfWidth = TruncToInt(2.0 * eh * 0.25);
    s.ordinalOffset = TruncToInt(1.25 * eh);
    s.ordinalHalfWidth = TruncToInt(1.25 * eh * 0.25);
    const int k = TruncToInt(1.125 * eh);
    s.radius = TruncToInt(std::sqrt(2.0 * k * k));
    s.gapX = (4 * letterWidth) / 3;
    s.gapY = (2 * letterHeight) / 3;
    return s;
}

QPoint CompassRoseCentre(int position, const QRect& area, int cx, int cy, int letterWidth, int letterHeight)
{
    const int length = CompassRoseSizes(letterWidth, letterHeight).cardinalLength;
    const int h = (3 * letterHeight) / 2;
    // QRect's right and bottom are the last pixels inside; the rose keeps its
    // distance from the edge lines just past them.
    const int left = area.left() + 3 * letterWidth + length;
    const int right = area.left() + area.width() - 3 * letterWidth - length;
    const int top = area.top() + h + length;
    const int bottom = area.top() + area.height() - h - length;
    switch (position) {
    case 0:
        return {left, top};
    case 1:
        return {right, top};
    case 2:
        return {cx, cy};
    case 3:
        return {left, bottom};
    case 4:
        return {right, bottom};
    default:
        return {0, 0};
    }
}

QPoint CompassRoseOffset(double u, double v, double s, double c, bool flipX, bool flipY)
{
    int tx = TruncToInt(u * c + v * s);
    int ty = TruncToInt(v * c - u * s);
    if (flipX)
        tx = -tx;
    if (flipY)
        ty = -ty;
    return {tx, ty};
}

void DrawCompassRose(QPainter& painter, const SChartContext& chart)
{
    const COrbeluneDoc& doc = chart.doc;
    const QRect area = chart.Chart();
    auto colorOf = [&](const COLORREF* colors) { return ToQColor(chart.Color(colors)); };
    const QColor cardinalColor = colorOf(doc.m_compassRoseCardinalArrowColor);
    const QColor ordinalColor = colorOf(doc.m_compassRoseOrdinalArrowColor);
    const QColor labelColor = colorOf(doc.m_compassRoseLabelColor);
    const int width = chart.PenWidth(kPenMm);
    auto penOf = [width](const QColor& color) {
        QPen pen(color);
        pen.setWidth(width);
        return pen;
    };

    painter.save();
    const QFont font = chart.Font(doc.m_compassRoseLabelFont);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const int ew = metrics.horizontalAdvance(QStringLiteral("E"));
    const int eh = metrics.height();
    const SCompassRoseSizes size = CompassRoseSizes(ew, eh);

    const SCoordSpan& centre = chart.geometry.m_equSpan;
    const double theta = chart.projector.NorthAngle(centre.centerLon, centre.centerLat);
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const QPoint roseCentre = CompassRoseCentre(doc.m_compassRosePosition, area, chart.Cx(), chart.Cy(), ew, eh);
    auto place = [&](double u, double v) {
        return roseCentre + CompassRoseOffset(u, v, s, c, doc.m_viewFlipX, doc.m_viewFlipY);
    };
    auto polygon = [&](const double (&points)[4][2]) {
        QPolygon p;
        for (const auto& uv : points)
            p << place(uv[0], uv[1]);
        painter.drawPolygon(p);
    };

    // The circle is not turned.
    painter.setPen(penOf(labelColor));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(roseCentre, size.radius, size.radius);

    // Each thin diamond is two opposite arrows; the cardinal ones go on top.
    const double lo = size.ordinalOffset, qo = size.ordinalHalfWidth;
    painter.setPen(penOf(ordinalColor));
    painter.setBrush(ordinalColor);
    polygon({{qo, -qo}, {-lo, -lo}, {-qo, qo}, {lo, lo}});   // north-east and south-west
    polygon({{lo, -lo}, {-qo, -qo}, {-lo, lo}, {qo, qo}});   // north-west and south-east
    const double lc = size.cardinalLength, qc = size.cardinalHalfWidth;
    painter.setPen(penOf(cardinalColor));
    painter.setBrush(cardinalColor);
    polygon({{qc, 0.0}, {0.0, -lc}, {-qc, 0.0}, {0.0, lc}}); // north and south
    polygon({{lc, 0.0}, {0.0, -qc}, {-lc, 0.0}, {0.0, qc}}); // west and east

    // The letters, each centred on its anchor; they turn and mirror in place,
    // their glyphs do not.
    painter.setPen(labelColor);
    painter.setBackgroundMode(Qt::TransparentMode);
    struct SLetter {
        const char* text;
        double u, v;
    };
    const SLetter letters[4] = {{"W", lc + size.gapX, 0.0},
                                {"N", 0.0, -(lc + size.gapY)},
                                {"E", -(lc + size.gapX), 0.0},
                                {"S", 0.0, lc + size.gapY}};
    for (const SLetter& letter : letters) {
        const QString text = QString::fromLatin1(letter.text);
        const QPoint anchor = place(letter.u, letter.v);
        const int x = anchor.x() - metrics.horizontalAdvance(text) / 2;
        const int y = anchor.y() - metrics.height() / 2;
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
    }
    painter.restore();
}
