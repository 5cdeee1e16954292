#pragma once

#include "Color.h"

#include <QImage>
#include <QString>

#include <array>

class QPainter;

// Star images: small soft discs blended over the chart, in twelve sizes.
// Each is made from a white source disc whose alpha gives its shape, tinted
// once with a colour and premultiplied, so that a draw is one blended copy.

inline constexpr int kStarImageSizes = 12;
inline constexpr int kStarColorClasses = 12;
// Sides of the twelve sizes, in pixels; odd, so an image centres exactly.
inline constexpr std::array<int, kStarImageSizes> kStarImageSide = {3, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};

// The white source disc of a size: opaque in its core, fading towards the
// rim. Size 0 is a plus sign, size 1 a fuller dot of the same side.
QImage MakeStarSourceImage(int sizeIndex);

// One image in one colour.
class CStarBitmap {
public:
    // A 32-bit copy of the source; false (and an empty image) when the source
    // is empty.
    bool CreateFromBitmap(const QImage& source);
    // Multiplies the pixels by the colour and premultiplies them by their
    // alpha; false when there is no image.
    bool Tint(COLORREF color);

    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

// The view's star images: the screen set, the night-vision set and one set
// per colour class, addressed as one run of entries 12 x (colour + 2) + size.
class CStarSpriteSet {
public:
    CStarSpriteSet();

    void BuildScreenSprites(COLORREF color);
    void BuildNightSprites(COLORREF color);
    void BuildSpectralSprites();

    // Draws an image centred on (x, y): colour -2 the screen set, -1 the
    // night-vision set, 0 to 11 a colour class; size 0 to 11. Anything else
    // draws nothing.
    void DrawSprite(QPainter& painter, int x, int y, int colour, int size) const;

    const CStarBitmap& Sprite(int colour, int size) const;

private:
    void Build(int colour, COLORREF tint);

    std::array<QImage, kStarImageSizes> m_sources;
    std::array<CStarBitmap, kStarImageSizes*(kStarColorClasses + 2)> m_sprites;
};

// The colour of a colour class 0 (reddest) to 11 (bluest).
COLORREF StarColorClassColor(int colorClass);
// The label of a colour class in the colour key: its temperature in
// thousands of kelvin, "2" to "40"; empty outside 0 to 11.
QString GetColorKeyLabel(int colorClass);
