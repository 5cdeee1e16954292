/*
 * Small document services that need no chart computation: the daylight-saving correction,
 * restoring and saving the default settings, colours and fonts, and each body's show flag and
 * colours. The per-body lookups go through two tables of member pointers indexed by the
 * solar-system index, so the order of both tables must match that index.
 */
#include "OrbeluneDoc.h"

#include <array>

namespace {

// The daylight-saving correction while daylight-saving time is in effect:
// the clock runs one hour ahead of standard time.
constexpr double kDstCorrectionHours = -1.0;

// The Sun, the planets and the Moon by SolarSystemIndex (0 Sun, 1 Mercury,
// 2 Venus, 3 Moon, 4 Mars ... 9 Pluto): their show flags and colours.
constexpr std::array kBodyFlags = {
    &COrbeluneDoc::m_planetsSun,     &COrbeluneDoc::m_planetsMercury, &COrbeluneDoc::m_planetsVenus,
    &COrbeluneDoc::m_planetsMoon,    &COrbeluneDoc::m_planetsMars,    &COrbeluneDoc::m_planetsJupiter,
    &COrbeluneDoc::m_planetsSaturn,  &COrbeluneDoc::m_planetsUranus,  &COrbeluneDoc::m_planetsNeptune,
    &COrbeluneDoc::m_planetsPluto,
};

// Must list the colour members in the same order and number as kBodyFlags, because IsBodyIndex
// checks an index only against kBodyFlags' size.
constexpr std::array kBodyColors = {
    &COrbeluneDoc::m_planetsSunColor,     &COrbeluneDoc::m_planetsMercuryColor,
    &COrbeluneDoc::m_planetsVenusColor,   &COrbeluneDoc::m_planetsMoonColor,
    &COrbeluneDoc::m_planetsMarsColor,    &COrbeluneDoc::m_planetsJupiterColor,
    &COrbeluneDoc::m_planetsSaturnColor,  &COrbeluneDoc::m_planetsUranusColor,
    &COrbeluneDoc::m_planetsNeptuneColor, &COrbeluneDoc::m_planetsPlutoColor,
};

bool IsBodyIndex(int index)
{
    return index >= 0 && index < static_cast<int>(kBodyFlags.size());
}

} // namespace

COrbeluneDoc::COrbeluneDoc() = default;
COrbeluneDoc::~COrbeluneDoc() = default;

double COrbeluneDoc::GetDstCorrection() const
{
    return m_dst ? kDstCorrectionHours : 0.0;
}

void COrbeluneDoc::RestoreDefaultSettings(const std::function<void()>& recentre)
{
    SetDefaults();
    // The optional callback runs after the defaults are in and before SaveSettings, so whatever it
    // changes is saved along with them.
    if (recentre)
        recentre();
    SaveSettings();
    SetDefaultPreferences();
    SetDefaultColors();
    SetDefaultFonts();
    SavePreferences();
    SaveColors();
    SaveFonts();
}

void COrbeluneDoc::RestoreDefaultColors()
{
    SetDefaultColors();
    SaveColors();
}

void COrbeluneDoc::RestoreDefaultFonts()
{
    SetDefaultFonts();
    SaveFonts();
}

bool COrbeluneDoc::IsBodyShown(int solarSystemIndex) const
{
    // An index outside 0 to 9 reads as hidden instead of reaching past the table.
    return IsBodyIndex(solarSystemIndex) && this->*kBodyFlags[static_cast<size_t>(solarSystemIndex)];
}

const COLORREF* COrbeluneDoc::GetBodyColors(int solarSystemIndex) const
{
    // Callers get nullptr for an index outside 0 to 9 and must check for it.
    if (!IsBodyIndex(solarSystemIndex))
        return nullptr;
    return this->*kBodyColors[static_cast<size_t>(solarSystemIndex)];
}
