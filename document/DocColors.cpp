// The colour and font schemes: every chart colour three times (screen,
// paper, night vision), every chart font twice (screen, paper), their
// built-in values, and their loading and saving.

#include "OrbeluneDoc.h"

#include "RegistryKey.h"
#include "SettingsTable.h"

namespace {

using D = COrbeluneDoc;

// Lets each table write its colours as 0xRRGGBB and leaves the conversion to ColorFromHex. Being
// constexpr, it keeps every table below a compile-time constant.
constexpr COLORREF H(unsigned rrggbb)
{
    return ColorFromHex(rrggbb);
}

// The printed page has one colour and one font per item, without schemes.
constexpr SPageColor kPageColors[] = {
    { "TitleColor", &D::m_pageTitleColor, H(0x000000) },
    { "NoteTextColor", &D::m_pageNoteTextColor, H(0x000000) },
    { "HeadingColor", &D::m_pageHeadingColor, H(0x000000) },
    { "OtherTextColor", &D::m_pageOtherTextColor, H(0x000000) },
    { "BorderColor", &D::m_pageBorderColor, H(0x000000) },
    { "BackgroundColor", &D::m_pageBackgroundColor, H(0xFFFFFF) },
};

// Font weights.
constexpr int kNormal = 400;
// The usual font weights: 400 for normal and 700 for bold, as a font description's weight field
// counts them.
constexpr int kBold = 700;

// Each page font's size in points and its weight. Only the title is 10 points; the other three are
// 8, and the headings are bold like the title.
constexpr SPageFont kPageFonts[] = {
    { "TitleFont", &D::m_pageTitleFont, 10, kBold },
    { "NoteTextFont", &D::m_pageNoteTextFont, 8, kNormal },
    { "HeadingFont", &D::m_pageHeadingFont, 8, kBold },
    { "OtherTextFont", &D::m_pageOtherTextFont, 8, kNormal },
};

// The schemed colours: screen, printer, night vision.
// Background
constexpr SColorItem kBackgroundColors[] = {
    { "NightColor", &D::m_backgroundNightColor, { H(0x000000), H(0xFFFFFF), H(0x000000) } },
    { "DayColor", &D::m_backgroundDayColor, { H(0x0000FF), H(0xFFFFFF), H(0x000000) } },
    { "HorFillColor", &D::m_backgroundHorFillColor, { H(0x333333), H(0xFFFFFF), H(0x000000) } },
};

// Constellations
constexpr SColorItem kConstellationsColors[] = {
    { "BoundaryColor", &D::m_constelsBoundaryColor, { H(0x666666), H(0x999999), H(0x330000) } },
    { "FigureColor", &D::m_constelsFigureColor, { H(0x999999), H(0x666666), H(0x660000) } },
    { "LabelColor", &D::m_constelsLabelColor, { H(0xFFFF00), H(0x333333), H(0xCC0000) } },
};

// Asterisms
constexpr SColorItem kAsterismsColors[] = {
    { "FigureColor", &D::m_asterismsFigureColor, { H(0xFF6666), H(0x333333), H(0x990000) } },
    { "LabelColor", &D::m_asterismsLabelColor, { H(0xFFCCCC), H(0x000000), H(0xCC0000) } },
};

// Stars
constexpr SColorItem kStarsColors[] = {
    { "StarColor", &D::m_starsStarColor, { H(0xFFFFFF), H(0x000000), H(0xCC0000) } },
    { "VectorColor", &D::m_starsVectorColor, { H(0xCCCCCC), H(0x333333), H(0x990000) } },
    { "LabelColor", &D::m_starsLabelColor, { H(0xCCCCCC), H(0x333333), H(0x990000) } },
};

// Deep-Sky Objects
constexpr SColorItem kDeepSkyObjectsColors[] = {
    { "GalaxyColor", &D::m_dsosGalaxyColor, { H(0xFF0000), H(0xFF0000), H(0xCC0000) } },
    { "QuasarColor", &D::m_dsosQuasarColor, { H(0xFF0000), H(0xFF0000), H(0xCC0000) } },
    { "GlobularClusterColor", &D::m_dsosGlobularClusterColor, { H(0xFFFF00), H(0xFF6600), H(0xCC0000) } },
    { "OpenClusterColor", &D::m_dsosOpenClusterColor, { H(0xFFFF00), H(0xFF6600), H(0xCC0000) } },
    { "BrightNebulaColor", &D::m_dsosBrightNebulaColor, { H(0x00FF00), H(0x00FF00), H(0xCC0000) } },
    { "DarkNebulaColor", &D::m_dsosDarkNebulaColor, { H(0x999999), H(0x999999), H(0x660000) } },
    { "PlanetaryNebulaColor", &D::m_dsosPlanetaryNebulaColor, { H(0x00FF00), H(0x00FF00), H(0xCC0000) } },
    { "SupernovaRemnantColor", &D::m_dsosSupernovaRemnantColor, { H(0x00FF00), H(0x00FF00), H(0xCC0000) } },
    { "LabelColor", &D::m_dsosLabelColor, { H(0xCCCCCC), H(0x333333), H(0x990000) } },
};

// Milky Way
constexpr SColorItem kMilkyWayColors[] = {
    { "Level1Color", &D::m_milkyWayLevel1Color, { H(0x00CCCC), H(0x009999), H(0x990000) } },
    { "Level2Color", &D::m_milkyWayLevel2Color, { H(0x00BFBF), H(0x00A5A5), H(0x8C0000) } },
    { "Level3Color", &D::m_milkyWayLevel3Color, { H(0x00B2B2), H(0x00B2B2), H(0x7F0000) } },
    { "Level4Color", &D::m_milkyWayLevel4Color, { H(0x00A5A5), H(0x00BFBF), H(0x720000) } },
    { "Level5Color", &D::m_milkyWayLevel5Color, { H(0x009999), H(0x00CCCC), H(0x660000) } },
};

// Planets
constexpr SColorItem kPlanetsColors[] = {
    { "SunColor", &D::m_planetsSunColor, { H(0xFFFF00), H(0xFFFF00), H(0xCC0000) } },
    { "MercuryColor", &D::m_planetsMercuryColor, { H(0x66FFFF), H(0x66FFFF), H(0xCC0000) } },
    { "VenusColor", &D::m_planetsVenusColor, { H(0xFF66FF), H(0xFF66FF), H(0xCC0000) } },
    { "MoonColor", &D::m_planetsMoonColor, { H(0xFFFFFF), H(0xFFFFFF), H(0xCC0000) } },
    { "MarsColor", &D::m_planetsMarsColor, { H(0xFF6666), H(0xFF6666), H(0xCC0000) } },
    { "JupiterColor", &D::m_planetsJupiterColor, { H(0xFFFF66), H(0xFFFF66), H(0xCC0000) } },
    { "SaturnColor", &D::m_planetsSaturnColor, { H(0xFFCC66), H(0xFFCC66), H(0xCC0000) } },
    { "UranusColor", &D::m_planetsUranusColor, { H(0x66FF66), H(0x66FF66), H(0xCC0000) } },
    { "NeptuneColor", &D::m_planetsNeptuneColor, { H(0x99CCFF), H(0x99CCFF), H(0xCC0000) } },
    { "PlutoColor", &D::m_planetsPlutoColor, { H(0xFF99CC), H(0xFF99CC), H(0xCC0000) } },
    { "PlanetDarkSideColor", &D::m_planetsPlanetDarkSideColor, { H(0x666666), H(0x666666), H(0x330000) } },
    { "PlanetRingColor", &D::m_planetsPlanetRingColor, { H(0xCC9933), H(0xCC9933), H(0x990000) } },
    { "PlanetMoonColor", &D::m_planetsPlanetMoonColor, { H(0xCCFF99), H(0xCCFF99), H(0xCC0000) } },
    { "AntisolarPointColor", &D::m_planetsAntisolarPointColor, { H(0xFFFF00), H(0x0000FF), H(0xCC0000) } },
    { "EarthUmbraColor", &D::m_planetsEarthUmbraColor, { H(0x666666), H(0x999999), H(0x330000) } },
    { "EarthPenumbraColor", &D::m_planetsEarthPenumbraColor, { H(0x999999), H(0xCCCCCC), H(0x660000) } },
    { "LabelColor", &D::m_planetsLabelColor, { H(0xFFFFFF), H(0x000000), H(0xCC0000) } },
};

// Asteroids
constexpr SColorItem kAsteroidsColors[] = {
    { "AsteroidColor", &D::m_asteroidsAsteroidColor, { H(0x00FFFF), H(0x0000FF), H(0xCC0000) } },
    { "LabelColor", &D::m_asteroidsLabelColor, { H(0xCCCCCC), H(0x333333), H(0x990000) } },
};

// Comets
constexpr SColorItem kCometsColors[] = {
    { "CometColor", &D::m_cometsCometColor, { H(0x00FFFF), H(0x0000FF), H(0xCC0000) } },
    { "LabelColor", &D::m_cometsLabelColor, { H(0xCCCCCC), H(0x333333), H(0x990000) } },
};

// Meteor Showers
constexpr SColorItem kMeteorShowersColors[] = {
    { "MeteorShowerColor", &D::m_meteorShowersMeteorShowerColor, { H(0xFF0000), H(0x0000FF), H(0xCC0000) } },
    { "LabelColor", &D::m_meteorShowersLabelColor, { H(0xCCCCCC), H(0x333333), H(0x990000) } },
};

// Paths
constexpr SColorItem kPathsColors[] = {
    { "PathColor", &D::m_pathsPathColor, { H(0xFF0000), H(0xFF0000), H(0xCC0000) } },
    { "LabelColor", &D::m_pathsLabelColor, { H(0xCCCCCC), H(0x333333), H(0x990000) } },
};

// Coordinate-System Lines
constexpr SColorItem kCoordinateSystemLinesColors[] = {
    { "EquGridColor", &D::m_linesEquGridColor, { H(0x990000), H(0xCC0000), H(0x660000) } },
    { "CelEquColor", &D::m_linesCelEquColor, { H(0xCC0000), H(0x990000), H(0x990000) } },
    { "HorGridColor", &D::m_linesHorGridColor, { H(0x999900), H(0xCCCC00), H(0x660000) } },
    { "HorColor", &D::m_linesHorColor, { H(0xCCCC00), H(0x999900), H(0x990000) } },
    { "EclGridColor", &D::m_linesEclGridColor, { H(0x009900), H(0x00CC00), H(0x660000) } },
    { "EclColor", &D::m_linesEclColor, { H(0x00CC00), H(0x009900), H(0x990000) } },
    { "GalGridColor", &D::m_linesGalGridColor, { H(0x009999), H(0x00CCCC), H(0x660000) } },
    { "GalEquColor", &D::m_linesGalEquColor, { H(0x00CCCC), H(0x009999), H(0x990000) } },
    { "CompassPointColor", &D::m_linesCompassPointColor, { H(0xFFFFFF), H(0x000000), H(0xCC0000) } },
    { "LabelColor", &D::m_linesLabelColor, { H(0xCCCCCC), H(0x333333), H(0x990000) } },
};

// Finder Circles
constexpr SColorItem kFinderCirclesColors[] = {
    { "CircleColor", &D::m_finderCirclesCircleColor, { H(0xFF0000), H(0xFF0000), H(0xCC0000) } },
};

// Compass Rose
constexpr SColorItem kCompassRoseColors[] = {
    { "CardinalArrowColor", &D::m_compassRoseCardinalArrowColor, { H(0x0099FF), H(0x0099FF), H(0x660000) } },
    { "OrdinalArrowColor", &D::m_compassRoseOrdinalArrowColor, { H(0xFF9900), H(0xFF9900), H(0x990000) } },
    { "LabelColor", &D::m_compassRoseLabelColor, { H(0xFFFFFF), H(0x000000), H(0xCC0000) } },
};

// Each section pairs its items with a function that returns the document's block of built-in
// colours for that section. The block holds the items in table order, with each item's schemes
// side by side, so it needs items × schemes slots. Background's three items fill slots 0 to 8, and
// DayColor's paper value sits at 1 × 3 + 1 = 4. The lambdas capture nothing, which lets them stand
// in this constexpr table.
constexpr SColorSection kColorSections[] = {
    { "Background", kBackgroundColors, [](D& d) { return std::span<COLORREF>(d.m_backgroundDefaultColors); } },
    { "Constellations", kConstellationsColors, [](D& d) { return std::span<COLORREF>(d.m_constelsDefaultColors); } },
    { "Asterisms", kAsterismsColors, [](D& d) { return std::span<COLORREF>(d.m_asterismsDefaultColors); } },
    { "Stars", kStarsColors, [](D& d) { return std::span<COLORREF>(d.m_starsDefaultColors); } },
    { "Deep-Sky Objects", kDeepSkyObjectsColors, [](D& d) { return std::span<COLORREF>(d.m_dsosDefaultColors); } },
    { "Milky Way", kMilkyWayColors, [](D& d) { return std::span<COLORREF>(d.m_milkyWayDefaultColors); } },
    { "Planets", kPlanetsColors, [](D& d) { return std::span<COLORREF>(d.m_planetsDefaultColors); } },
    { "Asteroids", kAsteroidsColors, [](D& d) { return std::span<COLORREF>(d.m_asteroidsDefaultColors); } },
    { "Comets", kCometsColors, [](D& d) { return std::span<COLORREF>(d.m_cometsDefaultColors); } },
    { "Meteor Showers", kMeteorShowersColors, [](D& d) { return std::span<COLORREF>(d.m_meteorShowersDefaultColors); } },
    { "Paths", kPathsColors, [](D& d) { return std::span<COLORREF>(d.m_pathsDefaultColors); } },
    { "Coordinate-System Lines", kCoordinateSystemLinesColors, [](D& d) { return std::span<COLORREF>(d.m_linesDefaultColors); } },
    { "Finder Circles", kFinderCirclesColors, [](D& d) { return std::span<COLORREF>(d.m_finderCirclesDefaultColors); } },
    { "Compass Rose", kCompassRoseColors, [](D& d) { return std::span<COLORREF>(d.m_compassRoseDefaultColors); } },
};

// The schemed fonts: size in points and weight, the same for screen and paper.
constexpr SFontItem kConstellationsFonts[] = { { "LabelFont", &D::m_constelsLabelFont, 9, kBold } };
constexpr SFontItem kAsterismsFonts[] = { { "LabelFont", &D::m_asterismsLabelFont, 9, kBold } };
constexpr SFontItem kStarsFonts[] = { { "LabelFont", &D::m_starsLabelFont, 8, kNormal } };
constexpr SFontItem kDsosFonts[] = { { "LabelFont", &D::m_dsosLabelFont, 8, kNormal } };
constexpr SFontItem kPlanetsFonts[] = { { "LabelFont", &D::m_planetsLabelFont, 8, kNormal } };
constexpr SFontItem kAsteroidsFonts[] = { { "LabelFont", &D::m_asteroidsLabelFont, 8, kNormal } };
constexpr SFontItem kCometsFonts[] = { { "LabelFont", &D::m_cometsLabelFont, 8, kNormal } };
constexpr SFontItem kMeteorShowersFonts[] = { { "LabelFont", &D::m_meteorShowersLabelFont, 8, kNormal } };
constexpr SFontItem kPathsFonts[] = { { "LabelFont", &D::m_pathsLabelFont, 8, kNormal } };
// Lines have two fonts, so their block holds four entries: the compass points' 12-point bold pair
// in slots 0 and 1, then the labels' pair in slots 2 and 3.
constexpr SFontItem kLinesFonts[] = {
    { "CompassPointFont", &D::m_linesCompassPointFont, 12, kBold },
    { "LabelFont", &D::m_linesLabelFont, 8, kNormal },
};
constexpr SFontItem kCompassRoseFonts[] = { { "LabelFont", &D::m_compassRoseLabelFont, 10, kNormal } };

// Eleven of the fourteen colour sections have fonts; Background, Milky Way and Finder Circles have
// none. The font walk therefore covers a shorter list, and font names are stored only under these
// sections.
constexpr SFontSection kFontSections[] = {
    { "Constellations", kConstellationsFonts, [](D& d) { return std::span<SLogFont>(d.m_constelsDefaultFonts); } },
    { "Asterisms", kAsterismsFonts, [](D& d) { return std::span<SLogFont>(d.m_asterismsDefaultFonts); } },
    { "Stars", kStarsFonts, [](D& d) { return std::span<SLogFont>(d.m_starsDefaultFonts); } },
    { "Deep-Sky Objects", kDsosFonts, [](D& d) { return std::span<SLogFont>(d.m_dsosDefaultFonts); } },
    { "Planets", kPlanetsFonts, [](D& d) { return std::span<SLogFont>(d.m_planetsDefaultFonts); } },
    { "Asteroids", kAsteroidsFonts, [](D& d) { return std::span<SLogFont>(d.m_asteroidsDefaultFonts); } },
    { "Comets", kCometsFonts, [](D& d) { return std::span<SLogFont>(d.m_cometsDefaultFonts); } },
    { "Meteor Showers", kMeteorShowersFonts, [](D& d) { return std::span<SLogFont>(d.m_meteorShowersDefaultFonts); } },
    { "Paths", kPathsFonts, [](D& d) { return std::span<SLogFont>(d.m_pathsDefaultFonts); } },
    { "Coordinate-System Lines", kLinesFonts, [](D& d) { return std::span<SLogFont>(d.m_linesDefaultFonts); } },
    { "Compass Rose", kCompassRoseFonts, [](D& d) { return std::span<SLogFont>(d.m_compassRoseDefaultFonts); } },
};

// Appends the scheme number to the item name, so BoundaryColor with scheme 2 gives BoundaryColor2.
// The names are plain ASCII, so Latin-1 reads them unchanged.
QString SchemedName(const char* item, int scheme)
{
    return QString::fromLatin1(item) + QString::number(scheme);
}

// Walks every stored colour or every stored font in the order of the store:
// the printed page's values in "Pages", then section by section, scheme by
// scheme, item by item (BoundaryColor0, FigureColor0, ..., BoundaryColor1).
// A section that cannot be opened is skipped.
template <typename PageRows, typename Sections, typename Visit>
void ForEachStoredValue(D& doc, const PageRows& pageRows, const Sections& sections,
                        int schemeCount, Visit visit)
{
    // The page's rows sit in one section with no scheme number, so TitleColor is stored under its
    // bare name. The same walk serves colours and fonts because their rows share the name and
    // member fields.
    CRegistryKey pages;
    // When the page section cannot be had, its values are left untouched, but the schemed sections
    // are still walked.
    if (CreateRegistryKey(pages, QString::fromLatin1(kPagesSection))) {
        for (const auto& row : pageRows)
            visit(pages, QString::fromLatin1(row.name), doc.*row.member);
    }
    for (const auto& section : sections) {
        CRegistryKey key;
        // A section that fails is skipped by itself; the sections after it are still visited.
        if (!CreateRegistryKey(key, QString::fromLatin1(section.name)))
            continue;
        // Scheme is the outer loop, so all of a section's screen values come before its paper
        // ones, which in turn come before any night-vision ones.
        for (int scheme = 0; scheme < schemeCount; ++scheme) {
            for (const auto& row : section.items)
                visit(key, SchemedName(row.name, scheme), (doc.*row.member)[scheme]);
        }
    }
}

} // namespace

