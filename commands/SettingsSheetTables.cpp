// The pages of the fourteen settings sheets as tables: which control edits
// which document member, and the colour and font items of each class.

#include "SettingsSheets.h"

#include "OrbeluneDoc.h"

namespace {

using D = COrbeluneDoc;
using namespace PageField;

// --- Constellations -----------------------------------------------------------

constexpr SPageField kConstelsDisplay[] = {
    Check(4164, "Show &boundaries", &D::m_constelsBoundaries),
    Check(4355, "Show &figures", &D::m_constelsFigures),
    Label("Constellation selection:").Gap(),
    Radio(4226, "&All constellations", &D::m_constelsConstelSel, 0),
    Radio(4227, "Zodiacal constellations &only", &D::m_constelsConstelSel, 1),
};

constexpr SPageField kConstelsLabels[] = {
    Check(4495, "Show &labels", &D::m_constelsLabels),
    Label("Label each constellation with its:").Gap(),
    Check(4486, "&Name (Aquarius)", &D::m_constelsLabelName).Indented(),
    Check(4468, "&Abbreviation (Aqr)", &D::m_constelsLabelAbbrev).Indented(),
    Check(4478, "&English name (Water Carrier)", &D::m_constelsLabelEnglishName).Indented(),
    Check(4852, "Display labels in &UPPERCASE", &D::m_constelsUppercaseLabels).Gap(),
};

constexpr SColorRow kConstelsColors[] = {
    {0, "&Boundary:", 4166, 4165, &D::m_constelsBoundaryColor},
    {1, "&Figure:", 4354, 4353, &D::m_constelsFigureColor},
    {2, "&Label:", 4487, 4467, &D::m_constelsLabelColor},
};

constexpr SFontRow kConstelsFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_constelsLabelFont},
};

// --- Asterisms ----------------------------------------------------------------

constexpr SPageField kAsterismsDisplay[] = {
    Check(4355, "Show &figures", &D::m_asterismsFigures),
};

constexpr SPageField kAsterismsLabels[] = {
    Check(4495, "Show &labels", &D::m_asterismsLabels),
    Check(4852, "Display labels in &UPPERCASE", &D::m_asterismsUppercaseLabels),
};

constexpr SColorRow kAsterismsColors[] = {
    {0, "&Figure:", 4354, 4353, &D::m_asterismsFigureColor},
    {1, "&Label:", 4487, 4467, &D::m_asterismsLabelColor},
};

constexpr SFontRow kAsterismsFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_asterismsLabelFont},
};

// --- Stars --------------------------------------------------------------------

// Proper-motion vectors are drawn this many thousand times longer.
constexpr int kMaxVectorFactor = 999;
// Label magnitude limits of the stars and deep-sky objects.
constexpr double kMinLabelMagnitude = -99.9;
constexpr double kMaxLabelMagnitude = 99.9;
// Solar-system bodies are never brighter than magnitude 0 for a label limit.
constexpr double kMinBodyLabelMagnitude = 0.0;
constexpr double kMaxBodyLabelMagnitude = 99.0;

constexpr SPageField kStarsDisplay[] = {
    Check(4774, "Show &stars", &D::m_showStars),
    Label("Represent stars by these symbols:").Gap(),
    Radio(4792, "&Filled circles; sizes based on magnitudes", &D::m_starsSymbolMode, 0),
    Radio(4793, "&Bitmaps; sizes based on magnitudes", &D::m_starsSymbolMode, 1),
    Label("Draw each star using the:").Gap(),
    Radio(4771, "Star &color on the Colors tab", &D::m_starsStarColorMode, 0),
    Radio(4772, "Color associated with its surface &temperature", &D::m_starsStarColorMode, 1),
    Label("Magnitude limit:").Gap(),
    Radio(4562, "None; show &all stars", &D::m_starsMagLimMode, 0),
    Radio(4563, "Use the map’s magnitude &limit", &D::m_starsMagLimMode, 1),
    Check(4865, "Show proper-motion &vectors", &D::m_starsVectors).Gap(),
    Integer(4862, "&Magnify vectors by a factor of:", &D::m_starsVectorFactor, 0, kMaxVectorFactor)
        .UpDown()
        .Suffix("thousand")
        .Indented(),
    Label("Draw each vector using the:").Indented(),
    Radio(4860, "Proper-motion vector colo&r on the Colors tab", &D::m_starsVectorColorMode, 0),
    Radio(4861, "Color of the ass&ociated star", &D::m_starsVectorColorMode, 1),
};

