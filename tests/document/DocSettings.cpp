/*
 * Tests how the document saves its settings to an INI-format store and loads them back: the names
 * and counts each section writes, an exact save and load round trip, and loading that keeps the
 * built-in value for values of the wrong kind, for numbers outside their dialog's range and for
 * switches other than 0 or 1. Helper functions find a row of the settings tables by section and
 * name, read the member the row binds through a pointer-to-member, and write numbers as a
 * hand-edited file would. One test starts this test program as a second process to show two
 * instances sharing one settings file.
 */
#include "DocTestSupport.h"

#include "Constants.h"
#include "SettingsTable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The expected stored text of one value, under its section and name; all three point to string
// literals.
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

    // A sample of values from each section, each compared as the text the store returns, so a
    // double must match its exact 17-digit spelling; full counts per section are checked by
    // EverySectionHoldsAllItsValues.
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
        // One loop covers every row, so the trace names the section and value of any failing
        // comparison.
        SCOPED_TRACE(std::string(value.section) + "/" + value.name);
        EXPECT_EQ(Stored(QString::fromLatin1(value.section), QString::fromLatin1(value.name)).toString(),
                  QString::fromLatin1(value.text));
    }

    // Values that no section stores, and the current place.
    EXPECT_EQ(doc.m_viewFovMin, 4.84813681109536e-06);
    EXPECT_EQ(doc.m_viewFovMax, 3.490658503988659);
    EXPECT_EQ(doc.m_savedObjectIndex, -1);
    EXPECT_FALSE(doc.m_savedCentered);
    // After the defaults, the current place is the home place, checked here by its name.
    EXPECT_EQ(doc.m_location.m_name, doc.m_home.m_name);
    EXPECT_EQ(doc.m_home.m_elevationUnit, kElevationFeet);
    // The first site's geocentric latitude is computed from its other values, so it is compared
    // within 1e-3 rather than exactly.
    EXPECT_NEAR(doc.m_sites[0].m_geocentricLatitude, 0.7071, 1e-3);

    // An empty store changes nothing of them.
    COrbeluneDoc fresh;
    SetAllDefaults(fresh);
    const auto defaults = Snapshot(fresh);
    // Nothing is planted in this file, so the following load sees a store with no values.
    SetSettingsFile(m_dir.filePath(QStringLiteral("empty.ini")));
    LoadAll(fresh);
    // The difference text is only printed when the snapshots differ, and lists the keys that
    // changed.
    EXPECT_TRUE(Snapshot(fresh) == defaults) << DescribeDifferences(defaults, Snapshot(fresh)).toStdString();
}

// Every value of every section: settings, places, weather, preferences, the
// colours and fonts of each scheme, stored once.
TEST_F(DocSettingsTest, EverySectionHoldsAllItsValues)
{
    COrbeluneDoc doc;
    SetAllDefaults(doc);
    SaveAll(doc);

    // Each count is the number of values one save leaves in the section, written as a sum of
    // parts, so adding or removing any value of a section changes its total.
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
    // A value written under the wrong section, or an extra stale name, shows up here as a wrong
    // count.
    for (const auto& [section, count] : counts)
        EXPECT_EQ(CountValues(QString::fromLatin1(section)), count) << section;
}

// Saves a document whose stored values all differ from the built-in ones, then checks that loading
// into a fresh document reproduces its snapshot exactly.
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
        // Snapshot keys under Unstored/ and keys containing "default " are left out of the
        // must-differ check; every other key must have moved off its built-in value.
        if (!key.startsWith(QStringLiteral("Unstored/")) && !key.contains(QStringLiteral("default "))) {
            // at() throws if the key is absent, so both snapshots must hold the same set of keys.
            EXPECT_NE(value, builtIn.at(key)) << key.toStdString();
        }
    }

    COrbeluneDoc loaded;
    SetAllDefaults(loaded);
    // The loaded document starts from the defaults, so any value the load fails to read stays at
    // its built-in value and breaks the equality with the saved snapshot.
    LoadAll(loaded);
    const auto restored = Snapshot(loaded);
    EXPECT_TRUE(restored == saved) << DescribeDifferences(saved, restored).toStdString();
    // Texts keep their full length.
    EXPECT_GT(loaded.m_pageTitle.size(), 300);
    // The notes are compared directly with the saving document, besides the snapshot comparison.
    EXPECT_EQ(loaded.m_pageNotes, changed.m_pageNotes);
}

