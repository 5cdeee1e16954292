// The preferences: the user's program-wide choices. Read from the store once
// per process, written back at every close, never kept in a chart file.

#include "OrbeluneDoc.h"

#include "LocaleFormats.h"
#include "RegistryKey.h"
#include "SettingsTable.h"

namespace {

using D = COrbeluneDoc;

// The clock update interval the Preferences sheet accepts, in seconds.
constexpr int kMinClockUpdate = 1;
constexpr int kMaxClockUpdate = 999;

// The switches are check boxes, which give 0 or 1 (some readers test for 1,
// others for non-zero, so anything else would mean on to some and off to
// others); every choice must be one of its options, since the pages, lists
// and name tables index by it. DateFormat, TimeFormat and MeasureFormat
// default to the locale's, which SetDefaultPreferences puts over the zeros
// here.
constexpr SSetting kPreferences[] = {
    Switch("ShowImageSetup", &D::m_prefsShowImageSetup, 1),
    Switch("ShowPageSetup", &D::m_prefsShowPageSetup, 1),
    Switch("ShowNightVision", &D::m_prefsShowNightVision, 1),
    Switch("ShowMapDesc", &D::m_prefsShowMapDesc, 1),
    Choice("BayerType", &D::m_prefsBayerType, 0, 1),
    Switch("Mark", &D::m_prefsMark, 0),
    Choice("ClockMode", &D::m_prefsClockMode, 0, 1),
    Int("UseClockUpdate", &D::m_prefsUseClockUpdate, 1, kMinClockUpdate, kMaxClockUpdate),
    Switch("DayOfWeek", &D::m_prefsDayOfWeek, 1),
    Choice("DayOfWeekFormat", &D::m_prefsDayOfWeekFormat, 0, 1),
    Choice("DateFormat", &D::m_prefsDateFormat, 0, 2),
    Choice("EraAbbrevs", &D::m_prefsEraAbbrevs, 0, 1),
    Choice("TimeFormat", &D::m_prefsTimeFormat, 0, 1),
    Choice("MeasureFormat", &D::m_prefsMeasureFormat, 0, 1),
    Switch("Tips", &D::m_prefsTips, 1),
    Choice("DoubleClickMode", &D::m_prefsDoubleClickMode, 0, 2),
    Choice("MouseWheelMode", &D::m_prefsMouseWheelMode, 0, 1),
    Switch("SaveOnExit", &D::m_prefsSaveOnExit, 0),
    Choice("TimeMode", &D::m_prefsTimeMode, 0, 1),
    Choice("CoordsMode", &D::m_prefsCoordsMode, 0, 3),
};

} // namespace

std::span<const SSetting> PreferenceValues()
{
    return kPreferences;
}

void COrbeluneDoc::SetDefaultPreferences()
{
    ApplyDefaults(*this, kPreferences);
    // The separators are never stored: they follow the locale at every start.
    const SLocaleFormats locale = ReadLocaleFormats();
    m_prefsDateFormat = locale.dateOrder;
    m_dateSeparator = locale.dateSeparator;
    m_prefsTimeFormat = locale.timeFormat;
    m_timeSeparator = locale.timeSeparator;
    m_prefsMeasureFormat = locale.measureSystem;
}

void COrbeluneDoc::LoadPreferences()
{
    CRegistryKey key;
    if (CreateRegistryKey(key, QString::fromLatin1(kPreferencesSection)))
        LoadValues(*this, key, kPreferences);
}

void COrbeluneDoc::SavePreferences()
{
    CRegistryKey key;
    if (CreateRegistryKey(key, QString::fromLatin1(kPreferencesSection)))
        SaveValues(*this, key, kPreferences);
}

SDateTimePrefs COrbeluneDoc::DateTimePrefs() const
{
    SDateTimePrefs prefs;
    prefs.m_prefsDateFormat = m_prefsDateFormat;
    prefs.m_prefsDayOfWeek = m_prefsDayOfWeek;
    prefs.m_prefsDayOfWeekFormat = m_prefsDayOfWeekFormat;
    prefs.m_prefsEraAbbrevs = m_prefsEraAbbrevs;
    prefs.m_prefsTimeFormat = m_prefsTimeFormat;
    prefs.m_dateSeparator = m_dateSeparator.toStdString();
    prefs.m_timeSeparator = m_timeSeparator.toStdString();
    return prefs;
}
