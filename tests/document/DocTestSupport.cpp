/*
 * Test helpers for the document's settings store. CDocStoreTest points the store at a fresh
 * settings.ini in a temporary directory and pins the default locale for each test, and TearDown
 * restores both. Plant, Stored and CountValues open that same file through QSettings to write or
 * read raw entries beside the document's own code. Snapshot flattens the document's table-driven
 * settings, places, weather values, colours and fonts into a sorted key-to-text map so two
 * documents compare with ==, and DescribeDifferences lists the keys that differ. ChangeEverything
 * walks the same tables to move each value, so a save-and-load round trip can be checked against a
 * snapshot taken before it.
 */
#include "DocTestSupport.h"

#include "RegistryKey.h"
#include "SettingsTable.h"

#include <QFile>
#include <QIODevice>
#include <QSettings>

#include <cerrno>

namespace {

// Seventeen significant digits in 'g' form are enough to tell any two doubles apart, so a value
// that shifts even in its last bit after a round trip gives a different snapshot entry.
QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

// Joins height, weight, the three style flags as 0 or 1, and the face name, in that order; for
// example height 12, weight 600, italic only, face "Serif" gives "12,600,1,0,0,Serif". The text is
// only compared, never parsed back.
QString FontText(const SLogFont& font)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(font.lfHeight)
        .arg(font.lfWeight)
        .arg(font.lfItalic ? 1 : 0)
        .arg(font.lfUnderline ? 1 : 0)
        .arg(font.lfStrikeOut ? 1 : 0)
        .arg(font.lfFaceName);
}

// Lowercase hexadecimal without padding, so 0x000103 becomes "103"; that is enough for equality
// checks.
QString ColorText(COLORREF color)
{
    return QString::number(color, 16);
}

// Builds the "Section/name" form that QSettings uses for a key inside a group, e.g. "View" and
// "Fov" give "View/Fov".
QString SectionKey(const char* section, const QString& name)
{
    return QString::fromLatin1(section) + u'/' + name;
}

// Each row carries a pointer to a document member chosen by its kind, and the value is read
// through doc.* on that pointer. Flags and integers are written in decimal, doubles and margins
// through Number, and texts as they are. A row whose name repeats in a section overwrites the
// earlier entry.
void SnapshotRows(std::map<QString, QString>& out, const COrbeluneDoc& doc, const char* section,
                  std::span<const SSetting> rows)
{
    for (const SSetting& row : rows) {
        QString value;
        switch (row.kind) {
        case ESettingKind::Flag:
            value = QString::number(doc.*row.flag);
            break;
        case ESettingKind::Int:
            value = QString::number(doc.*row.integer);
            break;
        case ESettingKind::Double:
        case ESettingKind::Margin:
            value = Number(doc.*row.number);
            break;
        case ESettingKind::Text:
            value = doc.*row.text;
            break;
        }
        out[SectionKey(section, QString::fromLatin1(row.name))] = value;
    }
}

// Each place gives eight keys under "Place/<label>/". The elevation unit is kept as an integer
// code, and the other numbers go through Number.
void SnapshotPlace(std::map<QString, QString>& out, const QString& label, const CLocation& place)
{
    const QString prefix = QStringLiteral("Place/") + label + u'/';
    out[prefix + QStringLiteral("name")] = QString::fromStdString(place.m_name);
    out[prefix + QStringLiteral("longitude")] = Number(place.m_longitude);
    out[prefix + QStringLiteral("latitude")] = Number(place.m_latitude);
    out[prefix + QStringLiteral("geocentricLatitude")] = Number(place.m_geocentricLatitude);
    out[prefix + QStringLiteral("timeZone")] = Number(place.m_timeZone);
    out[prefix + QStringLiteral("elevation")] = Number(place.m_elevation);
    out[prefix + QStringLiteral("elevationUnit")] = QString::number(place.m_elevationUnit);
    out[prefix + QStringLiteral("geocentricRadius")] = Number(place.m_geocentricRadius);
}

