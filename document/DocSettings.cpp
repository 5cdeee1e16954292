// The display settings of the general sections ("Images" to "Animation"), the
// built-in places, and the routines that reset, load and save every display
// section.

#include "OrbeluneDoc.h"

#include "Constants.h"
#include "LocaleFormats.h"
#include "RegistryKey.h"
#include "SettingsTable.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// Every number below is taken from the settings (and from a chart) only
// within the range that the dialog which sets it accepts, so that the
// program never shows or computes with a value its user could not have
// entered.

// The narrowest and the widest field of view the chart can show: one
// arcsecond, and 200°, beyond which the stereographic projection of the
// whole chart runs off towards infinity. The field-of-view dialog holds
// what it is given to these.
constexpr double kViewFovMin = kArcsecToRad;
constexpr double kViewFovMax = 200.0 * kDegToRad;

// The zoom factors the field-of-view dialog accepts; at 1 or below a zoom
// step would not zoom (and 0 would divide by zero).
constexpr double kMinFovFactor = 1.01;
constexpr double kMaxFovFactor = 9.99;

// The magnitude limits the magnitude-limit dialog accepts.
constexpr double kMaxMagLim = 99.999;

// The exported image sizes the image setup dialog accepts; beyond them an
// image would not fit in memory.
constexpr int kMinImageWidth = 800;
constexpr int kMinImageHeight = 600;
constexpr int kMaxImageSide = 9999;

// The widest page margin the page setup dialog accepts, inches.
constexpr double kMaxMargin = 99.999;

// The animation steps the animation time-step dialog accepts; beyond them a
// step in years would overflow the calendar fields.
constexpr int kMaxAnimFactor = 9999;
constexpr double kMaxAnimUpdateSeconds = 999.0;

constexpr SSetting kImagesValues[] = {
    Choice("SizeMode", &COrbeluneDoc::m_imageSizeMode, 0, 2),
    Int("Width", &COrbeluneDoc::m_imageWidth, 1024, kMinImageWidth, kMaxImageSide),
    Int("Height", &COrbeluneDoc::m_imageHeight, 768, kMinImageHeight, kMaxImageSide),
};

constexpr SSetting kPagesValues[] = {
    Text("Title", &COrbeluneDoc::m_pageTitle),
    Flag("CenterTitle", &COrbeluneDoc::m_pageCenterTitle, true),
    Text("Notes", &COrbeluneDoc::m_pageNotes),
    Flag("Legend", &COrbeluneDoc::m_pageLegend, true),
    Flag("Info", &COrbeluneDoc::m_pageInfo, true),
    Choice("OutputSel", &COrbeluneDoc::m_pageOutputSel, 1, 1),
    Margin("Top", &COrbeluneDoc::m_pageTop, 0.5, kMaxMargin),
    Margin("Bottom", &COrbeluneDoc::m_pageBottom, 0.5, kMaxMargin),
    Margin("Left", &COrbeluneDoc::m_pageLeft, 0.5, kMaxMargin),
    Margin("Right", &COrbeluneDoc::m_pageRight, 0.5, kMaxMargin),
};

// The centre is kept as the chart keeps it: right ascension and azimuth in
// [0, 2 pi], declination and altitude between the poles.
constexpr SSetting kViewValues[] = {
    Number("RightAscCtr", &COrbeluneDoc::m_viewRightAscCtr, 0.0, 0.0, kTwoPi),
    Number("DecCtr", &COrbeluneDoc::m_viewDecCtr, 0.0, -kHalfPi, kHalfPi),
    Number("AziCtr", &COrbeluneDoc::m_viewAziCtr, kPi, 0.0, kTwoPi),
    Number("AltCtr", &COrbeluneDoc::m_viewAltCtr, 42.5 * kDegToRad, -kHalfPi, kHalfPi),
    Number("Fov", &COrbeluneDoc::m_viewFov, 100.0 * kDegToRad, kViewFovMin, kViewFovMax),
    Number("FovFactor", &COrbeluneDoc::m_viewFovFactor, 1.5, kMinFovFactor, kMaxFovFactor),
    Choice("Orientation", &COrbeluneDoc::m_viewOrientation, 1, 1),
    Flag("FlipX", &COrbeluneDoc::m_viewFlipX, false),
    Flag("FlipY", &COrbeluneDoc::m_viewFlipY, false),
    Flag("BelowHorizon", &COrbeluneDoc::m_viewBelowHorizon, false),
    Flag("AtmRef", &COrbeluneDoc::m_viewAtmRef, true),
    Choice("MagLimMode", &COrbeluneDoc::m_viewMagLimMode, 0, 1),
    Number("MagLim", &COrbeluneDoc::m_viewMagLim, 4.0, -kMaxMagLim, kMaxMagLim),
};

