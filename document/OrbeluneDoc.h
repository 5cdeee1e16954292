#pragma once

#include "Animation.h"
#include "Asterisms.h"
#include "AsteroidCatalog.h"
#include "Color.h"
#include "CometCatalog.h"
#include "Constellations.h"
#include "DateTime.h"
#include "DateTimeText.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "EventSearch.h"
#include "Location.h"
#include "LogFont.h"
#include "MessageBox.h"
#include "MeteorShower.h"
#include "MilkyWayLevel.h"
#include "Moon.h"
#include "ObjectPaths.h"
#include "Planet.h"
#include "Satellite.h"
#include "Saturn.h"
#include "SkyCellIndex.h"
#include "StarCatalog.h"
#include "Sun.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class CChartArchive;

// The part of the sky a chart shows, for bringing it to the date: the centre
// (right ascension and declination of date), the angle the chart's diagonal
// spans (radians), which together decide the visible sky cells, and the
// faintest magnitude drawn.
struct SChartField {
    double centerRa = 0.0;
    double centerDec = 0.0;
    double diagonalSpan = 0.0;
    double magnitudeLimit = 0.0;
    // Set by a render that follows only a turn or zoom of the view (a drag,
    // the wheel, a scroll): nothing but the field changed since the last
    // call, so the classes that depend on the date and place alone keep the
    // positions they have, as long as the date and place are still those of
    // that call.
    bool fieldOnly = false;
};

// What UpdateStars and UpdateDsos bring to the date; UpdateAll is every record.
enum FixedObjectUpdate : unsigned {
    UpdateAll = 0,
    UpdateToMagnitudeLimit = 1,
    UpdateVisibleCellsOnly = 2,
    UpdateDesignatedOnly = 4, // the stars only
};

// The one document of the program: the shared state of the sky chart. It holds
// every display setting, the preferences, the colours and fonts, the five
// observing places and the time; every other part reads and writes these
// members directly and asks the chart view for a render afterwards.
//
// Settings are named m_ + group word + the name of their stored value
// (m_viewFov is "Fov" of section "View"); a group's show flag is m_show +
// group. A colour item is an array of three COLORREF indexed by ColorScheme,
// a font item an array of two SLogFont indexed by FontScheme; each group also
// keeps its built-in colours and fonts (m_ + group + DefaultColors /
// DefaultFonts, item by item, the schemes of one item together) for the
// settings pages' restore buttons.
//
// A new document holds zeros everywhere: the settings take their values only
// from SetDefaults and the other default setters, then from the store.
//
// The sky model (catalogues and computed bodies) lives here too. Setting a
// time computes no position: the chart's render brings what it shows up to
// the document's time, and everything else that needs positions calls the
// Update routines below (UpdateSun first, which the others read).
class COrbeluneDoc {
public:
    // A document without catalogues: every catalogue empty, no file read, no
    // message shown. For code that needs only the settings, the time and the
    // computed bodies.
    COrbeluneDoc();
    // The program's document: the sky grid, then the fixed catalogues from
    // programFolder + "Data/" (constellations, asterisms, stars, deep-sky
    // objects and their outlines), then the user's asteroid, comet and
    // meteor-shower catalogues. A file that cannot be read is reported by its
    // reader and leaves its catalogue empty; construction goes on. A broken
    // installation (a binary data file whose size does not fit its records)
    // is reported once, naming the first such file. The Milky
    // Way is read later, by the first New (PrepareCatalogues).
    explicit COrbeluneDoc(const QString& programFolder);
    // The program's start: the same, except that
    // - the fixed catalogues are read on a thread of their own, so that the
    //   window can be built meanwhile. FinishLoading, on this thread, waits
    //   for them, says what their readers reported and reads the user's
    //   catalogues; nothing may read a catalogue before it. The first New,
    //   TakeFaintStars and LetFaintStarsCome call it first.
    // - the stars fainter than kFirstChartStarsV are decoded only once
    //   LetFaintStarsCome is called (by the first chart), on a second thread,
    //   which calls `faintStarsDecoded` when they are ready; TakeFaintStars,
    //   on this thread, then puts them in place. Whatever needs them sooner (a
    //   chart whose limit reaches them, a map opened, an update of every star)
    //   waits for them.
    COrbeluneDoc(const QString& programFolder, std::function<void()> faintStarsDecoded);
    // What FinishLoading says of files that could not be read is gathered:
    // a data folder missing or broken as a whole is said once, naming the
    // folder and what the chart lacks (see LoadingMessages.h).
    void FinishLoading();
    // The start could not make a folder of the user's and has said so:
    // FinishLoading then leaves unsaid that the user's catalogues in it are
    // missing.
    void NoteUserFoldersSaid() { m_userFoldersSaid = true; }
    // V (thousandths) down to which the start reads the stars before the
    // first chart.
    static constexpr int kFirstChartStarsV = 7000;
    void LetFaintStarsCome()
    {
        FinishLoading();
        m_starCatalog.DecodeRemainingStars();
    }
    // True when the faint stars were put in place now.
    bool TakeFaintStars();
    ~COrbeluneDoc();
    COrbeluneDoc(const COrbeluneDoc&) = delete;
    COrbeluneDoc& operator=(const COrbeluneDoc&) = delete;

