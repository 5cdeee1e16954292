// The display settings of each class of object on the chart: whether it is
// shown, which of its members, how, under which magnitude limit, and what its
// labels say. One section per class, read and saved after the general ones.

#include "SettingsTable.h"

namespace {

using D = COrbeluneDoc;

// The numbers the settings sheets accept: a proper-motion vector factor of
// up to 999, label magnitude limits of -99.9 to 99.9 for stars and deep-sky
// objects and of 0 to 99 for the bodies of the solar system, finder circles
// of up to 90 degrees and 59 minutes.
constexpr int kMaxVectorFactor = 999;
// The ±99.9 range serves the star and deep-sky label limits and also the dark-nebula limit;
// kMaxBodyLabelMagnitude sets the narrower 0 to 99 range that the solar-system bodies' label
// limits get instead.
constexpr double kMaxLabelMagnitude = 99.9;
constexpr double kMaxBodyLabelMagnitude = 99.0;
// Each finder circle's radius is split into a degree row and a minute row, each checked against
// its own range, so the largest radius the settings take is 90° 59' and the smallest 0° 0'.
constexpr int kMaxCircleDegrees = 90;
constexpr int kMaxCircleMinutes = 59;

// Each row ties a stored name to a document member and its built-in value. Int and Number rows add
// the lowest and highest value accepted. A Choice's two numbers are its built-in option and its
// highest option, so ConstelSel starts at 0 and allows 0 or 1.
constexpr SSetting kConstellations[] = {
    Flag("Boundaries", &D::m_constelsBoundaries, false),
    Flag("Figures", &D::m_constelsFigures, true),
    Choice("ConstelSel", &D::m_constelsConstelSel, 0, 1),
    Flag("Labels", &D::m_constelsLabels, true),
    Flag("LabelName", &D::m_constelsLabelName, true),
    Flag("LabelAbbrev", &D::m_constelsLabelAbbrev, false),
    Flag("LabelEnglishName", &D::m_constelsLabelEnglishName, false),
    Flag("UppercaseLabels", &D::m_constelsUppercaseLabels, true),
};

// Asterism figures and labels start hidden, while the constellations' figures and labels above
// start shown.
constexpr SSetting kAsterisms[] = {
    Flag("Figures", &D::m_asterismsFigures, false),
    Flag("Labels", &D::m_asterismsLabels, false),
    Flag("UppercaseLabels", &D::m_asterismsUppercaseLabels, true),
};

// The first row here, as in most tables below, sets the class's own m_show member. VectorFactor
// starts at 10 and accepts 0 to kMaxVectorFactor. The label limit starts at 4.0 within ±99.9.
constexpr SSetting kStars[] = {
    Flag("Stars", &D::m_showStars, true),
    Choice("SymbolMode", &D::m_starsSymbolMode, 1, 1),
    Choice("StarColorMode", &D::m_starsStarColorMode, 1, 1),
    Choice("MagLimMode", &D::m_starsMagLimMode, 1, 1),
    Flag("Vectors", &D::m_starsVectors, false),
    Int("VectorFactor", &D::m_starsVectorFactor, 10, 0, kMaxVectorFactor),
    Choice("VectorColorMode", &D::m_starsVectorColorMode, 1, 1),
    Flag("Labels", &D::m_starsLabels, false),
    Flag("LabelName", &D::m_starsLabelName, true),
    Flag("LabelBayer", &D::m_starsLabelBayer, false),
    Flag("LabelFlamsteed", &D::m_starsLabelFlamsteed, false),
    Flag("LabelMag", &D::m_starsLabelMag, false),
    Flag("LabelDist", &D::m_starsLabelDist, false),
    Choice("LabelColorMode", &D::m_starsLabelColorMode, 0, 1),
    Choice("LabelMagLimMode", &D::m_starsLabelMagLimMode, 0, 1),
    Number("LabelMagLim", &D::m_starsLabelMagLim, 4.0, -kMaxLabelMagnitude, kMaxLabelMagnitude),
};

// Every deep-sky type starts shown. DarkNebulaMagLim shares the label limits' ±99.9 range and
// starts at 10.0. LabelMagLim starts at 6.0.
constexpr SSetting kDsos[] = {
    Flag("Dsos", &D::m_showDsos, true),
    Flag("Galaxies", &D::m_dsosGalaxies, true),
    Flag("Quasars", &D::m_dsosQuasars, true),
    Flag("GlobularClusters", &D::m_dsosGlobularClusters, true),
    Flag("OpenClusters", &D::m_dsosOpenClusters, true),
    Flag("BrightNebulae", &D::m_dsosBrightNebulae, true),
    Flag("DarkNebulae", &D::m_dsosDarkNebulae, true),
    Flag("PlanetaryNebulae", &D::m_dsosPlanetaryNebulae, true),
    Flag("SupernovaRemnants", &D::m_dsosSupernovaRemnants, true),
    Choice("MagLimMode", &D::m_dsosMagLimMode, 1, 1),
    Number("DarkNebulaMagLim", &D::m_dsosDarkNebulaMagLim, 10.0, -kMaxLabelMagnitude, kMaxLabelMagnitude),
    Flag("Outlines", &D::m_dsosOutlines, true),
    Flag("Labels", &D::m_dsosLabels, false),
    Flag("LabelName", &D::m_dsosLabelName, true),
    Flag("LabelCatNum", &D::m_dsosLabelCatNum, false),
    Flag("LabelMag", &D::m_dsosLabelMag, false),
    Choice("LabelColorMode", &D::m_dsosLabelColorMode, 0, 1),
    Choice("LabelMagLimMode", &D::m_dsosLabelMagLimMode, 0, 1),
    Number("LabelMagLim", &D::m_dsosLabelMagLim, 6.0, -kMaxLabelMagnitude, kMaxLabelMagnitude),
};

// One flag per Milky Way level, all on, while the band itself, m_showMilkyWay, starts off.
constexpr SSetting kMilkyWay[] = {
    Flag("MilkyWay", &D::m_showMilkyWay, false),
    Flag("Level1", &D::m_milkyWayLevel1, true),
    Flag("Level2", &D::m_milkyWayLevel2, true),
    Flag("Level3", &D::m_milkyWayLevel3, true),
    Flag("Level4", &D::m_milkyWayLevel4, true),
    Flag("Level5", &D::m_milkyWayLevel5, true),
};

// SymbolMode is the one Choice with three options, 0 to 2, and it starts at the highest. The label
// limit uses the bodies' 0 to 99 range, so a stored -1 or 99.5 lies outside it while 6.0, the
// built-in value, lies inside.
constexpr SSetting kPlanets[] = {
    Flag("Planets", &D::m_showPlanets, true),
    Flag("Sun", &D::m_planetsSun, true),
    Flag("Mercury", &D::m_planetsMercury, true),
    Flag("Venus", &D::m_planetsVenus, true),
    Flag("Moon", &D::m_planetsMoon, true),
    Flag("Mars", &D::m_planetsMars, true),
    Flag("Jupiter", &D::m_planetsJupiter, true),
    Flag("Saturn", &D::m_planetsSaturn, true),
    Flag("Uranus", &D::m_planetsUranus, true),
    Flag("Neptune", &D::m_planetsNeptune, true),
    Flag("Pluto", &D::m_planetsPluto, true),
    Choice("SymbolMode", &D::m_planetsSymbolMode, 2, 2),
    Choice("MagLimMode", &D::m_planetsMagLimMode, 1, 1),
    Flag("AntisolarPoint", &D::m_planetsAntisolarPoint, false),
    Flag("EarthShadow", &D::m_planetsEarthShadow, false),
    Flag("Labels", &D::m_planetsLabels, true),
    Flag("LabelName", &D::m_planetsLabelName, true),
    Flag("LabelMag", &D::m_planetsLabelMag, false),
    Flag("LabelDist", &D::m_planetsLabelDist, false),
    Flag("MoonLabelName", &D::m_planetsMoonLabelName, true),
    Flag("MoonLabelNum", &D::m_planetsMoonLabelNum, false),
    Flag("MoonLabelMag", &D::m_planetsMoonLabelMag, false),
    Choice("LabelColorMode", &D::m_planetsLabelColorMode, 0, 1),
    Choice("LabelMagLimMode", &D::m_planetsLabelMagLimMode, 0, 1),
    Number("LabelMagLim", &D::m_planetsLabelMagLim, 6.0, 0.0, kMaxBodyLabelMagnitude),
};

// Asteroids start hidden. Their label limit starts at 8.0 within the bodies' 0 to 99 range.
constexpr SSetting kAsteroids[] = {
    Flag("Asteroids", &D::m_showAsteroids, false),
    Choice("MagLimMode", &D::m_asteroidsMagLimMode, 1, 1),
    Flag("Labels", &D::m_asteroidsLabels, false),
    Flag("LabelName", &D::m_asteroidsLabelName, true),
    Flag("LabelMag", &D::m_asteroidsLabelMag, false),
    Flag("LabelDist", &D::m_asteroidsLabelDist, false),
    Choice("LabelMagLimMode", &D::m_asteroidsLabelMagLimMode, 0, 1),
    Number("LabelMagLim", &D::m_asteroidsLabelMagLim, 8.0, 0.0, kMaxBodyLabelMagnitude),
};

// The same rows as the asteroids, plus TailsPointingAway, which starts on.
constexpr SSetting kComets[] = {
    Flag("Comets", &D::m_showComets, false),
    Flag("TailsPointingAway", &D::m_cometsTailsPointingAway, true),
    Choice("MagLimMode", &D::m_cometsMagLimMode, 1, 1),
    Flag("Labels", &D::m_cometsLabels, false),
    Flag("LabelName", &D::m_cometsLabelName, true),
    Flag("LabelMag", &D::m_cometsLabelMag, false),
    Flag("LabelDist", &D::m_cometsLabelDist, false),
    Choice("LabelMagLimMode", &D::m_cometsLabelMagLimMode, 0, 1),
    Number("LabelMagLim", &D::m_cometsLabelMagLim, 8.0, 0.0, kMaxBodyLabelMagnitude),
};

// ShowerSel is a two-option choice that starts at option 1, not at 0 like most label choices.
constexpr SSetting kMeteorShowers[] = {
    Flag("MeteorShowers", &D::m_showMeteorShowers, false),
    Choice("ShowerSel", &D::m_meteorShowersShowerSel, 1, 1),
    Flag("Labels", &D::m_meteorShowersLabels, false),
    Flag("LabelName", &D::m_meteorShowersLabelName, true),
    Flag("LabelAbbrev", &D::m_meteorShowersLabelAbbrev, false),
    Flag("LabelDates", &D::m_meteorShowersLabelDates, false),
};

// Only two colour-mode choices, each starting at option 0 of 0 or 1.
constexpr SSetting kPaths[] = {
    Choice("PathColorMode", &D::m_pathsPathColorMode, 0, 1),
    Choice("LabelColorMode", &D::m_pathsLabelColorMode, 0, 1),
};

// Of these lines only the horizon, the lines through the poles, the compass points and the labels
// start on; every grid starts off.
constexpr SSetting kLines[] = {
    Flag("EquGrid", &D::m_linesEquGrid, false),
    Flag("CelEqu", &D::m_linesCelEqu, false),
    Flag("HorGrid", &D::m_linesHorGrid, false),
    Flag("Hor", &D::m_linesHor, true),
    Flag("EclGrid", &D::m_linesEclGrid, false),
    Flag("Ecl", &D::m_linesEcl, false),
    Flag("GalGrid", &D::m_linesGalGrid, false),
    Flag("GalEqu", &D::m_linesGalEqu, false),
    Flag("ThroughPoles", &D::m_linesThroughPoles, true),
    Flag("CompassPoints", &D::m_linesCompassPoints, true),
    Flag("Labels", &D::m_linesLabels, true),
    Choice("LabelColorMode", &D::m_linesLabelColorMode, 0, 1),
};

// The three circles start at 4° 0', 2° 0' and 0° 30', from largest to smallest. A minute value
// past 59 or a degree value past 90 falls outside its row's range.
constexpr SSetting kFinderCircles[] = {
    Flag("Circles", &D::m_showFinderCircles, false),
    Int("Circle1Deg", &D::m_finderCirclesCircle1Deg, 4, 0, kMaxCircleDegrees),
    Int("Circle1Min", &D::m_finderCirclesCircle1Min, 0, 0, kMaxCircleMinutes),
    Int("Circle2Deg", &D::m_finderCirclesCircle2Deg, 2, 0, kMaxCircleDegrees),
    Int("Circle2Min", &D::m_finderCirclesCircle2Min, 0, 0, kMaxCircleMinutes),
    Int("Circle3Deg", &D::m_finderCirclesCircle3Deg, 0, 0, kMaxCircleDegrees),
    Int("Circle3Min", &D::m_finderCirclesCircle3Min, 30, 0, kMaxCircleMinutes),
};

// The position picks the rose's place, one of the four corners or the centre,
// from a table.
constexpr SSetting kCompassRose[] = {
    Flag("CompassRose", &D::m_showCompassRose, false),
    Choice("Position", &D::m_compassRosePosition, 0, 4),
};

// One section per class, headed by its display name. Row names such as Labels and LabelMagLim
// recur between tables, so a row is told apart only together with the section it sits in.
constexpr SSettingsSection kObjectClassSections[] = {
    { "Constellations", kConstellations },
    { "Asterisms", kAsterisms },
    { "Stars", kStars },
    { "Deep-Sky Objects", kDsos },
    { "Milky Way", kMilkyWay },
    { "Planets", kPlanets },
    { "Asteroids", kAsteroids },
    { "Comets", kComets },
    { "Meteor Showers", kMeteorShowers },
    { "Paths", kPaths },
    { "Coordinate-System Lines", kLines },
    { "Finder Circles", kFinderCircles },
    { "Compass Rose", kCompassRose },
};

} // namespace

// Returns a view of the static table, so the span stays valid for the whole run and nothing is
// copied.
std::span<const SSettingsSection> ObjectClassSections()
{
    return kObjectClassSections;
}
