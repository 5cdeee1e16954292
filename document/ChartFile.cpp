// The chart file: its layout as one table of fields, the reader of every
// version, the checks that make a hostile file harmless, and the document's
// save and load hooks.

#include "ChartFile.h"

#include "Asterisms.h"
#include "ChartArchive.h"
#include "ConstellationNames.h"
#include "Constants.h"
#include "MessageBox.h"
#include "RegularFile.h"
#include "SaveFile.h"
#include "Satellite.h"
#include "SettingsTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using D = COrbeluneDoc;

enum class EKind : unsigned char {
    Flag,       // DWORD 0 or 1 into a bool
    Int,        // DWORD into an int
    Double,     // double
    Text,       // string
    Place,      // the current place: string, 5 doubles, DWORD, double
    JulianDate, // double, the chart's instant
};

// How the older layouts hold a field of the current one.
enum class EOld : unsigned char {
    Same,          // every version holds it here
    NewIn3,        // only version 3 holds it
    NotIn1,        // versions 2 and 3 hold it
    IgnoredIn1,    // version 1 holds a word here that is read and thrown away
    MovedIn1,      // version 1 holds it elsewhere (StarSymbolModeAfterIn1)
    ModeIn1,       // version 1 holds one label-mode word for this flag and the
                   // ModeMemberIn1 flags that follow: flag k is set when the mode is k
    ModeMemberIn1,
    ModeAndSpareIn1,        // as ModeIn1, with one unused word after the mode
    StarSymbolModeAfterIn1, // version 1 holds the star symbol mode and an unused word after this field
    FactorIn1,     // version 1 allowed larger animation factors
    UnitsIn1,      // version 1 numbered the animation units differently
};

struct SField {
    EKind kind = EKind::Flag;
    EOld old = EOld::Same;
    bool D::*flag = nullptr;
    int D::*integer = nullptr;
    double D::*number = nullptr;
    QString D::*text = nullptr;
};

constexpr SField FlagField(bool D::*member, EOld old = EOld::Same)
{
    SField field;
    field.kind = EKind::Flag;
    field.old = old;
    field.flag = member;
    return field;
}

constexpr SField IntField(int D::*member, EOld old = EOld::Same)
{
    SField field;
    field.kind = EKind::Int;
    field.old = old;
    field.integer = member;
    return field;
}

constexpr SField NumberField(double D::*member, EOld old = EOld::Same)
{
    SField field;
    field.kind = EKind::Double;
    field.old = old;
    field.number = member;
    return field;
}

constexpr SField TextField(QString D::*member, EOld old = EOld::Same)
{
    SField field;
    field.kind = EKind::Text;
    field.old = old;
    field.text = member;
    return field;
}

constexpr SField PlaceField()
{
    SField field;
    field.kind = EKind::Place;
    return field;
}

constexpr SField JulianDateField()
{
    SField field;
    field.kind = EKind::JulianDate;
    field.number = &D::m_jd;
    return field;
}

