/*
 * Tests how the document's settings go to the settings store and come back. Each test first gives
 * a document its defaults. It then saves, plants raw values, or loads, and compares single stored
 * texts, counts per section or a whole snapshot of members. The cases cover the stored text of the
 * built-in values, the number of values in each section, a full round trip, values that must be
 * refused, weather read with its unit, margins cut to thousandths, loading from the home place,
 * and saving the places alone.
 */
#include "DocTestSupport.h"

#include "Constants.h"

#include <QStringList>

#include <cmath>

namespace {

// One expected store entry: the section and value name it is kept under, and the text it must read
// back as. All three are Latin-1 literals, turned into QString where they are used.
struct SStoredValue {
    const char* section;
    const char* name;
    const char* text;
};

} // namespace

using DocSettingsTest = CDocStoreTest;

// The built-in values reach the store under their section and value names.
TEST_F(DocSettingsTest, DefaultsAreSavedUnderTheirNames)
{
    COrbeluneDoc doc;
    SetAllDefaults(doc);
    SaveAll(doc);

    // A sample from every section, not all of their values. The count test covers completeness.
    // Values are compared as text, so each double must be written with exactly these digits, and
    // flags read as 1 or 0.
    const SStoredValue expected[] = {
        { "Images", "Width", "1024" },
        { "Images", "Height", "768" },
        { "Pages", "CenterTitle", "1" },
        { "Pages", "OutputSel", "1" },
        { "Pages", "Top", "500" },
        { "Pages", "Right", "500" },
        { "View", "AziCtr", "3.1415926535897931" },
        { "View", "AltCtr", "0.74176493209759009" },
        { "View", "Fov", "1.7453292519943295" },
        { "View", "FovFactor", "1.5" },
        { "View", "Orientation", "1" },
        { "View", "AtmRef", "1" },
        { "View", "MagLim", "4" },
        { "Background", "HorFill", "1" },
        { "Location", "NameSite2", "United Kingdom, London" },
        { "Location", "LatSite3", "-0.59137572821741202" },
        { "Location", "ElevUnitsSite1", "1" },
        { "Location", "TimeZoneSite3", "10" },
        { "Location", "ElevUnitsHome", "1" },
        { "Weather", "Temp", "59" },
        { "Weather", "PressureUnits", "1" },
        { "Time", "UseClock", "0" },
        { "Animation", "Units", "1" },
        { "Animation", "AnimUpdate", "1" },
        { "Constellations", "Figures", "1" },
        { "Constellations", "LabelAbbrev", "0" },
        { "Asterisms", "UppercaseLabels", "1" },
        { "Stars", "SymbolMode", "1" },
        { "Stars", "VectorFactor", "10" },
        { "Stars", "LabelBayer", "0" },
        { "Stars", "LabelMagLim", "4" },
        { "Deep-Sky Objects", "DarkNebulaMagLim", "10" },
        { "Deep-Sky Objects", "LabelMagLim", "6" },
        { "Milky Way", "MilkyWay", "0" },
        { "Milky Way", "Level5", "1" },
        { "Planets", "SymbolMode", "2" },
        { "Planets", "MoonLabelName", "1" },
        { "Planets", "EarthShadow", "0" },
        { "Asteroids", "LabelMagLim", "8" },
        { "Comets", "TailsPointingAway", "1" },
        { "Meteor Showers", "ShowerSel", "1" },
        { "Paths", "PathColorMode", "0" },
        { "Coordinate-System Lines", "Hor", "1" },
        { "Coordinate-System Lines", "ThroughPoles", "1" },
        { "Finder Circles", "Circle1Deg", "4" },
        { "Finder Circles", "Circle3Min", "30" },
        { "Compass Rose", "Position", "0" },
        { "Preferences", "UseClockUpdate", "1" },
        { "Preferences", "SaveOnExit", "0" },
    };
    for (const SStoredValue& value : expected) {
        // Tags any failure inside the loop with "section/name", so a mismatch names its entry.
        SCOPED_TRACE(std::string(value.section) + "/" + value.name);
        EXPECT_EQ(Stored(QString::fromLatin1(value.section), QString::fromLatin1(value.name)).toString(),
                  QString::fromLatin1(value.text));
    }

    // Values that no section stores, and the current place.
    EXPECT_EQ(doc.m_viewFovMin, 4.84813681109536e-06);
    // These members have no stored value, so they are checked on the document itself after
    // SetAllDefaults.
    EXPECT_EQ(doc.m_viewFovMax, 3.490658503988659);
    EXPECT_EQ(doc.m_savedObjectIndex, -1);
    EXPECT_FALSE(doc.m_savedCentered);
    // After the defaults, the current place carries the home place's name.
    EXPECT_EQ(doc.m_location.m_name, doc.m_home.m_name);
    EXPECT_EQ(doc.m_home.m_elevationUnit, kElevationFeet);
    // The geocentric latitude is derived rather than stored, so it is checked only within 1e-3.
    EXPECT_NEAR(doc.m_sites[0].m_geocentricLatitude, 0.7071, 1e-3);

    // An empty store changes nothing of them.
    COrbeluneDoc fresh;
    SetAllDefaults(fresh);
    const auto defaults = Snapshot(fresh);
    // A file that nothing has written gives LoadAll no values. The whole snapshot must then equal
    // the defaults, and DescribeDifferences reports what differs on failure.
    SetSettingsFile(m_dir.filePath(QStringLiteral("empty.ini")));
    LoadAll(fresh);
    EXPECT_TRUE(Snapshot(fresh) == defaults) << DescribeDifferences(defaults, Snapshot(fresh)).toStdString();
}