// Values of the wrong kind and values out of range keep the built-in value.
TEST_F(DocSettingsTest, UnusableValuesKeepTheDefaults)
{
    // Each entry is a value the loader must reject: a number beyond its range, a word or list
    // where a number or switch belongs, or a colour or font text it does not accept.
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
    // All values are planted before a single load, so any one wrongly taken value breaks the
    // snapshot equality below, and the difference text names it.
    for (const auto& [section, name, value] : planted)
        Plant(QString::fromLatin1(section), QString::fromLatin1(name), value);

    COrbeluneDoc doc;
    SetAllDefaults(doc);
    const auto defaults = Snapshot(doc);
    LoadAll(doc);
    EXPECT_TRUE(Snapshot(doc) == defaults) << DescribeDifferences(defaults, Snapshot(doc)).toStdString();
}

// A temperature or pressure is taken only together with a usable unit, and a
// temperature only above absolute zero.
TEST_F(DocSettingsTest, WeatherIsReadWithItsUnit)
{
    // One case: the temperature and unit to plant, with an invalid unit meaning none is planted,
    // and the temperature and unit expected after loading.
    struct SCase {
        QVariant temp, tempUnits;
        double expectedTemp;
        int expectedUnits;
    };
    // The defaults under the U.S. locale: 59 °F.
    const SCase cases[] = {
        { -100, 1, -100.0, 1 }, // -73 °C
        { -20.5, 0, -20.5, 0 },
        { -273.15, 0, 59.0, 1 }, // absolute zero
        { -300, 0, 59.0, 1 },
        { -460, 1, 59.0, 1 }, // below absolute zero in Fahrenheit
        { 20, 7, 59.0, 1 },
        { 20, {}, 20.0, 1 }, // no unit stored: the default unit stays
    };
    // For example, -460 in unit 1 is below -459.67 °F, so both temperature and unit keep 59 and 1;
    // 20 with no unit stored is taken in the default unit 1.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.temp.toString().toStdString() + " in " + c.tempUnits.toString().toStdString());
        // Each case gets its own file named from its values, so a unit planted by an earlier case
        // cannot remain in a case that plants none.
        SetSettingsFile(m_dir.filePath(QStringLiteral("weather %1 %2.ini")
                                           .arg(c.temp.toString(), c.tempUnits.toString())));
        Plant(QStringLiteral("Weather"), QStringLiteral("Temp"), c.temp);
        if (c.tempUnits.isValid())
            Plant(QStringLiteral("Weather"), QStringLiteral("TempUnits"), c.tempUnits);
        COrbeluneDoc doc;
        doc.SetDefaults();
        doc.LoadSettings();
        EXPECT_EQ(doc.m_weatherTemp, c.expectedTemp);
        EXPECT_EQ(doc.m_weatherTempUnits, c.expectedUnits);
    }
}