    // --- Lifecycle ----------------------------------------------------------

    // File > New, and the start without a chart: prepares the catalogues the
    // first time, empties the description, resets every display setting to
    // its built-in value and then to the store, the current place to the home
    // place, loads the preferences, colours and fonts the first time, and sets
    // the time from the computer's clock. Always true.
    bool OnNewDocument();
    // File > Open: reads the chart file whole and checks it first; a file
    // that cannot be opened or is not a chart shows its message, returns
    // false and leaves the open chart exactly as it was. Otherwise the same
    // reset as New, then the chart's values over the settings, its time, and
    // its paths computed for that time and place.
    bool OnOpenDocument(const QString& path);
    // File > Save and Save as: the chart, with the view's current centre and
    // centred object, written whole or not at all; a failed write shows why
    // and leaves the old file as it was.
    bool OnSaveDocument(const QString& path);
    // When the main window closes: the display settings when "SaveOnExit" is
    // on, and always the preferences, colours and fonts, go to the store.
    void OnCloseDocument();
    // Once per document: the sky sub-cell of every star, deep-sky object and
    // outline point, the five Milky Way levels read and given their sub-cells,
    // and the planet records numbered. Later calls do nothing.
    void PrepareCatalogues();
    // The file of the open chart; empty for a new one.
    QString m_pathName;

    // --- The chart file (ChartFile.h) -----------------------------------

    // Hands a storing archive to StoreChart and a loading one to LoadChart;
    // false when loading fails. After a load the caller brings the chart view
    // up to the document (its initial update), as after every Open.
    bool Serialize(CChartArchive& ar);
    // Writes the chart in the current layout, after CopyViewState.
    void StoreChart(CChartArchive& ar);
    // Reads a chart of any version over the document's members as they are
    // (Open resets them first). A chart that fails to read changes nothing.
    bool LoadChart(CChartArchive& ar);
    // Brings the chart view's current centre (m_viewRightAscCtr,
    // m_viewDecCtr, m_viewAziCtr, m_viewAltCtr) and its centred, locked and
    // marked object (m_saved...) into the document, through m_copyViewState.
    // Without a view (tests, print preview) the members stay as they are.
    void CopyViewState();
    // Installed by the chart view that shows this document; writes those
    // members from the view. It watches the view, so a document that outlives
    // its view keeps its own values.
    std::function<void()> m_copyViewState;

    // The record of a PlanetNumber: 1 Mercury, 2 Venus, 4 Mars ... 9 Pluto;
    // null for the Earth (3) and numbers outside 1 to 9.
    SPlanet* GetPlanet(int planetNumber);
    const SPlanet* GetPlanet(int planetNumber) const;

    // --- Positions at the document's time ------------------------------------

    // The Sun for the current time and place. The star, Moon, planet,
    // asteroid and comet updates read the Sun's record: call this first, for
    // the same time.
    void UpdateSun();
    void UpdateMoon();
    // The eight planets, then the moons of Mars, Jupiter (as seen from the
    // Earth, then from the Sun for their shadows), Saturn, Uranus and Neptune.
    void UpdatePlanets();
    // Every asteroid or comet of the catalogue; nothing for an empty one.
    void UpdateAsteroids();
    void UpdateComets();
    // Every shower's radiant from J2000.0 to the ephemeris date (radians).
    void UpdateMeteorShowers();
    // The constellation and asterism figures and labels at the ephemeris date.
    void UpdateConstellations();
    void UpdateAsterisms();
    // The stars' places of date, with any of the FixedObjectUpdate flags:
    // UpdateToMagnitudeLimit stops at the first star fainter than the chart's
    // limit, UpdateVisibleCellsOnly skips stars whose sky sub-cell is not
    // visible, UpdateDesignatedOnly skips stars without a name, a Bayer letter
    // or a Flamsteed number (the searches ask for that one alone). The
    // magnitude limit is m_viewMagLim, the visibility that of m_skyCells.
    void UpdateStars(unsigned flags);
    // The deep-sky objects' places of date, with the first two flags as for
    // the stars (dark nebulae and outlined objects excepted by the catalogue).
    void UpdateDsos(unsigned flags);