constexpr SPageField kStarsLabels[] = {
    Check(4495, "Show &labels", &D::m_starsLabels),
    Label("Label each star with its:").Gap(),
    Check(4486, "&Name", &D::m_starsLabelName).Indented(),
    Check(4471, "&Bayer letter", &D::m_starsLabelBayer).Indented(),
    Check(4479, "&Flamsteed number", &D::m_starsLabelFlamsteed).Indented(),
    Check(4482, "&Magnitude", &D::m_starsLabelMag).Indented(),
    Check(4477, "&Distance", &D::m_starsLabelDist).Indented(),
    Label("Draw each label using the:").Gap(),
    Radio(4473, "Label &color on the Colors tab", &D::m_starsLabelColorMode, 0),
    Radio(4474, "Color of the ass&ociated star", &D::m_starsLabelColorMode, 1),
    Label("Magnitude limit:").Gap(),
    Radio(4484, "None; show &all labels", &D::m_starsLabelMagLimMode, 0),
    Radio(4485, "&Use this magnitude limit:", &D::m_starsLabelMagLimMode, 1),
    Number(4483, "", &D::m_starsLabelMagLim, kMinLabelMagnitude, kMaxLabelMagnitude).SameLine(),
};

constexpr SColorRow kStarsColors[] = {
    {0, "&Star:", 4773, 4770, &D::m_starsStarColor},
    {1, "Proper-motion &vector:", 4864, 4859, &D::m_starsVectorColor},
    {2, "&Label:", 4487, 4467, &D::m_starsLabelColor},
};

constexpr SFontRow kStarsFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_starsLabelFont},
};

// --- Deep-sky objects ---------------------------------------------------------

constexpr SPageField kDsosDisplay[] = {
    Check(4297, "Show &deep-sky objects", &D::m_showDsos),
    Check(4382, "Gala&xies", &D::m_dsosGalaxies).Gap().Indented(),
    Check(4687, "&Quasars", &D::m_dsosQuasars).Indented(),
    Check(4398, "&Globular clusters", &D::m_dsosGlobularClusters).Indented(),
    Check(4629, "Ope&n clusters", &D::m_dsosOpenClusters).Indented(),
    Check(4169, "&Bright nebulae", &D::m_dsosBrightNebulae).Indented(),
    Check(4238, "Dar&k nebulae", &D::m_dsosDarkNebulae).Indented(),
    Check(4663, "&Planetary nebulae", &D::m_dsosPlanetaryNebulae).Indented(),
    Check(4790, "&Supernova remnants", &D::m_dsosSupernovaRemnants).Indented(),
    Label("Magnitude limit:").Gap(),
    Radio(4562, "None; show &all deep-sky objects", &D::m_dsosMagLimMode, 0),
    Radio(4563, "Use the map’s magnitude &limit", &D::m_dsosMagLimMode, 1),
    Label("Show dark nebulae when the").Gap(),
    Number(4236, "map’s &magnitude limit is:", &D::m_dsosDarkNebulaMagLim, kMinLabelMagnitude, kMaxLabelMagnitude)
        .Suffix("or more"),
    Check(4635, "Show the &outlines of deep-sky objects", &D::m_dsosOutlines).Gap(),
};