// Margins are stored as whole thousandths cut off rather than rounded: 0.5125 is written as 512,
// and 1.9999 as 1999 rather than 2000.
TEST_F(DocSettingsTest, MarginsAreKeptInWholeThousandths)
{
    COrbeluneDoc doc;
    doc.SetDefaults();
    doc.m_pageTop = 0.5125;
    doc.m_pageLeft = 1.9999;
    doc.SaveSettings();
    EXPECT_EQ(Stored(QStringLiteral("Pages"), QStringLiteral("Top")).toString(), QStringLiteral("512"));
    EXPECT_EQ(Stored(QStringLiteral("Pages"), QStringLiteral("Left")).toString(), QStringLiteral("1999"));

    doc.SetDefaults();
    doc.LoadSettings();
    EXPECT_DOUBLE_EQ(doc.m_pageTop, 0.512);
    EXPECT_DOUBLE_EQ(doc.m_pageLeft, 1.999);

    // Also a margin with nothing stored comes out in whole thousandths.
    SetSettingsFile(m_dir.filePath(QStringLiteral("empty.ini")));
    // Nothing is stored for the bottom margin, yet loading turns 0.7777 into 0.777, so the current
    // value is cut to thousandths as well.
    doc.m_pageBottom = 0.7777;
    doc.LoadSettings();
    EXPECT_DOUBLE_EQ(doc.m_pageBottom, 0.777);
}

// Only the home place's name, latitude and elevation are planted; the rest of the home place keeps
// its built-in values.
TEST_F(DocSettingsTest, LoadingStartsAtTheHomePlace)
{
    Plant(QStringLiteral("Location"), QStringLiteral("NameHome"), QStringLiteral("Quito"));
    Plant(QStringLiteral("Location"), QStringLiteral("LatHome"), 0.0);
    Plant(QStringLiteral("Location"), QStringLiteral("ElevHome"), 0.0);

    COrbeluneDoc doc;
    doc.SetDefaults();
    // The current place is first moved to another site, to show that loading resets it to the home
    // place.
    doc.m_location = doc.m_sites[2];
    doc.LoadSettings();
    EXPECT_EQ(doc.m_home.m_name, "Quito");
    // The values not stored keep the built-in home's: Denver's longitude.
    EXPECT_NEAR(doc.m_home.m_longitude * kRadToDeg, -104.989, 1e-3);
    // The geocentric values follow what was read: on the equator at sea level.
    EXPECT_EQ(doc.m_home.m_geocentricLatitude, 0.0);
    // Compared with a tolerance because the radius is computed from the latitude and elevation
    // that were read.
    EXPECT_DOUBLE_EQ(doc.m_home.m_geocentricRadius, 1.0);
    EXPECT_EQ(doc.m_location.m_name, "Quito");
    EXPECT_EQ(doc.m_location.m_geocentricRadius, doc.m_home.m_geocentricRadius);
}

// SaveLocations writes all 24 values of the Location section and nothing under View.
TEST_F(DocSettingsTest, SaveLocationsWritesThePlacesAlone)
{
    COrbeluneDoc doc;
    doc.SetDefaults();
    doc.m_sites[1].Set("Edinburgh", -0.0557, 0.9754, 0.0, 47.0, kElevationMetres);
    doc.SaveLocations();
    EXPECT_EQ(Stored(QStringLiteral("Location"), QStringLiteral("NameSite2")).toString(),
              QStringLiteral("Edinburgh"));
    EXPECT_EQ(CountValues(QStringLiteral("Location")), 24);
    EXPECT_EQ(CountValues(QStringLiteral("View")), 0);
}