    // --- Bringing the chart's sky to the date -------------------------------

    // The one step that brings what the chart shows to the document's time,
    // each class under its own show settings, in this order: constellations
    // and asterisms, the Sun (always: the stars' aberration and the sky colour
    // read it), the planets with their moons, the Moon (also for the Earth's
    // shadow and a varying sky, which stand where it stands), asteroids,
    // comets and meteor showers; then the sky cells the field touches are
    // marked visible, and only inside them come the stars and deep-sky objects
    // (down to the field's magnitude limit when their limit mode asks for it),
    // the outlines and the shown Milky Way levels. The chart's render calls it
    // once, after its centre is final.
    void BringToDate(const SChartField& field);
    // Brings one object (an ObjectType and its index) to the document's time
    // by itself, whatever its layer shows, so that a chart can be centred on
    // it before the step above: a star or deep-sky object alone, a planet or
    // an asteroid or comet record alone, the Sun for everything that reads it.
    // Fixed points, the pointer and unknown kinds need nothing.
    void BringObjectToDate(int type, int index);

    // --- Display settings and the store ---------------------------------

    // Every display setting, the places, the weather, the daylight-saving
    // flag and the animation step back to their built-in values. Leaves the
    // preferences, colours, fonts, description and time alone.
    void SetDefaults();
    // The home place and the three sites to their built-in values; the home
    // place becomes the current place.
    void SetDefaultLocations();
    // Reads the 21 display sections over the members; a value that is
    // missing, of the wrong kind or out of range keeps the member's value.
    // Ends with the current place set to the home place.
    void LoadSettings();
    // Writes the 21 display sections; first the chart view's current centre
    // is copied into the "View" values (CopyViewState).
    void SaveSettings();
    // Writes the section "Location" (home and sites) alone.
    void SaveLocations();

    // --- Preferences -----------------------------------------------------
    void SetDefaultPreferences();
    void LoadPreferences();
    void SavePreferences();
    // The date and time formats of the preferences, as the text formats of
    // the engine take them.
    SDateTimePrefs DateTimePrefs() const;

    // --- Colour and font schemes -----------------------------------------
    void SetDefaultColors();
    void SetDefaultFonts();
    void LoadColors();
    void LoadFonts();
    void SaveColors();
    void SaveFonts();

    // --- Restoring the built-in settings ---------------------------------

    // Everything back to the built-in values and written to the store: the
    // display settings, then the preferences, colours and fonts. `recentre`,
    // when given, runs between the reset and the first save, so that the
    // chart view can move its centre to the restored one before it is saved
    // (the save takes the centre from the view).
    void RestoreDefaultSettings(const std::function<void()>& recentre = {});
    void RestoreDefaultColors();
    void RestoreDefaultFonts();

    // --- Time --------------------------------------------------------------

    // The daylight-saving correction in hours: -1.0 while daylight-saving
    // time is in effect, else 0.0. Local time = universal time + zone - this.
    double GetDstCorrection() const;

    // The four ways of setting the chart's instant. Each stores the local and
    // the universal time (one derived from the other with the current place's
    // zone and the daylight-saving correction) and derives the Julian date,
    // the ephemeris date, the local sidereal time and the true obliquity. No
    // object position is computed here.
    void SetLocalTime(CDateTime time);
    void SetUniversalTime(CDateTime time);
    void SetJulianDate(double jd);
    // Moves the clock, within the current local date, to the instant at
    // which the local sidereal time equals `lst` (radians); nothing changes
    // when that date has no such instant.
    void SetSiderealTime(double lst);
    // The instant of the computer's clock (its universal time, read through
    // Animation()'s clocks), shown in the current place's zone.
    void SetTimeFromClock();

    // The owner of how the chart's time moves: following the computer's
    // clock, the animation, and taking the time over for a command.
    CAnimation& Animation() { return m_animation; }
    const CAnimation& Animation() const { return m_animation; }

    // The read-outs' texts of the time and place are in DocFormats.h.