// The current layout after the version word, in file order; the path count
// and headers follow the last field.
constexpr SField kFields[] = {
    TextField(&D::m_mapDesc),
    // Pages
    TextField(&D::m_pageTitle),
    FlagField(&D::m_pageCenterTitle, EOld::NewIn3),
    TextField(&D::m_pageNotes, EOld::NewIn3),
    FlagField(&D::m_pageLegend),
    FlagField(&D::m_pageInfo),
    IntField(&D::m_pageOutputSel),
    NumberField(&D::m_pageTop), // margins in inches
    NumberField(&D::m_pageBottom),
    NumberField(&D::m_pageLeft),
    NumberField(&D::m_pageRight),
    // View
    NumberField(&D::m_viewRightAscCtr),
    NumberField(&D::m_viewDecCtr),
    NumberField(&D::m_viewAziCtr),
    NumberField(&D::m_viewAltCtr),
    NumberField(&D::m_viewFov),
    IntField(&D::m_viewMagLimMode),
    NumberField(&D::m_viewMagLim),
    IntField(&D::m_viewOrientation),
    FlagField(&D::m_viewFlipX),
    FlagField(&D::m_viewFlipY),
    FlagField(&D::m_viewBelowHorizon),
    FlagField(&D::m_viewAtmRef),
    // Background
    FlagField(&D::m_backgroundVary),
    FlagField(&D::m_backgroundHorFill),
    // The chart view's centred, locked and marked object
    FlagField(&D::m_savedCentered),
    FlagField(&D::m_savedLocked),
    IntField(&D::m_savedObjectType),
    IntField(&D::m_savedObjectIndex),
    FlagField(&D::m_savedMarked),
    // Place, weather, time, animation
    PlaceField(),
    NumberField(&D::m_weatherTemp),
    IntField(&D::m_weatherTempUnits),
    NumberField(&D::m_weatherPressure),
    IntField(&D::m_weatherPressureUnits),
    JulianDateField(),
    FlagField(&D::m_dst),
    IntField(&D::m_animFactor, EOld::FactorIn1),
    IntField(&D::m_animUnits, EOld::UnitsIn1),
    IntField(&D::m_animUpdateType),
    NumberField(&D::m_animUpdate),
    // Constellations
    FlagField(&D::m_constelsBoundaries),
    FlagField(&D::m_constelsFigures),
    IntField(&D::m_constelsConstelSel),
    FlagField(&D::m_constelsLabels),
    FlagField(&D::m_constelsLabelName, EOld::ModeIn1),
    FlagField(&D::m_constelsLabelAbbrev, EOld::ModeMemberIn1),
    FlagField(&D::m_constelsLabelEnglishName, EOld::ModeMemberIn1),
    FlagField(&D::m_constelsUppercaseLabels, EOld::NotIn1),
    // Asterisms
    FlagField(&D::m_asterismsFigures),
    FlagField(&D::m_asterismsLabels),
    FlagField(&D::m_asterismsUppercaseLabels, EOld::NotIn1),
    // Stars
    FlagField(&D::m_showStars),
    IntField(&D::m_starsSymbolMode, EOld::MovedIn1),
    IntField(&D::m_starsStarColorMode),
    IntField(&D::m_starsMagLimMode),
    FlagField(&D::m_starsVectors),
    IntField(&D::m_starsVectorFactor),
    IntField(&D::m_starsVectorColorMode),
    FlagField(&D::m_starsLabels),
    FlagField(&D::m_starsLabelName, EOld::ModeAndSpareIn1),
    FlagField(&D::m_starsLabelBayer, EOld::ModeMemberIn1),
    FlagField(&D::m_starsLabelFlamsteed, EOld::ModeMemberIn1),
    FlagField(&D::m_starsLabelMag, EOld::ModeMemberIn1),
    FlagField(&D::m_starsLabelDist, EOld::ModeMemberIn1),
    IntField(&D::m_starsLabelColorMode),
    IntField(&D::m_starsLabelMagLimMode),
    NumberField(&D::m_starsLabelMagLim, EOld::StarSymbolModeAfterIn1),
    // Deep-sky objects
    FlagField(&D::m_showDsos),
    FlagField(&D::m_dsosGalaxies),
    FlagField(&D::m_dsosQuasars, EOld::NotIn1),
    FlagField(&D::m_dsosGlobularClusters),
    FlagField(&D::m_dsosOpenClusters),
    FlagField(&D::m_dsosBrightNebulae),
    FlagField(&D::m_dsosDarkNebulae, EOld::NotIn1),
    FlagField(&D::m_dsosPlanetaryNebulae),
    FlagField(&D::m_dsosSupernovaRemnants),
    IntField(&D::m_dsosMagLimMode),
    NumberField(&D::m_dsosDarkNebulaMagLim, EOld::NotIn1),
    FlagField(&D::m_dsosOutlines, EOld::NotIn1),
    FlagField(&D::m_dsosLabels),
    FlagField(&D::m_dsosLabelName, EOld::ModeIn1),
    FlagField(&D::m_dsosLabelCatNum, EOld::ModeMemberIn1),
    FlagField(&D::m_dsosLabelMag, EOld::ModeMemberIn1),
    IntField(&D::m_dsosLabelColorMode),
    IntField(&D::m_dsosLabelMagLimMode),
    NumberField(&D::m_dsosLabelMagLim),
    // Milky Way
    FlagField(&D::m_showMilkyWay),
    FlagField(&D::m_milkyWayLevel1),
    FlagField(&D::m_milkyWayLevel2),
    FlagField(&D::m_milkyWayLevel3),
    FlagField(&D::m_milkyWayLevel4),
    FlagField(&D::m_milkyWayLevel5),
    // The Sun, the Moon and the planets
    FlagField(&D::m_showPlanets),
    FlagField(&D::m_planetsSun),
    FlagField(&D::m_planetsMercury),
    FlagField(&D::m_planetsVenus),
    FlagField(&D::m_planetsMoon),
    FlagField(&D::m_planetsMars),
    FlagField(&D::m_planetsJupiter),
    FlagField(&D::m_planetsSaturn),
    FlagField(&D::m_planetsUranus),
    FlagField(&D::m_planetsNeptune),
    FlagField(&D::m_planetsPluto),
    IntField(&D::m_planetsSymbolMode, EOld::IgnoredIn1),
    IntField(&D::m_planetsMagLimMode),
    FlagField(&D::m_planetsAntisolarPoint),
    FlagField(&D::m_planetsEarthShadow),
    FlagField(&D::m_planetsLabels),
    FlagField(&D::m_planetsLabelName, EOld::ModeIn1),
    FlagField(&D::m_planetsLabelMag, EOld::ModeMemberIn1),
    FlagField(&D::m_planetsLabelDist, EOld::ModeMemberIn1),
    FlagField(&D::m_planetsMoonLabelName, EOld::ModeIn1),
    FlagField(&D::m_planetsMoonLabelNum, EOld::ModeMemberIn1),
    FlagField(&D::m_planetsMoonLabelMag, EOld::NotIn1),
    IntField(&D::m_planetsLabelColorMode),
    IntField(&D::m_planetsLabelMagLimMode),
    NumberField(&D::m_planetsLabelMagLim),
    // Asteroids
    FlagField(&D::m_showAsteroids),
    IntField(&D::m_asteroidsMagLimMode),
    FlagField(&D::m_asteroidsLabels),
    FlagField(&D::m_asteroidsLabelName, EOld::ModeIn1),
    FlagField(&D::m_asteroidsLabelMag, EOld::ModeMemberIn1),
    FlagField(&D::m_asteroidsLabelDist, EOld::ModeMemberIn1),
    IntField(&D::m_asteroidsLabelMagLimMode),
    NumberField(&D::m_asteroidsLabelMagLim),
    // Comets
    FlagField(&D::m_showComets),
    FlagField(&D::m_cometsTailsPointingAway, EOld::NotIn1),
    IntField(&D::m_cometsMagLimMode),
    FlagField(&D::m_cometsLabels),
    FlagField(&D::m_cometsLabelName, EOld::ModeIn1),
    FlagField(&D::m_cometsLabelMag, EOld::ModeMemberIn1),
    FlagField(&D::m_cometsLabelDist, EOld::ModeMemberIn1),
    IntField(&D::m_cometsLabelMagLimMode),
    NumberField(&D::m_cometsLabelMagLim),
    // Meteor showers
    FlagField(&D::m_showMeteorShowers),
    IntField(&D::m_meteorShowersShowerSel),
    FlagField(&D::m_meteorShowersLabels),
    FlagField(&D::m_meteorShowersLabelName, EOld::ModeIn1),
    FlagField(&D::m_meteorShowersLabelAbbrev, EOld::ModeMemberIn1),
    FlagField(&D::m_meteorShowersLabelDates, EOld::ModeMemberIn1),
    // Paths
    IntField(&D::m_pathsPathColorMode),
    IntField(&D::m_pathsLabelColorMode),
    // Coordinate-system lines
    FlagField(&D::m_linesEquGrid),
    FlagField(&D::m_linesCelEqu),
    FlagField(&D::m_linesHorGrid),
    FlagField(&D::m_linesHor),
    FlagField(&D::m_linesEclGrid),
    FlagField(&D::m_linesEcl),
    FlagField(&D::m_linesGalGrid),
    FlagField(&D::m_linesGalEqu),
    FlagField(&D::m_linesThroughPoles),
    FlagField(&D::m_linesCompassPoints),
    FlagField(&D::m_linesLabels),
    IntField(&D::m_linesLabelColorMode),
    // Finder circles
    FlagField(&D::m_showFinderCircles),
    IntField(&D::m_finderCirclesCircle1Deg),
    IntField(&D::m_finderCirclesCircle1Min),
    IntField(&D::m_finderCirclesCircle2Deg),
    IntField(&D::m_finderCirclesCircle2Min),
    IntField(&D::m_finderCirclesCircle3Deg),
    IntField(&D::m_finderCirclesCircle3Min),
    // Compass rose
    FlagField(&D::m_showCompassRose),
    IntField(&D::m_compassRosePosition),
};

