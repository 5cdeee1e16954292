#pragma once

class QColor;
class QImage;

// The picture in shades of one colour, for a dark ground: each pixel keeps its
// transparency and loses its hue; the picture's dark ink becomes the full
// colour and its lighter parts dimmer shares of it. Night vision draws the
// program's pictures so, in dim red on black. `dimming` divides the
// brightness further (3 for the greyed picture of a disabled command).
QImage TintImage(const QImage& image, const QColor& tint, int dimming = 1);
