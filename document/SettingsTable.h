#pragma once

#include "OrbeluneDoc.h"

#include <limits>
#include <span>

class CRegistryKey;

// The document's settings as tables: one row per stored value, naming the
// value, the member it lives in, its built-in value and the values it may
// take. Defaults, loading and saving (and the tests) walk the same rows, so a
// setting is declared once.
//
// A value read from the store is taken only when it is of the member's kind
// and inside the row's range; anything else keeps what the member held,
// which is the built-in value on every New and Open. The ranges guard what
// would index a table, divide or overflow further on; every choice (a "Mode",
// "Sel", "Units" or "Position") must be one of its options.

enum class ESettingKind {
    Flag,   // bool, stored 0 or 1
    Int,    // int within [minimum, maximum]
    Double, // finite double within [minimum, maximum]
    Text,   // text of any length
    Margin, // double inches, stored as whole thousandths of an inch
};

struct SSetting {
    const char* name = nullptr;
    ESettingKind kind = ESettingKind::Flag;
    bool COrbeluneDoc::*flag = nullptr;
    int COrbeluneDoc::*integer = nullptr;
    double COrbeluneDoc::*number = nullptr;
    QString COrbeluneDoc::*text = nullptr;
    double defaultValue = 0.0;
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
};

// Row builders, so that the tables read as the settings are described.
constexpr SSetting Flag(const char* name, bool COrbeluneDoc::*member, bool defaultValue)
{
    SSetting row;
    row.name = name;
    row.kind = ESettingKind::Flag;
    row.flag = member;
    row.defaultValue = defaultValue ? 1.0 : 0.0;
    return row;
}

constexpr SSetting Int(const char* name, int COrbeluneDoc::*member, int defaultValue,
                       int minimum = std::numeric_limits<int>::min(),
                       int maximum = std::numeric_limits<int>::max())
{
    SSetting row;
    row.name = name;
    row.kind = ESettingKind::Int;
    row.integer = member;
    row.defaultValue = defaultValue;
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

// One of the options 0..lastOption.
constexpr SSetting Choice(const char* name, int COrbeluneDoc::*member, int defaultValue,
                          int lastOption)
{
    return Int(name, member, defaultValue, 0, lastOption);
}

// A check box kept as a number, as the preferences are: 0 or 1.
constexpr SSetting Switch(const char* name, int COrbeluneDoc::*member, int defaultValue)
{
    return Int(name, member, defaultValue, 0, 1);
}

constexpr SSetting Number(const char* name, double COrbeluneDoc::*member, double defaultValue,
                          double minimum = -std::numeric_limits<double>::infinity(),
                          double maximum = std::numeric_limits<double>::infinity())
{
    SSetting row;
    row.name = name;
    row.kind = ESettingKind::Double;
    row.number = member;
    row.defaultValue = defaultValue;
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

// A text defaults to empty.
constexpr SSetting Text(const char* name, QString COrbeluneDoc::*member)
{
    SSetting row;
    row.name = name;
    row.kind = ESettingKind::Text;
    row.text = member;
    return row;
}

// A margin may not be negative.
constexpr SSetting Margin(const char* name, double COrbeluneDoc::*member, double defaultValue, double maximum)
{
    SSetting row = Number(name, member, defaultValue, 0.0, maximum);
    row.kind = ESettingKind::Margin;
    return row;
}

// One display section: its rows, plus for the sections whose values are not
// plain rows ("Location", "Weather") the routines that handle them.
struct SSettingsSection {
    const char* name = nullptr;
    std::span<const SSetting> values;
    void (*setDefaults)(COrbeluneDoc&) = nullptr;
    void (*load)(COrbeluneDoc&, const CRegistryKey&) = nullptr;
    void (*save)(const COrbeluneDoc&, CRegistryKey&) = nullptr;
};

void ApplyDefaults(COrbeluneDoc& doc, std::span<const SSetting> values);
void LoadValues(COrbeluneDoc& doc, const CRegistryKey& key, std::span<const SSetting> values);
void SaveValues(const COrbeluneDoc& doc, CRegistryKey& key, std::span<const SSetting> values);

// Whether a number read from the store may go into a row's member.
bool InRange(const SSetting& setting, double value);

// The values of a place and of the weather that the location and weather
// dialogs accept, for the settings and the chart file alike: a longitude of
// at most 180° 59′ 59″ either way (the dialog's degrees, minutes and
// seconds) and a latitude of at most 90°, in radians; a time zone of at most
// 23 hours 59 minutes either way; an elevation of 0 to 99999 in its unit
// (0 metres, 1 feet); a temperature of at most 999 in its unit (0 °C, 1 °F)
// and above absolute zero (AbsoluteZero); a pressure of 0 to 9999 in its unit
// (0 millibars, 1 inches of mercury). Units other than 0 and 1 are never
// usable.
bool IsUsableLongitude(double longitude);
bool IsUsableLatitude(double latitude);
bool IsUsableTimeZone(double hours);
bool IsUsableElevation(double elevation);
bool IsUsableUnit(int unit);
bool IsUsableTemperature(double temperature, int unit);
// Absolute zero in a temperature unit: -273.15 for 0 (°C), -459.67 for 1
// (°F). A temperature at or below it is refused.
double AbsoluteZero(int unit);
bool IsUsablePressure(double pressure, int unit);

// The 21 display sections in their load and save order: the general sections
// ("Images" to "Animation"), then one per object class.
std::span<const SSettingsSection> GeneralSections();
std::span<const SSettingsSection> ObjectClassSections();

// The section "Preferences".
inline constexpr const char* kPreferencesSection = "Preferences";
std::span<const SSetting> PreferenceValues();

// Colours and fonts. A schemed item is stored once per scheme under its name
// followed by the scheme number ("LabelColor0" .. "LabelColor2",
// "LabelFont0", "LabelFont1"); the printed page's items have one value each.
struct SColorItem {
    const char* name = nullptr; // "LabelColor"
    COLORREF (COrbeluneDoc::*member)[kColorSchemeCount] = nullptr;
    COLORREF defaults[kColorSchemeCount] = {};
};

struct SColorSection {
    const char* name = nullptr;
    std::span<const SColorItem> items;
    std::span<COLORREF> (*defaultBlock)(COrbeluneDoc&) = nullptr;
};

struct SPageColor {
    const char* name = nullptr; // "TitleColor"
    COLORREF COrbeluneDoc::*member = nullptr;
    COLORREF defaultValue = 0;
};

struct SFontItem {
    const char* name = nullptr; // "LabelFont"
    SLogFont (COrbeluneDoc::*member)[kFontSchemeCount] = nullptr;
    int points = 0;
    int weight = 0;
};

struct SFontSection {
    const char* name = nullptr;
    std::span<const SFontItem> items;
    std::span<SLogFont> (*defaultBlock)(COrbeluneDoc&) = nullptr;
};

struct SPageFont {
    const char* name = nullptr; // "TitleFont"
    SLogFont COrbeluneDoc::*member = nullptr;
    int points = 0;
    int weight = 0;
};

// The section that holds the printed page's colours and fonts.
inline constexpr const char* kPagesSection = "Pages";
std::span<const SPageColor> PageColors();
std::span<const SPageFont> PageFonts();
// The schemed colours and fonts, section by section in their save order.
std::span<const SColorSection> ColorSections();
std::span<const SFontSection> FontSections();

// The built-in font of the given size in points and weight.
SLogFont DefaultFont(int points, int weight);
