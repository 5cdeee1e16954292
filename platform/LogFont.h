#pragma once

#include <QString>

// A font as the settings keep it. The size is in points, not in device units,
// so that one stored font draws at the same physical size on the screen, in
// an exported image and on paper: each drawer turns the points into pixels
// with the resolution of the device it draws on.
struct SLogFont {
    int lfHeight = 0;  // size in points, positive
    int lfWeight = 0;  // 100 thin .. 400 normal .. 700 bold .. 900 black; 0 the face's own
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    QString lfFaceName;

    bool operator==(const SLogFont&) const = default;
};

// The sizes a stored font may have; anything else is not a font of ours.
inline constexpr int kMinFontPoints = 1;
inline constexpr int kMaxFontPoints = 1000;
inline constexpr int kMaxFontWeight = 1000;

// Which of its two fonts a chart item is drawn in. Night vision draws with
// the screen fonts, so there is no third scheme.
enum FontScheme : int {
    FontSchemeScreen = 0,
    FontSchemePrinter = 1,
};
inline constexpr int kFontSchemeCount = 2;

// points × dotsPerInch / 72, rounded to the nearest pixel (halves away from
// zero): the height in pixels of a font of that many points.
int PointsToPixels(int points, int dotsPerInch);

// The inverse, for the font dialogs that edit in device units.
int PixelsToPoints(int pixels, int dotsPerInch);

// Whether a record can be a font at all: a size and weight in range.
bool IsValidFont(const SLogFont& font);