constexpr SPageField kDsosLabels[] = {
    Check(4495, "Show &labels", &D::m_dsosLabels),
    Label("Label each deep-sky object with its:").Gap(),
    Check(4486, "&Name", &D::m_dsosLabelName).Indented(),
    Check(4472, "Ca&talog number", &D::m_dsosLabelCatNum).Indented(),
    Check(4482, "&Magnitude", &D::m_dsosLabelMag).Indented(),
    Label("Draw each label using the:").Gap(),
    Radio(4473, "Label &color on the Colors tab", &D::m_dsosLabelColorMode, 0),
    Radio(4474, "Color of the ass&ociated deep-sky object", &D::m_dsosLabelColorMode, 1),
    Label("Magnitude limit:").Gap(),
    Radio(4484, "None; show &all labels", &D::m_dsosLabelMagLimMode, 0),
    Radio(4485, "&Use this magnitude limit:", &D::m_dsosLabelMagLimMode, 1),
    Number(4483, "", &D::m_dsosLabelMagLim, kMinLabelMagnitude, kMaxLabelMagnitude).SameLine(),
};

constexpr SColorRow kDsosColors[] = {
    {0, "Gala&xy:", 4384, 4383, &D::m_dsosGalaxyColor},
    {1, "&Quasar:", 4686, 4685, &D::m_dsosQuasarColor},
    {2, "&Globular cluster:", 4397, 4396, &D::m_dsosGlobularClusterColor},
    {3, "Ope&n cluster:", 4628, 4627, &D::m_dsosOpenClusterColor},
    {4, "&Bright nebula:", 4168, 4167, &D::m_dsosBrightNebulaColor},
    {5, "Dar&k nebula:", 4237, 4235, &D::m_dsosDarkNebulaColor},
    {6, "&Planetary nebula:", 4662, 4661, &D::m_dsosPlanetaryNebulaColor},
    {7, "&Supernova remnant:", 4789, 4788, &D::m_dsosSupernovaRemnantColor},
    {8, "&Label:", 4487, 4467, &D::m_dsosLabelColor},
};

constexpr SFontRow kDsosFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_dsosLabelFont},
};

// --- Milky Way ----------------------------------------------------------------

constexpr SPageField kMilkyWayDisplay[] = {
    Check(4585, "Show the Milky &Way", &D::m_showMilkyWay),
    // The shipped levels are nested: level 1 is the band's faint outer
    // boundary, level 5 its brightest parts near the galactic centre.
    Check(4510, "Level &1 outlines (faintest regions of the Milky Way)", &D::m_milkyWayLevel1).Gap().Indented(),
    Check(4512, "Level &2 outlines", &D::m_milkyWayLevel2).Indented(),
    Check(4514, "Level &3 outlines", &D::m_milkyWayLevel3).Indented(),
    Check(4516, "Level &4 outlines", &D::m_milkyWayLevel4).Indented(),
    Check(4518, "Level &5 outlines (brightest regions of the Milky Way)", &D::m_milkyWayLevel5).Indented(),
};

constexpr SColorRow kMilkyWayColors[] = {
    {0, "Level &1 outline:", 4511, 4510, &D::m_milkyWayLevel1Color},
    {1, "Level &2 outline:", 4513, 4512, &D::m_milkyWayLevel2Color},
    {2, "Level &3 outline:", 4515, 4514, &D::m_milkyWayLevel3Color},
    {3, "Level &4 outline:", 4517, 4516, &D::m_milkyWayLevel4Color},
    {4, "Level &5 outline:", 4519, 4518, &D::m_milkyWayLevel5Color},
};

// --- The Sun, the Moon and the planets ---------------------------------------