    // What the event searches (DocEvents.h) read of the document: the current
    // place, the daylight-saving correction and the refraction setting.
    SEventContext EventContext() const;
    // The clock time on `date`'s day at which right ascension `ra` transits.
    bool TimeForSiderealTime(CDateTime& date, double ra, double dec) const;

    // --- The Sun, Moon and planets by SolarSystemIndex ---------------------

    // Whether the Sun (0), a planet or the Moon (1..9) is shown, and its three
    // colours; false and null outside 0..9.
    bool IsBodyShown(int solarSystemIndex) const;
    const COLORREF* GetBodyColors(int solarSystemIndex) const;

    // --- Object paths ------------------------------------------------------

    // Creates the path of the header's (objectType, objectIndex), or replaces
    // the header and positions of the one it has in place, and computes its
    // positions from the current time and place: numPositions instants one
    // interval apart in universal time. Each position is computed as the chart computes
    // the object; the document's time and bodies are as before afterwards. A
    // count above kMaxPathPositions is held to it; a kind without paths, an
    // index outside its class or a count of 0 or less stores the header only.
    void AddPath(SPathHeader header);
    // Frees that path and takes it out of m_paths; a pointer not in the list
    // changes nothing.
    void RemovePath(const SPath* path);
    void RemoveAllPaths();
    // The path of an object, or null.
    SPath* FindPath(int objectType, int objectIndex);

    // In the order they were added, which is the order they are drawn and stored.
    std::vector<std::unique_ptr<SPath>> m_paths;

    // --- Sky cells: the equal-area sky grid with each sub-cell's visibility
    CSkyCellIndex m_skyCells;

    // --- Map description -------------------------------------------------
    QString m_mapDesc;
    bool m_mapDescPending = false;

    // --- Images ------------------------------------------------------------
    int m_imageSizeMode = 0;
    int m_imageWidth = 0;
    int m_imageHeight = 0;

    // --- Pages -------------------------------------------------------------
    QString m_pageTitle;
    bool m_pageCenterTitle = false;
    QString m_pageNotes;
    bool m_pageLegend = false;
    bool m_pageInfo = false;
    int m_pageOutputSel = 0;
    double m_pageTop = 0.0; // margins in inches
    double m_pageBottom = 0.0;
    double m_pageLeft = 0.0;
    double m_pageRight = 0.0;
    COLORREF m_pageDefaultColors[6] = {};
    COLORREF m_pageTitleColor = 0;
    COLORREF m_pageNoteTextColor = 0;
    COLORREF m_pageHeadingColor = 0;
    COLORREF m_pageOtherTextColor = 0;
    COLORREF m_pageBorderColor = 0;
    COLORREF m_pageBackgroundColor = 0;
    SLogFont m_pageDefaultFonts[4];
    SLogFont m_pageTitleFont;
    SLogFont m_pageNoteTextFont;
    SLogFont m_pageHeadingFont;
    SLogFont m_pageOtherTextFont;

    // --- View (angles in radians) ------------------------------------------
    double m_viewRightAscCtr = 0.0;
    double m_viewDecCtr = 0.0;
    double m_viewAziCtr = 0.0;
    double m_viewAltCtr = 0.0;
    double m_viewFovMin = 0.0;
    double m_viewFovMax = 0.0;
    double m_viewFov = 0.0;
    double m_viewFovFactor = 0.0;
    int m_viewMagLimMode = 0;
    double m_viewMagLim = 0.0;
    int m_viewOrientation = 0;
    bool m_viewFlipX = false;
    bool m_viewFlipY = false;
    bool m_viewBelowHorizon = false;
    bool m_viewAtmRef = false;

    // --- Background --------------------------------------------------------
    bool m_backgroundVary = false;
    bool m_backgroundHorFill = false;
    COLORREF m_backgroundDefaultColors[9] = {};
    COLORREF m_backgroundNightColor[3] = {};
    COLORREF m_backgroundDayColor[3] = {};
    COLORREF m_backgroundHorFillColor[3] = {};

    // --- The chart view's centring, lock and mark as a chart file keeps them
    bool m_savedCentered = false;
    bool m_savedLocked = false;
    int m_savedObjectType = 0; // an ObjectType; 0 none
    int m_savedObjectIndex = 0;
    bool m_savedMarked = false;

    // --- Places: home, sites 1 to 3, and the current place of every computation
    CLocation m_home;
    CLocation m_sites[3];
    CLocation m_location;

