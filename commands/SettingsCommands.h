#pragma once

class CCommandTable;
class CFrameServices;
class COrbeluneDoc;
class COrbeluneView;
class QWidget;

// Gives the command table the handlers of the settings sheets (the Objects
// menu and Map > Background), Preferences > Preferences..., Save settings on
// exit and now, the three restores, and the Help menu (F1, the four topics
// and the website). The main frame calls it once while it sets itself up.
void RegisterSettingsCommands(CCommandTable& table, CFrameServices& frame);

// The Preferences menu's commands on the settings as a whole: save on exit,
// save now, and the three restores. Each restore asks first (No is the
// default answer) and does nothing unless the answer is Yes.

// Command ids.
namespace SettingsCommand {
inline constexpr int kSaveOnExit = 32877;
inline constexpr int kSaveNow = 32878;
inline constexpr int kRestoreDefaultSettings = 32879;
inline constexpr int kRestoreDefaultColors = 32880;
inline constexpr int kRestoreDefaultFonts = 32881;
} // namespace SettingsCommand

// Save settings on exit: turns the preference over; nothing is written now.
void OnPreferencesSaveSettingsOnExit(COrbeluneDoc& doc);
// Whether its menu item is ticked.
bool IsSaveSettingsOnExit(const COrbeluneDoc& doc);

// Save settings now: the display settings (with the chart's centre as the
// view shows it), then the preferences, colours and fonts, in one write.
// Each failing write is reported, however many came before.
void OnPreferencesSaveSettingsNow(COrbeluneDoc& doc);

// Restore default settings: after a Yes, every display setting, preference,
// colour and font back to its built-in value and written; the chart moves to
// the built-in centre for the current place and time. True when restored.
bool OnPreferencesRestoreDefaultSettings(COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent);
// Restore default colors only / fonts only: the same for the colours or the
// fonts alone.
bool OnPreferencesRestoreDefaultColors(COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent);
bool OnPreferencesRestoreDefaultFonts(COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent);

// Puts the chart's centre at the document's stored centre (m_viewAziCtr,
// m_viewAltCtr), the equatorial centre following for the current place and
// sidereal time.
void MoveViewToStoredCenter(const COrbeluneDoc& doc, COrbeluneView& view);