constexpr SPageField kPlanetsDisplay[] = {
    Check(4664, "Show &planets", &D::m_showPlanets),
    Check(4777, "&Sun", &D::m_planetsSun).Gap().Indented(),
    Check(4575, "Mercur&y", &D::m_planetsMercury).Beside(),
    Check(4867, "&Venus", &D::m_planetsVenus).Indented(),
    Check(4595, "&Moon", &D::m_planetsMoon).Beside(),
    Check(4568, "Ma&rs", &D::m_planetsMars).Indented(),
    Check(4465, "&Jupiter", &D::m_planetsJupiter).Beside(),
    Check(4720, "Sa&turn", &D::m_planetsSaturn).Indented(),
    Check(4853, "&Uranus", &D::m_planetsUranus).Beside(),
    Check(4613, "&Neptune", &D::m_planetsNeptune).Indented(),
    Check(4665, "Plut&o", &D::m_planetsPluto).Beside(),
    Label("Represent planets by these symbols:").Gap(),
    Radio(4792, "Equal-si&zed filled circles; phases shown", &D::m_planetsSymbolMode, 0),
    Radio(4793, "&Filled circles; sizes based on magnitudes", &D::m_planetsSymbolMode, 1),
    Radio(4794, "&Bitmaps; sizes based on magnitudes", &D::m_planetsSymbolMode, 2),
    Label("Magnitude limit:").Gap(),
    Radio(4562, "None; show &all planets", &D::m_planetsMagLimMode, 0),
    Radio(4563, "Use the map’s magnitude &limit", &D::m_planetsMagLimMode, 1),
    Check(4130, "Show the ant&isolar point", &D::m_planetsAntisolarPoint).Gap(),
    Check(4306, "Show the &Earth’s shadow", &D::m_planetsEarthShadow),
};

constexpr SPageField kPlanetsLabels[] = {
    Check(4495, "Show &labels", &D::m_planetsLabels),
    Label("Label each planet with its:").Gap(),
    Check(4486, "&Name", &D::m_planetsLabelName).Indented(),
    Check(4482, "&Magnitude", &D::m_planetsLabelMag).Indented(),
    Check(4477, "&Distance", &D::m_planetsLabelDist).Indented(),
    Label("Label each moon with its:").Gap(),
    Check(4599, "Nam&e", &D::m_planetsMoonLabelName).Indented(),
    Check(4600, "&Roman numeral", &D::m_planetsMoonLabelNum).Indented(),
    Check(4598, "Ma&gnitude", &D::m_planetsMoonLabelMag).Indented(),
    Label("Draw each label using the:").Gap(),
    Radio(4473, "Label &color on the Colors tab", &D::m_planetsLabelColorMode, 0),
    Radio(4474, "Color of the ass&ociated planet or moon", &D::m_planetsLabelColorMode, 1),
    Label("Magnitude limit:").Gap(),
    Radio(4484, "None; show &all labels", &D::m_planetsLabelMagLimMode, 0),
    Radio(4485, "&Use this magnitude limit:", &D::m_planetsLabelMagLimMode, 1),
    Number(4483, "", &D::m_planetsLabelMagLim, kMinBodyLabelMagnitude, kMaxBodyLabelMagnitude).SameLine(),
};

constexpr SColorRow kPlanetsColors[] = {
    {0, "&Sun:", 4784, 4777, &D::m_planetsSunColor},
    {1, "Mercur&y:", 4576, 4575, &D::m_planetsMercuryColor},
    {2, "&Venus:", 4868, 4867, &D::m_planetsVenusColor},
    {3, "&Moon:", 4603, 4595, &D::m_planetsMoonColor},
    {4, "Ma&rs:", 4569, 4568, &D::m_planetsMarsColor},
    {5, "&Jupiter:", 4466, 4465, &D::m_planetsJupiterColor},
    {6, "Sa&turn:", 4721, 4720, &D::m_planetsSaturnColor},
    {7, "&Uranus:", 4854, 4853, &D::m_planetsUranusColor},
    {8, "&Neptune:", 4614, 4613, &D::m_planetsNeptuneColor},
    {9, "Plut&o:", 4666, 4665, &D::m_planetsPlutoColor},
    {10, "Planet’s dar&k side:", 4654, 4653, &D::m_planetsPlanetDarkSideColor},
    {11, "Planet’s rin&g:", 4660, 4659, &D::m_planetsPlanetRingColor},
    {12, "Pl&anet’s moon:", 4658, 4657, &D::m_planetsPlanetMoonColor},
    {13, "Ant&isolar point:", 4131, 4130, &D::m_planetsAntisolarPointColor},
    {14, "Earth’s um&bra:", 4308, 4307, &D::m_planetsEarthUmbraColor},
    {15, "Earth’s &penumbra:", 4305, 4304, &D::m_planetsEarthPenumbraColor},
    {16, "&Label:", 4487, 4467, &D::m_planetsLabelColor},
};