// A value within the row's range other than the current one.
double OtherValue(const SSetting& row, double current, double delta)
{
    // Steps up by delta while that stays within the maximum, otherwise steps down. With maximum
    // 9.99 and delta 0.3, the value 9.5 becomes 9.8 and 9.8 becomes 9.5. The step down is not
    // checked against the minimum, so the range must be at least delta wide.
    const double up = current + delta;
    return up <= row.maximum ? up : current - delta;
}

// The counter is shared across calls and is raised before each row is used, so the first row sees
// 1. Every row across all sections therefore gets its own step, and two values that swapped places
// in the store would still show up.
void ChangeRows(COrbeluneDoc& doc, std::span<const SSetting> rows, int& counter)
{
    for (const SSetting& row : rows) {
        ++counter;
        switch (row.kind) {
        case ESettingKind::Flag:
            doc.*row.flag = !(doc.*row.flag);
            break;
        case ESettingKind::Int:
            // A range no more than 9 wide steps by 1, so a 0–1 choice flips between its two
            // values. Wider ranges step by 7, e.g. 800 becomes 807 when the maximum is 9999.
            doc.*row.integer = static_cast<int>(
                OtherValue(row, doc.*row.integer, row.maximum - row.minimum <= 9 ? 1 : 7));
            break;
        case ESettingKind::Double:
            // The step 0.3 + counter/1024 differs per row and has an exact binary fraction; the
            // fifth row, for instance, moves by 0.3048828125.
            doc.*row.number = OtherValue(row, doc.*row.number, 0.3 + counter / 1024.0);
            break;
        case ESettingKind::Margin:
            // Margins move by only counter/1000 inches, e.g. 0.012 for the twelfth row, which
            // keeps small margins well within their range.
            doc.*row.number = OtherValue(row, doc.*row.number, counter / 1000.0);
            break;
        // Curly quotes, a dash and 300 accented letters exercise non-ASCII text of great length,
        // and the trailing counter makes each row's text distinct.
        case ESettingKind::Text:
            // Longer than the 127 characters an older store could hold.
            doc.*row.text = QStringLiteral("Sky “tonight” – ") + QString(300, QChar(0x00E9))
                + QString::number(counter);
            break;
        }
    }
}

} // namespace

