#pragma once

class QColor;
class QImage;

// The picture in shades of one colour: each pixel keeps its transparency and
// its brightness (as a share of the colour), losing its own hue. Night vision
// draws the program's pictures so, in dim red. `dimming` divides the
// brightness further (3 for the greyed picture of a disabled command).
QImage TintImage(const QImage& image, const QColor& tint, int dimming = 1);