    // --- Weather -----------------------------------------------------------
    double m_weatherTemp = 0.0;      // in m_weatherTempUnits
    int m_weatherTempUnits = 0;      // 0 degrees Celsius, 1 degrees Fahrenheit
    double m_weatherPressure = 0.0;  // in m_weatherPressureUnits
    int m_weatherPressureUnits = 0;  // 0 millibars, 1 inches of mercury
    // The temperature in degrees Celsius and the pressure in millibars,
    // whatever units they are kept in: what refraction takes.
    double WeatherCelsius() const;
    double WeatherMillibars() const;

    // --- Time --------------------------------------------------------------
    CDateTime m_localTime;       // the instant as local clock time
    CDateTime m_universalTime;   // the same instant as universal time
    double m_jd = 0.0;           // Julian date, universal time
    double m_jde = 0.0;          // Julian ephemeris date
    double m_siderealTime = 0.0; // local sidereal time, radians
    double m_obliquity = 0.0;    // true obliquity of the ecliptic, radians
    bool m_dst = false;          // daylight-saving time in effect
    bool m_timeUseClock = false; // the chart follows the computer's clock

    // --- Animation ---------------------------------------------------------
    int m_animFactor = 0;
    int m_animUnits = 0;
    int m_animUpdateType = 0;
    double m_animUpdate = 0.0; // seconds

    // --- The sky model ------------------------------------------------------
    CConstellations m_constellations;
    CAsterisms m_asterisms;
    CStarCatalog m_starCatalog;
    CDsoCatalog m_dsoCatalog;
    CDsoOutlines m_dsoOutlines;
    CMilkyWayLevel m_milkyWayLevels[kMilkyWayLevelCount]; // levels 1 to 5, read by PrepareCatalogues
    SSun m_sun;
    SMoon m_moon;
    // Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto.
    SPlanet m_planets[8];
    SSatellite m_marsMoons[2];
    // Set 0 the Galilean moons as seen from the Earth, set 1 from the Sun
    // (where their shadows fall).
    SSatellite m_jupiterMoons[2][4];
    CSaturn m_saturn; // with its eight moons
    SSatellite m_uranusMoons[5];
    SSatellite m_neptuneMoons[1];
    CAsteroidCatalog m_asteroidCatalog;
    CCometCatalog m_cometCatalog;
    // The showers, read without spare records; m_meteorShowerCount of them.
    std::vector<CMeteorShower> m_meteorShowers;
    int m_meteorShowerCount = 0;

    // --- Constellations ----------------------------------------------------
    bool m_constelsBoundaries = false;
    bool m_constelsFigures = false;
    int m_constelsConstelSel = 0;
    bool m_constelsLabels = false;
    bool m_constelsLabelName = false;
    bool m_constelsLabelAbbrev = false;
    bool m_constelsLabelEnglishName = false;
    bool m_constelsUppercaseLabels = false;
    COLORREF m_constelsDefaultColors[9] = {};
    COLORREF m_constelsBoundaryColor[3] = {};
    COLORREF m_constelsFigureColor[3] = {};
    COLORREF m_constelsLabelColor[3] = {};
    SLogFont m_constelsDefaultFonts[2];
    SLogFont m_constelsLabelFont[2];

    // --- Asterisms ---------------------------------------------------------
    bool m_asterismsFigures = false;
    bool m_asterismsLabels = false;
    bool m_asterismsUppercaseLabels = false;
    COLORREF m_asterismsDefaultColors[6] = {};
    COLORREF m_asterismsFigureColor[3] = {};
    COLORREF m_asterismsLabelColor[3] = {};
    SLogFont m_asterismsDefaultFonts[2];
    SLogFont m_asterismsLabelFont[2];

    // --- Stars -------------------------------------------------------------
    bool m_showStars = false;
    int m_starsSymbolMode = 0;
    int m_starsStarColorMode = 0;
    int m_starsMagLimMode = 0;
    bool m_starsVectors = false;
    int m_starsVectorFactor = 0;
    int m_starsVectorColorMode = 0;
    bool m_starsLabels = false;
    bool m_starsLabelName = false;
    bool m_starsLabelBayer = false;
    bool m_starsLabelFlamsteed = false;
    bool m_starsLabelMag = false;
    bool m_starsLabelDist = false;
    int m_starsLabelColorMode = 0;
    int m_starsLabelMagLimMode = 0;
    double m_starsLabelMagLim = 0.0;
    COLORREF m_starsDefaultColors[9] = {};
    COLORREF m_starsStarColor[3] = {};
    COLORREF m_starsVectorColor[3] = {};
    COLORREF m_starsLabelColor[3] = {};
    SLogFont m_starsDefaultFonts[2];
    SLogFont m_starsLabelFont[2];