constexpr std::size_t kFieldCount = std::size(kFields);

// --- Older layouts ---------------------------------------------------------------

// Version 1 took animation factors beyond what the program steps by now.
constexpr int kVersion1MaxAnimFactor = 9999;
// Version 1's animation unit codes 0 to 7 in today's numbering (years,
// synodic months, sidereal months, days, sidereal days, hours, minutes,
// seconds); later codes were already today's.
constexpr int kVersion1AnimUnits[] = { 5, 8, 7, 3, 6, 2, 1, 0 };
// Version 1 path headers: the first nine words as today, one label mode in
// place of the four label flags, then the coordinates.
constexpr int kVersion1PathHeaderWords = 11;

// --- Header words of a path ----------------------------------------------------

enum EPathWord : int {
    PathKind,
    PathIndex,
    PathPositions,
    PathIntervalDays,
    PathIntervalHours,
    PathIntervalMinutes,
    PathMarkEvery,
    PathLabelEvery,
    PathLabelAngle,
    PathLabelDate,
    PathLabelTime,
    PathLabelMag,
    PathLabelDist,
    PathCoordinates,
};

// The values the path dialog accepts for the header's words from the
// interval on, and what it starts a new path with.
struct SPathWordRule {
    int minimum;
    int maximum;
    int fallback;
};
constexpr SPathWordRule kPathWordRules[kPathHeaderWords] = {
    {}, {}, {}, // kind, index and count are checked apart
    { 0, 999, 1 }, // interval days
    { 0, 23, 0 },  // hours
    { 0, 59, 0 },  // minutes
    { 0, 999, 1 }, // a mark at every position
    { 0, 999, 5 }, // a label at every 5th mark
    { 0, 359, 0 }, // label angle, degrees
    { 0, 1, 1 },   // date labels
    { 0, 1, 1 },   // time labels
    { 0, 1, 0 },   // magnitude labels
    { 0, 1, 0 },   // distance labels
    { PathCoordsEquatorial, PathCoordsHorizontal, PathCoordsEquatorial },
};

