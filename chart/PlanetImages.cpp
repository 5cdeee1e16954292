// Soft-disc images of the solar-system bodies, tinted once per colour.

#include "PlanetImages.h"

#include "Color.h"
#include "OrbeluneDoc.h"

#include <QPainter>

CPlanetSpriteSet::CPlanetSpriteSet()
{
    for (int size = 0; size < kStarImageSizes; ++size)
        m_sources[static_cast<std::size_t>(size)] = MakeStarSourceImage(size);
}

void CPlanetSpriteSet::Build(const COrbeluneDoc& doc, int scheme, bool nightVision)
{
    const COLORREF colors[kPlanetImageGroups] = {
        doc.m_planetsSunColor[scheme],     doc.m_planetsMercuryColor[scheme], doc.m_planetsVenusColor[scheme],
        doc.m_planetsMoonColor[scheme],    doc.m_planetsMarsColor[scheme],    doc.m_planetsJupiterColor[scheme],
        doc.m_planetsSaturnColor[scheme],  doc.m_planetsUranusColor[scheme],  doc.m_planetsNeptuneColor[scheme],
        doc.m_planetsPlutoColor[scheme],   doc.m_planetsPlanetMoonColor[scheme],
        doc.m_planetsPlanetDarkSideColor[scheme]};
    auto& set = nightVision ? m_night : m_screen;
    for (int group = 0; group < kPlanetImageGroups; ++group) {
        for (int size = 0; size < kStarImageSizes; ++size) {
            CStarBitmap& image = set[static_cast<std::size_t>(kStarImageSizes * group + size)];
            if (image.CreateFromBitmap(m_sources[static_cast<std::size_t>(size)]))
                image.Tint(colors[group]);
        }
    }
}

void CPlanetSpriteSet::BuildScreenSprites(const COrbeluneDoc& doc)
{
    Build(doc, ColorSchemeScreen, false);
}

void CPlanetSpriteSet::BuildNightSprites(const COrbeluneDoc& doc)
{
    Build(doc, ColorSchemeNightVision, true);
}

const CStarBitmap& CPlanetSpriteSet::Sprite(int group, int size, bool nightVision) const
{
    static const CStarBitmap empty;
    if (group < 0 || group >= kPlanetImageGroups || size < 0 || size >= kStarImageSizes)
        return empty;
    const auto& set = nightVision ? m_night : m_screen;
    return set[static_cast<std::size_t>(kStarImageSizes * group + size)];
}

void CPlanetSpriteSet::DrawSprite(QPainter& painter, int x, int y, int group, int size, bool nightVision) const
{
    const QImage& image = Sprite(group, size, nightVision).Image();
    if (image.isNull())
        return;
    const int half = kStarImageSide[static_cast<std::size_t>(size)] / 2;
    painter.drawImage(QPoint(x - half, y - half), image);
}