    // --- Deep-sky objects --------------------------------------------------
    bool m_showDsos = false;
    bool m_dsosGalaxies = false;
    bool m_dsosQuasars = false;
    bool m_dsosGlobularClusters = false;
    bool m_dsosOpenClusters = false;
    bool m_dsosBrightNebulae = false;
    bool m_dsosDarkNebulae = false;
    bool m_dsosPlanetaryNebulae = false;
    bool m_dsosSupernovaRemnants = false;
    int m_dsosMagLimMode = 0;
    double m_dsosDarkNebulaMagLim = 0.0;
    bool m_dsosOutlines = false;
    bool m_dsosLabels = false;
    bool m_dsosLabelName = false;
    bool m_dsosLabelCatNum = false;
    bool m_dsosLabelMag = false;
    int m_dsosLabelColorMode = 0;
    int m_dsosLabelMagLimMode = 0;
    double m_dsosLabelMagLim = 0.0;
    COLORREF m_dsosDefaultColors[27] = {};
    COLORREF m_dsosGalaxyColor[3] = {};
    COLORREF m_dsosQuasarColor[3] = {};
    COLORREF m_dsosGlobularClusterColor[3] = {};
    COLORREF m_dsosOpenClusterColor[3] = {};
    COLORREF m_dsosBrightNebulaColor[3] = {};
    COLORREF m_dsosDarkNebulaColor[3] = {};
    COLORREF m_dsosPlanetaryNebulaColor[3] = {};
    COLORREF m_dsosSupernovaRemnantColor[3] = {};
    COLORREF m_dsosLabelColor[3] = {};
    SLogFont m_dsosDefaultFonts[2];
    SLogFont m_dsosLabelFont[2];

    // --- Milky Way ---------------------------------------------------------
    bool m_showMilkyWay = false;
    bool m_milkyWayLevel1 = false;
    bool m_milkyWayLevel2 = false;
    bool m_milkyWayLevel3 = false;
    bool m_milkyWayLevel4 = false;
    bool m_milkyWayLevel5 = false;
    COLORREF m_milkyWayDefaultColors[15] = {};
    COLORREF m_milkyWayLevel1Color[3] = {};
    COLORREF m_milkyWayLevel2Color[3] = {};
    COLORREF m_milkyWayLevel3Color[3] = {};
    COLORREF m_milkyWayLevel4Color[3] = {};
    COLORREF m_milkyWayLevel5Color[3] = {};

    // --- The Sun, the Moon and the planets ---------------------------------
    bool m_showPlanets = false;
    bool m_planetsSun = false;
    bool m_planetsMercury = false;
    bool m_planetsVenus = false;
    bool m_planetsMoon = false;
    bool m_planetsMars = false;
    bool m_planetsJupiter = false;
    bool m_planetsSaturn = false;
    bool m_planetsUranus = false;
    bool m_planetsNeptune = false;
    bool m_planetsPluto = false;
    int m_planetsSymbolMode = 0;
    int m_planetsMagLimMode = 0;
    bool m_planetsAntisolarPoint = false;
    bool m_planetsEarthShadow = false;
    bool m_planetsLabels = false;
    bool m_planetsLabelName = false;
    bool m_planetsLabelMag = false;
    bool m_planetsLabelDist = false;
    bool m_planetsMoonLabelName = false;
    bool m_planetsMoonLabelNum = false;
    bool m_planetsMoonLabelMag = false;
    int m_planetsLabelColorMode = 0;
    int m_planetsLabelMagLimMode = 0;
    double m_planetsLabelMagLim = 0.0;
    COLORREF m_planetsDefaultColors[51] = {};
    COLORREF m_planetsSunColor[3] = {};
    COLORREF m_planetsMercuryColor[3] = {};
    COLORREF m_planetsVenusColor[3] = {};
    COLORREF m_planetsMoonColor[3] = {};
    COLORREF m_planetsMarsColor[3] = {};
    COLORREF m_planetsJupiterColor[3] = {};
    COLORREF m_planetsSaturnColor[3] = {};
    COLORREF m_planetsUranusColor[3] = {};
    COLORREF m_planetsNeptuneColor[3] = {};
    COLORREF m_planetsPlutoColor[3] = {};
    COLORREF m_planetsPlanetDarkSideColor[3] = {};
    COLORREF m_planetsPlanetRingColor[3] = {};
    COLORREF m_planetsPlanetMoonColor[3] = {};
    COLORREF m_planetsAntisolarPointColor[3] = {};
    COLORREF m_planetsEarthUmbraColor[3] = {};
    COLORREF m_planetsEarthPenumbraColor[3] = {};
    COLORREF m_planetsLabelColor[3] = {};
    SLogFont m_planetsDefaultFonts[2];
    SLogFont m_planetsLabelFont[2];