constexpr SSetting kBackgroundValues[] = {
    Flag("Vary", &COrbeluneDoc::m_backgroundVary, true),
    Flag("HorFill", &COrbeluneDoc::m_backgroundHorFill, true),
};

constexpr SSetting kTimeValues[] = {
    Flag("UseClock", &COrbeluneDoc::m_timeUseClock, false),
};

constexpr SSetting kAnimationValues[] = {
    Int("Factor", &COrbeluneDoc::m_animFactor, 1, 1, kMaxAnimFactor),
    Choice("Units", &COrbeluneDoc::m_animUnits, 1, 9),
    Choice("AnimUpdateType", &COrbeluneDoc::m_animUpdateType, 0, 1),
    Number("AnimUpdate", &COrbeluneDoc::m_animUpdate, 1.0, 0.0, kMaxAnimUpdateSeconds),
};

// --- Places --------------------------------------------------------------

// The stored places and the suffix of their value names.
constexpr const char* kPlaceSuffixes[] = { "Home", "Site1", "Site2", "Site3" };

template <typename Doc>
auto& PlaceOf(Doc& doc, size_t slot)
{
    return slot == 0 ? doc.m_home : doc.m_sites[slot - 1];
}

QString PlaceValue(const char* value, const char* suffix)
{
    return QString::fromLatin1(value) + QString::fromLatin1(suffix);
}

// Reads one number of a place; taken only when the location dialog could
// have given it.
void ReadPlaceNumber(const CRegistryKey& key, const QString& name, double& value, bool (*usable)(double))
{
    double stored = value;
    if (key.ReadOrDefault(name, stored) && usable(stored))
        value = stored;
}

void LoadLocations(COrbeluneDoc& doc, const CRegistryKey& key)
{
    for (size_t slot = 0; slot < std::size(kPlaceSuffixes); ++slot) {
        const char* suffix = kPlaceSuffixes[slot];
        CLocation& place = PlaceOf(doc, slot);
        QString name = QString::fromStdString(place.m_name);
        double longitude = place.m_longitude;
        double latitude = place.m_latitude;
        double timeZone = place.m_timeZone;
        double elevation = place.m_elevation;
        int unit = place.m_elevationUnit;
        key.ReadOrDefault(PlaceValue("Name", suffix), name);
        ReadPlaceNumber(key, PlaceValue("Lon", suffix), longitude, IsUsableLongitude);
        ReadPlaceNumber(key, PlaceValue("Lat", suffix), latitude, IsUsableLatitude);
        ReadPlaceNumber(key, PlaceValue("TimeZone", suffix), timeZone, IsUsableTimeZone);
        ReadPlaceNumber(key, PlaceValue("Elev", suffix), elevation, IsUsableElevation);
        int storedUnit = unit;
        if (key.ReadOrDefault(PlaceValue("ElevUnits", suffix), storedUnit) && IsUsableUnit(storedUnit))
            unit = storedUnit;
        place.Set(name.toStdString(), longitude, latitude, timeZone, elevation, unit);
    }
    // Every New and Open starts at the home place.
    doc.m_location = doc.m_home;
}

void SaveLocationValues(const COrbeluneDoc& doc, CRegistryKey& key)
{
    for (size_t slot = 0; slot < std::size(kPlaceSuffixes); ++slot) {
        const char* suffix = kPlaceSuffixes[slot];
        const CLocation& place = PlaceOf(doc, slot);
        key.Write(PlaceValue("Name", suffix), QString::fromStdString(place.m_name));
        key.Write(PlaceValue("Lon", suffix), place.m_longitude);
        key.Write(PlaceValue("Lat", suffix), place.m_latitude);
        key.Write(PlaceValue("Elev", suffix), place.m_elevation);
        key.Write(PlaceValue("ElevUnits", suffix), place.m_elevationUnit);
        key.Write(PlaceValue("TimeZone", suffix), place.m_timeZone);
    }
}

// --- Weather -------------------------------------------------------------

void SetDefaultWeather(COrbeluneDoc& doc)
{
    const bool us = ReadLocaleFormats().measureSystem == 1;
    doc.m_weatherTemp = us ? 59.0 : 15.0;
    doc.m_weatherTempUnits = us ? 1 : 0;
    doc.m_weatherPressure = us ? 29.92 : 1013.25;
    doc.m_weatherPressureUnits = us ? 1 : 0;
}

