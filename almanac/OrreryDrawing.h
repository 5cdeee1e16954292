#pragma once

#include "OrreryModel.h"

#include <QColor>
#include <QFont>
#include <QRectF>

#include <array>

class COrbeluneDoc;
class QPainter;

// The orrery's picture: a black ground, optionally three dotted axes through
// the Sun with the names of their six directions, optionally the orbit
// curves at half the intensity of their bodies' colours, and the shown
// bodies as dots with their names. Drawn in floating point onto any painter.

// Colours and fonts, taken from the chart's settings so that the orrery looks
// like the chart.
struct SOrreryStyle {
    QColor background = Qt::black;
    // Rows 0 to 9 in the planets' colour order (the Earth takes the Moon's
    // colour), 10 the asteroids', 11 the comets'.
    std::array<QColor, kOrreryBodyCount> bodies;
    // The names: in the planets' label colour, or each in its body's colour.
    QColor label;
    bool labelInBodyColor = false;
    QFont labelFont;
    // The axes in the ecliptic grid's colour; their names in the lines' label
    // colour (or the ecliptic's colour).
    QColor axis;
    QColor axisLabel;
    QFont axisLabelFont;
};

// From the document's screen colours, or its night-vision colours while
// `nightVision` is set; the screen fonts. The ground stays black.
SOrreryStyle OrreryStyleOf(const COrbeluneDoc& doc, bool nightVision);

// A curve's colour: each channel of its body's colour halved, cut to a whole
// number (255 gives 127).
QColor HalfIntensity(const QColor& color);

// Draws the whole orrery into `rect` and stores the scale it drew at in the
// model.
void RenderOrrery(QPainter& painter, const QRectF& rect, COrreryModel& model, const SOrreryStyle& style);