    // --- Asteroids ---------------------------------------------------------
    bool m_showAsteroids = false;
    int m_asteroidsMagLimMode = 0;
    bool m_asteroidsLabels = false;
    bool m_asteroidsLabelName = false;
    bool m_asteroidsLabelMag = false;
    bool m_asteroidsLabelDist = false;
    int m_asteroidsLabelMagLimMode = 0;
    double m_asteroidsLabelMagLim = 0.0;
    COLORREF m_asteroidsDefaultColors[6] = {};
    COLORREF m_asteroidsAsteroidColor[3] = {};
    COLORREF m_asteroidsLabelColor[3] = {};
    SLogFont m_asteroidsDefaultFonts[2];
    SLogFont m_asteroidsLabelFont[2];

    // --- Comets ------------------------------------------------------------
    bool m_showComets = false;
    bool m_cometsTailsPointingAway = false;
    int m_cometsMagLimMode = 0;
    bool m_cometsLabels = false;
    bool m_cometsLabelName = false;
    bool m_cometsLabelMag = false;
    bool m_cometsLabelDist = false;
    int m_cometsLabelMagLimMode = 0;
    double m_cometsLabelMagLim = 0.0;
    COLORREF m_cometsDefaultColors[6] = {};
    COLORREF m_cometsCometColor[3] = {};
    COLORREF m_cometsLabelColor[3] = {};
    SLogFont m_cometsDefaultFonts[2];
    SLogFont m_cometsLabelFont[2];

    // --- Meteor showers ----------------------------------------------------
    bool m_showMeteorShowers = false;
    int m_meteorShowersShowerSel = 0;
    bool m_meteorShowersLabels = false;
    bool m_meteorShowersLabelName = false;
    bool m_meteorShowersLabelAbbrev = false;
    bool m_meteorShowersLabelDates = false;
    COLORREF m_meteorShowersDefaultColors[6] = {};
    COLORREF m_meteorShowersMeteorShowerColor[3] = {};
    COLORREF m_meteorShowersLabelColor[3] = {};
    SLogFont m_meteorShowersDefaultFonts[2];
    SLogFont m_meteorShowersLabelFont[2];

    // --- Paths -------------------------------------------------------------
    int m_pathsPathColorMode = 0;
    int m_pathsLabelColorMode = 0;
    COLORREF m_pathsDefaultColors[6] = {};
    COLORREF m_pathsPathColor[3] = {};
    COLORREF m_pathsLabelColor[3] = {};
    SLogFont m_pathsDefaultFonts[2];
    SLogFont m_pathsLabelFont[2];

    // --- Coordinate-system lines -------------------------------------------
    bool m_linesEquGrid = false;
    bool m_linesCelEqu = false;
    bool m_linesHorGrid = false;
    bool m_linesHor = false;
    bool m_linesEclGrid = false;
    bool m_linesEcl = false;
    bool m_linesGalGrid = false;
    bool m_linesGalEqu = false;
    bool m_linesThroughPoles = false;
    bool m_linesCompassPoints = false;
    bool m_linesLabels = false;
    int m_linesLabelColorMode = 0;
    COLORREF m_linesDefaultColors[30] = {};
    COLORREF m_linesEquGridColor[3] = {};
    COLORREF m_linesCelEquColor[3] = {};
    COLORREF m_linesHorGridColor[3] = {};
    COLORREF m_linesHorColor[3] = {};
    COLORREF m_linesEclGridColor[3] = {};
    COLORREF m_linesEclColor[3] = {};
    COLORREF m_linesGalGridColor[3] = {};
    COLORREF m_linesGalEquColor[3] = {};
    COLORREF m_linesCompassPointColor[3] = {};
    COLORREF m_linesLabelColor[3] = {};
    SLogFont m_linesDefaultFonts[4];
    SLogFont m_linesCompassPointFont[2];
    SLogFont m_linesLabelFont[2];