// Each of these four accessors returns a view of a static table, so the spans stay valid for the
// whole run.
std::span<const SPageColor> PageColors()
{
    return kPageColors;
}

std::span<const SPageFont> PageFonts()
{
    return kPageFonts;
}

std::span<const SColorSection> ColorSections()
{
    return kColorSections;
}

std::span<const SFontSection> FontSections()
{
    return kFontSections;
}

// Sets every colour to its built-in value in two places, the document's blocks of defaults and the
// live members, so the two hold the same values afterwards.
void COrbeluneDoc::SetDefaultColors()
{
    // m_pageDefaultColors is indexed in kPageColors order, so it needs a slot for each of the six
    // rows.
    for (size_t i = 0; i < std::size(kPageColors); ++i) {
        m_pageDefaultColors[i] = kPageColors[i].defaultValue;
        this->*kPageColors[i].member = kPageColors[i].defaultValue;
    }
    for (const SColorSection& section : kColorSections) {
        const std::span<COLORREF> block = section.defaultBlock(*this);
        for (size_t item = 0; item < section.items.size(); ++item) {
            // As a trace, Constellations' LabelColor is item 2, so its night-vision value, made
            // from 0xCC0000, goes to slot 2 × 3 + 2 = 8 of that block and to scheme 2 of the
            // member.
            for (int scheme = 0; scheme < kColorSchemeCount; ++scheme) {
                const COLORREF color = section.items[item].defaults[scheme];
                block[item * kColorSchemeCount + scheme] = color;
                (this->*section.items[item].member)[scheme] = color;
            }
        }
    }
}