constexpr SFontRow kPlanetsFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_planetsLabelFont},
};

// --- Asteroids and comets -----------------------------------------------------

constexpr SPageField kAsteroidsDisplay[] = {
    Check(4137, "Show as&teroids", &D::m_showAsteroids),
    Label("Magnitude limit:").Gap(),
    Radio(4562, "None; show &all asteroids", &D::m_asteroidsMagLimMode, 0),
    Radio(4563, "Use the map’s magnitude &limit", &D::m_asteroidsMagLimMode, 1),
};

constexpr SPageField kAsteroidsLabels[] = {
    Check(4495, "Show &labels", &D::m_asteroidsLabels),
    Label("Label each asteroid with its:").Gap(),
    Check(4486, "&Name", &D::m_asteroidsLabelName).Indented(),
    Check(4482, "&Magnitude", &D::m_asteroidsLabelMag).Indented(),
    Check(4477, "&Distance", &D::m_asteroidsLabelDist).Indented(),
    Label("Magnitude limit:").Gap(),
    Radio(4484, "None; show &all labels", &D::m_asteroidsLabelMagLimMode, 0),
    Radio(4485, "&Use this magnitude limit:", &D::m_asteroidsLabelMagLimMode, 1),
    Number(4483, "", &D::m_asteroidsLabelMagLim, kMinBodyLabelMagnitude, kMaxBodyLabelMagnitude).SameLine(),
};

constexpr SColorRow kAsteroidsColors[] = {
    {0, "As&teroid:", 4136, 4134, &D::m_asteroidsAsteroidColor},
    {1, "&Label:", 4487, 4467, &D::m_asteroidsLabelColor},
};

constexpr SFontRow kAsteroidsFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_asteroidsLabelFont},
};

constexpr SPageField kCometsDisplay[] = {
    Check(4206, "Show c&omets", &D::m_showComets),
    Check(4795, "Draw &tails pointing away from the Sun", &D::m_cometsTailsPointingAway),
    Label("Magnitude limit:").Gap(),
    Radio(4562, "None; show &all comets", &D::m_cometsMagLimMode, 0),
    Radio(4563, "Use the map’s magnitude &limit", &D::m_cometsMagLimMode, 1),
};

constexpr SPageField kCometsLabels[] = {
    Check(4495, "Show &labels", &D::m_cometsLabels),
    Label("Label each comet with its:").Gap(),
    Check(4486, "&Name", &D::m_cometsLabelName).Indented(),
    Check(4482, "&Magnitude", &D::m_cometsLabelMag).Indented(),
    Check(4477, "&Distance", &D::m_cometsLabelDist).Indented(),
    Label("Magnitude limit:").Gap(),
    Radio(4484, "None; show &all labels", &D::m_cometsLabelMagLimMode, 0),
    Radio(4485, "&Use this magnitude limit:", &D::m_cometsLabelMagLimMode, 1),
    Number(4483, "", &D::m_cometsLabelMagLim, kMinBodyLabelMagnitude, kMaxBodyLabelMagnitude).SameLine(),
};

constexpr SColorRow kCometsColors[] = {
    {0, "C&omet:", 4205, 4203, &D::m_cometsCometColor},
    {1, "&Label:", 4487, 4467, &D::m_cometsLabelColor},
};

constexpr SFontRow kCometsFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_cometsLabelFont},
};

// --- Meteor showers and paths -------------------------------------------------

constexpr SPageField kMeteorShowersDisplay[] = {
    Check(4581, "Show me&teor showers", &D::m_showMeteorShowers),
    Label("Meteor shower selection:").Gap(),
    Radio(4755, "&All meteor showers", &D::m_meteorShowersShowerSel, 0),
    Radio(4756, "Active meteor showers &only", &D::m_meteorShowersShowerSel, 1),
};