// Every value of every section: settings, places, weather, preferences, the
// colours and fonts of each scheme, stored once.
TEST_F(DocSettingsTest, EverySectionHoldsAllItsValues)
{
    COrbeluneDoc doc;
    SetAllDefaults(doc);
    SaveAll(doc);

    // Counts are written as sums to keep groups apart. For example, Planets is 25 + 51 + 2 = 78
    // and Stars is 16 + 9 + 2 = 27. A value missing from a save, or written twice under another
    // name, changes the count.
    const std::pair<const char*, int> counts[] = {
        { "Images", 3 },
        { "Pages", 10 + 6 + 4 },
        { "View", 13 },
        { "Background", 2 + 9 },
        { "Location", 24 },
        { "Weather", 4 },
        { "Time", 1 },
        { "Animation", 4 },
        { "Constellations", 8 + 9 + 2 },
        { "Asterisms", 3 + 6 + 2 },
        { "Stars", 16 + 9 + 2 },
        { "Deep-Sky Objects", 19 + 27 + 2 },
        { "Milky Way", 6 + 15 },
        { "Planets", 25 + 51 + 2 },
        { "Asteroids", 8 + 6 + 2 },
        { "Comets", 9 + 6 + 2 },
        { "Meteor Showers", 6 + 6 + 2 },
        { "Paths", 2 + 6 + 2 },
        { "Coordinate-System Lines", 12 + 30 + 4 },
        { "Finder Circles", 7 + 3 },
        { "Compass Rose", 2 + 9 + 2 },
        { "Preferences", 20 },
    };
    for (const auto& [section, count] : counts)
        EXPECT_EQ(CountValues(QString::fromLatin1(section)), count) << section;
}

// A document changed in every member is saved. A fresh document given its defaults and then loaded
// must match the changed snapshot key for key.
TEST_F(DocSettingsTest, EverySettingSurvivesSaveAndLoad)
{
    COrbeluneDoc defaults;
    SetAllDefaults(defaults);
    const auto builtIn = Snapshot(defaults);

    COrbeluneDoc changed;
    SetAllDefaults(changed);
    ChangeEverything(changed);
    const auto saved = Snapshot(changed);
    SaveAll(changed);

    // The change must reach every stored value, or the round trip proves little.
    for (const auto& [key, value] : saved) {
        // Keys starting with "Unstored/" or containing "default " are exempt. Every other key must
        // differ from the built-in snapshot, or a save that wrote nothing would still pass.
        // builtIn.at throws on a key the built-in snapshot lacks, so both snapshots must hold the
        // same keys.
        if (!key.startsWith(QStringLiteral("Unstored/")) && !key.contains(QStringLiteral("default "))) {
            EXPECT_NE(value, builtIn.at(key)) << key.toStdString();
        }
    }

    COrbeluneDoc loaded;
    SetAllDefaults(loaded);
    LoadAll(loaded);
    const auto restored = Snapshot(loaded);
    EXPECT_TRUE(restored == saved) << DescribeDifferences(saved, restored).toStdString();
    // Texts keep their full length.
    EXPECT_GT(loaded.m_pageTitle.size(), 300);
    // The notes are compared whole because the snapshot check alone may not show a text cut short.
    EXPECT_EQ(loaded.m_pageNotes, changed.m_pageNotes);
}