// Builds each font from its table's size and weight through DefaultFont and stores it in both the
// defaults and the live member. Page fonts come first, then each section, with schemes side by
// side as for colours.
void COrbeluneDoc::SetDefaultFonts()
{
    for (size_t i = 0; i < std::size(kPageFonts); ++i) {
        m_pageDefaultFonts[i] = DefaultFont(kPageFonts[i].points, kPageFonts[i].weight);
        this->*kPageFonts[i].member = m_pageDefaultFonts[i];
    }
    for (const SFontSection& section : kFontSections) {
        const std::span<SLogFont> block = section.defaultBlock(*this);
        for (size_t item = 0; item < section.items.size(); ++item) {
            const SFontItem& row = section.items[item];
            for (int scheme = 0; scheme < kFontSchemeCount; ++scheme) {
                SLogFont& font = block[item * kFontSchemeCount + scheme];
                // Each scheme's slot gets its own font made from the same size and weight, and the
                // member then copies that slot, so screen and paper start out alike.
                font = DefaultFont(row.points, row.weight);
                (this->*row.member)[scheme] = font;
            }
        }
    }
}

// Reads the stored colours over the present ones, in the walk's order of page rows first, then
// section by section.
void COrbeluneDoc::LoadColors()
{
    ForEachStoredValue(*this, kPageColors, kColorSections, kColorSchemeCount,
                       [](CRegistryKey& key, const QString& name, COLORREF& color) {
                           // A colour is taken only with its unused high byte clear.
                           COLORREF stored = color;
                           // The read goes into a copy seeded with the present colour. The member
                           // changes only when the read succeeds and the value does not exceed
                           // kMaxColor, so a stored entry above that limit leaves the colour as it
                           // was.
                           if (key.ReadOrDefault(name, stored) && stored <= kMaxColor)
                               color = stored;
                       });
}

void COrbeluneDoc::SaveColors()
{
    // Uses the same walk and the same names as LoadColors, so each colour is written under the
    // name it is later read from.
    ForEachStoredValue(*this, kPageColors, kColorSections, kColorSchemeCount,
                       [](CRegistryKey& key, const QString& name, COLORREF& color) {
                           key.Write(name, color);
                       });
}

void COrbeluneDoc::LoadFonts()
{
    ForEachStoredValue(*this, kPageFonts, kFontSections, kFontSchemeCount,
                       [](CRegistryKey& key, const QString& name, SLogFont& font) {
                           // The stored font is read straight into the member; unlike the colours,
                           // no test follows the read and its result is not used.
                           key.ReadOrDefault(name, font);
                       });
}

void COrbeluneDoc::SaveFonts()
{
    // Writes every font under the same names LoadFonts reads, with page fonts first, then each
    // section scheme by scheme.
    ForEachStoredValue(*this, kPageFonts, kFontSections, kFontSchemeCount,
                       [](CRegistryKey& key, const QString& name, SLogFont& font) {
                           key.Write(name, font);
                       });
}