constexpr SPageField kMeteorShowersLabels[] = {
    Check(4495, "Show &labels", &D::m_meteorShowersLabels),
    Label("Label each meteor shower with its:").Gap(),
    Check(4486, "&Name", &D::m_meteorShowersLabelName).Indented(),
    Check(4468, "&Abbreviation", &D::m_meteorShowersLabelAbbrev).Indented(),
    Check(4476, "Beginning, ending, and maximum activity &dates", &D::m_meteorShowersLabelDates).Indented(),
};

constexpr SColorRow kMeteorShowersColors[] = {
    {0, "Me&teor shower:", 4578, 4577, &D::m_meteorShowersMeteorShowerColor},
    {1, "&Label:", 4487, 4467, &D::m_meteorShowersLabelColor},
};

constexpr SFontRow kMeteorShowersFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_meteorShowersLabelFont},
};

constexpr SPageField kPathsDisplay[] = {
    Label("Draw each path using the:"),
    Radio(4641, "Path &color on the Colors tab", &D::m_pathsPathColorMode, 0),
    Radio(4642, "Color of the ass&ociated object", &D::m_pathsPathColorMode, 1),
};

constexpr SPageField kPathsLabels[] = {
    Label("Draw each label using the:"),
    Radio(4473, "Label &color on the Colors tab", &D::m_pathsLabelColorMode, 0),
    Radio(4474, "Color of the ass&ociated object", &D::m_pathsLabelColorMode, 1),
};

constexpr SColorRow kPathsColors[] = {
    {0, "P&ath:", 4643, 4640, &D::m_pathsPathColor},
    {1, "&Label:", 4487, 4467, &D::m_pathsLabelColor},
};

constexpr SFontRow kPathsFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_pathsLabelFont},
};

// --- Coordinate-system lines --------------------------------------------------

constexpr SPageField kLinesDisplay[] = {
    Check(4347, "Show the e&quatorial grid", &D::m_linesEquGrid),
    Check(4178, "Show the cele&stial equator", &D::m_linesCelEqu),
    Check(4431, "Show the hori&zontal grid", &D::m_linesHorGrid).Gap(),
    Check(4427, "Show the ho&rizon", &D::m_linesHor),
    Check(4312, "Show the e&cliptic grid", &D::m_linesEclGrid).Gap(),
    Check(4310, "Show the ecli&ptic", &D::m_linesEcl),
    Check(4366, "Show the &galactic grid", &D::m_linesGalGrid).Gap(),
    Check(4364, "Show the galac&tic equator", &D::m_linesGalEqu),
    Check(4799, "&Draw lines through the coordinate-system poles", &D::m_linesThroughPoles).Gap(),
};

constexpr SPageField kLinesLabels[] = {
    Check(4211, "Show co&mpass points", &D::m_linesCompassPoints),
    Check(4495, "Show &labels", &D::m_linesLabels).Gap(),
    Label("Draw each label using the:").Gap(),
    Radio(4473, "Label &color on the Colors tab", &D::m_linesLabelColorMode, 0),
    Radio(4474, "Color of the ass&ociated line or point", &D::m_linesLabelColorMode, 1),
};

// The label's row stands above the compass point's, although the compass
// point comes first among the document's colours.
constexpr SColorRow kLinesColors[] = {
    {0, "E&quatorial grid:", 4348, 4347, &D::m_linesEquGridColor},
    {1, "Cele&stial equator:", 4179, 4178, &D::m_linesCelEquColor},
    {2, "Hori&zontal grid:", 4432, 4431, &D::m_linesHorGridColor},
    {3, "Ho&rizon:", 4433, 4427, &D::m_linesHorColor},
    {4, "E&cliptic grid:", 4313, 4312, &D::m_linesEclGridColor},
    {5, "Ecli&ptic:", 4330, 4310, &D::m_linesEclColor},
    {6, "&Galactic grid:", 4367, 4366, &D::m_linesGalGridColor},
    {7, "Galac&tic equator:", 4365, 4364, &D::m_linesGalEquColor},
    {9, "&Label:", 4487, 4467, &D::m_linesLabelColor},
    {8, "Co&mpass point:", 4210, 4209, &D::m_linesCompassPointColor},
};