// --- The object a chart is centred on ----------------------------------------------

// The kinds of object the chart view can centre on, lock to and mark, as its
// object references number them. The fixed points (a position in one of the
// four coordinate systems) and the pointer's position carry their place beside
// the reference, which the chart file does not keep.
enum ESavedObjectKind : int {
    SavedNone = 0,
    SavedConstellation = 1,
    SavedAsterism = 2,
    SavedStar = 3,
    SavedDeepSky = 4,
    SavedSolarSystem = 5, // Sun, Mercury, Venus, Moon, Mars ... Pluto: 0 to 9
    SavedPlanetMoon = 6,
    SavedMoonShadow = 7,
    SavedAntisolarPoint = 8, // index 0
    SavedEarthShadow = 9,    // index 0
    SavedAsteroid = 10,
    SavedComet = 11,
    SavedMeteorShower = 12,
};

constexpr int kLastSolarSystemBody = 9; // Pluto
constexpr int kNoObjectIndex = -1;

bool InCount(int index, int count)
{
    return index >= 0 && index < count;
}

bool SavedObjectExists(int kind, int index, const SChartCatalogueCounts& counts)
{
    switch (kind) {
    case SavedConstellation: return InCount(index, kConstellationCount);
    case SavedAsterism: return InCount(index, kAsterismCount);
    case SavedStar: return InCount(index, counts.stars);
    case SavedDeepSky: return InCount(index, counts.dsos);
    case SavedSolarSystem: return index >= 0 && index <= kLastSolarSystemBody;
    case SavedPlanetMoon: return index >= kSolarSystemPhobos && index <= kSolarSystemTriton;
    case SavedMoonShadow: return index >= kSolarSystemIoShadow && index <= kSolarSystemCallistoShadow;
    case SavedAntisolarPoint:
    case SavedEarthShadow: return index == 0;
    case SavedAsteroid: return InCount(index, counts.asteroids);
    case SavedComet: return InCount(index, counts.comets);
    case SavedMeteorShower: return InCount(index, counts.meteorShowers);
    default: return false;
    }
}

bool PathObjectExists(int kind, int index, const SChartCatalogueCounts& counts)
{
    switch (kind) {
    case PathObjectSolarSystem: return index >= 0 && index <= kLastSolarSystemBody;
    case PathObjectAsteroid: return InCount(index, counts.asteroids);
    case PathObjectComet: return InCount(index, counts.comets);
    default: return false;
    }
}

// --- Limits of the time -----------------------------------------------------------

// The years the program can show: the animation stops at them.
constexpr int kFirstYear = -14999;
constexpr int kLastYear = 15000;

// --- Fields by member ------------------------------------------------------------

template <typename T>
int IndexOf(T D::*member, T D::*SField::*slot)
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kFields[i].*slot == member)
            return static_cast<int>(i);
    return -1;
}

// The settings row of a member, for the range the settings allow it.
const SSetting* SettingRowOf(const SField& field)
{
    for (const auto sections : { GeneralSections(), ObjectClassSections() }) {
        for (const SSettingsSection& section : sections) {
            for (const SSetting& row : section.values) {
                if ((field.integer && row.integer == field.integer)
                    || (field.number && row.number == field.number))
                    return &row;
            }
        }
    }
    return nullptr;
}

void SetDword(SChartValue& value, int integer)
{
    value.present = true;
    value.integer = integer;
}

// --- Reading and writing fields ---------------------------------------------------