void CDocStoreTest::SetUp()
{
    // ASSERT_TRUE returns from SetUp on failure, so no test runs against a directory that could
    // not be created.
    ASSERT_TRUE(m_dir.isValid());
    // The current settings file is saved before the redirect so that TearDown can put it back.
    m_previousFile = SettingsFile();
    SetSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
    m_previousLocale = QLocale();
    // A fixed U.S. English default keeps number and date text the same on every machine; a test
    // may still set another locale, and TearDown restores the saved one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void CDocStoreTest::TearDown()
{
    // Restores the locale and then the settings file, undoing SetUp in reverse order.
    QLocale::setDefault(m_previousLocale);
    SetSettingsFile(m_previousFile);
}

void CDocStoreTest::Plant(const QString& section, const QString& name, const QVariant& value)
{
    // A hand-edited file holds texts (or lists): plant them as such, since the
    // store of this process would otherwise hand back the typed value.
    QSettings raw(SettingsFile(), QSettings::IniFormat);
    // A string list is stored as a list, and every other value is stored as its text form.
    const bool list = value.typeId() == QMetaType::QStringList;
    raw.setValue(section + u'/' + name, list ? value : QVariant(value.toString()));
}

QVariant CDocStoreTest::Stored(const QString& section, const QString& name) const
{
    QSettings raw(SettingsFile(), QSettings::IniFormat);
    return raw.value(section + u'/' + name);
}

int CDocStoreTest::CountValues(const QString& section) const
{
    QSettings raw(SettingsFile(), QSettings::IniFormat);
    // childKeys returns only the keys directly inside the group, not those of nested groups.
    raw.beginGroup(section);
    return static_cast<int>(raw.childKeys().size());
}

std::map<QString, QString> Snapshot(COrbeluneDoc& doc)
{
    std::map<QString, QString> out;
    // Walks the general and object-class section tables, and then the preferences under
    // kPreferencesSection.
    for (const auto& sections : { GeneralSections(), ObjectClassSections() }) {
        for (const SSettingsSection& section : sections)
            SnapshotRows(out, doc, section.name, section.values);
    }
    SnapshotRows(out, doc, kPreferencesSection, PreferenceValues());

    SnapshotPlace(out, QStringLiteral("home"), doc.m_home);
    // Home, three sites named site1 to site3, and the current location make five places.
    for (int i = 0; i < 3; ++i)
        SnapshotPlace(out, QStringLiteral("site%1").arg(i + 1), doc.m_sites[i]);
    SnapshotPlace(out, QStringLiteral("current"), doc.m_location);

    out[QStringLiteral("Weather/Temp")] = Number(doc.m_weatherTemp);
    out[QStringLiteral("Weather/TempUnits")] = QString::number(doc.m_weatherTempUnits);
    out[QStringLiteral("Weather/Pressure")] = Number(doc.m_weatherPressure);
    out[QStringLiteral("Weather/PressureUnits")] = QString::number(doc.m_weatherPressureUnits);
    // The "Unstored/" keys cover members that are not written to the store, so a load that
    // disturbs them still shows as a difference.
    out[QStringLiteral("Unstored/viewFovMin")] = Number(doc.m_viewFovMin);
    out[QStringLiteral("Unstored/viewFovMax")] = Number(doc.m_viewFovMax);
    out[QStringLiteral("Unstored/savedObjectIndex")] = QString::number(doc.m_savedObjectIndex);
    out[QStringLiteral("Unstored/dateSeparator")] = doc.m_dateSeparator;
    out[QStringLiteral("Unstored/timeSeparator")] = doc.m_timeSeparator;

    for (const SPageColor& row : PageColors())
        out[SectionKey(kPagesSection, QString::fromLatin1(row.name))] = ColorText(doc.*row.member);
    // Six page default colours, and further down four page default fonts, are indexed directly
    // rather than through a table.
    for (int i = 0; i < 6; ++i)
        out[QStringLiteral("Pages/default color %1").arg(i)] = ColorText(doc.m_pageDefaultColors[i]);
    for (const SColorSection& section : ColorSections()) {
        for (const SColorItem& row : section.items) {
            // Each colour item holds kColorSchemeCount values, one per scheme. The scheme index is
            // appended to the item name, so item "X" in scheme 1 becomes "X1".
            for (int scheme = 0; scheme < kColorSchemeCount; ++scheme)
                out[SectionKey(section.name, QString::fromLatin1(row.name) + QString::number(scheme))] =
                    ColorText((doc.*row.member)[scheme]);
        }
        // defaultBlock returns a span over the document's own default colours for that section;
        // its entries are keyed "default color 0", "default color 1", and so on.
        const std::span<COLORREF> block = section.defaultBlock(doc);
        for (size_t i = 0; i < block.size(); ++i)
            out[SectionKey(section.name, QStringLiteral("default color %1").arg(i))] = ColorText(block[i]);
    }
    for (const SPageFont& row : PageFonts())
        out[SectionKey(kPagesSection, QString::fromLatin1(row.name))] = FontText(doc.*row.member);
    for (int i = 0; i < 4; ++i)
        out[QStringLiteral("Pages/default font %1").arg(i)] = FontText(doc.m_pageDefaultFonts[i]);
    for (const SFontSection& section : FontSections()) {
        for (const SFontItem& row : section.items) {
            for (int scheme = 0; scheme < kFontSchemeCount; ++scheme)
                out[SectionKey(section.name, QString::fromLatin1(row.name) + QString::number(scheme))] =
                    FontText((doc.*row.member)[scheme]);
        }
        // Font sections follow the same pattern as colours, using kFontSchemeCount and "default
        // font N" keys.
        const std::span<SLogFont> block = section.defaultBlock(doc);
        for (size_t i = 0; i < block.size(); ++i)
            out[SectionKey(section.name, QStringLiteral("default font %1").arg(i))] = FontText(block[i]);
    }
    return out;
}

void ChangeEverything(COrbeluneDoc& doc)
{
    // One counter runs through the general, object-class and preference rows, so no two rows share
    // a step.
    int counter = 0;
    for (const auto& sections : { GeneralSections(), ObjectClassSections() }) {
        for (const SSettingsSection& section : sections)
            ChangeRows(doc, section.values, counter);
    }
    ChangeRows(doc, PreferenceValues(), counter);

    // A long name with non-ASCII letters and punctuation tests how names are stored.
    const std::string longName = "Ōsaka, “Kansai” – " + std::string(200, 'x');
    doc.m_home.Set(longName, 2.3, 0.6, 9.0, 12.5, kElevationMetres);
    // The sites alternate elevation units, so both unit codes are stored.
    const int otherUnits[] = { kElevationMetres, kElevationFeet, kElevationFeet };
    for (int i = 0; i < 3; ++i)
        doc.m_sites[i].Set("Site " + std::to_string(i) + ", Ünterwald", -1.0 + i, -0.4 + 0.3 * i,
                           5.5 - 3 * i, 1234.25 + i, otherUnits[i]);
    // The current location copies home, so it also differs from its default.
    doc.m_location = doc.m_home;

    // Units are flipped between 0 and 1, and the reading is chosen to suit the new unit.
    doc.m_weatherTempUnits = 1 - doc.m_weatherTempUnits;
    doc.m_weatherTemp = doc.m_weatherTempUnits == 1 ? 70.25 : 21.5;
    doc.m_weatherPressureUnits = 1 - doc.m_weatherPressureUnits;
    doc.m_weatherPressure = doc.m_weatherPressureUnits == 1 ? 30.125 : 990.5;

    // Each call multiplies by 7 and adds 0x0A0B0C, then masks with kMaxColor. Before the mask, the
    // first step gives 0x103 * 7 + 0x0A0B0C = 0x0A1221.
    COLORREF color = 0x000103;
    const auto nextColor = [&color] {
        color = (color * 7 + 0x0A0B0C) & kMaxColor;
        return color;
    };
    for (const SPageColor& row : PageColors())
        doc.*row.member = nextColor();
    for (const SColorSection& section : ColorSections()) {
        for (const SColorItem& row : section.items) {
            for (COLORREF& value : doc.*row.member)
                value = nextColor();
        }
    }
    int fontCount = 0;
    // The n-th font has height 11 + n % 20 (12 to 30, then 11), weight 600, italic set, underline
    // on even n and strike-out left at its default. Its face name carries n, so every font
    // differs.
    const auto nextFont = [&fontCount] {
        ++fontCount;
        SLogFont font;
        font.lfHeight = 11 + fontCount % 20;
        font.lfWeight = 600;
        font.lfItalic = true;
        font.lfUnderline = fontCount % 2 == 0;
        font.lfFaceName = QStringLiteral("DejaVu Sans, Mono %1").arg(fontCount);
        return font;
    };
    for (const SPageFont& row : PageFonts())
        doc.*row.member = nextFont();
    for (const SFontSection& section : FontSections()) {
        for (const SFontItem& row : section.items) {
            for (SLogFont& font : doc.*row.member)
                font = nextFont();
        }
    }
}

void SetAllDefaults(COrbeluneDoc& doc)
{
    // Display settings, preferences, colours and fonts are each reset by their own call.
    doc.SetDefaults();
    doc.SetDefaultPreferences();
    doc.SetDefaultColors();
    doc.SetDefaultFonts();
}

void LoadAll(COrbeluneDoc& doc)
{
    doc.LoadSettings();
    doc.LoadPreferences();
    doc.LoadColors();
    doc.LoadFonts();
}

void SaveAll(COrbeluneDoc& doc)
{
    doc.SaveSettings();
    doc.SavePreferences();
    doc.SaveColors();
    doc.SaveFonts();
}

QString DescribeDifferences(const std::map<QString, QString>& expected,
                            const std::map<QString, QString>& actual)
{
    QString text;
    // Only keys of expected are checked, so a key present in actual alone is not reported. Values
    // are cut to 60 characters so that the 300-letter texts stay readable. An empty result means
    // every expected entry matched.
    for (const auto& [key, value] : expected) {
        const auto found = actual.find(key);
        const QString other = found == actual.end() ? QStringLiteral("(missing)") : found->second;
        if (other != value)
            text += key + QStringLiteral(": expected ") + value.left(60) + QStringLiteral(", got ")
                + other.left(60) + u'\n';
    }
    return text;
}

CWriteProbe::CWriteProbe(qint64 limit, int error)
{
    // The writer captures this so it can count, so the probe must outlive every write it stands in
    // for; for that reason copying is deleted.
    m_previous = SetDeviceWriter([this, limit, error](QIODevice& device, const QByteArray& bytes) {
        ++m_writes;
        // A negative limit, or a write no longer than the limit, passes through whole. Otherwise
        // only the first limit bytes are written, errno is set and the short count is returned.
        // For example, limit 10 and 25 bytes give 10 written and errno set to error.
        if (limit < 0 || limit >= bytes.size())
            return device.write(bytes);
        const qint64 written = device.write(bytes.left(limit));
        errno = error;
        return written;
    });
}

CWriteProbe::~CWriteProbe()
{
    // The saved writer is put back, ending the interception.
    SetDeviceWriter(std::move(m_previous));
}


namespace {

// kDegree is one degree in radians, the unit the View ranges below use.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

// Field of view: 0° 0′ 1″ to 200° (the dialog holds what it is given to
// these); zoom factor 1.01 to 9.99.
constexpr SDialogRange kDialogRanges[] = {
    // Image Setup
    { "Images", "SizeMode", 0, 2, true },
    { "Images", "Width", 800, 9999, true },
    { "Images", "Height", 600, 9999, true },
    // Page Setup
    { "Pages", "OutputSel", 0, 1, true },
    { "Pages", "Top", 0.0, 99.999, false },
    { "Pages", "Bottom", 0.0, 99.999, false },
    { "Pages", "Left", 0.0, 99.999, false },
    { "Pages", "Right", 0.0, 99.999, false },
    // The chart's centre, field of view, magnitude limit and orientation
    { "View", "RightAscCtr", 0.0, 2 * kPi, false },
    { "View", "DecCtr", -kPi / 2, kPi / 2, false },
    { "View", "AziCtr", 0.0, 2 * kPi, false },
    { "View", "AltCtr", -kPi / 2, kPi / 2, false },
    { "View", "Fov", kDegree / 3600.0, 200.0 * kDegree, false },
    { "View", "FovFactor", 1.01, 9.99, false },
    { "View", "Orientation", 0, 1, true },
    { "View", "MagLimMode", 0, 1, true },
    { "View", "MagLim", -99.999, 99.999, false },
    // Animation Time Step
    { "Animation", "Factor", 1, 9999, true },
    { "Animation", "Units", 0, 9, true },
    { "Animation", "AnimUpdateType", 0, 1, true },
    { "Animation", "AnimUpdate", 0.0, 999.0, false },
    // The settings sheets
    { "Constellations", "ConstelSel", 0, 1, true },
    { "Stars", "SymbolMode", 0, 1, true },
    { "Stars", "StarColorMode", 0, 1, true },
    { "Stars", "MagLimMode", 0, 1, true },
    { "Stars", "VectorFactor", 0, 999, true },
    { "Stars", "VectorColorMode", 0, 1, true },
    { "Stars", "LabelColorMode", 0, 1, true },
    { "Stars", "LabelMagLimMode", 0, 1, true },
    { "Stars", "LabelMagLim", -99.9, 99.9, false },
    { "Deep-Sky Objects", "MagLimMode", 0, 1, true },
    { "Deep-Sky Objects", "DarkNebulaMagLim", -99.9, 99.9, false },
    { "Deep-Sky Objects", "LabelColorMode", 0, 1, true },
    { "Deep-Sky Objects", "LabelMagLimMode", 0, 1, true },
    { "Deep-Sky Objects", "LabelMagLim", -99.9, 99.9, false },
    { "Planets", "SymbolMode", 0, 2, true },
    { "Planets", "MagLimMode", 0, 1, true },
    { "Planets", "LabelColorMode", 0, 1, true },
    { "Planets", "LabelMagLimMode", 0, 1, true },
    { "Planets", "LabelMagLim", 0.0, 99.0, false },
    { "Asteroids", "MagLimMode", 0, 1, true },
    { "Asteroids", "LabelMagLimMode", 0, 1, true },
    { "Asteroids", "LabelMagLim", 0.0, 99.0, false },
    { "Comets", "MagLimMode", 0, 1, true },
    { "Comets", "LabelMagLimMode", 0, 1, true },
    { "Comets", "LabelMagLim", 0.0, 99.0, false },
    { "Meteor Showers", "ShowerSel", 0, 1, true },
    { "Paths", "PathColorMode", 0, 1, true },
    { "Paths", "LabelColorMode", 0, 1, true },
    { "Coordinate-System Lines", "LabelColorMode", 0, 1, true },
    { "Finder Circles", "Circle1Deg", 0, 90, true },
    { "Finder Circles", "Circle1Min", 0, 59, true },
    { "Finder Circles", "Circle2Deg", 0, 90, true },
    { "Finder Circles", "Circle2Min", 0, 59, true },
    { "Finder Circles", "Circle3Deg", 0, 90, true },
    { "Finder Circles", "Circle3Min", 0, 59, true },
    { "Compass Rose", "Position", 0, 4, true },
    // Preferences: the check boxes, then the choices.
    { "Preferences", "ShowImageSetup", 0, 1, true },
    { "Preferences", "ShowPageSetup", 0, 1, true },
    { "Preferences", "ShowNightVision", 0, 1, true },
    { "Preferences", "ShowMapDesc", 0, 1, true },
    { "Preferences", "Mark", 0, 1, true },
    { "Preferences", "DayOfWeek", 0, 1, true },
    { "Preferences", "Tips", 0, 1, true },
    { "Preferences", "SaveOnExit", 0, 1, true },
    { "Preferences", "BayerType", 0, 1, true },
    { "Preferences", "ClockMode", 0, 1, true },
    { "Preferences", "UseClockUpdate", 1, 999, true },
    { "Preferences", "DayOfWeekFormat", 0, 1, true },
    { "Preferences", "DateFormat", 0, 2, true },
    { "Preferences", "EraAbbrevs", 0, 1, true },
    { "Preferences", "TimeFormat", 0, 1, true },
    { "Preferences", "MeasureFormat", 0, 1, true },
    { "Preferences", "DoubleClickMode", 0, 2, true },
    { "Preferences", "MouseWheelMode", 0, 1, true },
    { "Preferences", "TimeMode", 0, 1, true },
    { "Preferences", "CoordsMode", 0, 3, true },
};

} // namespace

// The span refers to a static table and stays valid for the life of the program.
std::span<const SDialogRange> DialogRanges()
{
    return kDialogRanges;
}