constexpr SFontRow kLinesFonts[] = {
    {0, "Co&mpass point:", 4210, 4209, &D::m_linesCompassPointFont},
    {1, "&Label:", 4487, 4467, &D::m_linesLabelFont},
};

// --- Finder circles -----------------------------------------------------------

// A finder circle's diameter: whole degrees and arcminutes.
constexpr int kMaxCircleDegrees = 90;
constexpr int kMaxCircleMinutes = 59;

constexpr SPageField kFinderCirclesDisplay[] = {
    Check(4196, "Show &finder circles", &D::m_showFinderCircles),
    Integer(4183, "Circle &1 diameter:", &D::m_finderCirclesCircle1Deg, 0, kMaxCircleDegrees).UpDown().Suffix("°").Gap(),
    Integer(4185, "", &D::m_finderCirclesCircle1Min, 0, kMaxCircleMinutes).UpDown().Suffix("′").SameLine(),
    Integer(4187, "Circle &2 diameter:", &D::m_finderCirclesCircle2Deg, 0, kMaxCircleDegrees).UpDown().Suffix("°"),
    Integer(4189, "", &D::m_finderCirclesCircle2Min, 0, kMaxCircleMinutes).UpDown().Suffix("′").SameLine(),
    Integer(4191, "Circle &3 diameter:", &D::m_finderCirclesCircle3Deg, 0, kMaxCircleDegrees).UpDown().Suffix("°"),
    Integer(4193, "", &D::m_finderCirclesCircle3Min, 0, kMaxCircleMinutes).UpDown().Suffix("′").SameLine(),
    Button(4796, "&Telrad", &ApplyTelradDiameters).Gap(),
};

constexpr SColorRow kFinderCirclesColors[] = {
    {0, "&Finder circle:", 4195, 4182, &D::m_finderCirclesCircleColor},
};

// --- Compass rose -------------------------------------------------------------

constexpr SPageField kCompassRoseDisplay[] = {
    Check(4213, "Show the co&mpass rose", &D::m_showCompassRose),
    Label("Position of the compass rose on the map:").Gap(),
    Radio(4673, "&Upper left corner", &D::m_compassRosePosition, 0),
    Radio(4674, "U&pper right corner", &D::m_compassRosePosition, 1),
    Radio(4675, "&Center", &D::m_compassRosePosition, 2),
    Radio(4676, "&Lower left corner", &D::m_compassRosePosition, 3),
    Radio(4677, "Lo&wer right corner", &D::m_compassRosePosition, 4),
};

constexpr SColorRow kCompassRoseColors[] = {
    {0, "&Cardinal arrow:", 4172, 4171, &D::m_compassRoseCardinalArrowColor},
    {1, "&Ordinal arrow:", 4632, 4631, &D::m_compassRoseOrdinalArrowColor},
    {2, "&Label:", 4487, 4467, &D::m_compassRoseLabelColor},
};

constexpr SFontRow kCompassRoseFonts[] = {
    {0, "&Label:", 4487, 4467, &D::m_compassRoseLabelFont},
};

// --- Background ---------------------------------------------------------------

constexpr SPageField kBackgroundDisplay[] = {
    Check(4858, "&Vary the sky color with the visibility of the Sun and Moon", &D::m_backgroundVary),
    Check(4429, "&Fill the area under the horizon", &D::m_backgroundHorFill),
};

constexpr SColorRow kBackgroundColors[] = {
    {0, "&Nighttime sky:", 4618, 4617, &D::m_backgroundNightColor},
    {1, "Da&ytime sky:", 4254, 4248, &D::m_backgroundDayColor},
    {2, "&Horizon fill:", 4430, 4429, &D::m_backgroundHorFillColor},
};

// --- The sheets ---------------------------------------------------------------

template <size_t N>
constexpr std::span<const COLORREF> Colors(const COLORREF (&block)[N])
{
    return block;
}

template <size_t N>
constexpr std::span<const SLogFont> Fonts(const SLogFont (&block)[N])
{
    return block;
}