    // --- Finder circles (diameters in whole degrees and arcminutes) --------
    bool m_showFinderCircles = false;
    int m_finderCirclesCircle1Deg = 0;
    int m_finderCirclesCircle1Min = 0;
    int m_finderCirclesCircle2Deg = 0;
    int m_finderCirclesCircle2Min = 0;
    int m_finderCirclesCircle3Deg = 0;
    int m_finderCirclesCircle3Min = 0;
    COLORREF m_finderCirclesDefaultColors[3] = {};
    COLORREF m_finderCirclesCircleColor[3] = {};

    // --- Compass rose ------------------------------------------------------
    bool m_showCompassRose = false;
    int m_compassRosePosition = 0;
    COLORREF m_compassRoseDefaultColors[9] = {};
    COLORREF m_compassRoseCardinalArrowColor[3] = {};
    COLORREF m_compassRoseOrdinalArrowColor[3] = {};
    COLORREF m_compassRoseLabelColor[3] = {};
    SLogFont m_compassRoseDefaultFonts[2];
    SLogFont m_compassRoseLabelFont[2];

    // --- Preferences -------------------------------------------------------
    int m_prefsShowImageSetup = 0;
    int m_prefsShowPageSetup = 0;
    int m_prefsShowNightVision = 0;
    int m_prefsShowMapDesc = 0;
    int m_prefsBayerType = 0;
    int m_prefsMark = 0;
    int m_prefsClockMode = 0;
    int m_prefsUseClockUpdate = 0;
    int m_prefsDayOfWeek = 0;
    int m_prefsDayOfWeekFormat = 0;
    int m_prefsDateFormat = 0;
    QString m_dateSeparator;
    int m_prefsEraAbbrevs = 0;
    int m_prefsTimeFormat = 0;
    QString m_timeSeparator;
    int m_prefsMeasureFormat = 0;
    int m_prefsTips = 0;
    int m_prefsDoubleClickMode = 0;
    int m_prefsMouseWheelMode = 0;
    int m_prefsSaveOnExit = 0;
    int m_prefsTimeMode = 0;
    int m_prefsCoordsMode = 0;

    // --- Printer -----------------------------------------------------------
    // Whether the system has a default printer, as the printing commands last
    // found it when they asked the print service (New and Open do not ask:
    // the program never waits on the print service before its first chart).
    bool m_hasDefaultPrinter = false;

private:
    // Everything that no catalogue file decides: the sky grid, the times'
    // starting values and the planet numbers.
    void InitialiseModel();
    // What New and Open share before the chart's own settings and time.
    void ResetForNewChart();


    // Reads the fixed catalogues from m_dataFolder, with the faint stars
    // later when `faintStarsDecoded` is given; then the rest of the reading,
    // which says what it finds and so stays on the user interface's thread.
    void ReadFixedCatalogues(std::function<void()> faintStarsDecoded);
    void ReadUserCatalogues();
    // The program's start reads the fixed catalogues on this thread, and
    // keeps what their readers say for FinishLoading.
    std::thread m_loading;
    std::vector<SHeldMessage> m_loadingMessages;
    bool m_loadingPending = false;
    // Set when the start has said that the Milky Way's files cannot be read.
    bool m_milkyWaySaid = false;
    bool m_userFoldersSaid = false;

    // The folder the fixed catalogues were read from ("<program>/Data/");
    // empty for a document without catalogues, which reads no Milky Way.
    QString m_dataFolder;
    // Cleared by the first PrepareCatalogues and the first New: one document
    // lives per process, so these are its once-per-run steps.
    bool m_cataloguesPending = true;
    bool m_preferencesPending = true;
    // Set by the program's document, whose star catalogue gets its sub-cells
    // as it is read: the preparation then leaves the stars alone.
    bool m_starSkyCellsAssigned = false;
    // The same for the deep-sky objects, whose sub-cells the program's
    // document works out on a second thread while it reads on.
    bool m_dsoSkyCellsAssigned = false;

    // The values every time setter derives from m_universalTime: the Julian
    // date, the ephemeris date, the sidereal time and the true obliquity.
    void DeriveTimeValues();

    // The classes of BringToDate that depend on the date and place alone, and
    // the date and place (Julian date, ephemeris date, longitude, latitude,
    // elevation) of the last call that brought them there.
    void BringDateClassesToDate();
    std::array<double, 5> m_dateClassesKey = {};
    bool m_dateClassesValid = false;

    CAnimation m_animation {*this};
};