namespace {

// The row of a stored value of the settings tables, or null.
const SSetting* RowOf(const QString& section, const QString& name)
{
    // The general and object-class tables are searched first, then the preference rows, which
    // match only under the preferences section; the first row with both the section and the name
    // is returned.
    for (const auto& sections : { GeneralSections(), ObjectClassSections() }) {
        for (const SSettingsSection& s : sections) {
            if (QString::fromLatin1(s.name) != section)
                continue;
            for (const SSetting& row : s.values) {
                if (QString::fromLatin1(row.name) == name)
                    return &row;
            }
        }
    }
    if (section == QString::fromLatin1(kPreferencesSection)) {
        for (const SSetting& row : PreferenceValues()) {
            if (QString::fromLatin1(row.name) == name)
                return &row;
        }
    }
    return nullptr;
}

double MemberValue(const COrbeluneDoc& doc, const SSetting& row)
{
    // The row's kind picks its integer or double pointer-to-member; either way the value comes
    // back as a double, so integer and real rows compare alike.
    return row.kind == ESettingKind::Int ? doc.*row.integer : doc.*row.number;
}

// A number as a hand-edited file would hold it; a margin in thousandths.
QString StoredText(const SSetting& row, double value)
{
    // Values beyond 1e12 in size, such as the try -1e308, are written in full before the kind is
    // looked at, since a cast to qint64 could not hold them.
    if (std::fabs(value) > 1e12)
        return QString::number(value, 'g', 17);
    // A margin is written in thousandths, rounded: 0.001 becomes 1.
    if (row.kind == ESettingKind::Margin)
        return QString::number(std::llround(value * 1000.0));
    // Integers are written without a fraction, so 2147483647.0 becomes 2147483647.
    if (row.kind == ESettingKind::Int)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 17);
}

} // namespace

// Every number is taken from the settings only within the range that its
// dialog accepts (a home elevation of -1e308 or 2147483647 used to be taken
// and shown); anything else keeps the built-in value. Each range is tried at
// both ends, just beyond them and far beyond, and every number the settings
// store has a range in the table.
TEST_F(DocSettingsTest, NumbersAreTakenOnlyWithinTheirDialogsRanges)
{
    // First checks that every numeric row of the tables, and every preference row, has a
    // DialogRanges entry, so no stored number escapes the range tries below.
    for (const auto& sections : { GeneralSections(), ObjectClassSections() }) {
        for (const SSettingsSection& section : sections) {
            for (const SSetting& row : section.values) {
                if (row.kind == ESettingKind::Flag || row.kind == ESettingKind::Text)
                    continue;
                EXPECT_TRUE(std::any_of(DialogRanges().begin(), DialogRanges().end(), [&](const SDialogRange& r) {
                    return QLatin1String(r.section) == QLatin1String(section.name)
                        && QLatin1String(r.name) == QLatin1String(row.name);
                })) << section.name << "/" << row.name << " has no dialog range";
            }
        }
    }
    for (const SSetting& row : PreferenceValues()) {
        EXPECT_TRUE(std::any_of(DialogRanges().begin(), DialogRanges().end(), [&](const SDialogRange& r) {
            return QLatin1String(r.section) == QLatin1String(kPreferencesSection)
                && QLatin1String(r.name) == QLatin1String(row.name);
        })) << row.name << " has no dialog range";
    }

    // Six rounds, each putting every value at one of its tries: both ends,
    // just beyond each, and far beyond.
    struct STry {
        double value;
        bool taken;
    };
    // The step beyond each end is a thousandth for a margin, 1 for a whole-number range, and
    // otherwise the next representable double; a whole range of 1 to 10 gives the tries 1, 10, 0,
    // 11, -1e308 and 2147483647, of which only the first two are taken.
    const auto triesOf = [](const SDialogRange& range, const SSetting& row) {
        const double step = row.kind == ESettingKind::Margin ? 0.001 : range.whole ? 1.0 : 0.0;
        const double below = step > 0 ? range.lowest - step : std::nextafter(range.lowest, -HUGE_VAL);
        const double above = step > 0 ? range.highest + step : std::nextafter(range.highest, HUGE_VAL);
        return std::array<STry, 6> { STry { range.lowest, true }, STry { range.highest, true },
                                     STry { below, false },       STry { above, false },
                                     STry { -1e308, false },      STry { 2147483647.0, false } };
    };
    COrbeluneDoc defaults;
    SetAllDefaults(defaults);
    COrbeluneDoc doc;
    // Each round plants every ranged value at the same try, loads once, and expects each member to
    // hold either the planted value or its built-in one.
    for (std::size_t round = 0; round < 6; ++round) {
        {
            // The QSettings is scoped so that its destructor writes the file before the document
            // loads it.
            QSettings raw(SettingsFile(), QSettings::IniFormat);
            for (const SDialogRange& range : DialogRanges()) {
                const SSetting* row = RowOf(QString::fromLatin1(range.section), QString::fromLatin1(range.name));
                // ASSERT_NE ends the test when a range names no row, so the dereference of the
                // same lookup below never meets null.
                ASSERT_NE(row, nullptr) << range.section << "/" << range.name;
                raw.setValue(QString::fromLatin1(range.section) + u'/' + QString::fromLatin1(range.name),
                             StoredText(*row, triesOf(range, *row)[round].value));
            }
        }
        // The document is reset each round, so a value taken in one round cannot hide a rejection
        // in the next.
        SetAllDefaults(doc);
        LoadAll(doc);
        for (const SDialogRange& range : DialogRanges()) {
            const SSetting& row = *RowOf(QString::fromLatin1(range.section), QString::fromLatin1(range.name));
            const STry t = triesOf(range, row)[round];
            EXPECT_EQ(MemberValue(doc, row), t.taken ? t.value : MemberValue(defaults, row))
                << range.section << "/" << range.name << " = " << qPrintable(StoredText(row, t.value));
        }
    }
}