// A value and its unit are read as a pair: a number means nothing without its
// unit, so when either is unusable both keep what they held.
void LoadWeather(COrbeluneDoc& doc, const CRegistryKey& key)
{
    double temp = doc.m_weatherTemp;
    int tempUnits = doc.m_weatherTempUnits;
    key.ReadOrDefault(QStringLiteral("Temp"), temp);
    key.ReadOrDefault(QStringLiteral("TempUnits"), tempUnits);
    if (IsUsableTemperature(temp, tempUnits)) {
        doc.m_weatherTemp = temp;
        doc.m_weatherTempUnits = tempUnits;
    }

    double pressure = doc.m_weatherPressure;
    int pressureUnits = doc.m_weatherPressureUnits;
    key.ReadOrDefault(QStringLiteral("Pressure"), pressure);
    key.ReadOrDefault(QStringLiteral("PressureUnits"), pressureUnits);
    if (IsUsablePressure(pressure, pressureUnits)) {
        doc.m_weatherPressure = pressure;
        doc.m_weatherPressureUnits = pressureUnits;
    }
}

void SaveWeather(const COrbeluneDoc& doc, CRegistryKey& key)
{
    key.Write(QStringLiteral("Temp"), doc.m_weatherTemp);
    key.Write(QStringLiteral("TempUnits"), doc.m_weatherTempUnits);
    key.Write(QStringLiteral("Pressure"), doc.m_weatherPressure);
    key.Write(QStringLiteral("PressureUnits"), doc.m_weatherPressureUnits);
}

constexpr SSettingsSection kGeneralSections[] = {
    { "Images", kImagesValues },
    { "Pages", kPagesValues },
    { "View", kViewValues },
    { "Background", kBackgroundValues },
    { "Location", {}, [](COrbeluneDoc& doc) { doc.SetDefaultLocations(); }, LoadLocations,
      SaveLocationValues },
    { "Weather", {}, SetDefaultWeather, LoadWeather, SaveWeather },
    { "Time", kTimeValues },
    { "Animation", kAnimationValues },
};

// Every display section, general ones first, in load and save order.
template <typename Visit>
void ForEachDisplaySection(Visit visit)
{
    for (const SSettingsSection& section : GeneralSections())
        visit(section);
    for (const SSettingsSection& section : ObjectClassSections())
        visit(section);
}

} // namespace

std::span<const SSettingsSection> GeneralSections()
{
    return kGeneralSections;
}

void COrbeluneDoc::SetDefaults()
{
    ForEachDisplaySection([this](const SSettingsSection& section) {
        ApplyDefaults(*this, section.values);
        if (section.setDefaults)
            section.setDefaults(*this);
    });
    m_viewFovMin = kViewFovMin;
    m_viewFovMax = kViewFovMax;
    m_savedCentered = false;
    m_savedLocked = false;
    m_savedObjectType = 0;
    m_savedObjectIndex = -1;
    m_savedMarked = false;
    // The computer's own zone at the clock's instant gives the flag's start.
    m_dst = QTimeZone::systemTimeZone().isDaylightTime(
        QDateTime::fromMSecsSinceEpoch(m_animation.ClockUniversalMs(), Qt::UTC));
}

void COrbeluneDoc::SetDefaultLocations()
{
    // Home: Denver, the mile-high city, named as the sites are; its place is
    // the shipped location list's Denver entry, its 1591.9 m in feet.
    m_home.SetFromDms("United States, CO, Denver", -104, 59, 20, 39, 44, 57, -7.0, 5223.0, kElevationFeet);
    m_sites[0].SetFromDms("United States, NY, New York", -74, 0, 23, 40, 42, 51, -5.0, 0.0, kElevationFeet);
    m_sites[1].SetFromDms("United Kingdom, London", 0, -7, 0, 51, 30, 0, 0.0, 15.0, kElevationMetres);
    m_sites[2].SetFromDms("Australia, NSW, Sydney", 151, 13, 0, -33, 53, 0, 10.0, 1.0, kElevationMetres);
    m_location = m_home;
}

void COrbeluneDoc::LoadSettings()
{
    CSettingsBatch batch; // one read of the file for all the sections
    ForEachDisplaySection([this](const SSettingsSection& section) {
        // A section that cannot be opened reads as empty: its members keep
        // their defaults, and the places are still derived and copied.
        CRegistryKey key;
        CreateRegistryKey(key, QString::fromLatin1(section.name));
        LoadValues(*this, key, section.values);
        if (section.load)
            section.load(*this, key);
    });
}

void COrbeluneDoc::SaveSettings()
{
    CSettingsBatch batch; // one write of the file for all the sections
    // The centre on the screen, not the one the chart started from.
    CopyViewState();
    ForEachDisplaySection([this](const SSettingsSection& section) {
        CRegistryKey key;
        if (!CreateRegistryKey(key, QString::fromLatin1(section.name)))
            return;
        SaveValues(*this, key, section.values);
        if (section.save)
            section.save(*this, key);
    });
}

void COrbeluneDoc::SaveLocations()
{
    CRegistryKey key;
    if (CreateRegistryKey(key, QStringLiteral("Location")))
        SaveLocationValues(*this, key);
}