void ReadPlace(CChartArchive& ar, SChartPlace& place)
{
    std::int32_t unit = 0;
    ar.ReadString(place.name);
    ar.ReadDouble(place.longitude);
    ar.ReadDouble(place.latitude);
    ar.ReadDouble(place.geocentricLatitude);
    ar.ReadDouble(place.timeZone);
    ar.ReadDouble(place.elevation);
    ar.ReadDword(unit);
    ar.ReadDouble(place.geocentricRadius);
    place.elevationUnit = unit;
    place.present = true;
}

void WritePlace(CChartArchive& ar, const SChartPlace& place)
{
    ar.WriteString(place.name);
    ar.WriteDouble(place.longitude);
    ar.WriteDouble(place.latitude);
    ar.WriteDouble(place.geocentricLatitude);
    ar.WriteDouble(place.timeZone);
    ar.WriteDouble(place.elevation);
    ar.WriteDword(place.elevationUnit);
    ar.WriteDouble(place.geocentricRadius);
}

// Reads field i as the current layout holds it. Failures are left to the
// archive, which fails every later read too.
void ReadField(CChartArchive& ar, SChartFile& chart, std::size_t i)
{
    SChartValue& value = chart.values[i];
    switch (kFields[i].kind) {
    case EKind::Flag:
    case EKind::Int: {
        std::int32_t word = 0;
        ar.ReadDword(word);
        value.integer = word;
        break;
    }
    case EKind::Double:
        ar.ReadDouble(value.number);
        break;
    case EKind::Text:
        ar.ReadString(value.text);
        break;
    case EKind::Place:
        ReadPlace(ar, chart.place);
        break;
    case EKind::JulianDate:
        ar.ReadDouble(chart.julianDate.number);
        chart.julianDate.present = true;
        break;
    }
    value.present = true;
}

// Reads field i as version 1 holds it; false when version 1 holds it as the
// current layout does.
bool ReadVersion1Field(CChartArchive& ar, SChartFile& chart, std::size_t i)
{
    std::int32_t word = 0;
    switch (kFields[i].old) {
    case EOld::Same:
    case EOld::NewIn3:
        return false;
    case EOld::NotIn1:
    case EOld::MovedIn1:
    case EOld::ModeMemberIn1:
        return true;
    case EOld::IgnoredIn1:
        ar.ReadDword(word);
        return true;
    case EOld::ModeIn1:
    case EOld::ModeAndSpareIn1: {
        ar.ReadDword(word);
        for (std::size_t k = 0; i + k < kFieldCount; ++k) {
            if (k > 0 && kFields[i + k].old != EOld::ModeMemberIn1)
                break;
            SetDword(chart.values[i + k], word == static_cast<std::int32_t>(k) ? 1 : 0);
        }
        if (kFields[i].old == EOld::ModeAndSpareIn1)
            ar.ReadDword(word);
        return true;
    }
    case EOld::StarSymbolModeAfterIn1:
        ReadField(ar, chart, i);
        ar.ReadDword(word);
        SetDword(chart.values[static_cast<std::size_t>(
                     IndexOf(&D::m_starsSymbolMode, &SField::integer))],
                 word);
        ar.ReadDword(word);
        return true;
    case EOld::FactorIn1:
        ar.ReadDword(word);
        SetDword(chart.values[i], std::min(word, kVersion1MaxAnimFactor));
        return true;
    case EOld::UnitsIn1:
        ar.ReadDword(word);
        if (word >= 0 && word < static_cast<std::int32_t>(std::size(kVersion1AnimUnits)))
            word = kVersion1AnimUnits[word];
        SetDword(chart.values[i], word);
        return true;
    }
    return false;
}

// A version-1 header: the label mode sets the label flags (0 date and time,
// 1 date, 2 time, 3 magnitude; any other none); distance labels came later.
SPathWords FromVersion1Header(const std::int32_t (&words)[kVersion1PathHeaderWords])
{
    SPathWords header {};
    std::copy_n(words, PathLabelDate, header.begin());
    const int mode = words[PathLabelDate];
    header[PathLabelDate] = mode == 0 || mode == 1;
    header[PathLabelTime] = mode == 0 || mode == 2;
    header[PathLabelMag] = mode == 3;
    header[PathLabelDist] = 0;
    header[PathCoordinates] = words[kVersion1PathHeaderWords - 1];
    return header;
}