// The places as the location dialog takes them: a longitude of at most
// 180° 59′ 59″ either way, a latitude of at most 90°, a time zone of at most
// 23 hours 59 minutes either way, an elevation of 0 to 99999; and the
// weather as the weather dialog takes it: a temperature above absolute zero
// (-273.15 °C, -459.67 °F) and at most 999 degrees, a pressure of 0 to 9999.
TEST_F(DocSettingsTest, PlacesAndWeatherAreTakenOnlyWithinTheirDialogsRanges)
{
    // The longitude limit in radians and the time-zone limit in hours, both compared exactly with
    // the loaded value.
    const double longitude = (180.0 + 59.0 / 60.0 + 59.0 / 3600.0) * kDegToRad;
    const double zone = 23.0 + 59.0 / 60.0;
    const struct {
        const char* name;
        double CLocation::*field;
        double lowest;
        double highest;
    } places[] = {
        { "LonHome", &CLocation::m_longitude, -longitude, longitude },
        { "LatSite1", &CLocation::m_latitude, -kHalfPi, kHalfPi },
        { "TimeZoneSite2", &CLocation::m_timeZone, -zone, zone },
        { "ElevHome", &CLocation::m_elevation, 0.0, 99999.0 },
    };
    COrbeluneDoc defaults;
    SetAllDefaults(defaults);
    COrbeluneDoc doc;
    // Names ending in Home give the home place; any other name gives the site numbered by its last
    // digit, counted from 1, so TimeZoneSite2 gives the second site.
    const auto placeOf = [](COrbeluneDoc& d, const char* name) -> CLocation& {
        const QString value = QString::fromLatin1(name);
        return value.endsWith(QStringLiteral("Home")) ? d.m_home : d.m_sites[value.back().digitValue() - 1];
    };
    for (const auto& p : places) {
        for (const auto& [value, taken] : { std::pair { p.lowest, true }, std::pair { p.highest, true },
                                            std::pair { std::nextafter(p.lowest, -HUGE_VAL), false },
                                            std::pair { std::nextafter(p.highest, HUGE_VAL), false },
                                            std::pair { -1e308, false }, std::pair { 2147483647.0, false } }) {
            // The try is written with 17 significant digits, so the loader reads back exactly the
            // double tried, including the neighbours from nextafter.
            Plant(QStringLiteral("Location"), QString::fromLatin1(p.name), QString::number(value, 'g', 17));
            SetAllDefaults(doc);
            LoadAll(doc);
            EXPECT_EQ(placeOf(doc, p.name).*p.field, taken ? value : placeOf(defaults, p.name).*p.field)
                << p.name << " = " << value;
        }
        Plant(QStringLiteral("Location"), QString::fromLatin1(p.name), QString());
    }

    // The U.S. defaults: 59 °F, 29.92 inches of mercury.
    const struct {
        const char* value;
        double number;
        int unit;
        bool taken;
    } weather[] = {
        { "Temp", -273.14, 0, true },  { "Temp", -273.15, 0, false }, { "Temp", -300.0, 0, false },
        { "Temp", 999.0, 0, true },    { "Temp", 999.5, 0, false },   { "Temp", -459.66, 1, true },
        { "Temp", -459.67, 1, false }, { "Temp", -500.0, 1, false },  { "Temp", -999.5, 1, false },
        { "Temp", 999.0, 1, true },    { "Temp", -1e308, 0, false },
        { "Pressure", 0.0, 0, true },  { "Pressure", -0.001, 0, false }, { "Pressure", 9999.0, 1, true },
        { "Pressure", 9999.5, 1, false }, { "Pressure", 2147483647.0, 0, false },
    };
    // The number and its unit are planted together and must be taken together or both kept:
    // -459.67 in unit 1 is not above absolute zero in Fahrenheit, so 59 and the default unit stay.
    for (const auto& w : weather) {
        const QString name = QString::fromLatin1(w.value);
        Plant(QStringLiteral("Weather"), name, QString::number(w.number, 'g', 17));
        // The unit is stored under the value's name followed by Units, as TempUnits or
        // PressureUnits.
        Plant(QStringLiteral("Weather"), name + QStringLiteral("Units"), QString::number(w.unit));
        SetAllDefaults(doc);
        LoadAll(doc);
        const bool temperature = name == QStringLiteral("Temp");
        const double got = temperature ? doc.m_weatherTemp : doc.m_weatherPressure;
        const int unit = temperature ? doc.m_weatherTempUnits : doc.m_weatherPressureUnits;
        const double builtIn = temperature ? defaults.m_weatherTemp : defaults.m_weatherPressure;
        const int builtInUnit = temperature ? defaults.m_weatherTempUnits : defaults.m_weatherPressureUnits;
        EXPECT_EQ(got, w.taken ? w.number : builtIn) << w.value << " " << w.number << " unit " << w.unit;
        EXPECT_EQ(unit, w.taken ? w.unit : builtInUnit) << w.value << " " << w.number << " unit " << w.unit;
    }
}