// Values of the wrong kind and values out of range keep the built-in value.
TEST_F(DocSettingsTest, UnusableValuesKeepTheDefaults)
{
    // Each planted value is unusable for its setting. The cases are a flag of 2, a unit or mode
    // past its range, a size or factor of 0, text where a number belongs, "inf" and "nan", a list
    // where one value belongs, and malformed colour and font strings. Each setting must keep its
    // default.
    const std::tuple<const char*, const char*, QVariant> planted[] = {
        { "Images", "SizeMode", 3 },
        { "Images", "Width", 0 },
        { "Images", "Height", 10000 },
        { "Pages", "CenterTitle", 2 },
        { "Pages", "OutputSel", -1 },
        { "Pages", "Top", -5 },
        { "Pages", "Left", "wide" },
        { "View", "Fov", 0 },
        { "View", "FovFactor", 1 },
        { "View", "AziCtr", "inf" },
        { "View", "MagLim", "nan" },
        { "View", "Orientation", 2 },
        { "Location", "LatHome", 2.0 },
        { "Location", "LonSite1", -3.2 },
        { "Location", "TimeZoneSite2", 25 },
        { "Location", "ElevSite2", "high" },
        { "Location", "ElevUnitsSite3", 2 },
        { "Weather", "Temp", -500 }, // °F by the U.S. default unit
        { "Weather", "PressureUnits", 5 },
        { "Animation", "Factor", 0 },
        { "Animation", "Units", 10 },
        { "Stars", "Stars", "yes" },
        { "Stars", "LabelMagLim", "bright" },
        { "Constellations", "Figures", QStringList { QStringLiteral("1"), QStringLiteral("0") } },
        { "Planets", "SymbolMode", 5 },
        { "Compass Rose", "Position", 9 },
        { "Preferences", "CoordsMode", 4 },
        { "Preferences", "DateFormat", 3 },
        { "Preferences", "UseClockUpdate", 0 },
        { "Stars", "LabelColor0", "16777216" },
        { "Planets", "SunColor1", -1 },
        { "Stars", "LabelFont0", "0,400,0,0,0,Tahoma" },
        { "Pages", "TitleFont", "Tahoma" },
        { "Compass Rose", "LabelFont1", "10,400,2,0,0,Tahoma" },
    };
    // Plant writes the raw value straight into the store, bypassing the document's own saving.
    for (const auto& [section, name, value] : planted)
        Plant(QString::fromLatin1(section), QString::fromLatin1(name), value);

    COrbeluneDoc doc;
    SetAllDefaults(doc);
    // The snapshot is taken before loading, so any value that gets through shows up as a
    // difference.
    const auto defaults = Snapshot(doc);
    LoadAll(doc);
    EXPECT_TRUE(Snapshot(doc) == defaults) << DescribeDifferences(defaults, Snapshot(doc)).toStdString();
}

// A temperature or pressure is taken only together with a usable unit, and a
// temperature only above -273 °C.
TEST_F(DocSettingsTest, WeatherIsReadWithItsUnit)
{
    // An invalid tempUnits means no unit is planted at all, unlike a planted but unusable one.
    struct SCase {
        QVariant temp, tempUnits;
        double expectedTemp;
        int expectedUnits;
    };
    // The defaults under the U.S. locale: 59 °F.
    const SCase cases[] = {
        { -100, 1, -100.0, 1 }, // -73 °C
        { -20.5, 0, -20.5, 0 },
        { -273, 0, 59.0, 1 },
        { -460, 1, 59.0, 1 }, // below absolute zero in Fahrenheit
        { 20, 7, 59.0, 1 },
        { 20, {}, 20.0, 1 }, // no unit stored: the default unit stays
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.temp.toString().toStdString() + " in " + c.tempUnits.toString().toStdString());
        // Each case gets its own file named from its values, so nothing planted by an earlier case
        // carries over.
        SetSettingsFile(m_dir.filePath(QStringLiteral("weather %1 %2.ini")
                                           .arg(c.temp.toString(), c.tempUnits.toString())));
        Plant(QStringLiteral("Weather"), QStringLiteral("Temp"), c.temp);
        if (c.tempUnits.isValid())
            Plant(QStringLiteral("Weather"), QStringLiteral("TempUnits"), c.tempUnits);
        COrbeluneDoc doc;
        doc.SetDefaults();
        doc.LoadSettings();
        // A rejected case, such as -273 with unit 0 or 20 with unit 7, leaves both 59 and unit 1.
        // The temperature is never kept while the unit is refused.
        EXPECT_EQ(doc.m_weatherTemp, c.expectedTemp);
        EXPECT_EQ(doc.m_weatherTempUnits, c.expectedUnits);
    }
}