bool ReadPaths(CChartArchive& ar, SChartFile& chart, int layout)
{
    std::int32_t count = 0;
    if (!ar.ReadDword(count))
        return false;
    if (count <= 0)
        return true;
    const int words = layout == 1 ? kVersion1PathHeaderWords : kPathHeaderWords;
    // A count the rest of the file cannot hold fails before anything is kept.
    if (static_cast<qint64>(count) * words * 4 > ar.Remaining())
        return false;
    chart.paths.reserve(static_cast<std::size_t>(count));
    for (std::int32_t n = 0; n < count; ++n) {
        if (layout == 1) {
            std::int32_t old[kVersion1PathHeaderWords] = {};
            for (std::int32_t& word : old)
                ar.ReadDword(word);
            chart.paths.push_back(FromVersion1Header(old));
        } else {
            SPathWords header {};
            for (int& word : header) {
                std::int32_t value = 0;
                ar.ReadDword(value);
                word = value;
            }
            chart.paths.push_back(header);
        }
    }
    return ar.IsGood();
}

// --- Checks ------------------------------------------------------------------------

bool IsUsable(const SField& field, const SChartValue& value)
{
    switch (field.kind) {
    case EKind::Flag:
        return value.integer == 0 || value.integer == 1;
    case EKind::Int: {
        const SSetting* row = SettingRowOf(field);
        return row == nullptr || InRange(*row, value.integer);
    }
    case EKind::Double: {
        const SSetting* row = SettingRowOf(field);
        return row ? InRange(*row, value.number) : std::isfinite(value.number);
    }
    case EKind::Text:
    case EKind::Place:
    case EKind::JulianDate:
        return true;
    }
    return false;
}

bool IsUsablePlace(const SChartPlace& place)
{
    return IsUsableLongitude(place.longitude) && IsUsableLatitude(place.latitude)
        && IsUsableTimeZone(place.timeZone) && IsUsableElevation(place.elevation)
        && IsUsableUnit(place.elevationUnit);
}

bool IsUsableJulianDate(double jd)
{
    static const double first = CDateTime { CDateTime::kUniversal, kFirstYear, 1, 1, 0, 0, 0 }.GetJulianDate();
    static const double last = CDateTime { CDateTime::kUniversal, kLastYear + 1, 1, 1, 0, 0, 0 }.GetJulianDate();
    return std::isfinite(jd) && jd >= first && jd < last;
}

// A value and its unit mean nothing apart: both go, or both stay.
void CheckWeather(SChartFile& chart)
{
    SChartValue& temp = *chart.Field(&D::m_weatherTemp);
    SChartValue& tempUnits = *chart.Field(&D::m_weatherTempUnits);
    if (!IsUsableTemperature(temp.number, tempUnits.integer))
        temp.present = tempUnits.present = false;

    SChartValue& pressure = *chart.Field(&D::m_weatherPressure);
    SChartValue& pressureUnits = *chart.Field(&D::m_weatherPressureUnits);
    if (!IsUsablePressure(pressure.number, pressureUnits.integer))
        pressure.present = pressureUnits.present = false;
}

// An object that is not there, or a fixed point whose position the file does
// not hold (centring on it would centre on right ascension 0, declination 0),
// leaves the chart with no centred, locked or marked object.
void CheckSavedObject(SChartFile& chart, const SChartCatalogueCounts& counts)
{
    SChartValue& kind = *chart.Field(&D::m_savedObjectType);
    SChartValue& index = *chart.Field(&D::m_savedObjectIndex);
    if (kind.integer != SavedNone && SavedObjectExists(kind.integer, index.integer, counts))
        return;
    SetDword(*chart.Field(&D::m_savedCentered), 0);
    SetDword(*chart.Field(&D::m_savedLocked), 0);
    SetDword(kind, SavedNone);
    SetDword(index, kNoObjectIndex);
    SetDword(*chart.Field(&D::m_savedMarked), 0);
}

// The header as the path dialog would have made it; false when the object
// cannot have a path here.
bool CheckPathHeader(SPathWords& header, const SChartCatalogueCounts& counts)
{
    if (!PathObjectExists(header[PathKind], header[PathIndex], counts))
        return false;
    header[PathPositions] = std::clamp(header[PathPositions], 0, kMaxPathPositions);
    for (int word = PathIntervalDays; word < kPathHeaderWords; ++word) {
        const SPathWordRule& rule = kPathWordRules[word];
        if (header[word] < rule.minimum || header[word] > rule.maximum)
            header[word] = rule.fallback;
    }
    return true;
}

void CheckPaths(SChartFile& chart, const SChartCatalogueCounts& counts)
{
    std::vector<SPathWords> kept;
    for (SPathWords header : chart.paths) {
        if (!CheckPathHeader(header, counts))
            continue;
        const auto same = std::find_if(kept.begin(), kept.end(), [&header](const SPathWords& k) {
            return k[PathKind] == header[PathKind] && k[PathIndex] == header[PathIndex];
        });
        if (same != kept.end())
            *same = header;
        else if (kept.size() < static_cast<std::size_t>(kMaxChartPaths))
            kept.push_back(header);
    }
    chart.paths = std::move(kept);
}

