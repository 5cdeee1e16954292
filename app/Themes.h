#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The program's six looks and the night-vision colours. Each look is the Fusion
// style with a palette of its own (Fusion shades the bars from the palette);
// none of them touches anything outside the program. Palettes only, no style
// sheets: a widget once styled by a sheet keeps that sheet's colours when the
// application's palette changes, which would leave dark text on night vision's
// black.

enum Theme : int {
    ThemeOffice2000 = 0,
    ThemeOffice2003 = 1,
    ThemeOffice2007Aqua = 2,
    ThemeOffice2007Black = 3,
    ThemeOffice2007Blue = 4,
    ThemeOffice2007Silver = 5,
};
inline constexpr int kThemeCount = 6;
inline constexpr int kDefaultTheme = ThemeOffice2007Blue;

bool IsValidTheme(int theme);
// "Office 2000" ... "Office 2007 Silver"; empty outside 0 to 5.
QString ThemeName(int theme);

// The palette of a look (valid themes only).
QPalette ThemePalette(int theme);
// Dim red on black, to keep the eyes dark-adapted: every role of the palette
// in the program's night-vision colours.
QPalette NightVisionPalette();

// Makes the look the application's: the program's style (once; Fusion,
// LooksStyle.h) and the palette.
void ApplyThemePalette(const QPalette& palette);
// Draws every icon the program shows in shades of `tint` (night vision's dim
// red), or, given an invalid colour, in its own colours again.
void SetIconTint(const QColor& tint);