TEST_F(DocSettingsTest, MarginsAreKeptInWholeThousandths)
{
    COrbeluneDoc doc;
    doc.SetDefaults();
    // 0.5125 is stored as "512" and 1.9999 as "1999". Both are cut toward zero; rounding would
    // have given 513 and 2000.
    doc.m_pageTop = 0.5125;
    doc.m_pageLeft = 1.9999;
    doc.SaveSettings();
    EXPECT_EQ(Stored(QStringLiteral("Pages"), QStringLiteral("Top")).toString(), QStringLiteral("512"));
    EXPECT_EQ(Stored(QStringLiteral("Pages"), QStringLiteral("Left")).toString(), QStringLiteral("1999"));

    doc.SetDefaults();
    doc.LoadSettings();
    // Loading divides by 1000 again, so 512 comes back as 0.512.
    EXPECT_DOUBLE_EQ(doc.m_pageTop, 0.512);
    EXPECT_DOUBLE_EQ(doc.m_pageLeft, 1.999);

    // Also a margin with nothing stored comes out in whole thousandths.
    SetSettingsFile(m_dir.filePath(QStringLiteral("empty.ini")));
    // This member is not in the empty file, yet loading still cuts it: 0.7777 becomes 0.777.
    doc.m_pageBottom = 0.7777;
    doc.LoadSettings();
    EXPECT_DOUBLE_EQ(doc.m_pageBottom, 0.777);
}

TEST_F(DocSettingsTest, LoadingStartsAtTheHomePlace)
{
    Plant(QStringLiteral("Location"), QStringLiteral("NameHome"), QStringLiteral("Quito"));
    Plant(QStringLiteral("Location"), QStringLiteral("LatHome"), 0.0);
    Plant(QStringLiteral("Location"), QStringLiteral("ElevHome"), 0.0);

    COrbeluneDoc doc;
    doc.SetDefaults();
    // The current place is moved off home before loading. Loading must reset it to the home place
    // that was just read.
    doc.m_location = doc.m_sites[2];
    doc.LoadSettings();
    EXPECT_EQ(doc.m_home.m_name, "Quito");
    // The values not stored keep the built-in home's: Denver's longitude.
    EXPECT_NEAR(doc.m_home.m_longitude * kRadToDeg, -104.989, 1e-3);
    // The geocentric values follow what was read: on the equator at sea level.
    EXPECT_EQ(doc.m_home.m_geocentricLatitude, 0.0);
    // At latitude 0 and elevation 0, the derived radius comes out as exactly 1.0.
    EXPECT_DOUBLE_EQ(doc.m_home.m_geocentricRadius, 1.0);
    EXPECT_EQ(doc.m_location.m_name, "Quito");
    // The current place takes the recomputed geocentric values, not stale ones from the third
    // site.
    EXPECT_EQ(doc.m_location.m_geocentricRadius, doc.m_home.m_geocentricRadius);
}

TEST_F(DocSettingsTest, SaveLocationsWritesThePlacesAlone)
{
    COrbeluneDoc doc;
    doc.SetDefaults();
    doc.m_sites[1].Set("Edinburgh", -0.0557, 0.9754, 0.0, 47.0, kElevationMetres);
    doc.SaveLocations();
    EXPECT_EQ(Stored(QStringLiteral("Location"), QStringLiteral("NameSite2")).toString(),
              QStringLiteral("Edinburgh"));
    // Location holds its full 24 values, and View holds none, so SaveLocations writes only the
    // places.
    EXPECT_EQ(CountValues(QStringLiteral("Location")), 24);
    EXPECT_EQ(CountValues(QStringLiteral("View")), 0);
}