SPathWords HeaderOf(const SPath& path)
{
    return { path.objectType, path.objectIndex, path.numPositions, path.intervalDays,
             path.intervalHours, path.intervalMinutes, path.markEvery, path.labelEvery,
             path.labelAngle, path.labelDate, path.labelTime, path.labelMag,
             path.labelDist, path.pathType };
}

// The largest file taken for a chart: a chart with a path for every object
// of the catalogues and pages of notes is far below it.
constexpr qint64 kMaxChartFileBytes = 64 * 1024 * 1024;

// "Can't open the file %s.": the file is missing or may not be read.
constexpr int kMessageCannotOpen = 61720;
// "Can't read the map %s. ...": the file is not a chart, or damaged.
constexpr int kMessageNotAChart = 61721;

} // namespace

// --- SChartFile ----------------------------------------------------------------------

SChartFile::SChartFile()
    : values(kFieldCount)
{
}

namespace {

template <typename Values, typename T>
auto FieldIn(Values& values, T D::*member, T D::*SField::*slot)
{
    const int i = IndexOf(member, slot);
    return i < 0 ? nullptr : &values[static_cast<std::size_t>(i)];
}

} // namespace

SChartValue* SChartFile::Field(bool D::*member) { return FieldIn(values, member, &SField::flag); }
SChartValue* SChartFile::Field(int D::*member) { return FieldIn(values, member, &SField::integer); }
SChartValue* SChartFile::Field(double D::*member) { return FieldIn(values, member, &SField::number); }
SChartValue* SChartFile::Field(QString D::*member) { return FieldIn(values, member, &SField::text); }
const SChartValue* SChartFile::Field(bool D::*member) const { return FieldIn(values, member, &SField::flag); }
const SChartValue* SChartFile::Field(int D::*member) const { return FieldIn(values, member, &SField::integer); }
const SChartValue* SChartFile::Field(double D::*member) const { return FieldIn(values, member, &SField::number); }
const SChartValue* SChartFile::Field(QString D::*member) const { return FieldIn(values, member, &SField::text); }

// --- Capture, write, read, check, apply -------------------------------------------------

SChartCatalogueCounts CatalogueCounts(const COrbeluneDoc& doc)
{
    SChartCatalogueCounts counts;
    counts.stars = doc.m_starCatalog.Count();
    counts.dsos = doc.m_dsoCatalog.Count();
    counts.asteroids = doc.m_asteroidCatalog.Count();
    counts.comets = doc.m_cometCatalog.Count();
    counts.meteorShowers = std::min(doc.m_meteorShowerCount,
                                    static_cast<int>(doc.m_meteorShowers.size()));
    return counts;
}

SChartFile CaptureChart(const COrbeluneDoc& doc)
{
    SChartFile chart;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const SField& field = kFields[i];
        SChartValue& value = chart.values[i];
        value.present = true;
        switch (field.kind) {
        case EKind::Flag: value.integer = doc.*field.flag ? 1 : 0; break;
        case EKind::Int: value.integer = doc.*field.integer; break;
        case EKind::Double: value.number = doc.*field.number; break;
        case EKind::Text: value.text = doc.*field.text; break;
        case EKind::Place: {
            const CLocation& location = doc.m_location;
            SChartPlace& place = chart.place;
            place.present = true;
            place.name = QString::fromStdString(location.m_name);
            place.longitude = location.m_longitude;
            place.latitude = location.m_latitude;
            place.geocentricLatitude = location.m_geocentricLatitude;
            place.timeZone = location.m_timeZone;
            place.elevation = location.m_elevation;
            place.elevationUnit = location.m_elevationUnit;
            place.geocentricRadius = location.m_geocentricRadius;
            break;
        }
        case EKind::JulianDate:
            chart.julianDate.present = true;
            chart.julianDate.number = doc.m_jd;
            break;
        }
    }
    for (const auto& path : doc.m_paths)
        chart.paths.push_back(HeaderOf(*path));
    return chart;
}

void WriteChart(CChartArchive& ar, const SChartFile& chart)
{
    ar.WriteDword(kChartFileVersion);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const SChartValue& value = chart.values[i];
        switch (kFields[i].kind) {
        case EKind::Flag:
        case EKind::Int: ar.WriteDword(value.integer); break;
        case EKind::Double: ar.WriteDouble(value.number); break;
        case EKind::Text: ar.WriteString(value.text); break;
        case EKind::Place: WritePlace(ar, chart.place); break;
        case EKind::JulianDate: ar.WriteDouble(chart.julianDate.number); break;
        }
    }
    ar.WriteDword(static_cast<std::int32_t>(chart.paths.size()));
    for (const SPathWords& header : chart.paths)
        for (const int word : header)
            ar.WriteDword(word);
}

