#pragma once

class COrbeluneDoc;
class COrbeluneView;
class QWidget;

// Preferences > Preferences...: the sheet "Preferences" with the pages
// General, Format and Mouse, editing thirteen of the document's preferences
// (how Bayer letters, dates, times and units are shown, the mark, the
// computer's clock, the hover tips and what the mouse does). Like the
// settings sheets it works on a copy: OK copies the values back and renders
// the chart, Cancel changes nothing. The values reach the settings file when
// the program closes or on Save settings now. The sheet reopens on the page
// that was active when it last closed.

inline constexpr int kPreferencesCommand = 32870;

// True when the sheet closed with OK.
bool RunPreferencesSheet(COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent);

// Forgets the page the sheet opens on next: General again, as at the start.
void ForgetPreferencesPage();