namespace {

// The second instance of DocSettingsTest.TwoInstancesKeepEachOthersSettings,
// in a process of its own: this test program run again for
// DocInstance.ClosesWithItsChange on the settings file named here.
constexpr char kInstanceFile[] = "ORBELUNE_TEST_DOC_SETTINGS_FILE";

} // namespace

// Runs only in the child process started by TwoInstancesKeepEachOthersSettings, which names the
// shared settings file in the environment; run on its own it is skipped.
TEST(DocInstance, ClosesWithItsChange)
{
    if (!qEnvironmentVariableIsSet(kInstanceFile))
        GTEST_SKIP() << "the second instance of the two-instance test";
    SetSettingsFile(qEnvironmentVariable(kInstanceFile));
    COrbeluneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Only the field-of-view factor changes, and SaveOnExit makes closing write it to the shared
    // file.
    doc.m_viewFovFactor = 3.0;
    doc.m_prefsSaveOnExit = 1;
    doc.OnCloseDocument();
}

// Two instances of the program at once, each closing with "SaveOnExit", which
// writes every display section whole. The second one closes in between: its
// change survives the first one's close, and the first one's its own.
TEST_F(DocSettingsTest, TwoInstancesKeepEachOthersSettings)
{
    COrbeluneDoc first;
    ASSERT_TRUE(first.OnNewDocument());
    first.m_prefsSaveOnExit = 1;
    first.OnCloseDocument(); // the settings as the first instance found them
    ASSERT_TRUE(first.OnNewDocument());
    // These starting values matter because each instance moves one of them: the child the factor,
    // the first instance the stars switch.
    ASSERT_EQ(first.m_viewFovFactor, 1.5);
    ASSERT_TRUE(first.m_showStars);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInstanceFile), SettingsFile());
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=DocInstance.ClosesWithItsChange") });
    // With -1 both waits have no time limit; the child's merged output is printed if it exits with
    // a failure code.
    ASSERT_TRUE(second.waitForStarted(-1));
    ASSERT_TRUE(second.waitForFinished(-1));
    ASSERT_EQ(second.exitCode(), 0) << second.readAll().constData();
    // The child's change must be in the file before the first instance closes.
    ASSERT_EQ(Stored(QStringLiteral("View"), QStringLiteral("FovFactor")).toString(), QStringLiteral("3"));

    first.m_showStars = false;
    first.m_prefsSaveOnExit = 1;
    // The first instance still holds the factor of 1.5 it read before the child ran; the checks
    // below show its save keeps the child's 3 and still writes its own stars switch.
    first.OnCloseDocument();
    EXPECT_EQ(Stored(QStringLiteral("View"), QStringLiteral("FovFactor")).toString(), QStringLiteral("3"))
        << "the second instance's change";
    EXPECT_EQ(Stored(QStringLiteral("Stars"), QStringLiteral("Stars")).toString(), QStringLiteral("0"))
        << "the first instance's change";

    // A new document reads both instances' changes back from the one file.
    COrbeluneDoc next;
    ASSERT_TRUE(next.OnNewDocument());
    EXPECT_EQ(next.m_viewFovFactor, 3.0);
    EXPECT_FALSE(next.m_showStars);
}