bool ReadChart(CChartArchive& ar, SChartFile& chart)
{
    chart = SChartFile();
    std::int32_t version = 0;
    if (!ar.ReadDword(version))
        return false;
    chart.version = version;
    const int layout = version == 1 || version == 2 ? version : kChartFileVersion;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (layout < kChartFileVersion && kFields[i].old == EOld::NewIn3)
            continue;
        if (layout == 1 && ReadVersion1Field(ar, chart, i))
            continue;
        ReadField(ar, chart, i);
    }
    return ar.IsGood() && ReadPaths(ar, chart, layout);
}

void CheckChart(SChartFile& chart, const SChartCatalogueCounts& counts)
{
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        SChartValue& value = chart.values[i];
        if (value.present && !IsUsable(kFields[i], value))
            value.present = false;
    }
    CheckWeather(chart);
    CheckSavedObject(chart, counts);
    if (chart.place.present && !IsUsablePlace(chart.place))
        chart.place.present = false;
    if (chart.julianDate.present && !IsUsableJulianDate(chart.julianDate.number))
        chart.julianDate.present = false;
    CheckPaths(chart, counts);
}

void ApplyChart(COrbeluneDoc& doc, const SChartFile& chart)
{
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const SField& field = kFields[i];
        const SChartValue& value = chart.values[i];
        if (!value.present)
            continue;
        switch (field.kind) {
        case EKind::Flag: doc.*field.flag = value.integer != 0; break;
        case EKind::Int: doc.*field.integer = value.integer; break;
        case EKind::Double: doc.*field.number = value.number; break;
        case EKind::Text: doc.*field.text = value.text; break;
        case EKind::Place:
        case EKind::JulianDate:
            break; // below, in their order
        }
    }
    const SChartPlace& place = chart.place;
    if (place.present)
        doc.m_location.Set(place.name.toStdString(), place.longitude, place.latitude,
                           place.timeZone, place.elevation, place.elevationUnit);
    // The place and the daylight-saving flag are in: the local time follows
    // from them.
    if (chart.julianDate.present)
        doc.SetJulianDate(chart.julianDate.number);
    else
        doc.SetTimeFromClock();
    for (const SPathWords& h : chart.paths)
        doc.AddPath({h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], h[9], h[10], h[11], h[12], h[13]});
}

bool ReadChartFile(const QString& path, SChartFile& chart)
{
    const QStringList shownPath { QDir::toNativeSeparators(path) };
    QFile file;
    if (!OpenRegularFile(file, path)) {
        // A pipe, device or folder under a map's name is not a map: opening
        // it as a file would wait, or never end.
        const QFileInfo info(path);
        ShowMessage(info.exists() && !info.isFile() ? kMessageNotAChart : kMessageCannotOpen, shownPath);
        return false;
    }
    if (file.size() > kMaxChartFileBytes) {
        ShowMessage(kMessageNotAChart, shownPath);
        return false;
    }
    CChartArchive ar(file.read(kMaxChartFileBytes + 1));
    if (file.error() != QFileDevice::NoError) {
        ShowMessage(kMessageCannotOpen, shownPath);
        return false;
    }
    if (ar.Remaining() > kMaxChartFileBytes || !ReadChart(ar, chart)) {
        ShowMessage(kMessageNotAChart, shownPath);
        return false;
    }
    return true;
}

// --- The document's hooks ----------------------------------------------------------------

void COrbeluneDoc::CopyViewState()
{
    if (m_copyViewState)
        m_copyViewState();
}

bool COrbeluneDoc::Serialize(CChartArchive& ar)
{
    if (ar.IsStoring()) {
        StoreChart(ar);
        return true;
    }
    return LoadChart(ar);
}

void COrbeluneDoc::StoreChart(CChartArchive& ar)
{
    CopyViewState();
    WriteChart(ar, CaptureChart(*this));
}

bool COrbeluneDoc::LoadChart(CChartArchive& ar)
{
    SChartFile chart;
    if (!ReadChart(ar, chart))
        return false;
    CheckChart(chart, CatalogueCounts(*this));
    ApplyChart(*this, chart);
    return true;
}

bool COrbeluneDoc::OnSaveDocument(const QString& path)
{
    CChartArchive ar;
    StoreChart(ar);
    int message = 0;
    if (!WriteFileAtomically(path, ar.Bytes(), &message)) {
        ShowMessage(message, { QDir::toNativeSeparators(path) });
        return false;
    }
    m_pathName = path;
    return true;
}
