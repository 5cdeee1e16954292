#pragma once

// A colour as the settings keep it: 0x00BBGGRR, red in the low byte, then
// green, then blue, the high byte zero. Plain numbers keep the colour tables
// of the document constant and cheap to copy, and the stored values readable.
using COLORREF = unsigned;

// The largest valid colour: white, with the unused high byte clear.
inline constexpr COLORREF kMaxColor = 0x00FFFFFFu;

constexpr COLORREF RGB(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

constexpr unsigned GetRValue(COLORREF color) { return color & 0xFFu; }
constexpr unsigned GetGValue(COLORREF color) { return (color >> 8) & 0xFFu; }
constexpr unsigned GetBValue(COLORREF color) { return (color >> 16) & 0xFFu; }

// A colour written the web way, 0xRRGGBB (as in "#FFCC66"), so that tables of
// colours read as people write them.
constexpr COLORREF ColorFromHex(unsigned rrggbb)
{
    return RGB(rrggbb >> 16, rrggbb >> 8, rrggbb);
}

// Which of its three colours a chart item is drawn in: on the screen, on
// paper, or in night vision. Indexes every colour array of the document.
enum ColorScheme : int {
    ColorSchemeScreen = 0,
    ColorSchemePrinter = 1,
    ColorSchemeNightVision = 2,
};
inline constexpr int kColorSchemeCount = 3;