// Every switch of the display sections is a check box: 0 or 1 is taken, and
// nothing else (2, -1, 0.5, a word, nothing), which keeps the built-in value.
TEST_F(DocSettingsTest, SwitchesAreTakenOnlyAsZeroOrOne)
{
    const struct {
        const char* text; // null: the opposite of the built-in value
        bool taken;
    } tries[] = {
        { nullptr, true }, { "2", false }, { "-1", false }, { "0.5", false }, { "yes", false }, { "", false },
    };
    COrbeluneDoc defaults;
    SetAllDefaults(defaults);
    COrbeluneDoc doc;
    for (const auto& t : tries) {
        // Each switch row is kept with its section, so the checks after loading cover exactly the
        // rows that were planted.
        std::vector<std::pair<const char*, const SSetting*>> flags;
        {
            QSettings raw(SettingsFile(), QSettings::IniFormat);
            for (const auto& sections : { GeneralSections(), ObjectClassSections() }) {
                for (const SSettingsSection& section : sections) {
                    for (const SSetting& row : section.values) {
                        if (row.kind != ESettingKind::Flag)
                            continue;
                        flags.emplace_back(section.name, &row);
                        const QString text = t.text ? QString::fromLatin1(t.text)
                                                    : QString::number(row.defaultValue != 0.0 ? 0 : 1);
                        raw.setValue(QString::fromLatin1(section.name) + u'/' + QString::fromLatin1(row.name), text);
                    }
                }
            }
        }
        // More than 90 switch rows are required, so an empty or shrunken table cannot let the test
        // pass without checking anything.
        ASSERT_GT(flags.size(), 90u);
        SetAllDefaults(doc);
        LoadAll(doc);
        for (const auto& [section, row] : flags) {
            // The row's pointer-to-member reads the bool switch from both the default and the
            // loaded document.
            const bool builtIn = defaults.*row->flag;
            EXPECT_EQ(doc.*row->flag, t.taken ? !builtIn : builtIn)
                << section << "/" << row->name << " = " << (t.text ? t.text : "the other value");
        }
    }
}
