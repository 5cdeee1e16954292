#pragma once

#include "ColorsPage.h"
#include "FontsPage.h"
#include "PageFields.h"

#include <span>

class COrbeluneDoc;
class COrbeluneView;
class QWidget;

// The display settings of each class of object, edited in a sheet of up to
// four pages (Display, Labels, Colors, Fonts, always in that order), opened
// by one command each: the thirteen items of the Objects menu and Map >
// Background.
//
// Every sheet works the same way (RunSettingsSheet): the class's settings
// are copied from the document into the pages, the sheet runs modally, and
// only OK copies them back, current colours and fonts included (the built-in
// ones are never changed), then asks the chart for a render. Cancel changes
// nothing. Each sheet reopens on the page that was active when it last
// closed, during this run of the program.

// What a sheet does after OK besides the render: the star and planet images
// are tinted with the class's colours and must be made again.
enum class ESheetFollowUp { None, StarImages, PlanetImages };

struct SSettingsSheet {
    int commandId = 0;
    const char* caption = "";
    std::span<const SPageField> display;
    std::span<const SPageField> labels; // empty: the sheet has no Labels page
    std::span<const SColorRow> colors;
    DefaultColorsOf defaultColors = nullptr;
    std::span<const SFontRow> fonts;    // empty: no Fonts page
    DefaultFontsOf defaultFonts = nullptr;
    ESheetFollowUp followUp = ESheetFollowUp::None;
};

// The fourteen sheets, in the order of their commands on the Objects menu,
// then the background's.
std::span<const SSettingsSheet> SettingsSheets();
// The sheet of a command id, or null.
const SSettingsSheet* FindSettingsSheet(int commandId);

// Command ids of the sheets.
namespace SheetCommand {
inline constexpr int kConstellations = 32847;
inline constexpr int kAsterisms = 32848;
inline constexpr int kStars = 32849;
inline constexpr int kDeepSkyObjects = 32850;
inline constexpr int kMilkyWay = 32851;
inline constexpr int kPlanets = 32852;
inline constexpr int kAsteroids = 32853;
inline constexpr int kComets = 32854;
inline constexpr int kMeteorShowers = 32855;
inline constexpr int kPaths = 32856;
inline constexpr int kCoordinateSystemLines = 32857;
inline constexpr int kFinderCircles = 32858;
inline constexpr int kCompassRose = 32859;
inline constexpr int kBackground = 32789;
} // namespace SheetCommand

// What a sheet works with: the document, the chart view to render again
// (may be null), the window that owns the sheet, whether night vision is on
// (the Colors page then opens on the night-vision colours) and the
// resolutions the Fonts page converts font sizes with.
struct SSheetHost {
    COrbeluneDoc& doc;
    COrbeluneView* view = nullptr;
    QWidget* parent = nullptr;
    bool nightVision = false;
    SFontDevices devices;
};

// The screen's resolution and the default printer's (the screen's when the
// document knows of no printer).
SFontDevices CurrentFontDevices(const COrbeluneDoc& doc);

// Runs the sheet of `commandId`; true when it closed with OK (the document
// then holds the new values). False at once for a command without a sheet.
bool RunSettingsSheet(int commandId, const SSheetHost& host);
// The same with the current screen and printer.
bool RunSettingsSheet(int commandId, COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent,
                      bool nightVision = false);

// The page each sheet opens on next (0 Display), as at the start of the
// program after ForgetSheetPages.
int NextSheetPage(int commandId);
void ForgetSheetPages();

// The "&Telrad" button of the finder circles: the three diameters of that
// finder (4° 0′, 2° 0′, 0° 30′) into the page's six edit boxes. The page's
// other controls keep what the user set.
void ApplyTelradDiameters(CFixedPropertyPage& page);