constexpr SSettingsSheet kSheets[] = {
    {SheetCommand::kConstellations, "Constellations", kConstelsDisplay, kConstelsLabels, kConstelsColors,
     [](const D& d) { return Colors(d.m_constelsDefaultColors); }, kConstelsFonts,
     [](const D& d) { return Fonts(d.m_constelsDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kAsterisms, "Asterisms", kAsterismsDisplay, kAsterismsLabels, kAsterismsColors,
     [](const D& d) { return Colors(d.m_asterismsDefaultColors); }, kAsterismsFonts,
     [](const D& d) { return Fonts(d.m_asterismsDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kStars, "Stars", kStarsDisplay, kStarsLabels, kStarsColors,
     [](const D& d) { return Colors(d.m_starsDefaultColors); }, kStarsFonts,
     [](const D& d) { return Fonts(d.m_starsDefaultFonts); }, ESheetFollowUp::StarImages},
    {SheetCommand::kDeepSkyObjects, "Deep-Sky Objects", kDsosDisplay, kDsosLabels, kDsosColors,
     [](const D& d) { return Colors(d.m_dsosDefaultColors); }, kDsosFonts,
     [](const D& d) { return Fonts(d.m_dsosDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kMilkyWay, "Milky Way", kMilkyWayDisplay, {}, kMilkyWayColors,
     [](const D& d) { return Colors(d.m_milkyWayDefaultColors); }, {}, nullptr, ESheetFollowUp::None},
    {SheetCommand::kPlanets, "Planets", kPlanetsDisplay, kPlanetsLabels, kPlanetsColors,
     [](const D& d) { return Colors(d.m_planetsDefaultColors); }, kPlanetsFonts,
     [](const D& d) { return Fonts(d.m_planetsDefaultFonts); }, ESheetFollowUp::PlanetImages},
    {SheetCommand::kAsteroids, "Asteroids", kAsteroidsDisplay, kAsteroidsLabels, kAsteroidsColors,
     [](const D& d) { return Colors(d.m_asteroidsDefaultColors); }, kAsteroidsFonts,
     [](const D& d) { return Fonts(d.m_asteroidsDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kComets, "Comets", kCometsDisplay, kCometsLabels, kCometsColors,
     [](const D& d) { return Colors(d.m_cometsDefaultColors); }, kCometsFonts,
     [](const D& d) { return Fonts(d.m_cometsDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kMeteorShowers, "Meteor Showers", kMeteorShowersDisplay, kMeteorShowersLabels,
     kMeteorShowersColors, [](const D& d) { return Colors(d.m_meteorShowersDefaultColors); }, kMeteorShowersFonts,
     [](const D& d) { return Fonts(d.m_meteorShowersDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kPaths, "Paths", kPathsDisplay, kPathsLabels, kPathsColors,
     [](const D& d) { return Colors(d.m_pathsDefaultColors); }, kPathsFonts,
     [](const D& d) { return Fonts(d.m_pathsDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kCoordinateSystemLines, "Coordinate-System Lines", kLinesDisplay, kLinesLabels, kLinesColors,
     [](const D& d) { return Colors(d.m_linesDefaultColors); }, kLinesFonts,
     [](const D& d) { return Fonts(d.m_linesDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kFinderCircles, "Finder Circles", kFinderCirclesDisplay, {}, kFinderCirclesColors,
     [](const D& d) { return Colors(d.m_finderCirclesDefaultColors); }, {}, nullptr, ESheetFollowUp::None},
    {SheetCommand::kCompassRose, "Compass Rose", kCompassRoseDisplay, {}, kCompassRoseColors,
     [](const D& d) { return Colors(d.m_compassRoseDefaultColors); }, kCompassRoseFonts,
     [](const D& d) { return Fonts(d.m_compassRoseDefaultFonts); }, ESheetFollowUp::None},
    {SheetCommand::kBackground, "Background", kBackgroundDisplay, {}, kBackgroundColors,
     [](const D& d) { return Colors(d.m_backgroundDefaultColors); }, {}, nullptr, ESheetFollowUp::None},
};

} // namespace

std::span<const SSettingsSheet> SettingsSheets()
{
    return kSheets;
}
