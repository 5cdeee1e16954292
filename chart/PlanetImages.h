#pragma once

#include "StarSprites.h"

#include <array>

class COrbeluneDoc;
class QPainter;

// The images of the Sun, the Moon, the planets and their moons when they are
// drawn as soft discs sized by magnitude: twelve colour groups (the ten bodies
// by SolarSystemIndex, the planetary moons, the dark side) in the twelve star
// image sizes, once in the screen colours and once in the night-vision ones.
inline constexpr int kPlanetImageGroups = 12;

class CPlanetSpriteSet {
public:
    CPlanetSpriteSet();

    // Tints every image with the document's body colours of the screen or
    // the night-vision scheme; again whenever those colours change.
    void BuildScreenSprites(const COrbeluneDoc& doc);
    void BuildNightSprites(const COrbeluneDoc& doc);

    // Draws the image of a group (0 to 11) and size (0 to 11) centred on
    // (x, y), from the night-vision set when asked; anything else draws nothing.
    void DrawSprite(QPainter& painter, int x, int y, int group, int size, bool nightVision) const;

    const CStarBitmap& Sprite(int group, int size, bool nightVision) const;

private:
    void Build(const COrbeluneDoc& doc, int scheme, bool nightVision);

    std::array<QImage, kStarImageSizes> m_sources;
    std::array<CStarBitmap, kPlanetImageGroups * kStarImageSizes> m_screen;
    std::array<CStarBitmap, kPlanetImageGroups * kStarImageSizes> m_night;
};
